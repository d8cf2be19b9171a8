#pragma once

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/forward.h"

namespace Platform::UI {

// Places the children in a grid of equal cells, filling rows (startAxis Horizontal) or columns first from
// the start corner. The column or row count is fixed by the constraint, or follows from the group's width.
class GridLayoutGroup final : public Engine::Clonable<GridLayoutGroup, LayoutGroup> {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cell; }
    void SetCellSize(Vector2 value) { Set(cell, value); }
    Vector2 spacing() const { return gap; }
    void SetSpacing(Vector2 value) { Set(gap, value); }
    Corner startCorner() const { return corner; }
    void SetStartCorner(Corner value) { Set(corner, value); }
    StartAxis startAxis() const { return axisValue; }
    void SetStartAxis(StartAxis value) { Set(axisValue, value); }
    Constraint constraint() const { return constraintValue; }
    void SetConstraint(Constraint value) { Set(constraintValue, value); }
    int constraintCount() const { return count; }
    // At least 1.
    void SetConstraintCount(int value) { Set(count, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(Axis axis);

    Vector2 cell { 100, 100 };
    Vector2 gap {};
    Corner corner { Corner::UpperLeft };
    StartAxis axisValue { StartAxis::Horizontal };
    Constraint constraintValue { Constraint::Flexible };
    int count { 2 };
};

} // namespace Platform::UI
