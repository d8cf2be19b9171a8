#pragma once

// The kick-off date and time of a match: five part validators (hour, minutes, day, month, year). Missing
// validator references are looked up among the editor's children (inactive ones included) at the first
// Initialise; the ordered list is filled once, so initialising again adds nothing.

#include "admin/screens/editors/TimeValidators.h"
#include "framework/utility/DateTime.h"

#include <vector>

namespace AdminApp::Editors {

class DateTimeAdminEditor : public Platform::Engine::Clonable<DateTimeAdminEditor> {
public:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<HourValidator> _hour;
    Platform::Engine::Ref<MinutesValidator> _minutes;
    Platform::Engine::Ref<DayValidator> _day;
    Platform::Engine::Ref<MonthValidator> _month;
    Platform::Engine::Ref<YearValidator> _year;

    // Fills the five parts; the zero date-time (DateTime()) stands for the current local time.
    void Initialise(DateTime localDateTime);
    // Every part read in list order; any failures come back together, in that order. An impossible date
    // (31 April) fails "Invalid DateTime" with the date library's message. Local time, seconds 0.
    BrimwoodFramework::Utility::Functional::Result::Result<DateTime> LocalDateTimeData();

    const std::vector<Platform::Engine::Ref<TimeValidator>>& TimeValidators() const { return _timeValidators; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    template <class Validator>
    Validator* Resolve(Platform::Engine::Ref<Validator>& reference);
    void Append(TimeValidator* validator);

    // Filled by the first Initialise: hour, minutes, day, month, year.
    std::vector<Platform::Engine::Ref<TimeValidator>> _timeValidators;
};

} // namespace AdminApp::Editors
