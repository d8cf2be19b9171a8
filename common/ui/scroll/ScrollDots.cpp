/*
 * Marks the current page of a scroll view by moving one highlighted child among plain dots.
 * Initialise fits the number of dots to the pages and places the highlight; later scroll movement
 * is turned into a page index, and the highlight moves only when that index changes.
 */
#include "common/ui/scroll/ScrollDots.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Common::ScrollUtils {

using Platform::Engine::GameObject;

void ScrollDots::Start()
{
    // A set-up already made by the page keeps its own count and index.
    if (!isInitialized) Initialise(elementsCount, 0);
}

void ScrollDots::Initialise(int count, int startingIndex)
{
    GameObject* dots = gameObject();
    selectedElement = dots->GetChild(0);
    std::size_t wanted = std::size_t(std::max(count, 0));
    // The loop ends only because DestroyImmediate lowers childCount at once.
    while (dots->childCount() > wanted)
        Platform::Engine::Object::DestroyImmediate(dots->GetChild(dots->childCount() - 1));
    while (dots->childCount() < wanted) {
        GameObject* plain = dots->GetChild(1);
        if (!plain) {
            Platform::Engine::Log::Warning(
                "ScrollDots: there is no plain dot to copy for " + std::to_string(count) + " pages.");
            break;
        }
        GameObject* copy = GameObject::Instantiate(*plain, dots);
        copy->SetName("Index_" + std::to_string(copy->GetSiblingIndex()));
    }
    elementsCount = count;
    ChangeIndex(startingIndex);
    isInitialized = true;
}

void ScrollDots::ChangeIndex(int newIndex)
{
    if (auto* selected = selectedElement.Get()) selected->SetSiblingIndex(newIndex);
    currentIndex = newIndex;
}

void ScrollDots::OnScrollMovement(Platform::UI::Vector2 position)
{
    if (elementsCount <= 0) return;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    int index = int(std::nearbyint(position.x * float(elementsCount - 1)));
    // With 5 pages, 0.6 gives 2.4 and so page 2, while an overscroll of 1.2 gives 5 and is clamped
    // to 4.
    index = std::clamp(index, 0, elementsCount - 1);
    if (index != currentIndex) ChangeIndex(index);
}

void ScrollDots::VisitReferences(Platform::Engine::ReferenceVisitor& visitor) { visitor(selectedElement); }

} // namespace Common::ScrollUtils
