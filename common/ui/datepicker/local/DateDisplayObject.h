#pragma once

// One day tile of the date picker: a top line ("Today", "Yesterday" or the English short day name) over the
// day's date, white while it is the chosen day and greyed otherwise. The picker creates tiles from a template
// and reuses parked ones, so everything a tile shows is set by UpdateData. Colour changes may be tweened;
// those tweens target the two texts, never the tile's rectangle, whose movement belongs to the picker.

#include "framework/utility/DateTime.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Text.h"

#include <array>
#include <string_view>

namespace Common::DatePicker::Local {

class DateDisplayObject : public Platform::Engine::Clonable<DateDisplayObject> {
public:
    using Date = BrimwoodFramework::Utility::TimeUtils::DateTime;

    // Whether the tile shows the chosen day (white texts) or another one (the inactive colour).
    enum class Focus { Unfocused, Focused };
    // Whether a colour change is tweened over the tile's duration or made at once.
    enum class Animation { Immediate, Animated };

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Color inactive { Platform::Engine::Color::FromBytes(120, 111, 111, 255) };
    Platform::Engine::Ref<Platform::UI::Text> topText;
    Platform::Engine::Ref<Platform::UI::Text> dateText;

    // Setting up -------------------------------------------------------------------------------------------
    // Takes the picker's duration and ease for its colour changes, then shows the day at once.
    void Initialise(const Date& date, Focus focus, float duration, Platform::Tweening::Ease ease);
    // Shows another day; the colours change at once.
    void UpdateData(const Date& date, Focus focus);
    // The texts of a day: the date as "d MMM", and "Today", "Yesterday" (relative to today's local date) or
    // the en-US short name of its weekday.
    void SetDateDisplay(const Date& date);
    // White texts when focused, the inactive colour otherwise; tweened over the duration with the ease, or at
    // once. A new change replaces a running colour tween.
    void UpdateStatus(Focus focus, Animation animation);

    // The tile's day.
    const Date& DateTime() const { return _currentDate; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    void SetTextColor(Platform::UI::Text* text, Platform::Engine::Color color, Animation animation);

    float _duration { 0.3f };
    Platform::Tweening::Ease _ease { Platform::Tweening::Ease::InOutCubic };
    BrimwoodFramework::Utility::TimeUtils::DateTime _currentDate;
    static constexpr std::array<std::string_view, 7> m_dayNames { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
};

} // namespace Common::DatePicker::Local
