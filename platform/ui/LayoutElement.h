#pragma once

// Overrides the sizes its object reports to layout groups (priority 1, above texts, images and groups). A
// value of -1 leaves that size to the other elements. ignoreLayout takes the object out of its parent's
// layout group altogether.

#include "platform/engine/Component.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/forward.h"

namespace Platform::UI {

class LayoutElement final : public Engine::Clonable<LayoutElement>, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignore; }
    void SetIgnoreLayout(bool value);
    float minWidth() const override { return minW; }
    float minHeight() const override { return minH; }
    float preferredWidth() const override { return preferredW; }
    float preferredHeight() const override { return preferredH; }
    float flexibleWidth() const override { return flexibleW; }
    float flexibleHeight() const override { return flexibleH; }
    int layoutPriority() const override { return priority; }
    void SetMinWidth(float value);
    void SetMinHeight(float value);
    void SetPreferredWidth(float value);
    void SetPreferredHeight(float value);
    void SetFlexibleWidth(float value);
    void SetFlexibleHeight(float value);
    void SetLayoutPriority(int value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    bool ignore { false };
    float minW { -1 };
    float minH { -1 };
    float preferredW { -1 };
    float preferredH { -1 };
    float flexibleW { -1 };
    float flexibleH { -1 };
    int priority { 1 };
};

} // namespace Platform::UI
