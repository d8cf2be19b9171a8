// Modals: one animation at a time, the banner, the closed event and forced closes.

#include "tests/client/shell/ShellTestSupport.h"

using namespace ShellTesting;
using Platform::Engine::Connection;

using ModalsManagerTest = ShellTest;

namespace {
// The fixture registers Review as `modal` and Permission as `secondModal`, so a call by name can
// be checked on the matching pointer.
constexpr ModalName Review = ModalName::RequestReview;
constexpr ModalName Permission = ModalName::RequestNotifications;
} // namespace

TEST_F(ModalsManagerTest, SheetSlidesUpAndDownAndTheCloseButtonClosesIt)
{
    bool shown = false;
    modals()->ShowModal(Review, [&] { shown = true; });
    EXPECT_TRUE(modals()->IsAnimating());
    EXPECT_EQ(FrameRate(), 120);
    Run(0.3);
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(modal->ModalRect()->anchoredPosition().y, modal->MaxOyValue());
    // The fixture passes a height of 720 for `modal` but none for this one, so the fallback height
    // shows here.
    EXPECT_FLOAT_EQ(secondModal->MaxOyValue(), 1350) << "the default open height";
    EXPECT_EQ(FrameRate(), 30);
    Tap("Canvas/Modals/RateUs/Container/Sheet/Close");
    Run(0.4);
    EXPECT_FALSE(modal->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(modal->ModalRect()->anchoredPosition().y, -100);
}

TEST_F(ModalsManagerTest, BusyAndRepeatedCallsDoNothing)
{
    ads->ShowBannerAd();
    modals()->ShowModal(Review);
    Run(0.3);
    // Opening the modal hid the banner. Putting it back by hand makes the next call telling: if
    // the repeated ShowModal ran its opening steps, the banner would be hidden again.
    ads->ShowBannerAd();
    modals()->ShowModal(Review);
    EXPECT_TRUE(ads->BannerAdShowing()) << "showing an open modal changes no banner";
    EXPECT_FALSE(modal->IsAnimating());

    manager()->ShowFullScreen(FullScreen::Searching);
    EXPECT_TRUE(modals()->IsAnimating()) << "a full-screen fade counts as busy";
    // Refused while the fade runs and not kept for later: 0.4 s on, the modal is still open.
    modals()->CloseModal(Review);
    Run(0.4);
    EXPECT_TRUE(modal->gameObject()->activeSelf());
}

TEST_F(ModalsManagerTest, NormalCloseRestoresTheBannerAndThenRaisesTheEvent)
{
    std::vector<std::string> order;
    // The handler notes the banner's state at the moment of the event, so the ":banner" suffix
    // proves that it was restored first, not merely by the end of the test.
    Connection closed = ModalsManager::OnModalClosed.Connect([&](ModalName name) {
        order.push_back(std::string("event:") + (name == Review ? "review" : "other") +
            (ads->BannerAdShowing() ? ":banner" : ":none"));
    });
    ads->ShowBannerAd();
    modals()->ShowModal(Review);
    EXPECT_FALSE(ads->BannerAdShowing());
    Run(0.3);
    modals()->CloseModal(Review, [&] { order.push_back("callback"); });
    Run(0.4);
    EXPECT_EQ(order, (std::vector<std::string> { "callback", "event:review:banner" }));

    // Opened without a banner: none after the close.
    ads->HideBannerAd();
    modals()->ShowModal(Review);
    Run(0.3);
    modals()->CloseModal(Review);
    Run(0.4);
    EXPECT_FALSE(ads->BannerAdShowing());
}

TEST_F(ModalsManagerTest, ForceCloseRunsItsCallbackOnceAfterTheLastExitAndRaisesNothing)
{
    int events = 0;
    Connection closed = ModalsManager::OnModalClosed.Connect([&](ModalName) { ++events; });
    int ran = 0;
    modals()->ForceCloseModals([&] { ++ran; });
    EXPECT_EQ(ran, 1) << "nothing open: at once";

    ads->ShowBannerAd();
    modals()->ShowModal(Review);
    Run(0.3);
    modals()->ShowModal(Permission);
    Run(0.3);
    // At 0.2 s the exits are not over and `ran` still holds the 1 from the empty call. At 0.5 s it
    // is 2, not 3, so the callback belongs to the whole call and not to each sheet.
    modals()->ForceCloseModals([&] { ++ran; });
    Run(0.2);
    EXPECT_EQ(ran, 1);
    Run(0.3);
    EXPECT_EQ(ran, 2);
    EXPECT_FALSE(modal->gameObject()->activeSelf());
    EXPECT_FALSE(secondModal->gameObject()->activeSelf());
    EXPECT_EQ(events, 0);
    // The banner was up before the first opening, yet a forced close leaves it hidden, unlike
    // CloseModal.
    EXPECT_FALSE(ads->BannerAdShowing());
}

TEST_F(ModalsManagerTest, SecondForceCloseDuringTheFirstKeepsBothContinuations)
{
    modals()->ShowModal(Review);
    Run(0.3);
    modals()->ShowModal(Permission);
    Run(0.3);
    std::vector<std::string> ran;
    modals()->ForceCloseModals([&] { ran.push_back("first"); });
    // Short enough that the exits of the first call are still running when the second call
    // arrives.
    Run(0.1);
    modals()->ForceCloseModals([&] { ran.push_back("second"); });
    Run(1);
    EXPECT_EQ(ran, (std::vector<std::string> { "first", "second" }));
    EXPECT_FALSE(secondModal->gameObject()->activeSelf());
}
