/*
 * Works a ready-made scene through UIDriver, which names elements by slash-separated paths
 * starting at the canvas. The tests look elements up, read their texts and centres, perform
 * gestures on them and compare the text and JSON dumps with expected lines. Driver positions count
 * from the top left with y growing downwards, unlike anchored positions, where y grows upwards.
 * The gesture test also writes two screenshots but checks only that writing them succeeded.
 */
#include "TestScene.h"
#include "UITestSupport.h"

#include "platform/render/ImageCodec.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UIRenderer.h"

using namespace Platform::UI;
using namespace Platform::UI::Testing;

namespace {

class DriverTest : public UITest { };

TEST_F(DriverTest, ElementsAreFoundByTheirPathAndReadInTopLeftPixels)
{
    TestScene scene = BuildTestScene(root());
    Frame();
    EXPECT_EQ(UIDriver::Find("Canvas/Card/Badge/Label"), scene.card->gameObject()->Find("Badge/Label"));
    EXPECT_EQ(UIDriver::Find("Canvas/Nothing"), nullptr);
    EXPECT_EQ(UIDriver::Find("Elsewhere/Card"), nullptr);
    auto center = UIDriver::CenterOf("Canvas/Primary");
    ASSERT_TRUE(center);
    // The expected centre is the top-left corner plus half the size: 40 + 160 = 200 across and
    // 1840 + 55 = 1895 down from the top of the screen.
    EXPECT_NEAR(center->X, 40 + 160, 0.01f);
    EXPECT_NEAR(center->Y, 1840 + 55, 0.01f);
    EXPECT_EQ(UIDriver::TextOf("Canvas/Card/Badge"), "3 / 3");
    // TextOf returns what is displayed, so a password reads as stars and a dropdown as its current
    // caption.
    EXPECT_EQ(UIDriver::TextOf("Canvas/Password"), "********");
    EXPECT_EQ(UIDriver::TextOf("Canvas/Sport"), "Football");
    // Rows scrolled out of the viewport are not visible, so there is nothing to tap.
    EXPECT_FALSE(UIDriver::CenterOf("Canvas/List/Viewport/Content/Row 11"));
    // Switching off the card also hides everything below it, so the badge has no centre although
    // it was not switched off itself.
    UIDriver::Find("Canvas/Card")->SetActive(false);
    EXPECT_FALSE(UIDriver::CenterOf("Canvas/Card/Badge"));
}

TEST_F(DriverTest, GesturesTapDragAndTypeLikeAFinger)
{
    TestScene scene = BuildTestScene(root());
    Frame();
    int clicks = 0;
    scene.primary->onClick.AddListener([&] { ++clicks; });
    auto tap = UIDriver::Tap("Canvas/Primary");
    EXPECT_TRUE(tap.ok);
    EXPECT_TRUE(tap.onTarget);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(UIDriver::Tap("Canvas/Missing").ok);
    // A missing path is reported in the result, with the full path in the message, rather than
    // stopping the run.
    EXPECT_EQ(UIDriver::Tap("Canvas/Missing").error, "no active element at 'Canvas/Missing'");

    float before = scene.content->anchoredPosition().y;
    auto drag = UIDriver::Drag("Canvas/List", 0, -200); // upwards on screen
    EXPECT_TRUE(drag.ok);
    // Dragging up by 200 moves the content up, which raises its anchored y. Only more than 100 is
    // demanded, so the test does not depend on the exact distance scrolled.
    EXPECT_GT(scene.content->anchoredPosition().y, before + 100);

    UIDriver::Tap("Canvas/Search");
    // Type takes no path: the text goes to the field focused by the tap before it.
    UIDriver::Type("derby");
    EXPECT_EQ(UIDriver::TextOf("Canvas/Search"), "derby");
    UIDriver::Key(KeyCode::Escape);
    // Escape cancels the edit and brings back the text from before it, which was empty.
    EXPECT_EQ(UIDriver::TextOf("Canvas/Search"), "");
    EXPECT_FALSE(scene.empty->isFocused());

    UIDriver::Tap("Canvas/Sport");
    ASSERT_TRUE(scene.dropdown->IsExpanded());
    auto open = Platform::Render::WritePngFile(
        UIRenderer::RenderScreen(), std::string(ZENTOR_UI_TEST_OUTPUT) + "/ui_scene_dropdown.png");
    EXPECT_TRUE(open.IsOk());
    // Items count from 0, so Item 1 is "Tennis". The list must still be open here, since the path
    // exists only while it is.
    EXPECT_TRUE(UIDriver::Tap("Canvas/Dropdown List/Viewport/Content/Item 1").onTarget);
    EXPECT_EQ(UIDriver::TextOf("Canvas/Sport"), "Tennis");
    UIDriver::Tap("Canvas/Search");
    UIDriver::Type("cup final");
    Platform::Engine::Engine::RunFor(0.5);
    auto after = Platform::Render::WritePngFile(
        UIRenderer::RenderScreen(), std::string(ZENTOR_UI_TEST_OUTPUT) + "/ui_scene_after.png");
    EXPECT_TRUE(after.IsOk());
}

TEST_F(DriverTest, TheDumpListsRectsTextsAndStates)
{
    TestScene scene = BuildTestScene(root());
    scene.toggle->SetIsOn(false);
    UIDriver::Find("Canvas/Card")->SetActive(false);
    std::string dump = UIDriver::Dump();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the dump begins with the screen line.
    EXPECT_EQ(dump.rfind("# screen 1080x2340", 0), 0u);
    // Each level is indented by two more spaces. The line breaks in the pattern also prove that
    // the title directly follows its parent.
    EXPECT_NE(dump.find("\n  Header [0,0 1080x220] raycast\n    Title [0,0 1080x220] text=\"UI test scene\"\n"),
        std::string::npos)
        << dump;
    // An inactive element keeps its own line, but its children are left out: the next line is
    // already its sibling.
    EXPECT_NE(dump.find("  Card [40,750 1000x250] inactive image=RoundedRect raycast\n  Faded"), std::string::npos);
    EXPECT_NE(dump.find("Remember [560,2128 64x64] toggle=off image=RoundedRectSmall raycast"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("Faded [40,1040 1000x160] alpha=0.5"), std::string::npos);
    // With true, the children of inactive elements are listed as well, so the badge shows up under
    // the switched-off card.
    EXPECT_NE(UIDriver::Dump(true).find("    Badge [830,780 180x64]"), std::string::npos);
    auto json = UIDriver::DumpJson();
    ASSERT_EQ(json["roots"].size(), 1u);
    EXPECT_EQ(json["roots"][0]["name"], "Canvas");
    EXPECT_EQ(json["screen"][0], 1080);
}

} // namespace
