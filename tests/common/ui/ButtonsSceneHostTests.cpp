// The shared buttons in a small scene, driven by the headless host's script as CI and demos drive the apps:
// a tap on a button, a check box and a foldable section, with screenshots before and after. The pictures are
// written to the working folder (the test's build folder under CTest) for looking at.

#include "common/ui/buttons/CheckBox.h"
#include "common/ui/buttons/CustomButton.h"
#include "common/ui/buttons/ExpandableVisualButton.h"
#include "common/ui/buttons/FoldableItem.h"
#include "common/ui/buttons/InteractableCheckbox.h"
#include "common/ui/snapshot/TextureSnapshotManager.h"

#include "CommonUiTest.h"
#include "framework/utility/rendering/UIGradient.h"
#include "platform/engine/FileUtil.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/UiSurface.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UIRenderer.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Common::Buttons;
using BrimwoodFramework::Utility::Rendering::UIGradient;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using namespace Platform::UI;

namespace {

const Color Ink = Color::FromBytes(28, 32, 48);
const Color Accent = Color::FromBytes(98, 70, 234);

// The fixture lays out a page with a status line, a button, a check box row and a foldable
// section. Scripts address objects by path, such as Canvas/Page/Agree/Box/Mark, so the names given
// here are part of the tests: renaming or moving an object breaks the scripts.
class ButtonsSceneTest : public CommonUiSceneTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the page is then created under root().
        CommonUiSceneTest::SetUp();
        Platform::UI::UIRenderer::SetClearColor(Color::FromBytes(245, 246, 250));
        auto* page = RectTransform::Of(CreateUIObject("Page", root()));
        page->StretchToParent();
        auto* rows = page->gameObject()->AddComponent<VerticalLayoutGroup>();
        rows->SetPadding({ 60, 60, 120, 60 });
        rows->SetSpacing(40);
        // Rows made by Row ask for their own height, so the group is told not to stretch them over
        // the spare space of the page.
        rows->SetChildForceExpandHeight(false);
        page->gameObject()->AddComponent<Image>()->SetColor(Color::FromBytes(245, 246, 250));

        // The click handlers below write to this text and the scripts read it back, which is how a
        // tap is shown to have reached its handler.
        status = Row<Text>("Status", page->gameObject(), 80);
        status->SetText("Nothing pressed");
        status->SetFontSize(52);
        status->SetColor(Ink);

        GameObject* refresh = Row<Image>("Refresh", page->gameObject(), 140)->gameObject();
        refresh->GetComponent<Image>()->SetSprite("RoundedRect");
        refresh->GetComponent<Image>()->SetType(Image::Type::Sliced);
        refresh->GetComponent<Image>()->SetColor(Accent);
        Caption(refresh, "Refresh", Color::white);
        refresh->AddComponent<CustomButton>()->AssignClickEvent([this] { status->SetText("Refreshed"); }, true);

        GameObject* agree = Row<Image>("Agree", page->gameObject(), 120)->gameObject();
        // With alpha 0 the row's own image is invisible, leaving just the box and the label to be
        // seen. The script taps this row, not the box inside it.
        agree->GetComponent<Image>()->SetColor({ 1, 1, 1, 0 });
        GameObject* boxObject = CreateUIObject("Box", agree);
        auto* boxRect = RectTransform::Of(boxObject);
        // Anchors and pivot sit at the middle of the left edge, so the 90 by 90 box covers the
        // first 90 units of the row and is centred in its height.
        boxRect->SetAnchors({ 0, 0.5f }, { 0, 0.5f });
        boxRect->SetPivot({ 0, 0.5f });
        boxRect->SetSizeDelta({ 90, 90 });
        auto* box = boxObject->AddComponent<CheckBox>();
        box->checkboxImage = boxObject->AddComponent<Image>();
        // Both states use the same sprite, so the check mark is what tells them apart in a
        // picture.
        box->checkedSprite = Sprites::Get("RoundedRectSmall");
        box->uncheckedSprite = Sprites::Get("RoundedRectSmall");
        GameObject* mark = CreateUIObject("Mark", boxObject);
        RectTransform::Of(mark)->StretchToParent();
        mark->AddComponent<Image>()->SetSprite("Check");
        mark->GetComponent<Image>()->SetColor(Accent);
        box->checkMark = mark;
        Text* label = Caption(agree, "I accept the terms", Ink);
        // The caption fills its parent at first; moving its left edge to 130 leaves a gap of 40
        // after the box, which ends at 90.
        label->rectTransform()->SetOffsetMin({ 130, 0 });
        label->SetAlignment(TextAlignment::Left);
        auto* checkbox = agree->AddComponent<InteractableCheckbox>();
        // The state is read when the click is handled and must already be the new one: the box
        // starts unchecked, and the script expects "Checked" after a single tap.
        checkbox->AssignClickEvent(
            [this, checkbox] { status->SetText(checkbox->IsChecked() ? "Checked" : "Unchecked"); }, true);

        BuildSection(page->gameObject());
    }

    template <class T>
    T* Row(const std::string& name, GameObject* parent, float height)
    {
        auto* component = CreateUIObject<T>(name, parent);
        // The height goes through a LayoutElement because the parent's layout group places the
        // rows. The template keyword is needed since the component's type depends on T.
        component->gameObject()->template AddComponent<LayoutElement>()->SetPreferredHeight(height);
        return component;
    }
    // The label fills its parent and is centred; callers that need something else change the
    // returned text afterwards, as the check box row and the marker do.
    static Text* Caption(GameObject* parent, const std::string& text, Color colour)
    {
        auto* label = CreateUIObject<Text>("Label", parent);
        label->rectTransform()->StretchToParent();
        label->SetText(text);
        label->SetFontSize(46);
        label->SetColor(colour);
        label->SetAlignment(TextAlignment::Center);
        return label;
    }

    // A foldable section: the marker (ignoring layout), the title row and a body.
    void BuildSection(GameObject* page)
    {
        GameObject* section = CreateUIObject("Section", page);
        section->AddComponent<Image>()->SetColor(Color::white);
        auto* stack = section->AddComponent<VerticalLayoutGroup>();
        stack->SetChildForceExpandHeight(false);
        stack->SetPadding({ 30, 30, 20, 20 });
        section->AddComponent<LayoutElement>();

        GameObject* marker = CreateUIObject("Marker", section);
        // Without this the stack would treat the marker as one more row above the title, instead
        // of leaving it in the corner.
        marker->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
        auto* markerRect = RectTransform::Of(marker);
        markerRect->SetAnchors({ 1, 1 }, { 1, 1 });
        markerRect->SetPivot({ 1, 1 });
        // With anchors and pivot at the top right, the 100 by 100 marker ends 30 from the right
        // edge and spans 20 to 120 below the top. That matches the stack's padding and puts it
        // level with the title row, which is also 100 high.
        markerRect->SetAnchoredPosition({ -30, -20 });
        markerRect->SetSizeDelta({ 100, 100 });
        marker->AddComponent<Image>()->SetSprite("Circle");
        marker->AddComponent<UIGradient>()->SetEffectGradient(Platform::Engine::Gradient(
            { { Color::FromBytes(40, 30, 110), 0 }, { Color::FromBytes(170, 150, 255), 1 } }, { { 1, 0 }, { 1, 1 } }));
        Text* sign = Caption(marker, "-", Color::white);
        sign->SetFontSize(64);
        marker->AddComponent<ExpandableVisualButton>();

        Text* title = Row<Text>("Title", section, 100);
        title->SetText("Match statistics");
        title->SetFontSize(50);
        title->SetFontStyle(FontStyle::Bold);
        title->SetColor(Ink);
        auto* body = Row<Text>("Body", section, 260);
        body->SetText("Shots 14 - 9\nPossession 58 % - 42 %\nCorners 7 - 3");
        body->SetFontSize(42);
        body->SetColor(Ink);
        body->gameObject()->AddComponent<CanvasGroup>();
        // The foldable component is added last, when the marker, the title and the body are
        // already in place under the section.
        section->AddComponent<FoldableItem>();
    }

    // Plays a script on the scene built by SetUp and returns what the host printed. Surface and
    // host last for one call, but the scene keeps its state afterwards, so a test can inspect the
    // objects the script has changed.
    std::string Run(const std::string& script)
    {
        Platform::Host::UiSurface surface;
        Platform::Host::HeadlessHost host(surface);
        auto parsed = Platform::Host::ParseScript(script);
        // This check does not stop the function. For a script that does not parse, std::get below
        // throws, and the test ends there.
        EXPECT_TRUE(std::holds_alternative<std::vector<Platform::Host::ScriptCommand>>(parsed));
        std::ostringstream out;
        bool ok = host.Run(std::get<std::vector<Platform::Host::ScriptCommand>>(parsed), out);
        EXPECT_TRUE(ok) << out.str();
        return out.str();
    }

    static Platform::Render::Image Load(const std::string& path)
    {
        auto bytes = Platform::Engine::ReadFile(path);
        // A missing file or a broken PNG gives an empty picture instead of an error, so callers
        // notice it by checking the size.
        if (!bytes) return {};
        auto png = Platform::Render::DecodePng({ reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size() });
        return png ? std::move(png.Value()) : Platform::Render::Image {};
    }

    Text* status { nullptr };
};

TEST_F(ButtonsSceneTest, AScriptTapsTheButtonsAndTheScreenshotsShowIt)
{
    // The first wait lets the scene settle before the picture is taken, and the one after the
    // title's tap gives the section time to open. Each expect-text follows its own tap, because
    // the next tap overwrites the status line.
    std::string out = Run("wait 0.2\n"
                          "screenshot common-ui-buttons-before.png\n"
                          "tap Canvas/Page/Refresh\n"
                          "expect-text Canvas/Page/Status Refreshed\n"
                          "tap Canvas/Page/Agree\n"
                          "expect-text Canvas/Page/Status Checked\n"
                          "tap Canvas/Page/Section/Title\n"
                          "wait 0.5\n"
                          "expect-text Canvas/Page/Section/Marker -\n"
                          "screenshot common-ui-buttons-after.png\n"
                          "dump\n");

    EXPECT_NE(out.find("Body"), std::string::npos) << out;
    auto before = Load("common-ui-buttons-before.png");
    auto after = Load("common-ui-buttons-after.png");
    // The size checks stop the test before any pixel is read, so a picture that failed to load
    // shows up here.
    ASSERT_EQ(before.Width(), 1080);
    ASSERT_EQ(after.Height(), 2340);

    // The check mark shows only after the tap; the section opened below its title.
    auto* mark = UIDriver::Find("Canvas/Page/Agree/Box/Mark");
    ASSERT_TRUE(mark && mark->activeSelf());
    auto markCentre = *UIDriver::CenterOf(*mark);
    // The mark's position is taken from the scene after the script and used in both pictures. That
    // works because the check box row lies above the section, whose opening moves nothing over it.
    EXPECT_NE(
        before.PixelAt(int(markCentre.X), int(markCentre.Y)), after.PixelAt(int(markCentre.X), int(markCentre.Y)));
    auto bodyCentre = *UIDriver::CenterOf("Canvas/Page/Section/Body");
    int differing = 0;
    // Samples a grid around the body's centre in steps of 10: 21 rows by 61 columns, 1281 points.
    // The reach of 100 up and down stays inside the body's height of 260. A single point may fall
    // between letters, so one difference anywhere is enough.
    for (int dy = -100; dy <= 100; dy += 10)
        for (int dx = -300; dx <= 300; dx += 10)
            if (before.PixelAt(int(bodyCentre.X) + dx, int(bodyCentre.Y) + dy) !=
                after.PixelAt(int(bodyCentre.X) + dx, int(bodyCentre.Y) + dy))
                ++differing;
    EXPECT_GT(differing, 0) << "the body's text is drawn once the section is open";
}

// The section as an image of its own, the way the admin app exports cards.
TEST_F(ButtonsSceneTest, TheOpenSectionSnapshotsIntoAFile)
{
    // The section is opened first, so the snapshot and the size measured below both include the
    // body.
    Run("wait 0.2\ntap Canvas/Page/Section/Title\nwait 0.5\n");
    auto* manager = Common::TextureSnapshot::TextureSnapshotManager::Instance();
    auto saved = manager->SaveObjectAsImage(UIDriver::Find("Canvas/Page/Section"),
        Common::TextureSnapshot::Domain::SnapshotParams(
            ".", Platform::Engine::Color32 { 236, 238, 245, 255 }, Vector2 { 24, 24 }, "common-ui-section-snapshot"));
    ASSERT_TRUE(saved.IsSuccess()) << saved.FirstError().MessageText();
    auto image = Load(saved.Value());
    auto size = RectTransform::Of(UIDriver::Find("Canvas/Page/Section"))->rect().size();
    // The margin of 24 is added on both sides, so each dimension grows by 48: a section 900 wide
    // would give a picture 948 wide.
    EXPECT_EQ(image.Width(), int(size.x + 48));
    EXPECT_EQ(image.Height(), int(size.y + 48));
    // The point (4, 4) lies within the 24 pixel margin, so it must show the background colour
    // passed in and nothing of the section.
    EXPECT_EQ(image.PixelAt(4, 4), (Platform::Engine::Color32 { 236, 238, 245, 255 }));
}

} // namespace
