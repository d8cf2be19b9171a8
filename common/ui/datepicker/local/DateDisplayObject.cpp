/*
 * Fills one day tile with its words and colours. Initialise stores the tween settings before
 * UpdateData, which records the day, rewrites both texts and recolours them at once; UpdateStatus
 * on its own can fade them instead. A missing text is skipped.
 */
#include "common/ui/datepicker/local/DateDisplayObject.h"

#include "platform/tween/Tween.h"
#include "platform/ui/UITweens.h"

namespace Common::DatePicker::Local {

using Platform::Engine::Color;
using Platform::Tweening::Tween;

void DateDisplayObject::Initialise(const Date& date, Focus focus, float duration, Platform::Tweening::Ease ease)
{
    _duration = duration;
    _ease = ease;
    UpdateData(date, focus);
}

void DateDisplayObject::UpdateData(const Date& date, Focus focus)
{
    _currentDate = date;
    SetDateDisplay(date);
    UpdateStatus(focus, Animation::Immediate);
}

void DateDisplayObject::SetDateDisplay(const Date& date)
{
    Date today = Date::Today();
    std::string top;
    // Both sides are midnights, so the hour doesn't matter: if today is 5 March, 4 March at 18:00
    // reads "Yesterday", while 6 March gets its weekday name.
    if (date.Date() == today)
        top = "Today";
    else if (date.Date() == today.AddDays(-1))
        top = "Yesterday";
    else
        top = std::string(m_dayNames[static_cast<std::size_t>(date.GetDayOfWeek())]);
    if (auto* text = topText.Get()) text->SetText(std::move(top));
    if (auto* text = dateText.Get()) text->SetText(date.ToString("d MMM"));
}

void DateDisplayObject::UpdateStatus(Focus focus, Animation animation)
{
    Color color = focus == Focus::Focused ? Color::white : inactive;
    SetTextColor(topText.Get(), color, animation);
    SetTextColor(dateText.Get(), color, animation);
}

void DateDisplayObject::SetTextColor(Platform::UI::Text* text, Color color, Animation animation)
{
    if (!text) return;
    // Needed before an immediate change too: a colour tween still running would overwrite the
    // colour set below on its next step.
    Tween::Kill(text);
    if (animation == Animation::Immediate) {
        text->SetColor(color);
        return;
    }
    Platform::UI::DOColor(text, color, _duration)->SetEase(_ease);
}

void DateDisplayObject::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(topText);
    visitor(dateText);
}

} // namespace Common::DatePicker::Local
