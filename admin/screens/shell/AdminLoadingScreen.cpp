/*
 * Switches the busy overlay and draws its spinner, which works out its arc each frame from the
 * time since it was enabled.
 */
#include "admin/screens/shell/AdminLoadingScreen.h"

#include "platform/engine/Time.h"

#include <cmath>

namespace AdminApp::Shell {

void AdminLoadingScreen::ShowLoading()
{
    if (auto* overlay = loading.Get()) {
        overlay->SetActive(true);
        // Moved to the end of its siblings so that it draws over them.
        overlay->SetAsLastSibling();
    }
}

void AdminLoadingScreen::DisableLoading()
{
    if (auto* overlay = loading.Get()) overlay->SetActive(false);
}

bool AdminLoadingScreen::IsLoading() const
{
    auto* overlay = loading.Get();
    return overlay && overlay->activeSelf();
}

void AdminSpinner::Update()
{
    auto* image = ring.Get();
    if (!image || lapSeconds <= 0) return;
    elapsed += float(Platform::Engine::Time::deltaTime());
    // The lap fraction picks one of four edges and the arc's length. At 0.3, int(1.2) gives Right
    // and the fill is about 0.65; it runs from 0.25 at the lap's ends to 0.75 halfway.
    float lap = std::fmod(elapsed, lapSeconds) / lapSeconds;
    static constexpr Platform::UI::Image::Origin origins[] = { Platform::UI::Image::Origin::Top,
        Platform::UI::Image::Origin::Right, Platform::UI::Image::Origin::Bottom, Platform::UI::Image::Origin::Left };
    image->SetFillOrigin(origins[int(lap * 4) % 4]);
    image->SetFillAmount(0.25f + 0.5f * std::abs(std::sin(lap * 3.14159265f)));
}

} // namespace AdminApp::Shell
