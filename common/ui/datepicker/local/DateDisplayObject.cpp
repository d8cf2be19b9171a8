#include "common/ui/datepicker/local/DateDisplayObject.h"

#include "platform/tween/Tween.h"
#include "platform/ui/UITweens.h"

namespace Common::DatePicker::Local {

using Platform::Engine::Color;
using Platform::Tweening::Tween;

void DateDisplayObject::Initialise(const Date& date, bool isFocused, float duration, Platform::Tweening::Ease ease)
{
    _duration = duration;
    _ease = ease;
    UpdateData(date, isFocused);
}

void DateDisplayObject::UpdateData(const Date& date, bool isFocused)
{
    _currentDate = date;
    SetDateDisplay(date);
    UpdateStatus(isFocused, false);
}

void DateDisplayObject::SetDateDisplay(const Date& date)
{
    Date today = Date::Today();
    std::string top;
    if (date.Date() == today)
        top = "Today";
    else if (date.Date() == today.AddDays(-1))
        top = "Yesterday";
    else
        top = std::string(m_dayNames[static_cast<std::size_t>(date.GetDayOfWeek())]);
    if (auto* text = topText.Get()) text->SetText(std::move(top));
    if (auto* text = dateText.Get()) text->SetText(date.ToString("d MMM"));
}

void DateDisplayObject::UpdateStatus(bool isFocused, bool withAnimation)
{
    Color color = isFocused ? Color::white : inactive;
    SetTextColor(topText.Get(), color, withAnimation);
    SetTextColor(dateText.Get(), color, withAnimation);
}

void DateDisplayObject::SetTextColor(Platform::UI::Text* text, Color color, bool withAnimation)
{
    if (!text) return;
    Tween::Kill(text);
    if (!withAnimation) {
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
