/*
 * Raises the frame rate when a drag starts and lowers it once the released content has nearly
 * stopped. Start hooks the drag events and the value-changed event of the scroll view; the two
 * flags and the stored position then decide whether a movement is ignored, recorded or taken as
 * the end of the glide.
 */
#include "common/ui/scroll/ScrollDynamicFps.h"

#include "framework/services/settings/DynamicFPSManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectTransform.h"

namespace Common::ScrollUtils {

using BrimwoodFramework::Services::Settings::DynamicFPSManager;
using Platform::UI::EventTrigger;
using Platform::UI::EventTriggerType;
using Platform::UI::Vector2;

namespace {

// Two positions closer than this (squared) count as the same one.
constexpr float SamePositionSqr = 1e-10f;

bool IsZero(Vector2 v) { return v.SqrMagnitude() < SamePositionSqr; }

} // namespace

void ScrollDynamicFps::Start()
{
    scrollRect = gameObject()->GetComponentInChildren<Platform::UI::ScrollRect>(true);
    Platform::UI::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    EventTrigger* trigger = scroll->gameObject()->GetComponent<EventTrigger>();
    if (!trigger) trigger = scroll->gameObject()->AddComponent<EventTrigger>();
    // The trigger sits on the scroll view's object and can outlive this component, so its handlers
    // test a reference before calling back.
    Platform::Engine::Ref<ScrollDynamicFps> self = this;
    trigger->AddTrigger(EventTriggerType::BeginDrag, [self](Platform::UI::BaseEventData&) {
        if (self) self->OnBeginDrag();
    });
    trigger->AddTrigger(EventTriggerType::EndDrag, [self](Platform::UI::BaseEventData&) {
        if (self) self->OnEndDrag();
    });
    scroll->onValueChanged.AddListener(this, [this](Vector2) { OnValueChanged(); });
}

void ScrollDynamicFps::OnBeginDrag()
{
    isDragging = true;
    endFpsApplied = false;
    DynamicFPSManager::MaxDynamicFPS();
}

void ScrollDynamicFps::OnEndDrag()
{
    isDragging = false;
    // Forgets the position of an earlier glide, so the new one is not compared with it.
    scrollPosition = Vector2::zero;
}

void ScrollDynamicFps::OnValueChanged()
{
    // Once the rate has been lowered, movements are ignored until the next drag clears the flag.
    if (isDragging || endFpsApplied) return;
    Platform::UI::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
    if (!content) return;
    Vector2 position = content->anchoredPosition();
    // With a threshold of 1.5, a step from 300 to 296 is recorded, and a following step to 295
    // lowers the rate.
    if (!IsZero(scrollPosition) && Vector2::Distance(scrollPosition, position) < _threshold) {
        endFpsApplied = true;
        DynamicFPSManager::MinDynamicFPS();
    } else {
        scrollPosition = position;
    }
}

void ScrollDynamicFps::VisitReferences(Platform::Engine::ReferenceVisitor& visitor) { visitor(scrollRect); }

} // namespace Common::ScrollUtils
