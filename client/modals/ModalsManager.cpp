/*
 * Finds pages by name and starts their slides, using the pages' own active and animating state as
 * the record of what is open. ShowModal stores whether a banner showed; the closure that
 * CloseModal hands to the exit reads that flag when the sheet is down, and ForceCloseModals clears
 * it.
 */
#include "client/modals/ModalsManager.h"

#include "client/fullscreen/FullScreenManager.h"
#include "client/shell/ShellServices.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <memory>

namespace ClientApp::ModalsElements {

void ModalsManager::Awake()
{
    Singleton::Awake();
    if (IsDestroyed() || Instance() != this) return;
    for (auto* page : gameObject()->GetComponentsInChildren<ModalPage>(true)) _pages.emplace_back(page);
}

// A page whose modalName was never set answers to the default, SportTypeFiltering; with duplicates
// the first one gathered wins.
ModalPage* ModalsManager::PageNamed(ModalName name) const
{
    for (const auto& page : _pages)
        if (auto* live = page.Get(); live && live->ModalName() == name) return live;
    return nullptr;
}

bool ModalsManager::IsAnimating() const
{
    bool modal = std::any_of(_pages.begin(), _pages.end(), [](const auto& page) {
        auto* live = page.Get();
        return live && live->IsAnimating();
    });
    return modal || FullScreenElements::FullScreenManager::IsBusy();
}

void ModalsManager::ShowModal(ModalName name, Callback callback, const Parameters& parameters)
{
    if (IsAnimating()) return;
    auto* page = PageNamed(name);
    if (!page || page->gameObject()->activeSelf()) return;
    // Read before the hide, which would otherwise make it false.
    _bannerAdWasShowing = Shell::BannerAdShowing();
    Shell::HideBannerAd();
    page->EntryAnimation(std::move(callback), parameters);
}

void ModalsManager::CloseModal(ModalName name, Callback callback, const Parameters& parameters)
{
    if (IsAnimating()) return;
    auto* page = PageNamed(name);
    if (!page || !page->gameObject()->activeSelf()) return;
    page->ExitAnimation(
        [this, name, callback = std::move(callback)] {
            if (callback) callback();
            if (_bannerAdWasShowing) Shell::ShowBannerAd();
            OnModalClosed.Invoke(name);
        },
        parameters);
}

void ModalsManager::ForceCloseModals(Callback callback)
{
    std::vector<ModalPage*> open;
    for (const auto& page : _pages)
        if (auto* live = page.Get(); live && live->gameObject()->activeSelf()) open.push_back(live);
    if (open.empty()) {
        if (callback) callback();
        return;
    }
    // Cleared because an exit already running keeps its CloseModal closure, which would bring the
    // banner back.
    _bannerAdWasShowing = false;
    Shell::HideBannerAd();
    // With three open pages the first two get an empty callback and the third gets the caller's.
    for (std::size_t i = 0; i < open.size(); ++i)
        open[i]->ExitAnimation(i + 1 == open.size() ? std::move(callback) : Callback {}, {});
}

} // namespace ClientApp::ModalsElements
