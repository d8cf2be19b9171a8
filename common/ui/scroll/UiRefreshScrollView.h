#pragma once

// The scroll view of the lists with pull-to-refresh: IsDragging is true from the moment the user starts
// dragging it until the drag ends (set after the scroll view's own begin-drag handling, cleared after its
// end-drag handling).

#include "common/ui/scroll/abstractions/IScrollable.h"
#include "platform/ui/ScrollRect.h"

namespace Common::ScrollUtils {

class UiRefreshScrollView : public Platform::Engine::Clonable<UiRefreshScrollView, Platform::UI::ScrollRect>,
                            public Abstractions::IScrollable {
public:
    bool IsDragging() const override { return isDragging; }

    void OnBeginDrag(Platform::UI::PointerEventData& data) override;
    void OnEndDrag(Platform::UI::PointerEventData& data) override;

private:
    bool isDragging { false };
};

} // namespace Common::ScrollUtils
