#pragma once

// Keeps the frame rate high while a list is dragged or still gliding after the release: a drag's start raises
// it (DynamicFPSManager.MaxDynamicFPS), and after the drag has ended, the first movement of the content by
// less than `_threshold` units lowers it again (MinDynamicFPS). The first movement after a release only records
// where the content stands, and a drag that ends without any later movement leaves the rate raised until
// something else lowers it.
//
// It works on the first scroll view among its children (inactive ones included), found when it starts; with
// none, it does nothing.

#include "platform/engine/Component.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIGeometry.h"

namespace Common::ScrollUtils {

class ScrollDynamicFps : public Platform::Engine::Clonable<ScrollDynamicFps> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::ScrollRect> scrollRect;
    // The content position at the previous movement after a release; zero means none yet.
    Platform::UI::Vector2 scrollPosition {};
    bool isDragging { false };
    bool endFpsApplied { false };
    float _threshold { 1.5f };

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    void OnBeginDrag();
    void OnEndDrag();
    void OnValueChanged();
};

} // namespace Common::ScrollUtils
