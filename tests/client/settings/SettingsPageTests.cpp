// The settings tab's two conditional buttons and the two prompt modals: visibility on enabling and on the
// way back from the system settings, the star selection with its panels, and the enable button's prompt.

#include "tests/client/settings/SettingsTestSupport.h"

#include "framework/services/advertising/ConsentManager.h"
#include "platform/ads/consent/TestConsent.h"
#include "platform/native/AppSettings.h"
#include "platform/native/StoreReview.h"

using namespace SettingsTesting;
using BrimwoodFramework::Services::Advertising::ConsentManager;
using Platform::Native::AppSettings;

namespace {

// Visibility is read from the game objects themselves, while permission and consent are scripted,
// so each case can choose what a button should depend on before the page is opened.
class SettingsPageTest : public SettingsTest {
protected:
    // The consent service started; with a regulated region it offers the form in the settings.
    void StartConsent(bool offered)
    {
        using namespace Platform::Ads::Consent;
        // The region has to be set before Initialize(), which is when the service starts with it.
        if (offered) TestConsent::SetDeviceRegion(ConsentRegion::Regulated);
        auto* consent = Platform::Engine::GameObject::Create("ConsentManager")->AddComponent<ConsentManager>();
        consent->Initialize();
        // Gives the service time to start. Where the form applies it is then answered, and only
        // after that is the offer in the settings checked.
        Run(1);
        if (offered) {
            TestConsent::AnswerForm(true);
            Run(0.2);
        }
        ASSERT_EQ(consent->CanShowConsentInSettings(), offered);
    }
    // Reads the button's own active flag, which does not depend on whether its parents are active.
    bool Shown(Common::Buttons::CustomButton* button) const { return button->gameObject()->activeSelf(); }
    bool NotificationsShown() const { return Shown(settings.page->enableNotifications.Get()); }
    bool PrivacyShown() const { return Shown(settings.page->privacySettings.Get()); }
};

// Taps by hierarchy path through the UI driver, where TriggerClickEvent() calls the button
// directly. A failed assertion leaves only this helper, and the calling case runs on.
void Tap(const std::string& path)
{
    auto gesture = Platform::UI::UIDriver::Tap(path);
    ASSERT_TRUE(gesture.ok) << gesture.error;
}

// Button names are appended to this, so the slash at the end is needed.
const std::string SettingsColumn = "Canvas/Main/Pages/Settings/Content/Column/";

} // namespace

TEST_F(SettingsPageTest, EachButtonShowsOnlyWhileItCanDoSomething)
{
    struct Case {
        bool allowed;
        bool consentOffered;
    };
    // All four combinations, which shows that neither condition affects the other's button.
    for (Case c : { Case { false, true }, Case { true, false }, Case { false, false }, Case { true, true } }) {
        SetUp();
        if (c.allowed) NotificationPermission::SetStatus(NotificationPermissionStatus::Allowed);
        StartConsent(c.consentOffered);
        BuildShell();
        // The bar is told by hand that services are ready before a tab is tapped.
        shell->Bar()->OnServicesInitialised();
        Run(0.5);
        // Opening the tab enables the page, and that is when the two buttons are decided.
        Tap("Canvas/Main/NavigationBar/Tabs/Settings");
        Run(0.5);
        EXPECT_EQ(NotificationsShown(), !c.allowed) << c.allowed << c.consentOffered;
        EXPECT_EQ(PrivacyShown(), c.consentOffered) << c.allowed << c.consentOffered;
        TearDown();
    }
}

TEST_F(SettingsPageTest, ComingBackFromTheSystemSettingsWithPermissionHidesTheNotificationsButtonAtOnce)
{
    StartConsent(false);
    BuildShell();
    shell->Bar()->OnServicesInitialised();
    Run(0.5);
    Tap("Canvas/Main/NavigationBar/Tabs/Settings");
    Run(0.5);
    ASSERT_TRUE(NotificationsShown());

    // The first visit changes nothing: the button stays.
    Tap(SettingsColumn + "Notifications");
    // Permission has not been granted on this visit, so coming back must leave the button in
    // place.
    Frame(2);
    EXPECT_EQ(AppSettings::Visits(), 1);
    EXPECT_TRUE(NotificationsShown());

    // Granted in the settings: hidden on the way back, while the consent button is not looked at again.
    AppSettings::ScriptSettingsVisit({ NotificationPermissionStatus::Allowed });
    // The region changes while the page is open, yet the consent button must stay hidden: the way
    // back refreshes the notifications button alone.
    Platform::Ads::Consent::TestConsent::SetDeviceRegion(Platform::Ads::Consent::ConsentRegion::Regulated);
    Tap(SettingsColumn + "Notifications");
    Frame(2);
    EXPECT_EQ(AppSettings::Visits(), 2);
    EXPECT_FALSE(NotificationsShown());
    EXPECT_FALSE(PrivacyShown());
}

TEST_F(SettingsPageTest, ThreeStarsAskForFeedbackFourThankAndASecondTapDoesNothing)
{
    // With permission already given, the notification prompt cannot get in the way of the rating
    // modal.
    NotificationPermission::SetStatus(NotificationPermissionStatus::Allowed);
    BuildShell();
    MakePacing();
    auto* modal = rateUs.modal;
    auto starSprite = [&](int i) {
        return modal->stars[i]->gameObject()->GetComponent<Platform::UI::Image>()->sprite();
    };
    const std::string stars = "Canvas/Modals/RateUs/Container/Sheet/Body/Request/Stars/Star";

    struct Case {
        int star; // 1 to 5, as tapped
        const char* panel;
    };
    // Three and four stars lie on either side of the limit between the feedback and the thank-you
    // panel.
    for (Case c : { Case { 3, "ShareFeedback" }, Case { 4, "ThankYou" } }) {
        // Opened directly, so the manager's waiting times play no part here.
        ModalsManager::Instance()->ShowModal(ModalName::RequestReview);
        Run(0.5);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(starSprite(i), modal->unselectedStar) << "reset at every opening";
        EXPECT_FALSE(modal->thankYouObject->gameObject()->activeSelf());
        EXPECT_FALSE(modal->shareFeedbackObject->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(modal->requestReviewObject->alpha(), 1);

        Tap(stars + std::to_string(c.star));
        EXPECT_TRUE(modal->IsInternalAnimating());
        // Stars are tapped as 1 to 5 but stored from 0: three stars light indices 0, 1 and 2.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(starSprite(i), i < c.star ? modal->selectedStar : modal->unselectedStar) << c.star << " " << i;
        // The change of panels is animated. The new panel is compared only after it has faded in
        // and the request panel has faded out.
        Run(0.5);
        EXPECT_FALSE(modal->IsInternalAnimating());
        auto* shown =
            std::string(c.panel) == "ThankYou" ? modal->thankYouObject.Get() : modal->shareFeedbackObject.Get();
        EXPECT_TRUE(shown->gameObject()->activeSelf()) << c.panel;
        EXPECT_FLOAT_EQ(shown->alpha(), 1);
        EXPECT_FLOAT_EQ(modal->requestReviewObject->alpha(), 0);

        // The stars take no more taps until the next opening.
        auto target = PlayerPrefs::GetInt(MonetizationManager::RateUsTargetKey, 1);
        Tap(stars + "1");
        // The direct call goes around the tap, so the modal itself has to refuse the second
        // choice.
        modal->SelectStar(0);
        // Had one star been accepted, this star would have gone dark and the wait would have
        // become four days.
        EXPECT_EQ(starSprite(c.star - 1), modal->selectedStar);
        EXPECT_EQ(PlayerPrefs::GetInt(MonetizationManager::RateUsTargetKey, 1), target);

        Tap("Canvas/Modals/RateUs/Container/Sheet/Close");
        Run(0.5);
    }
    // The value comes from the first pass; the four-star pass leaves it alone.
    EXPECT_EQ(PlayerPrefs::GetInt(MonetizationManager::RateUsTargetKey), 2) << "three stars: wait two days";
    EXPECT_EQ(PlayerPrefs::GetInt(MonetizationManager::RateUsGivenKey), 1) << "four stars: rated";
    // Only the four-star pass asks the store for a review.
    EXPECT_EQ(Platform::Native::StoreReview::Requests().size(), 1u);
}

TEST_F(SettingsPageTest, TheEnableButtonClosesTheModalAndThenRunsThePermissionPrompt)
{
    BuildShell();
    std::vector<std::string> order;
    // Stands in for the real permission prompt and notes whether the modal is still active when it
    // is called.
    requestNotifications->showNotificationRequest = [&] {
        order.push_back(
            std::string("prompt, modal ") + (requestNotifications->gameObject()->activeSelf() ? "open" : "closed"));
    };
    auto closed = ModalsManager::OnModalClosed.Connect([&](ModalName) { order.push_back("closed event"); });
    ModalsManager::Instance()->ShowModal(ModalName::RequestNotifications);
    // One frame is not enough for the slide to end, so the click that follows must be dropped.
    Frame();
    requestNotifications->enableNotificationsButton->TriggerClickEvent();
    EXPECT_TRUE(order.empty()) << "ignored while the modal slides in";
    Run(0.5);
    Tap("Canvas/Modals/RequestNotifications/Container/Sheet/Body/Enable");
    Run(0.5);
    // The modal is switched off first, then the prompt runs, and the closed event comes last.
    // Listeners to that event therefore run after the prompt has been called.
    EXPECT_EQ(order, (std::vector<std::string> { "prompt, modal closed", "closed event" }));
}
