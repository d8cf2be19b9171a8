#pragma once

// Shows the app's version string in the text on its own object, when it has one.

#include "platform/engine/Component.h"

namespace ClientApp::Loading {

class VersionDisplay : public Platform::Engine::Component {
protected:
    void Start() override;
};

} // namespace ClientApp::Loading
