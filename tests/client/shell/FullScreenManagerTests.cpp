// Full-screen pages: the history, the fades' callbacks and events, the banner, the back key and the insets.

#include "tests/client/shell/ShellTestSupport.h"

#include "client/fullscreen/FullScreenOpenButton.h"
#include "framework/services/advertising/BannerManager.h"
#include "platform/ui/SafeArea.h"

#include <functional>

using namespace ShellTesting;
using Platform::Engine::Connection;

namespace {
// Opens and closes three pages through the full-screen manager and checks what follows: the
// history, the order of callbacks and events, the banner, the back key and the safe area. The
// history runs from the oldest opening to the page in front, and changes to it can be seen before
// the fades have finished. Pages write their entries and exits to a shared journal, which is how
// the order of calls is checked. Most checks depend on where a fade stands, so the length of each
// Run decides whether a step lands during a fade or after it.
constexpr FullScreen A = FullScreen::MatchPredictions;
constexpr FullScreen B = FullScreen::Notifications;
constexpr FullScreen C = FullScreen::Searching;
} // namespace

using FullScreenManagerTest = ShellTest;

TEST_F(FullScreenManagerTest, HistoryFollowsOpeningsReopeningsClosesAndResets)
{
    // One scenario, starting from A, B and C opened in that order. The history is compared in
    // order; open lists the active pages in the fixed order A, B, C, whatever their place in the
    // history.
    struct Case {
        const char* name;
        std::function<void(ShellTest&, FullScreenManager&)> steps;
        std::vector<FullScreen> history;
        std::vector<FullScreen> open;
    };
    const std::vector<Case> cases = {
        { "open A, B, C", [](ShellTest&, FullScreenManager&) {}, { A, B, C }, { A, B, C } },
        { "back closes the top page",
            [](ShellTest&, FullScreenManager&) {
                BackKey();
                Run(0.5);
            },
            { A, B }, { A, B } },
        { "showing a covered page moves it to the end and leaves the others open",
            [](ShellTest&, FullScreenManager& m) {
                // A leaves its old place and goes to the end, so A, B, C becomes B, C, A with no
                // second entry for A.
                m.ShowFullScreen(A, true);
                Run(0.4);
            },
            { B, C, A }, { A, B, C } },
        { "with canResetHistoryInBetween the pages above it close at once",
            [](ShellTest&, FullScreenManager& m) {
                // The flag belongs to the page being shown, not to those it removes. B is still
                // active at 0.2 s and gone by 0.3 s, once A's fade-in is over.
                m.PageNamed(A)->canResetHistoryInBetween = true;
                m.ShowFullScreen(A, true);
                Run(0.2);
                EXPECT_TRUE(m.PageNamed(B)->gameObject()->activeSelf()) << "the cut waits for the fade-in";
                Run(0.1);
                EXPECT_FALSE(m.PageNamed(B)->gameObject()->activeSelf()) << "then closes without a fade";
                EXPECT_FALSE(m.PageNamed(B)->IsAnimating());
                Run(0.1);
            },
            { A }, { A } },
        { "showing the page in front changes nothing",
            [](ShellTest&, FullScreenManager& m) {
                m.ShowFullScreen(C);
                Run(0.4);
            },
            { A, B, C }, { A, B, C } },
        { "closing every page empties the history",
            [](ShellTest&, FullScreenManager& m) {
                for (FullScreen page : { C, B, A }) {
                    m.CloseFullScreen(page);
                    Run(0.4);
                }
            },
            {}, {} },
        { "a show while that page fades is ignored without bypass",
            [](ShellTest&, FullScreenManager& m) {
                // At 0.1 s C is still fading out, so the plain show is dropped and the close runs
                // to its end, leaving A and B.
                m.CloseFullScreen(C);
                Run(0.1);
                m.ShowFullScreen(C);
                Run(0.4);
            },
            { A, B }, { A, B } },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The test framework calls SetUp once for the whole test, so the fixture is rebuilt by
        // hand for each case. Without this, pages and flags such as canResetHistoryInBetween would
        // carry over to the next case.
        TearDown();
        SetUp();
        OpenAll({ A, B, C });
        test.steps(*this, *manager());
        EXPECT_EQ(manager()->History(), test.history);
        std::vector<FullScreen> open;
        for (FullScreen page : { A, B, C })
            if (Page(page)->gameObject()->activeSelf()) open.push_back(page);
        EXPECT_EQ(open, test.open);
        EXPECT_FALSE(manager()->IsAnimating());
    }
}

TEST_F(FullScreenManagerTest, ClosingRemovesEveryEntryAndCurrentNamesThePageBelow)
{
    OpenAll({ A, B });
    // The history goes from A, B to B, A here, then to B, A, C and, when B is shown again, to A,
    // C, B. C is then closed from the middle, which leaves B current.
    manager()->ShowFullScreen(A, true);
    Run(0.4);
    manager()->ShowFullScreen(C);
    manager()->ShowFullScreen(B, true);
    Run(0.4);
    EXPECT_EQ(manager()->History(), (std::vector<FullScreen> { A, C, B }));
    manager()->CloseFullScreen(C);
    EXPECT_EQ(manager()->History(), (std::vector<FullScreen> { A, B }));
    EXPECT_EQ(manager()->CurrentOpenedPage(), B);
}

TEST_F(FullScreenManagerTest, CallbacksRunAfterTheFadesAndBeforeTheOpenedEvent)
{
    Connection opened =
        FullScreenManager::OnPageOpened.Connect([](FullScreen page) { Journal().push_back("opened:" + Name(page)); });
    // The 7 is the page's data and reaches its entry call. After the fade come the page's own
    // afterEntry, this callback and last the opened event.
    manager()->ShowFullScreen(A, false, [] { Journal().push_back("shown"); }, { 7 });
    EXPECT_EQ(FrameRate(), 120) << "the fade raises the frame rate";
    Run(0.4);
    EXPECT_EQ(FrameRate(), 30);
    manager()->CloseFullScreen(A, false, [] { Journal().push_back("closed"); });
    Run(0.2);
    EXPECT_EQ(Journal().back(), "Match:exit") << "the close callback waits for the fade-out";
    Run(0.3);
    EXPECT_EQ(Journal(),
        (std::vector<std::string> { "Match:entry(7)", "Match:afterEntry", "shown", "opened:Match", "Match:exit",
            "Match:afterExit", "closed" }));

    // The page already in front: no callback, no event.
    OpenAll({ B });
    // Opening B has written its own lines to the journal; they are cleared so that an empty
    // journal proves the repeated show did nothing, even with bypass.
    Journal().clear();
    manager()->ShowFullScreen(B, true, [] { Journal().push_back("shown"); });
    Run(0.4);
    EXPECT_TRUE(Journal().empty());

    // New data runs the page's entry call again, without a fade, an afterEntry or an opened event.
    manager()->UpdateFullScreenData(B, { 3 });
    EXPECT_EQ(Journal(), (std::vector<std::string> { "Inbox:entry(3)" }));
}

TEST_F(FullScreenManagerTest, BannerFollowsThePageOnTop)
{
    Page(C)->canShowBanner = false;
    manager()->ShowFullScreen(A);
    Run(0.1);
    EXPECT_FALSE(ads->BannerAdShowing()) << "a banner page shows it only after its fade";
    Run(0.3);
    EXPECT_TRUE(ads->BannerAdShowing());

    manager()->ShowFullScreen(C);
    EXPECT_FALSE(ads->BannerAdShowing()) << "a page without a banner hides it before its fade";
    Run(0.4);
    EXPECT_FALSE(ads->BannerAdShowing());

    manager()->CloseFullScreen(C);
    EXPECT_TRUE(ads->BannerAdShowing()) << "closing onto a banner page shows it at once";
    Run(0.4);
    OpenAll({ C });
    // Showing A again turns the history from A, C into C, A, so closing A uncovers C, the page
    // without a banner.
    manager()->ShowFullScreen(A, true);
    Run(0.4);
    ads->ShowBannerAd();
    manager()->CloseFullScreen(A);
    EXPECT_FALSE(ads->BannerAdShowing()) << "closing onto a page without a banner hides it";
    Run(0.4);
    // The banner is put up by hand over C, since it would otherwise be hidden already and the last
    // check would prove nothing.
    ads->ShowBannerAd();
    manager()->CloseFullScreen(C);
    EXPECT_FALSE(ads->BannerAdShowing()) << "closing the last page hides it";
}

TEST_F(FullScreenManagerTest, BackKeyClosesOnlyTheTopOfTheHistory)
{
    // A's frame step runs before B's (A was made first), so a page that merely checked the key would close A.
    OpenAll({ A, B });
    BackKey();
    EXPECT_TRUE(Page(B)->IsClosing());
    EXPECT_FALSE(Page(A)->IsAnimating());
    Run(0.5);
    EXPECT_TRUE(Page(A)->gameObject()->activeSelf());
    EXPECT_FALSE(Page(B)->gameObject()->activeSelf());
    EXPECT_EQ(manager()->History(), (std::vector<FullScreen> { A }));

    // While a page fades the back key does nothing.
    manager()->ShowFullScreen(C);
    BackKey();
    Run(0.4);
    EXPECT_EQ(manager()->History(), (std::vector<FullScreen> { A, C }));
    // The first press starts C's fade-out and the second falls into it, so A stays open instead of
    // closing too.
    BackKey();
    BackKey();
    Run(0.5);
    EXPECT_EQ(manager()->History(), (std::vector<FullScreen> { A })) << "one page per press while fading";
}

TEST_F(FullScreenManagerTest, DeepLinkToAPageInItsClosingFadeReopensIt)
{
    int openedEvents = 0;
    Connection opened = FullScreenManager::OnPageOpened.Connect([&](FullScreen page) {
        if (page == A) ++openedEvents;
    });
    OpenAll({ A });
    manager()->CloseFullScreen(A);
    Run(0.15);
    ASSERT_TRUE(Page(A)->IsClosing());
    bool ran = false;
    // Bypass lets the show through although A is still closing. It counts as a full opening: the
    // callback runs and the opened event comes a second time.
    manager()->ShowFullScreen(A, true, [&] { ran = true; }, { 42 });
    Run(0.4);
    EXPECT_TRUE(Page(A)->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Page(A)->gameObject()->GetComponent<Platform::UI::CanvasGroup>()->alpha(), 1);
    EXPECT_EQ(manager()->History(), (std::vector<FullScreen> { A }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(openedEvents, 2);
    // This runs well past the end of the old fade-out, whose completion would have deactivated the
    // page if it were still pending.
    Run(1);
    EXPECT_TRUE(Page(A)->gameObject()->activeSelf()) << "the killed fade-out never completes";
}

TEST_F(FullScreenManagerTest, OpenAndCloseButtonsIgnoreTapsWhileSomethingAnimates)
{
    shell->Bar()->OnServicesInitialised();
    auto* tab = shell->Bar()->Pages()[0]->gameObject();
    auto* opener =
        ClientApp::Shell::AddIconButton<ClientApp::FullScreenElements::FullScreenOpenButton>(tab, "Inbox", "Bell");
    opener->openingPage = B;
    Frame();
    Tap("Canvas/Main/Pages/Sport events/Inbox");
    EXPECT_TRUE(Page(B)->IsAnimating());
    // A direct show of A goes through without bypass while B fades: the manager turns down a show
    // for the fade of that same page, whereas the buttons check for any animation.
    manager()->ShowFullScreen(A);
    Run(0.4);
    EXPECT_EQ(manager()->History(), (std::vector<FullScreen> { B, A }));

    // A tap on the close button of the top page while another page fades is ignored.
    manager()->CloseFullScreen(B, true);
    Tap("Canvas/FullScreens/Match/SafeArea/TopBar/Close");
    Run(0.5);
    EXPECT_EQ(manager()->History(), (std::vector<FullScreen> { A }));
    Tap("Canvas/FullScreens/Match/SafeArea/TopBar/Close");
    Run(0.5);
    EXPECT_TRUE(manager()->History().empty());
}

TEST_F(FullScreenManagerTest, BannerHeightsInsetTheSafeAreaForTopAndBottomOnly)
{
    using BrimwoodFramework::Services::Advertising::BannerManager;
    using Platform::Ads::AdPosition;
    OpenAll({ A });
    auto* safeArea = Platform::UI::RectTransform::Of(Page(A)->gameObject()->Find("SafeArea"));
    BannerManager::OnBannerHeightChanged.Invoke(120, AdPosition::Top);
    BannerManager::OnBannerHeightChanged.Invoke(90, AdPosition::Bottom);
    // The bottom banner raises the lower edge by 90 and the top one lowers the upper edge by 120,
    // hence the negative offset. Each event changes its own edge and keeps the other.
    EXPECT_EQ(safeArea->offsetMin(), (Platform::UI::Vector2 { 0, 90 }));
    EXPECT_EQ(safeArea->offsetMax(), (Platform::UI::Vector2 { 0, -120 }));
    BannerManager::OnBannerHeightChanged.Invoke(300, AdPosition::Center);
    EXPECT_EQ(Page(A)->TopBannerHeight(), 120);
    EXPECT_EQ(safeArea->offsetMax(), (Platform::UI::Vector2 { 0, -120 }));

    // Destroying the ads clears both insets and also ends the page's subscription, so the height
    // sent afterwards leaves it at 0.
    BannerManager::OnBannerAdsDestroyed.Invoke();
    EXPECT_EQ(safeArea->offsetMin(), (Platform::UI::Vector2 { 0, 0 }));
    EXPECT_EQ(safeArea->offsetMax(), (Platform::UI::Vector2 { 0, 0 }));
    BannerManager::OnBannerHeightChanged.Invoke(120, AdPosition::Top);
    EXPECT_EQ(Page(A)->TopBannerHeight(), 0) << "no longer subscribed";
}
