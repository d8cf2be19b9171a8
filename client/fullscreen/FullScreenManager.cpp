/*
 * Tracks the open pages in one history vector and drives their fades through callbacks. A closed
 * or closing page enters the history before its fade, while a covered open page moves only once
 * its fade has ended. Closing edits the history first, so the banner can follow the new last
 * entry. Pages are looked up by name each time, and references to destroyed ones are passed over.
 */
#include "client/fullscreen/FullScreenManager.h"

#include "client/shell/ShellServices.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

namespace ClientApp::FullScreenElements {

using Local::FullScreenPage;

void FullScreenManager::Awake()
{
    Singleton::Awake();
    // The base step may leave this object destroyed or not the current instance. Stopping then
    // keeps such a manager from registering the pages' banner events.
    if (IsDestroyed() || Instance() != this) return;
    for (auto* page : gameObject()->GetComponentsInChildren<FullScreenPage>(true)) {
        _pages.emplace_back(page);
        page->RegisterAdvertisingEvents();
    }
}

FullScreenPage* FullScreenManager::PageNamed(FullScreen name) const
{
    for (const auto& page : _pages)
        if (auto* live = page.Get(); live && live->PageName() == name) return live;
    return nullptr;
}

void FullScreenManager::ShowFullScreen(
    FullScreen name, bool bypassAnimation, Callback callback, const Parameters& parameters)
{
    FullScreenPage* page = PageNamed(name);
    if (!page) return;
    if (page->IsAnimating() && !bypassAnimation) return;
    // A page on its way out is already out of the history: opening it again is a new opening, whatever its
    // place among its siblings says.
    if (page->gameObject()->activeSelf() && !page->IsClosing())
        BringToFront(*page, std::move(callback), parameters);
    else
        OpenAsNew(*page, std::move(callback), parameters);
}

void FullScreenManager::BringToFront(FullScreenPage& page, Callback callback, const Parameters& parameters)
{
    auto* object = page.gameObject();
    auto* parent = object->parent();
    // The last sibling is the one in front, so the child order decides here, not the history. The
    // parent holds at least this page, so the index cannot fall below 0.
    if (parent && parent->GetChild(parent->childCount() - 1) == object) return;
    if (!page.CanShowBanner()) Shell::HideBannerAd();
    Platform::Engine::Ref<FullScreenPage> held(&page);
    // The fade ends later, so the callback keeps a reference that reads as null if the page has
    // been destroyed meanwhile, and then leaves the history untouched.
    page.EntryAnimation(
        [this, held, callback = std::move(callback)] {
            auto* live = held.Get();
            if (!live) return;
            FullScreen name = live->PageName();
            if (live->CanResetHistoryInBetween())
                ResetHistoryFromPage(name);
            else
                RemovePageFromHistory(name);
            // With the history A, B, C, showing B gives A, C, B. With the reset, C is closed and
            // the result is A, B. Either way the earlier entry is gone before this append, so the
            // page is listed once.
            historyList.push_back(name);
            if (live->CanShowBanner()) Shell::ShowBannerAd();
            if (callback) callback();
            OnPageOpened.Invoke(name);
        },
        parameters);
}

void FullScreenManager::OpenAsNew(FullScreenPage& page, Callback callback, const Parameters& parameters)
{
    FullScreen name = page.PageName();
    // Appended before the fade, so CurrentOpenedPage already names this page while it is still
    // fading in. A page caught in its closing fade has lost its old entry, so this adds no
    // duplicate.
    historyList.push_back(name);
    if (!page.CanShowBanner()) Shell::HideBannerAd();
    bool banner = page.CanShowBanner();
    // The name and the banner setting are copied, so the completion step reads neither the page
    // nor the manager.
    page.EntryAnimation(
        [name, banner, callback = std::move(callback)] {
            if (banner) Shell::ShowBannerAd();
            if (callback) callback();
            OnPageOpened.Invoke(name);
        },
        parameters);
}

void FullScreenManager::CloseFullScreen(
    FullScreen name, bool bypassAnimation, Callback callback, const Parameters& parameters)
{
    FullScreenPage* page = PageNamed(name);
    if (!page || !page->gameObject()->activeSelf()) return;
    if (page->IsAnimating() && !bypassAnimation) return;
    // This has to come before the banner choice: closing B in A, B leaves A as the last entry, and
    // A's setting decides. When a covered page closes, the last entry stays the same.
    RemovePageFromHistory(name);
    if (historyList.empty()) {
        Shell::HideBannerAd();
    } else {
        FullScreenPage* below = PageNamed(historyList.back());
        if (below && below->CanShowBanner())
            Shell::ShowBannerAd();
        else
            Shell::HideBannerAd();
    }
    page->ExitAnimation(true, std::move(callback), parameters);
}

void FullScreenManager::UpdateFullScreenData(FullScreen name, const Parameters& parameters)
{
    if (auto* page = PageNamed(name)) page->ForceUpdateParameters(parameters);
}

std::optional<FullScreenManager::FullScreen> FullScreenManager::CurrentOpenedPage() const
{
    if (historyList.empty()) return std::nullopt;
    return historyList.back();
}

bool FullScreenManager::IsAnimating() const
{
    return std::any_of(_pages.begin(), _pages.end(), [](const auto& page) {
        auto* live = page.Get();
        return live && live->IsAnimating();
    });
}

void FullScreenManager::RemovePageFromHistory(FullScreen name) { std::erase(historyList, name); }

void FullScreenManager::ResetHistoryFromPage(FullScreen name)
{
    auto first = std::find(historyList.begin(), historyList.end(), name);
    if (first == historyList.end()) return;
    // The names are copied and cut from the history before a page exits. The exit hooks then see
    // the shortened history, and a change they make to it cannot disturb this loop.
    std::vector<FullScreen> above(first, historyList.end());
    historyList.erase(first, historyList.end());
    for (FullScreen entry : above) {
        // The page itself stays open, so its own entries are skipped.
        if (entry == name) continue;
        auto* page = PageNamed(entry);
        if (page && page->gameObject()->activeSelf()) page->ExitAnimation(false, {}, {});
    }
}

} // namespace ClientApp::FullScreenElements
