// The admin shell: the sign-in outcomes, the toast timeline on the frame clock, the pop-up's defaults and
// replacement, the busy overlay and the page switcher.

#include "tests/admin/screens/AdminScreensTest.h"

#include "platform/firebase/app/FirebaseApp.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UIObject.h"

using AdminApp::Shell::AdminAlertType;
using AdminApp::Shell::AdminLoginPage;
using AdminApp::Shell::AdminPageName;
using Platform::Engine::PlayerPrefs;
using Platform::Firebase::Auth::Auth;
using Platform::Firebase::Auth::AuthError;

namespace {

constexpr const char* Editor = "editor@zentor.test";
constexpr const char* Password = "correct-horse";

// Starts a test with one existing account and nobody signed in.
class SignInTest : public AdminScreensTest {
protected:
    void SetUp() override
    {
        AdminScreensTest::SetUp();
        ASSERT_TRUE(Auth::DefaultInstance().CreateAccount(Editor, Password).Succeeded());
        // In Firebase Auth a new account is signed in at once; signing out makes sure that a later
        // signed-in state comes from the login page's own attempt.
        Auth::DefaultInstance().SignOut();
    }

    // Types into the page's fields and runs one attempt to its end.
    void SignIn(const std::string& email, const std::string& password)
    {
        scene.login->emailInput->SetText(email);
        scene.login->passwordInput->SetText(password);
        auto attempt = scene.login->SignInAsync();
        ASSERT_TRUE(Pump([&] { return attempt.IsCompleted(); }));
        Frame();
    }
};

} // namespace

TEST_F(SignInTest, EachOutcomeShowsItsToastAndLeavesTheOverlayHidden)
{
    struct Case {
        const char* name;
        std::string email;
        std::string password;
        // Sets up the failure for one case; left empty where the input alone decides the outcome.
        std::function<void()> arrange;
        AdminAlertType type;
        std::string title;
        std::string description;
    };
    const Case cases[] = {
        { "empty e-mail", "", Password, {}, AdminAlertType::Warning, "No login data",
            "Please enter a valid email address" },
        { "empty password", Editor, "", {}, AdminAlertType::Warning, "No login data", "Please enter a valid password" },
        { "offline", Editor, Password, [] { Offline(); }, AdminAlertType::Warning, "No connection!",
            "You're offline." },
        { "firebase unavailable", Editor, Password,
            [] {
                Platform::Firebase::FirebaseApp::ScriptDependencyStatus(
                    Platform::Firebase::DependencyStatus::UnavailableUpdateRequired);
            },
            AdminAlertType::Warning, "Firebase Error",
            "Could not resolve Firebase dependencies: UnavailableUpdateRequired" },
        { "wrong password", Editor, "not-the-password", {}, AdminAlertType::Warning, "Login Failed",
            "The password is incorrect. Please try again." },
        { "unknown account", "nobody@zentor.test", Password, {}, AdminAlertType::Warning, "Login Failed",
            "No account found with this email. Please check your email." },
        // Blanks pass the empty check and reach the sign-in as typed.
        { "blank e-mail", "   ", Password, {}, AdminAlertType::Warning, "Login Failed",
            "The email address is invalid. Please enter a valid email." },
        { "network failure", Editor, Password, [] { Auth::InjectFault(AuthError::NetworkRequestFailed, 1); },
            AdminAlertType::Warning, "Login Failed", "Network error. Please check your internet connection." },
        { "right password", Editor, Password, {}, AdminAlertType::Success, "Login Successful",
            std::string("Welcome, ") + Editor },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest sets the fixture up once for the whole test, so the loop ends that round and
        // begins a new one for each case. The calls stay paired: the first TearDown closes
        // GoogleTest's SetUp, and its final TearDown closes the last SetUp made here. Without
        // this, a stored address or a scripted fault could reach the next case.
        AdminScreensTest::TearDown();
        SignInTest::SetUp();
        Build();
        // Arranged after SetUp and Build, so that going offline or a fault injected for one call
        // meets the sign-in and not the account creation before it.
        if (c.arrange) c.arrange();
        SignIn(c.email, c.password);
        Toast toast = ToastOf(c.type);
        EXPECT_TRUE(toast.showing);
        EXPECT_EQ(toast.title, c.title);
        EXPECT_EQ(toast.description, c.description);
        EXPECT_FALSE(scene.loading->IsLoading());
        // The toast type decides the rest: on success the main UI replaces the login page and the
        // address is stored; on a failure the login page stays and the key reads as empty.
        bool success = c.type == AdminAlertType::Success;
        EXPECT_EQ(scene.mainUI->activeSelf(), success);
        EXPECT_EQ(scene.login->gameObject()->activeSelf(), !success);
        EXPECT_EQ(PlayerPrefs::GetString(AdminLoginPage::EMAIL_KEY), success ? c.email : "");
    }
}

TEST_F(SignInTest, AnOtherFailureCodeShowsTheFailuresOwnMessage)
{
    // A code without a text of its own falls back on the message passed in. Code 14 has one, the
    // same as in the unknown account case above, and its message is ignored.
    EXPECT_EQ(AdminLoginPage::LoginFailureText(int(AuthError::Failure), "Auth: the accounts file is damaged"),
        "Auth: the accounts file is damaged");
    EXPECT_EQ(
        AdminLoginPage::LoginFailureText(14, "ignored"), "No account found with this email. Please check your email.");
}

TEST_F(SignInTest, TheLastSignedInAddressFillsTheFieldAndThePasswordIsNeverStored)
{
    Build();
    SignIn(Editor, Password);
    // Saved before the engine is reset, because the second half of the test reads the address
    // back.
    PlayerPrefs::Save();
    std::string stored = PlayerPrefs::GetString(AdminLoginPage::EMAIL_KEY);
    EXPECT_EQ(stored, Editor);
    EXPECT_FALSE(PlayerPrefs::HasKey("PASSWORD"));

    // Imitates a restart: after the reset the screen size is given again and Build makes a new
    // scene, so the address in the field has to come from the stored preferences.
    Platform::Engine::Engine::Reset();
    Platform::Engine::Screen::SetSize(1920, 1080);
    Build();
    EXPECT_EQ(scene.login->emailInput->text(), Editor);
    EXPECT_EQ(scene.login->passwordInput->text(), "");
    EXPECT_EQ(scene.login->version->text(), std::string(Platform::Engine::Application::version()));
    EXPECT_EQ(Platform::Engine::Application::targetFrameRate(), 120);
}

TEST_F(SignInTest, TheSubmitButtonSignsInAndTheMainUiOpensOnTheDefaultPage)
{
    Build();
    scene.login->emailInput->SetText(Editor);
    scene.login->passwordInput->SetText(Password);
    scene.login->submit->TriggerClickEvent();
    // No frame has run since the click, so the overlay must come on within the click itself; a
    // delay would leave time for a second press.
    EXPECT_TRUE(scene.loading->IsLoading());
    ASSERT_TRUE(Pump([&] { return scene.mainUI->activeSelf(); }));
    Frame(2);
    // The default page's first download ends with the overlay hidden.
    EXPECT_TRUE(Pump([&] { return !scene.loading->IsLoading(); }));
    ASSERT_NE(scene.navigation->LastOpenedPage(), nullptr);
    EXPECT_EQ(scene.navigation->LastOpenedPage()->PageName(), AdminPageName::LiveMatches);
    // Counts the active pages, since a right LastOpenedPage alone would not show that the others
    // are closed.
    int shown = 0;
    for (auto& page : scene.navigation->Pages()) shown += page->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

// Toasts -----------------------------------------------------------------------------------------------------

namespace {

class ToastTest : public AdminScreensTest {
protected:
    // Finds the view for a type; the alerts object keeps separate views by type, and null means no
    // view has it.
    AdminApp::Shell::AdminAlert* View(AdminAlertType type)
    {
        for (auto& alert : scene.alerts->alerts)
            if (alert->AlertType() == type) return alert.Get();
        return nullptr;
    }
    // Whole frames of 1/100 s, so each step lands exactly on the timeline.
    static void Advance(double seconds)
    {
        // The added half rounds to the nearest frame: 3.3 seconds give 330 steps even if the
        // product comes out a hair below 330.
        for (int i = 0, n = int(seconds * 100 + 0.5); i < n; ++i) Platform::Engine::Engine::Step(0.01);
    }
};

} // namespace

TEST_F(ToastTest, AToastSlidesInStaysFadesAndHidesOnTheFrameClock)
{
    Build();
    auto* view = View(AdminAlertType::Success);
    auto* rect = Platform::UI::RectTransform::Of(view->gameObject());
    auto* group = view->gameObject()->GetComponent<Platform::UI::CanvasGroup>();
    scene.alerts->ShowAlert(AdminAlertType::Success, "Match saved!", "");

    // Before any frame has run, the toast already stands at its starting place, x = -1150, at full
    // opacity, and the empty description has its text object switched off.
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_EQ(rect->anchoredPosition().x, -1150);
    EXPECT_EQ(rect->anchoredPosition().y, -80);
    EXPECT_EQ(group->alpha(), 1);
    EXPECT_FALSE(view->descriptionText->gameObject()->activeSelf());

    // The advances add up. At 0.12 s the slide is under way and at 0.27 s it has arrived at x =
    // 80. At 3.57 s the toast is still opaque, at 4.17 s it is fading, and by 4.77 s it is hidden.
    // A change to the slide, delay or fade times has to keep these five points or move them.
    Advance(0.12);
    EXPECT_GT(rect->anchoredPosition().x, -1150);
    EXPECT_LT(rect->anchoredPosition().x, 80);
    Advance(0.15);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 80);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    Advance(3.3);
    EXPECT_FLOAT_EQ(group->alpha(), 1) << "still waiting out the exit delay";
    Advance(0.6);
    EXPECT_GT(group->alpha(), 0);
    EXPECT_LT(group->alpha(), 1);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    Advance(0.6);
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(ToastTest, TypesShowTogetherARepeatRestartsAndAClickHidesAtOnce)
{
    Build();
    scene.alerts->ShowAlert(AdminAlertType::Warning, "No internet!", "Please check your connection!");
    scene.alerts->ShowAlert(AdminAlertType::Information, "Copied", "");
    Advance(2);
    EXPECT_TRUE(View(AdminAlertType::Warning)->gameObject()->activeSelf());
    EXPECT_TRUE(View(AdminAlertType::Information)->gameObject()->activeSelf());
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).description, "Please check your connection!");

    // A repeat reuses the view of its type: it goes back to x = -1150 with the new texts instead
    // of queueing behind the first.
    scene.alerts->ShowAlert(AdminAlertType::Warning, "Login Failed", "again");
    auto* warning = View(AdminAlertType::Warning);
    EXPECT_EQ(Platform::UI::RectTransform::Of(warning->gameObject())->anchoredPosition().x, -1150);
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).title, "Login Failed");
    // Five seconds after the first warning, when that one would have been gone, but three into the
    // repeat.
    Advance(3.0);
    EXPECT_TRUE(warning->gameObject()->activeSelf()) << "the restart began a fresh timeline";

    Platform::UI::PointerEventData click;
    warning->OnPointerClick(click);
    EXPECT_FALSE(warning->gameObject()->activeSelf());
    Advance(3);
    EXPECT_FALSE(warning->gameObject()->activeSelf()) << "the stopped tweens never finish";
}

TEST_F(ToastTest, AnErrorShowsAsAWarningAndTheEmptyErrorShowsNothing)
{
    Build();
    // Error::None stands for no failure, so callers may pass a result's error on without testing
    // it first.
    scene.alerts->ShowAlert(BrimwoodFramework::Utility::Functional::Primitives::Error::None());
    EXPECT_FALSE(ToastOf(AdminAlertType::Warning).showing);
    scene.alerts->ShowAlert(BrimwoodFramework::Utility::Functional::Primitives::Error(
        std::string("GetMatchesStatsAsync had an exception."), std::string("disk full")));
    Toast toast = ToastOf(AdminAlertType::Warning);
    EXPECT_TRUE(toast.showing);
    EXPECT_EQ(toast.title, "GetMatchesStatsAsync had an exception.");
    EXPECT_EQ(toast.description, "disk full");
}

// Pop-up, overlay ----------------------------------------------------------------------------------------------

TEST_F(AdminScreensTest, ThePopUpFillsDefaultsAndASecondShowReplacesTextsAndHandlers)
{
    Build();
    auto* popups = scene.popups;
    std::vector<std::string> ran;
    // Shows with a title and a confirm handler alone, which leaves the description and both button
    // captions to their defaults.
    popups->Show("Delete match?", [&] { ran.push_back("first confirm"); });
    EXPECT_TRUE(popups->IsShowing());
    EXPECT_EQ(popups->titleText->text(), "Delete match?");
    EXPECT_EQ(popups->descriptionText->text(), "No extra info provided.");
    EXPECT_EQ(popups->confirmButtonText->text(), "Confirm");
    EXPECT_EQ(popups->cancelButtonText->text(), "Cancel");

    // The first pop-up is still open. Its confirm handler must be gone after this call, or the
    // click below would run it as well.
    popups->Show(
        "Remove ticket?", [&] { ran.push_back("second confirm"); }, "It leaves every region.", std::string("Remove"),
        std::nullopt, [&] { ran.push_back("second cancel"); });
    EXPECT_EQ(popups->descriptionText->text(), "It leaves every region.");
    EXPECT_EQ(popups->confirmButtonText->text(), "Remove");
    popups->confirmButton->TriggerClickEvent();
    EXPECT_FALSE(popups->IsShowing());

    // An empty description counts as none. Neither handler is given, so the cancel click just
    // closes the pop-up, and "second cancel" staying out of the record shows that the earlier
    // handler was not kept.
    popups->Show("Are you sure?", {}, std::string(""));
    EXPECT_EQ(popups->descriptionText->text(), "No extra info provided.");
    popups->cancelButton->TriggerClickEvent();
    EXPECT_FALSE(popups->IsShowing());
    EXPECT_EQ(ran, std::vector<std::string> { "second confirm" });
}

TEST_F(AdminScreensTest, TheOverlaySwitchesOnAndOff)
{
    Build();
    EXPECT_FALSE(scene.loading->IsLoading());
    scene.loading->ShowLoading();
    EXPECT_TRUE(scene.loading->IsLoading());
    Run(0.5);
    scene.loading->DisableLoading();
    EXPECT_FALSE(scene.loading->IsLoading());
}

// Navigation ---------------------------------------------------------------------------------------------------

namespace {

// Counts its switches on and off, because a page that is closed and reopened within one call looks
// the same before and after.
class CountingPage : public AdminApp::Shell::BaseAdminPage {
public:
    int shown { 0 };
    int hidden { 0 };

protected:
    void OnEnable() override { ++shown; }
    void OnDisable() override { ++hidden; }
};

} // namespace

TEST_F(AdminScreensTest, OpenPageIgnoresUnknownNamesSwitchesPagesAndReopensTheShownOne)
{
    using Platform::Engine::GameObject;
    auto* root = Platform::UI::CreateUIObject("Pages", nullptr);
    auto* manager = root->AddComponent<AdminApp::Shell::AdminNavigationManager>();
    // Set before the first frame, in which the manager opens this page by itself.
    manager->defaultPageName = AdminPageName::Tickets;
    auto add = [&](AdminPageName name) {
        auto* page = Platform::UI::CreateUIObject(std::string(AdminApp::Shell::PageCaption(name)), root)
                         ->AddComponent<CountingPage>();
        page->pageName = name;
        return page;
    };
    auto* tickets = add(AdminPageName::Tickets);
    auto* stats = add(AdminPageName::Statistics);
    auto* notifications = add(AdminPageName::Notifications);
    Frame();
    EXPECT_TRUE(tickets->gameObject()->activeSelf());
    EXPECT_FALSE(stats->gameObject()->activeSelf());
    EXPECT_FALSE(notifications->gameObject()->activeSelf());
    EXPECT_EQ(manager->LastOpenedPage(), tickets);

    // No page has this name, so the shown page and the record of it both stay.
    manager->OpenPage(AdminPageName::ClientUsers);
    EXPECT_EQ(manager->LastOpenedPage(), tickets);
    EXPECT_TRUE(tickets->gameObject()->activeSelf());

    manager->OpenPage(AdminPageName::Statistics);
    EXPECT_FALSE(tickets->gameObject()->activeSelf());
    EXPECT_TRUE(stats->gameObject()->activeSelf());
    EXPECT_EQ(stats->gameObject()->GetSiblingIndex(), 2) << "moved last among its siblings";
    EXPECT_EQ(manager->LastOpenedPage(), stats);

    // Taken after the first opening, so the differences below count the reopening alone: one
    // switch off and one on.
    int shownBefore = stats->shown;
    int hiddenBefore = stats->hidden;
    manager->OpenPage(AdminPageName::Statistics);
    EXPECT_TRUE(stats->gameObject()->activeSelf());
    EXPECT_EQ(stats->shown, shownBefore + 1);
    EXPECT_EQ(stats->hidden, hiddenBefore + 1);
}

TEST_F(AdminScreensTest, ARailEntryOpensItsPageAndMarksItselfSelected)
{
    Build();
    OpenMainUi();
    // Goes through the object's path in the scene, so renaming an object on the way breaks the
    // lookup. The main UI has to be open before the tap.
    auto tap = Platform::UI::UIDriver::Tap("Canvas/Main/Rail/Entries/Statistics");
    ASSERT_TRUE(tap.ok) << tap.error;
    Frame();
    EXPECT_EQ(scene.navigation->LastOpenedPage()->PageName(), AdminPageName::Statistics);
    auto* marker = Platform::UI::UIDriver::Find("Canvas/Main/Rail/Entries/Statistics/Marker");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeSelf());
    // Live matches is the default page, so its marker has to go off when another entry is chosen.
    EXPECT_FALSE(Platform::UI::UIDriver::Find("Canvas/Main/Rail/Entries/Live matches/Marker")->activeSelf());
}
