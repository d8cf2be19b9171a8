/*
 * Runs all five date parts through one shared base class, with each constructor supplying only its
 * rules. Field finds the input field and attaches the listeners once; from then on CheckChange
 * trims each change and Pad fills up single digits. Initialise and IntValue both call Field first,
 * so either may be the first call.
 */
#include "admin/screens/editors/TimeValidators.h"

#include "admin/providers/support/ProviderSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Utf8.h"

namespace AdminApp::Editors {

using BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::Functional::Result::Result;

namespace {

// The rules keep plain pointers to these patterns, so they must outlive every validator; as
// namespace constants they last for the whole run.
const std::regex YearPattern("^[1-9][0-9]{0,3}$");
const std::regex MonthPattern("^(0?[1-9]|1[0-2])$");
const std::regex DayPattern("^(0?[1-9]|[12][0-9]|3[01])$");
const std::regex HourPattern("^(0?[0-9]|1[0-9]|2[0-3])$");
const std::regex MinutesPattern("^[0-5]?[0-9]$");

} // namespace

YearValidator::YearValidator()
    : Clonable(TimePartRules { "Year", 4, false, 1000, 9999, &YearPattern })
{
}
MonthValidator::MonthValidator()
    : Clonable(TimePartRules { "Month", 2, true, 1, 12, &MonthPattern })
{
}
DayValidator::DayValidator()
    : Clonable(TimePartRules { "Day", 2, true, 1, 31, &DayPattern })
{
}
HourValidator::HourValidator()
    : Clonable(TimePartRules { "Hour", 2, true, 0, 23, &HourPattern })
{
}
MinutesValidator::MinutesValidator()
    : Clonable(TimePartRules { "Minute", 2, true, 0, 59, &MinutesPattern })
{
}

Platform::UI::InputField* TimeValidator::Field()
{
    auto& reference = FieldReference();
    if (!reference) reference = gameObject()->GetComponent<Platform::UI::InputField>();
    auto* field = reference.Get();
    // The flag is set only when a field was found, so a call without one can try again later. Once
    // set, it keeps repeated calls from adding the listeners twice.
    if (field && !*listening) {
        *listening = true;
        field->SetCharacterLimit(rules.characterLimit);
        field->onValueChanged.AddListener(this, [this](const std::string& text) { CheckChange(text); });
        if (rules.pads) field->onEndEdit.AddListener(this, [this](const std::string&) { Pad(); });
    }
    return field;
}

void TimeValidator::Initialise(int value)
{
    auto* field = Field();
    if (!field) return;
    // The listeners are already attached, so this text passes through CheckChange as well. Give a
    // value within the part's range: 7 as a month becomes "07", but 13 would be cut to "1" and
    // then padded to "01".
    field->SetText(std::to_string(value));
    Pad();
}

void TimeValidator::CheckChange(const std::string& text)
{
    auto* field = FieldReference().Get();
    if (!field || text.empty() || std::regex_match(text, *rules.pattern)) return;
    // Setting the shorter text raises the change again, so the check repeats until the text fits.
    std::string shorter = Platform::UI::Utf8::Prefix(text, Platform::UI::Utf8::Length(text) - 1);
    field->SetText(shorter);
    // The nested checks have already run when SetText returns, so the caret follows the field's
    // text and not the local copy. For a year, "20ab" becomes "20a" and then "20", while the outer
    // call still holds "20a".
    field->SetCaretPosition(int(Platform::UI::Utf8::Length(field->text())));
}

void TimeValidator::Pad()
{
    if (!rules.pads) return;
    auto* field = FieldReference().Get();
    // Empty text is left empty, so IntValue can report it as missing.
    if (field && Platform::UI::Utf8::Length(field->text()) == 1) field->SetText("0" + field->text());
}

Result<int> TimeValidator::IntValue()
{
    // With no field the text stays empty and the result is the "input is empty" failure.
    auto* field = Field();
    std::string text;
    if (field) {
        Pad();
        field->DeactivateInputField();
        text = field->text();
    }
    const std::string title = "Invalid " + rules.part;
    if (text.empty()) return Result<int>::Failure(Error(title, rules.part + " input is empty."));
    auto number = Controller::ExternalApis::Support::TryParseInt32(text);
    if (!number) return Result<int>::Failure(Error(title, rules.part + " input is not a valid number."));
    // Each part is checked alone, so day 31 passes here whatever the month.
    if (*number < rules.minimum || *number > rules.maximum)
        return Result<int>::Failure(Error(title,
            rules.part + " must be between " + std::to_string(rules.minimum) + " and " +
                std::to_string(rules.maximum) + "."));
    return *number;
}

} // namespace AdminApp::Editors
