/*
 * Writes the application's version into the text component on the same object, once at start;
 * without one it does nothing.
 */
#include "client/loading/VersionDisplay.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

namespace ClientApp::Loading {

void VersionDisplay::Start()
{
    if (auto* text = gameObject()->GetComponent<Platform::UI::Text>())
        text->SetText(std::string(Platform::Engine::Application::version()));
}

} // namespace ClientApp::Loading
