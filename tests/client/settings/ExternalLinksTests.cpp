// The ways out of the app: social-media links from remote config, the support mail with its body, its
// composer and its mailto fallback, and the link buttons.

#include "tests/client/settings/SettingsTestSupport.h"

#include "platform/engine/FileUtil.h"
#include "platform/firebase/auth/Auth.h"
#include "platform/native/DeviceInfo.h"
#include "platform/native/MailComposer.h"
#include "platform/native/OpenUrl.h"

using namespace SettingsTesting;
using ClientApp::ExternalLinks::ExternalLinksManager;
using ClientApp::ExternalLinks::Domain::EmailComposerType;
using ClientApp::ExternalLinks::Domain::PrivacyType;
using ClientApp::ExternalLinks::Domain::SocialMediaData;
using ClientApp::ExternalLinks::Domain::SocialMediaPlatform;
using ClientApp::ExternalLinks::Local::EmailComposerButton;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using Platform::Native::MailComposer;

namespace {

// Every case here runs with a known device, app version and URL opener. The mail text can then be
// compared whole, and each opened link lands in `opened` instead of leaving the test. `opened` is
// not emptied by SetUp, so a case that calls SetUp again keeps what was collected before.
class ExternalLinksTest : public SettingsTest {
protected:
    void SetUp() override
    {
        // The base goes first, so the values below are laid over whatever it prepares. They must
        // agree with the text in Body().
        SettingsTest::SetUp();
        Platform::Engine::Application::SetVersion("1.2.0");
        Platform::Native::DeviceInfo::Override(
            Platform::Native::DeviceDetails { "Pixel 9", "Android OS 15 / API-35 (AP3A)", 2048 });
        Platform::Native::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override
    {
        // The version is set through a static call and would outlive the fixture, so it goes back
        // to 1.0.0 for the cases that follow.
        Platform::Engine::Application::SetVersion("1.0.0");
        SettingsTest::TearDown();
    }

    // Makes a manager on its own, for cases that need no buttons. The returned pointer belongs to
    // its game object and must not be deleted. Cases that call BuildShell() do not call this one;
    // they work with the shell's buttons and Instance().
    ExternalLinksManager* MakeLinks()
    {
        auto* links =
            Platform::Engine::GameObject::Create("ExternalLinksManager")->AddComponent<ExternalLinksManager>();
        return links;
    }
    // Remote config starts with these entries; its start-up raises the fetched event.
    void FetchSocialMedia(const std::string& entries)
    {
        // The list travels as a string inside the config, JSON within JSON, so `entries` is stored
        // as text and its quotes are escaped by dump(). With `[]` the result is
        // {"SocialMediaRemoteConfig":"[]"}.
        nlohmann::json config { { "SocialMediaRemoteConfig", entries } };
        StartRemoteConfig(config.dump());
    }

    // Links in the order they were opened, which lets a case check sequence as well as content.
    std::vector<std::string> opened;
};

// The exact text expected from DeviceInformation(): five line breaks first, then the device block
// between two rules, with no line break at the end. Only the days and the user id vary; the rest
// repeats SetUp's values, so a change there has to be made here too.
std::string Body(int daysActive, const std::string& userId)
{
    return "\n\n\n\n\nPlease do not modify this if you are reporting a bug.\n________\nModel: Pixel 9"
           "\nOS: Android OS 15 / API-35 (AP3A)\nApp Version: 1.2.0\nMemory Size: 2048\nDays active: " +
        std::to_string(daysActive) + "\nUserId: " + userId + "\n________";
}

} // namespace

TEST_F(ExternalLinksTest, TheDefaultTablesComeFromTheSettingsAsset)
{
    // Remote config is not started in this case, so the four links are read before any fetched
    // event could replace them.
    auto* links = MakeLinks();
    EXPECT_EQ(links->SupportEmail(), "support@zentor.app");
    EXPECT_EQ(links->UrlBySocialMedia(SocialMediaPlatform::Telegram), "https://t.me/zentorapp");
    EXPECT_EQ(links->UrlByPrivacyType(PrivacyType::TermsAndConditions), "https://zentor.app/terms");
    EXPECT_EQ(links->RateUsUrl(), "market://details?id=com.brimwood.zentor");
}

TEST_F(ExternalLinksTest, RemoteLinksReplaceKnownPlatformsTrimmedAndWarnOfUnknownOnes)
{
    // The manager and its table must exist before the fetch, because the event is raised during
    // the start of remote config.
    auto* links = MakeLinks();
    links->socialMediaData = { SocialMediaData(SocialMediaPlatform::Instagram, "https://instagram.com/old"),
        SocialMediaData(SocialMediaPlatform::Facebook, "https://facebook.com/old") };
    LogCapture log;
    // One entry for each outcome: a name in another letter case with blanks around the link, an
    // unknown name, a known name with an empty link, and a known name that the local table lacks.
    FetchSocialMedia(R"([{"Platform": "instagram", "Url": "  https://instagram.com/new \n"},
                         {"Platform": "MySpace", "Url": "https://myspace.com/zentor"},
                         {"Platform": "Facebook", "Url": ""},
                         {"Platform": "YouTube", "Url": "https://youtube.com/zentor"}])");
    EXPECT_EQ(links->UrlBySocialMedia(SocialMediaPlatform::Instagram), "https://instagram.com/new");
    EXPECT_EQ(links->UrlBySocialMedia(SocialMediaPlatform::Facebook), "https://facebook.com/old");
    EXPECT_EQ(links->UrlBySocialMedia(SocialMediaPlatform::YouTube), "") << "entries never add a platform";
    EXPECT_EQ(links->socialMediaData.size(), 2u);
    // Comparing the whole list also proves that the empty Facebook link and the absent YouTube
    // entry are passed over without a warning.
    EXPECT_EQ(
        log.Messages(LogLevel::Warning), (std::vector<std::string> { "Unknown platform in remote config: 'MySpace'" }));
    EXPECT_TRUE(log.Contains("SocialMedia Remote Config updated!"));
}

TEST_F(ExternalLinksTest, ARemoteLinkWithASchemeTheOpenerRefusesKeepsTheLocalLink)
{
    // The first four must be refused. The last one, at index 4, is an ordinary https link and
    // shows that the check does not reject everything.
    const char* urls[] = { "javascript:alert(1)", "file:///etc/passwd", "intent://scan#Intent;end", "not a url",
        "https://www.tiktok.com/@zentor.app" };
    for (const char* url : urls) {
        // GoogleTest already runs SetUp and TearDown around the whole body, so the first pass sets
        // up twice in a row and the last TearDown is followed by another. Both have to bear being
        // repeated.
        SetUp();
        auto* links = MakeLinks();
        links->socialMediaData = { SocialMediaData(SocialMediaPlatform::TikTok, "https://tiktok.com/@zentor") };
        LogCapture log;
        FetchSocialMedia(nlohmann::json::array({ { { "Platform", "TikTok" }, { "Url", url } } }).dump());
        // The string_view makes this a comparison of text; two plain `const char*` would compare
        // addresses.
        bool opens = url == std::string_view(urls[4]);
        EXPECT_EQ(links->UrlBySocialMedia(SocialMediaPlatform::TikTok), opens ? url : "https://tiktok.com/@zentor")
            << url;
        EXPECT_EQ(log.Messages(LogLevel::Warning).size(), opens ? 0u : 1u) << url;
        TearDown();
    }
}

TEST_F(ExternalLinksTest, AnEmptyOrMissingRemoteListChangesAndLogsNothing)
{
    for (const char* config : { R"({})", R"({"SocialMediaRemoteConfig": "[]"})" }) {
        SetUp();
        // Remote config starts before the manager exists, so its own event has passed by then. The
        // event is raised by hand further down, once the log is being captured and the earlier
        // link is known.
        StartRemoteConfig(config);
        auto* links = MakeLinks();
        std::string before = links->UrlBySocialMedia(SocialMediaPlatform::Instagram);
        LogCapture log;
        BrimwoodFramework::Services::FirebaseSDK::RemoteConfigManager::OnRemoteConfigFetched().Invoke();
        EXPECT_TRUE(log.Entries().empty()) << config;
        EXPECT_EQ(links->UrlBySocialMedia(SocialMediaPlatform::Instagram), before);
        TearDown();
    }
}

TEST_F(ExternalLinksTest, TheMailBodyListsTheDeviceAndEndsWithAnEmptyUserIdWhenNoOneIsSignedIn)
{
    // Before MakePacing() and before the sign-in, the days read 0 and the user id is empty.
    EXPECT_EQ(EmailComposerButton::DeviceInformation(), Body(0, ""));

    // The date must be stored before MakePacing(), which writes the current time when it finds no
    // date. The test clock starts at 2026-03-14T09:26, so 3 days and 86 minutes have passed and
    // the body says 3.
    PlayerPrefs::SetString(MonetizationManager::FirstSessionDateKey, "2026-03-11T08:00:00");
    MakePacing();
    auto user = Platform::Firebase::Auth::Auth::DefaultInstance().SignInAnonymouslyAsync();
    // Sign-in finishes only while the engine is pumped. The assertion stops the case here, since
    // the next line reads the current user.
    ASSERT_TRUE(ZentorTests::PumpUntil([&] { return user.IsCompleted(); }));
    std::string uid = Platform::Firebase::Auth::Auth::DefaultInstance().CurrentUser()->Uid();
    EXPECT_EQ(EmailComposerButton::DeviceInformation(), Body(3, uid));
}

TEST_F(ExternalLinksTest, SubjectsByKind)
{
    EXPECT_EQ(EmailComposerButton::Subject(EmailComposerType::Contact), "Velmor Sports - Contact");
    EXPECT_EQ(EmailComposerButton::Subject(EmailComposerType::BugReport), "Velmor Sports - Issue");
    // A value that is neither of the two kinds above gets the general subject.
    EXPECT_EQ(EmailComposerButton::Subject(static_cast<EmailComposerType>(7)), "Velmor Sports - General");
}

TEST_F(ExternalLinksTest, EscapingWritesSpacesAsPercentTwentyAndEncodesReservedAndNonAsciiBytes)
{
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Reserved characters must be encoded, or a subject such as `x&subject=y` would start a second
    // mail field. Other characters are encoded byte by byte from UTF-8: `é` is two bytes and
    // becomes %C3%A9, the flame is four and becomes four groups. Letters, digits and `-_.*` stay
    // as they are.
    const Case cases[] = {
        { "Velmor Sports - Issue", "Velmor%20Sports%20-%20Issue" },
        { "a+b", "a%2Bb" },
        { "x&subject=y?z#w", "x%26subject%3Dy%3Fz%23w" },
        { "\n________\n", "%0A________%0A" },
        { "Jérôme 🔥", "J%C3%A9r%C3%B4me%20%F0%9F%94%A5" },
        { "keep-_.*09AZaz", "keep-_.*09AZaz" },
    };
    for (const auto& c : cases) EXPECT_EQ(EmailComposerButton::MyEscapeURL(c.text), c.escaped) << c.text;
}

TEST_F(ExternalLinksTest, TheSupportMailGoesToTheComposerOrFallsBackToAMailtoLink)
{
    BuildShell();
    LogCapture log;
    settings.bugReport->TriggerClickEvent();
    Frame();
    ASSERT_EQ(MailComposer::Drafts().size(), 1u);
    // The composer records the path of a draft file, so the mail is read back from disk.
    auto draft = Platform::Engine::ReadFile(MailComposer::Drafts()[0]);
    ASSERT_TRUE(draft);
    EXPECT_NE(draft->find("To: support@zentor.app\r\nSubject: Velmor Sports - Issue\r\n"), std::string::npos);
    // The body is built with plain line feeds, but the draft carries CRLF line ends.
    EXPECT_NE(draft->find("\r\nModel: Pixel 9\r\nOS: Android OS 15 / API-35 (AP3A)\r\n"), std::string::npos);
    EXPECT_TRUE(log.Contains("Mail composer was closed. Result code: Saved"));
    EXPECT_TRUE(opened.empty());

    // From here the composer reports that it cannot send, which leads to the mailto link. No frame
    // passes after the click, so the link has to be opened within the click itself.
    MailComposer::SetCanSendMail(false);
    settings.contact->TriggerClickEvent();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0],
        "mailto:support@zentor.app?subject=Velmor%20Sports%20-%20Contact&body=" +
            EmailComposerButton::MyEscapeURL(Body(0, "")));
    // A mailto link does not turn `+` back into a space, so a form-style escape would show plus
    // signs in the mail.
    EXPECT_EQ(opened[0].find('+'), std::string::npos);
    EXPECT_EQ(opened[0].find(' '), std::string::npos);
}

TEST_F(ExternalLinksTest, LinkButtonsRaiseTheirEventThenOpenTheirLinkAndASocialButtonAlwaysSendsItsEvent)
{
    StartFirebase();
    BuildShell();
    auto* links = ExternalLinksManager::Instance();
    // The table is replaced after the shell is built, which leaves Instagram as the one platform
    // with a link.
    links->socialMediaData = { SocialMediaData(SocialMediaPlatform::Instagram, "https://instagram.com/zentor") };
    int clicks = 0;
    // The counter is added to the buttons' own action and does not replace it: both the count and
    // the opened link are checked below.
    for (auto* button : settings.socialMedia) button->AssignClickEvent([&] { ++clicks; }, false);

    settings.socialMedia[0]->TriggerClickEvent(); // Instagram
    settings.socialMedia[5]->TriggerClickEvent(); // YouTube: no link any more
    settings.privacyPolicy->TriggerClickEvent();
    settings.rateUs->TriggerClickEvent();
    // YouTube counts as a click although it opens nothing. The privacy and rate-us buttons carry
    // no counter.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(opened,
        (std::vector<std::string> {
            "https://instagram.com/zentor", "https://zentor.app/privacy", "market://details?id=com.brimwood.zentor" }));
    std::vector<std::string> platforms;
    // Other events may have been sent as well, so they are filtered by name. at() throws when the
    // parameter is missing, which fails the case.
    for (const auto& event : SentEvents())
        if (event.name == "SocialMedia") platforms.push_back(event.parameters.at("SocialPlatform"));
    EXPECT_EQ(platforms, (std::vector<std::string> { "Instagram", "YouTube" }));
}
