/*
 * Checks what a notification's link row shows and does for web, in-app, empty and malformed
 * payloads. The base fixture builds the button with its label and counts click events, and the
 * derived one turns it into a payload row and records the deep links that are raised. Each test
 * passes a payload to Initialise, taps the row and then checks where the tap ended up: openedUrls,
 * received or clicks.
 */
#include "common/ui/buttons/CustomButton.h"
#include "common/ui/deeplinking/DeepLinkingUrls.h"
#include "common/ui/pushnotifications/local/NotificationPayloadDisplay.h"

#include "CommonUiTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

using Common::Buttons::CustomButton;
using Common::DeepLinkingUtils::DeepLinkingUrls;
using Common::DeepLinkingUtils::Uri;
using Common::DeepLinkingUtils::Domain::DeepLinkingSource;
using Common::PushNotifications::Local::NotificationPayloadDisplay;
using namespace Platform::UI;

namespace {

// A button object with its own image, an icon and a label, counting the clicks of its event.
class ButtonSceneTest : public CommonUiSceneTest {
protected:
    // T must be a component with a clickEvent that takes a listener without arguments. The
    // listener captures the fixture, and icon and label are overwritten, so they refer to the
    // button made last.
    template <class T = CustomButton>
    T* MakeButton(float ownAlpha)
    {
        auto* rect = Box("Button", root(), 100, 100, 400, 120);
        rect->gameObject()->AddComponent<Image>()->SetColor({ 1, 1, 1, ownAlpha });
        icon = CreateUIObject<Image>("Icon", rect->gameObject());
        label = CreateUIObject<Text>("Label", rect->gameObject());
        auto* button = rect->gameObject()->AddComponent<T>();
        button->clickEvent.AddListener([this] { ++clicks; });
        return button;
    }
    Image* icon { nullptr };
    Text* label { nullptr };
    int clicks { 0 };
};

// --- The payload link row -------------------------------------------------------------------------------------

class PayloadDisplayTest : public ButtonSceneTest {
protected:
    void SetUp() override
    {
        ButtonSceneTest::SetUp();
        row = MakeButton<NotificationPayloadDisplay>(1);
        // Set before any Initialise call, since that call writes the shortened link into this
        // text.
        row->textDisplay = label;
        intake = DeepLinkingUrls::DeepLinkOpened().Connect(
            [this](const Uri& uri, DeepLinkingSource source) { received.emplace_back(uri.OriginalString(), source); });
        Frame();
    }

    NotificationPayloadDisplay* row { nullptr };
    std::vector<std::pair<std::string, DeepLinkingSource>> received;
    // Declared after received, so it is destroyed before the list that its handler fills.
    Platform::Engine::Connection intake;
};

TEST_F(PayloadDisplayTest, AWebPayloadWithoutSchemeOpensOutsideWithoutTheClickEvent)
{
    row->Initialise("www.example.com/news/today");
    EXPECT_EQ(row->UrlPayload(), "https://www.example.com/news/today");
    EXPECT_EQ(label->text(), "example.com");
    Tap(row);
    EXPECT_EQ(openedUrls, std::vector<std::string> { "https://www.example.com/news/today" });
    EXPECT_EQ(clicks, 0);
}

TEST_F(PayloadDisplayTest, AnAppLinkPayloadNavigatesInsideTheApp)
{
    std::string link = "https://zentor.app/zentor/strategies/0f8fad5b-d9cb-469f-a165-70867728950e";
    row->Initialise(link);
    // The label is shortened, but the link raised on the tap must be the full original string.
    EXPECT_EQ(label->text(), "strategies/0f8fad5b-d9cb-469f-a165-70867728950e");
    Tap(row);
    EXPECT_EQ(received,
        (std::vector<std::pair<std::string, DeepLinkingSource>> { { link, DeepLinkingSource::LocalNotifications } }));
    EXPECT_TRUE(openedUrls.empty());
}

TEST_F(PayloadDisplayTest, AnEmptyPayloadIgnoresTaps)
{
    row->Initialise("");
    EXPECT_FALSE(row->IsInteractable());
    EXPECT_FALSE(row->HasPayload());
    Tap(row);
    // Raising the click directly goes around the tap, so the empty payload has to be ignored on
    // this route as well.
    row->TriggerClickEvent();
    EXPECT_TRUE(openedUrls.empty());
    EXPECT_EQ(clicks, 0);
}

TEST_F(PayloadDisplayTest, AMalformedPayloadIsLoggedNotThrownOnTap)
{
    row->Initialise("bad link with spaces");
    EXPECT_EQ(label->text(), "https://bad link with spaces");
    // The capture must exist before the tap, or the message would be written unseen.
    Platform::Engine::LogCapture log;
    EXPECT_NO_THROW(Tap(row));
    EXPECT_TRUE(openedUrls.empty());
    EXPECT_TRUE(log.Contains("OpenUrl ignored a text that is not an absolute URL."));
}

} // namespace
