#pragma once

// Sizes its own rectangle to what its object asks for (the minimum or preferred size of the layout elements
// on it: a layout group's total, a text's measure), per axis, keeping the anchors. Used on a scroll view's
// content so that it grows with its rows.

#include "platform/engine/Component.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/forward.h"

namespace Platform::UI {

class ContentSizeFitter final : public Engine::Clonable<ContentSizeFitter>, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return horizontal; }
    void SetHorizontalFit(FitMode value);
    FitMode verticalFit() const { return vertical; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(Axis axis);
    void SetDirty();

    FitMode horizontal { FitMode::Unconstrained };
    FitMode vertical { FitMode::Unconstrained };
};

} // namespace Platform::UI
