/*
 * Adds a drag flag to the scroll view's own handling, which ScrollRefreshContent reads through
 * IScrollable to detect a release.
 */
#include "common/ui/scroll/UiRefreshScrollView.h"

namespace Common::ScrollUtils {

void UiRefreshScrollView::OnBeginDrag(Platform::UI::PointerEventData& data)
{
    ScrollRect::OnBeginDrag(data);
    isDragging = true;
}

void UiRefreshScrollView::OnEndDrag(Platform::UI::PointerEventData& data)
{
    ScrollRect::OnEndDrag(data);
    isDragging = false;
}

} // namespace Common::ScrollUtils
