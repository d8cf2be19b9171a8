#pragma once

// The five date-part validators of the date-time editor: year, month, day, hour and minutes. Each watches the
// input field on its own object (taken on first use) and keeps its text to what can still become a valid part
// while the editor types: a change that leaves the whole text outside the part's typing pattern loses its last
// character, again and again, until the text fits or is empty. The two-digit parts pad a single character
// with a leading "0" at the end of an edit, when initialised and when read.
//
// The year's typing pattern takes any prefix of a four-digit year that does not start with 0 ("2", "20",
// "202", "2025"), so a year can be typed into an empty field; the range 1000 to 9999 is checked when the value
// is read (IntValue), as for every part.
//
//   part      limit  pads  range      typing pattern
//   year      4      no    1000-9999  ^[1-9][0-9]{0,3}$
//   month     2      yes   1-12       ^(0?[1-9]|1[0-2])$
//   day       2      yes   1-31       ^(0?[1-9]|[12][0-9]|3[01])$
//   hour      2      yes   0-23       ^(0?[0-9]|1[0-9]|2[0-3])$
//   minutes   2      yes   0-59       ^[0-5]?[0-9]$
//
// IntValue's failures are titled "Invalid <Part>" with "<Part> input is empty.", "<Part> input is not a valid
// number." or "<Part> must be between <min> and <max>." (the minutes validator's part is "Minute").

#include "framework/utility/functional/Result.h"
#include "platform/engine/Component.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Uncopied.h"

#include <regex>
#include <string>

namespace AdminApp::Editors {

class ITimeValidator {
public:
    virtual ~ITimeValidator() = default;
    virtual BrimwoodFramework::Utility::Functional::Result::Result<int> IntValue() = 0;
};

// What one part's validator is made of.
struct TimePartRules {
    std::string part; // "Year", "Month", ... as the messages name it
    int characterLimit;
    bool pads;
    int minimum;
    int maximum;
    const std::regex* pattern;
};

class TimeValidator : public Platform::Engine::Component, public ITimeValidator {
public:
    // Takes the field on first use (limit, change check and, for padded parts, the end-of-edit pad), then
    // writes the number as decimal text and pads it.
    void Initialise(int value);
    // Pads, ends editing, then reads the number (see the file comment for the failures).
    BrimwoodFramework::Utility::Functional::Result::Result<int> IntValue() override;

    const TimePartRules& Rules() const { return rules; }
    // The field on this object, taken (and set up) on first use.
    Platform::UI::InputField* Field();

protected:
    explicit TimeValidator(TimePartRules partRules)
        : rules(std::move(partRules))
    {
    }
    // The field each part names after itself.
    virtual Platform::Engine::Ref<Platform::UI::InputField>& FieldReference() = 0;

private:
    void CheckChange(const std::string& text);
    void Pad();

    TimePartRules rules;
    // A copy (a template instance) subscribes to its own field again.
    Platform::UI::Detail::Uncopied<bool> listening;
};

class YearValidator : public Platform::Engine::Clonable<YearValidator, TimeValidator> {
public:
    YearValidator();
    Platform::Engine::Ref<Platform::UI::InputField> _yearInputField;
    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override { visitor(_yearInputField); }

protected:
    Platform::Engine::Ref<Platform::UI::InputField>& FieldReference() override { return _yearInputField; }
};

class MonthValidator : public Platform::Engine::Clonable<MonthValidator, TimeValidator> {
public:
    MonthValidator();
    Platform::Engine::Ref<Platform::UI::InputField> _monthInputField;
    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override { visitor(_monthInputField); }

protected:
    Platform::Engine::Ref<Platform::UI::InputField>& FieldReference() override { return _monthInputField; }
};

class DayValidator : public Platform::Engine::Clonable<DayValidator, TimeValidator> {
public:
    DayValidator();
    Platform::Engine::Ref<Platform::UI::InputField> _dayInputField;
    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override { visitor(_dayInputField); }

protected:
    Platform::Engine::Ref<Platform::UI::InputField>& FieldReference() override { return _dayInputField; }
};

class HourValidator : public Platform::Engine::Clonable<HourValidator, TimeValidator> {
public:
    HourValidator();
    Platform::Engine::Ref<Platform::UI::InputField> _hourInputField;
    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override { visitor(_hourInputField); }

protected:
    Platform::Engine::Ref<Platform::UI::InputField>& FieldReference() override { return _hourInputField; }
};

class MinutesValidator : public Platform::Engine::Clonable<MinutesValidator, TimeValidator> {
public:
    MinutesValidator();
    Platform::Engine::Ref<Platform::UI::InputField> _minuteInputField;
    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override { visitor(_minuteInputField); }

protected:
    Platform::Engine::Ref<Platform::UI::InputField>& FieldReference() override { return _minuteInputField; }
};

} // namespace AdminApp::Editors
