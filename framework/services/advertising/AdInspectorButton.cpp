/*
 * Ties a UI button's click to the ads inspector for as long as the component lives. Start keeps
 * the button and the listener id because OnDestroy needs both to remove the listener.
 */
#include "framework/services/advertising/AdInspectorButton.h"

#include "platform/ads/MobileAds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace BrimwoodFramework::Services::Advertising {

void AdInspectorButton::OpenAdInspector()
{
    ::Platform::Ads::MobileAds::OpenAdInspector([](std::optional<::Platform::Ads::AdError> error) {
        if (error) ::Platform::Engine::Log::Error(error->GetMessage());
    });
}

void AdInspectorButton::Start()
{
    auto* found = gameObject()->GetComponent<::Platform::UI::Button>();
    // Without a button the component stays idle, and OnDestroy then has nothing to remove.
    if (!found) return;
    button = found;
    listener = found->onClick.AddListener(this, [] { OpenAdInspector(); });
}

void AdInspectorButton::OnDestroy()
{
    if (auto* held = button.Get()) held->onClick.RemoveListener(listener);
    listener = 0;
}

} // namespace BrimwoodFramework::Services::Advertising
