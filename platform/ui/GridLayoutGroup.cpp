/*
 * Sizes and places the children as equal cells. The Calculate methods report the space the grid
 * wants, then the Set methods lay it out. Order matters: without a constraint the row count
 * follows from the group's current width, so that width must be settled before the vertical input
 * is calculated, and cells get their positions on both axes in the vertical pass.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::UI {

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    int items = int(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraintValue == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count;
    } else if (constraintValue == Constraint::FixedRowCount) {
        // Rounds up, while the 0.001 keeps a float error from adding a column: seven items in 3
        // rows give 2.332, so 3 columns; six give 1.999, so 2.
        minColumns = preferredColumns = int(std::ceil(float(items) / float(count) - 0.001f));
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: 10 items prefer 4 columns.
        preferredColumns = int(std::ceil(std::sqrt(float(items))));
    }
    // One gap is taken off because n cells have n - 1 gaps between them: 3 columns of 100 with gap
    // 10 need 330 - 10 = 320, plus padding.
    SetLayoutInputForAxis(padding().horizontal() + (cell.x + gap.x) * float(minColumns) - gap.x,
        padding().horizontal() + (cell.x + gap.x) * float(preferredColumns) - gap.x, -1, Axis::Horizontal);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    int items = int(rectChildren().size());
    int minRows = 0;
    if (constraintValue == Constraint::FixedColumnCount) {
        minRows = int(std::ceil(float(items) / float(count) - 0.001f));
    } else if (constraintValue == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        float width = rectTransform().rect().width;
        // The added gap stands in for the one the last cell lacks: a width of 320 with the same
        // cells gives 330 / 110 = 3.
        int cellCountX =
            std::max(1, int(std::floor((width - padding().horizontal() + gap.x + 0.001f) / (cell.x + gap.x))));
        minRows = int(std::ceil(float(items) / float(cellCountX)));
    }
    float minSpace = padding().vertical() + (cell.y + gap.y) * float(minRows) - gap.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, Axis::Vertical);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(Axis::Horizontal); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(Axis::Vertical); }

void GridLayoutGroup::SetCellsAlongAxis(Axis axis)
{
    const auto& items = rectChildren();
    int itemCount = int(items.size());
    if (axis == Axis::Horizontal) {
        // The horizontal pass only sizes the cells; placing needs both axes and waits for the vertical pass.
        for (RectTransform* child : items) {
            child->SetAnchors({ 0, 1 }, { 0, 1 });
            child->SetSizeDelta(cell);
        }
        return;
    }
    // The clamps below need an upper bound of at least 1.
    if (itemCount == 0) return;
    Rect own = rectTransform().rect();
    int cellCountX = 1, cellCountY = 1;
    if (constraintValue == Constraint::FixedColumnCount) {
        cellCountX = count;
        if (itemCount > cellCountX) cellCountY = itemCount / cellCountX + (itemCount % cellCountX > 0 ? 1 : 0);
    } else if (constraintValue == Constraint::FixedRowCount) {
        cellCountY = count;
        if (itemCount > cellCountY) cellCountX = itemCount / cellCountY + (itemCount % cellCountY > 0 ? 1 : 0);
    } else {
        // A step of zero or less gives no usable quotient, so the count is left unlimited and the
        // clamps below cut it to what the items use.
        cellCountX = cell.x + gap.x <= 0
            ? std::numeric_limits<int>::max()
            : std::max(1, int(std::floor((own.width - padding().horizontal() + gap.x + 0.001f) / (cell.x + gap.x))));
        cellCountY = cell.y + gap.y <= 0
            ? std::numeric_limits<int>::max()
            : std::max(1, int(std::floor((own.height - padding().vertical() + gap.y + 0.001f) / (cell.y + gap.y))));
    }
    // Relies on the order of Corner: odd values are right, values from 2 up are lower.
    int cornerX = int(corner) % 2, cornerY = int(corner) / 2;
    int cellsPerMainAxis = 0, actualX = 0, actualY = 0;
    // actualX and actualY count the cells in use, so the block is offset by its real size: 2 items
    // in 4 columns make a block 2 wide.
    if (axisValue == StartAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, itemCount);
        actualY = std::clamp(cellCountY, 1, int(std::ceil(float(itemCount) / float(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, itemCount);
        actualX = std::clamp(cellCountX, 1, int(std::ceil(float(itemCount) / float(cellsPerMainAxis))));
    }
    Vector2 required { float(actualX) * cell.x + float(actualX - 1) * gap.x,
        float(actualY) * cell.y + float(actualY - 1) * gap.y };
    Vector2 start { GetStartOffset(Axis::Horizontal, required.x), GetStartOffset(Axis::Vertical, required.y) };
    for (int i = 0; i < itemCount; ++i) {
        int x = axisValue == StartAxis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int y = axisValue == StartAxis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        // Mirrors inside the used block: with 3 full columns from UpperRight, item 3 starts as x
        // 0, y 1 and its x becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*items[std::size_t(i)], Axis::Horizontal, start.x + (cell.x + gap.x) * float(x), cell.x);
        SetChildAlongAxis(*items[std::size_t(i)], Axis::Vertical, start.y + (cell.y + gap.y) * float(y), cell.y);
    }
}

} // namespace Platform::UI
