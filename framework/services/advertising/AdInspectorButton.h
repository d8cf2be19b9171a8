#pragma once

// A developer tool for the scene: a button that opens the ads SDK's ad inspector. When the component starts
// and its object carries a UI button, it adds its click listener (removed again when it is destroyed); an
// error the inspector reports when it closes is logged.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

namespace BrimwoodFramework::Services::Advertising {

class AdInspectorButton : public ::Platform::Engine::Component {
public:
    // Opens the inspector (what a click does).
    static void OpenAdInspector();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ::Platform::Engine::Ref<::Platform::UI::Button> button;
    ::Platform::UI::UIEvent<>::ListenerId listener { 0 };
};

} // namespace BrimwoodFramework::Services::Advertising
