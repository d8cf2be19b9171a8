#pragma once

// The full-screen pages above the navigation bar and its tab pages. Every page is a child of the
// manager's object (a FullScreenPage); the manager opens and closes them with their fades, keeps the history
// of open pages (oldest first), raises OnPageOpened when a page has finished opening, and switches the banner
// on or off for the page on top.
//
// History rules:
//   - opening a closed page appends it at once; its fade-in follows;
//   - showing an open page that is covered moves it to the end when its fade-in has ended (all its earlier
//     entries removed) or, with canResetHistoryInBetween, cuts the history at it and closes the pages above
//     it at once;
//   - showing the page already in front does nothing (no callback, no event);
//   - closing removes every entry of the page before its fade-out starts.
// A page in its closing fade counts as closed for a new ShowFullScreen that is allowed to interrupt it (a
// deep link passes bypassAnimation): it opens again and rejoins the history, so that navigation is never lost.
//
// Callbacks: ShowFullScreen's runs after the fade-in and before OnPageOpened; CloseFullScreen's after the
// fade-out. Unknown names, a page already in front, closing a closed page and calls while a page animates
// (unless bypassAnimation) are ignored silently.

#include "client/fullscreen/FullScreenPage.h"
#include "client/fullscreen/domain/FullScreen.h"
#include "client/shell/Parameters.h"
#include "framework/utility/singleton/Singleton.h"
#include "platform/engine/Event.h"

#include <functional>
#include <optional>
#include <vector>

namespace ClientApp::FullScreenElements {

class FullScreenManager : public BrimwoodFramework::Utility::Singleton::Singleton<FullScreenManager> {
public:
    using Callback = std::function<void()>;
    using FullScreen = Domain::FullScreen;

    // Raised once per completed opening.
    inline static Platform::Engine::Event<FullScreen> OnPageOpened;

    // Opens the page or brings it to the front. `bypassAnimation` lifts only the check for a running fade of
    // that page (deep links pass true; tap handlers check IsAnimating themselves and pass false).
    void ShowFullScreen(
        FullScreen page, bool bypassAnimation = false, Callback callback = {}, const Parameters& parameters = {});
    // Closes an open page with a fade; the banner follows the page below before the fade starts.
    void CloseFullScreen(
        FullScreen page, bool bypassAnimation = false, Callback callback = {}, const Parameters& parameters = {});
    // Hands new parameters to a page (its ForceUpdateParameters); nothing when no page has the name.
    void UpdateFullScreenData(FullScreen page, const Parameters& parameters);

    // The last entry of the history, or nothing when it is empty.
    std::optional<FullScreen> CurrentOpenedPage() const;
    // True while any page fades in or out.
    bool IsAnimating() const;
    // Whether a manager exists and a page fades; what tap handlers and the back key check.
    static bool IsBusy() { return HasInstance() && Instance()->IsAnimating(); }

    // Removes every entry of the page from the history.
    void RemovePageFromHistory(FullScreen page);
    // Cuts the history at the page's first entry and closes the pages that were above it at once.
    void ResetHistoryFromPage(FullScreen page);

    const std::vector<FullScreen>& History() const { return historyList; }
    // The first page with that name, or null.
    Local::FullScreenPage* PageNamed(FullScreen page) const;

protected:
    // Collects the pages below the manager (inactive ones included) and registers their banner events.
    void Awake() override;

private:
    void OpenAsNew(Local::FullScreenPage& page, Callback callback, const Parameters& parameters);
    void BringToFront(Local::FullScreenPage& page, Callback callback, const Parameters& parameters);

    std::vector<Platform::Engine::Ref<Local::FullScreenPage>> _pages;
    std::vector<FullScreen> historyList;
};

} // namespace ClientApp::FullScreenElements
