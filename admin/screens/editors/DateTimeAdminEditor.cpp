/*
 * Spreads a local date and time over five validators and joins their values into a DateTime again.
 * Initialise has to run first, since it fills _timeValidators, which LocalDateTimeData reads by
 * position: hour, minute, day, month, year.
 */
#include "admin/screens/editors/DateTimeAdminEditor.h"

#include "platform/engine/GameObject.h"

#include <stdexcept>

namespace AdminApp::Editors {

using BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::Functional::Result::Result;
using BrimwoodFramework::Utility::TimeUtils::DateTimeKind;

// Searches the children only while the reference is unset and stores what it finds, so an assigned
// validator wins. Gives null when there is none.
template <class Validator>
Validator* DateTimeAdminEditor::Resolve(Platform::Engine::Ref<Validator>& reference)
{
    if (!reference) reference = gameObject()->GetComponentInChildren<Validator>(true);
    return reference.Get();
}

// Skipping a validator already listed keeps the list from growing when Initialise runs again.
void DateTimeAdminEditor::Append(TimeValidator* validator)
{
    if (!validator) return;
    for (auto& present : _timeValidators)
        if (present.Get() == validator) return;
    _timeValidators.emplace_back(validator);
}

void DateTimeAdminEditor::Initialise(DateTime localDateTime)
{
    // A default-constructed DateTime stands for "no date" and becomes the current time.
    if (localDateTime == DateTime()) localDateTime = DateTime::Now();
    const std::pair<TimeValidator*, int> parts[] = {
        { Resolve(_hour), localDateTime.Hour() },
        { Resolve(_minutes), localDateTime.Minute() },
        { Resolve(_day), localDateTime.Day() },
        { Resolve(_month), localDateTime.Month() },
        { Resolve(_year), localDateTime.Year() },
    };
    for (auto [validator, value] : parts) {
        if (!validator) continue;
        validator->Initialise(value);
        Append(validator);
    }
}

Result<DateTimeAdminEditor::DateTime> DateTimeAdminEditor::LocalDateTimeData()
{
    std::vector<Error> errors;
    int values[5] = { 0, 0, 0, 0, 0 };
    std::size_t index = 0;
    for (auto& reference : _timeValidators) {
        auto* validator = reference.Get();
        if (!validator) continue;
        auto value = validator->IntValue();
        // A failure does not end the loop, so the errors of all fields are returned together.
        if (value.IsFailure())
            errors.insert(errors.end(), value.Errors().begin(), value.Errors().end());
        else if (index < 5)
            values[index] = value.Value();
        ++index;
    }
    if (!errors.empty()) return Result<DateTime>::Failure(std::move(errors));
    // Reached with fewer than five validators, for example before Initialise; the unfilled zeros
    // must not go into the date.
    if (index < 5) return Result<DateTime>::Failure(Error("Invalid DateTime", "The date and time are incomplete."));
    // Same order as the parts in Initialise: 20, 45, 3, 9, 2024 becomes 3 September 2024, 20:45.
    auto [hour, minute, day, month, year] = values;
    try {
        // Values that pass one by one can still be refused together; the exception then becomes a
        // failure carrying its message.
        return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Local);
    } catch (const std::out_of_range& refused) {
        return Result<DateTime>::Failure(Error("Invalid DateTime", std::string(refused.what())));
    }
}

void DateTimeAdminEditor::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(_hour);
    visitor(_minutes);
    visitor(_day);
    visitor(_month);
    visitor(_year);
    for (auto& validator : _timeValidators) visitor(validator);
}

} // namespace AdminApp::Editors
