/*
 * Plays touches against buttons and check boxes and checks how their graphics fade and when a
 * click is raised. A test builds its widget under the root canvas, sets the options that count at
 * start, and then steps one frame, in which the widget initialises. Touches find their target by
 * its path from the canvas. Time is advanced in steps, so a fade can be looked at half way. The
 * check box tests reuse the button builder and put a visual of their own below the button.
 */
#include "common/ui/buttons/CheckBox.h"
#include "common/ui/buttons/CustomButton.h"
#include "common/ui/buttons/InteractableCheckbox.h"

#include "CommonUiTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDriver.h"

#include <gtest/gtest.h>

using namespace Common::Buttons;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::UI::Image;
using Platform::UI::Text;
using Platform::UI::UIDriver;

namespace {

// Counts its clicks instead of (or before) raising the event, as the app's buttons do.
class CountingButton final : public Platform::Engine::Clonable<CountingButton, CustomButton> {
public:
    // Takes the place of the base class's action on a tap. The count goes up whether or not the
    // event follows, so a test can tell "the action ran" from "the listeners heard it".
    void OnClickAction() override
    {
        ++actions;
        if (raiseEvent) CustomButton::OnClickAction();
    }
    int actions { 0 };
    bool raiseEvent { false };
};

class CustomButtonTest : public CommonUiSceneTest {
protected:
    // A 300 x 100 button with its own image, an icon and a label.
    template <class TButton = CustomButton>
    TButton* MakeButton(const std::string& name, float ownAlpha = 1)
    {
        // The rectangle spans x 100 to 400 and y 1000 to 1100, so its centre is (250, 1050). The
        // test that aims by coordinates relies on these numbers.
        auto* rect = Box(name, root(), 100, 1000, 300, 100);
        ownImage = rect->gameObject()->AddComponent<Image>();
        ownImage->SetColor({ 1, 1, 1, ownAlpha });
        icon = Box("Icon", rect->gameObject(), 10, 10, 80, 80)->gameObject()->AddComponent<Image>();
        label = Box("Label", rect->gameObject(), 100, 10, 190, 80)->gameObject()->AddComponent<Text>();
        label->SetText("Press");
        return rect->gameObject()->AddComponent<TButton>();
    }

    static void Run(double seconds) { Platform::Engine::Engine::RunFor(seconds); }

    void Press(const std::string& path)
    {
        // The result of CenterOf is dereferenced at once, so the path has to name an existing
        // object.
        UIDriver::PointerDown(*UIDriver::CenterOf(path));
        Frame();
    }
    void Release(const std::string& path)
    {
        UIDriver::PointerUp(*UIDriver::CenterOf(path));
        Frame();
    }

    // Set by the latest MakeButton call. They point into the scene, so after an engine reset they
    // must not be used until a new button is built.
    Image* ownImage { nullptr };
    Image* icon { nullptr };
    Text* label { nullptr };
};

TEST_F(CustomButtonTest, PressFadesImagesAndTextsOnTheClockAndReleaseFadesThemBackThenClicks)
{
    auto* button = MakeButton("Button");
    int clicks = 0;
    button->ClickEvent().AddListener([&] { ++clicks; });
    Frame();
    ASSERT_TRUE(button->IsInitialized());
    EXPECT_EQ(button->images.size(), 2u);
    EXPECT_EQ(button->texts.size(), 1u);

    Press("Canvas/Button");
    // 0.05 s into the press the alpha must lie strictly between 0.7 and 1, which a jump to either
    // end would fail. After 0.06 s more it must rest on 0.7.
    Run(0.05);
    float midway = icon->color().a;
    EXPECT_LT(midway, 1.0f);
    EXPECT_GT(midway, 0.7f);
    Run(0.06);
    for (auto* graphic : std::vector<Platform::UI::Graphic*> { ownImage, icon, label })
        EXPECT_FLOAT_EQ(graphic->color().a, 0.7f);
    EXPECT_EQ(clicks, 0);

    Release("Canvas/Button");
    EXPECT_EQ(clicks, 1);
    Run(0.11);
    for (auto* graphic : std::vector<Platform::UI::Graphic*> { ownImage, icon, label })
        EXPECT_FLOAT_EQ(graphic->color().a, 1.0f);
}

TEST_F(CustomButtonTest, ItsOwnImageFadesOnlyWhenVisibleAndNotExcluded)
{
    struct Case {
        float alpha;
        bool exclude;
        float pressedAlpha;
    };
    // An own image at 0.3 counts as invisible and is left alone, while one at 0.5 is driven to
    // 0.7, so the press makes it more opaque. That shows 0.7 to be a target and not a factor: 0.5
    // x 0.7 would give 0.35.
    for (const Case& c : std::vector<Case> { { 0.3f, false, 0.3f }, { 0.5f, false, 0.7f }, { 0.5f, true, 0.5f } }) {
        // Each case rebuilds what SetUp made. The canvas member has to be assigned again before
        // MakeButton, because root() reads it.
        Platform::Engine::Engine::Reset();
        Platform::Engine::Screen::SetSize(1080, 2340);
        canvas = Platform::UI::CreateCanvas("Canvas");
        events = Platform::UI::CreateEventSystem();
        auto* button = MakeButton("Button", c.alpha);
        button->excludeParentImage = c.exclude;
        Frame();

        Press("Canvas/Button");
        Run(0.2);
        EXPECT_FLOAT_EQ(ownImage->color().a, c.pressedAlpha)
            << "own alpha " << c.alpha << (c.exclude ? " excluded" : "");
        EXPECT_FLOAT_EQ(icon->color().a, 0.7f);
    }
}

TEST_F(CustomButtonTest, ExcludedImagesKeepTheirAlpha)
{
    auto* button = MakeButton("Button");
    button->excludedImages.emplace_back(icon);
    Frame();

    Press("Canvas/Button");
    Run(0.2);
    EXPECT_FLOAT_EQ(icon->color().a, 1.0f);
    EXPECT_FLOAT_EQ(ownImage->color().a, 0.7f);
    Release("Canvas/Button");
    Run(0.2);
    EXPECT_FLOAT_EQ(icon->color().a, 1.0f);
    EXPECT_FLOAT_EQ(ownImage->color().a, 1.0f);
}

// Input before the start step, or while not interactable, changes no alpha and raises nothing; code can
// still trigger the click.
TEST_F(CustomButtonTest, IgnoresPointerInputBeforeItStartsAndWhileNotInteractable)
{
    auto* button = MakeButton("Button");
    int clicks = 0;
    button->AssignClickEvent([&] { ++clicks; }, true);
    // Press and release reach it in the input phase of its first frame, before its start step.
    UIDriver::PointerDown({ 250, 2340 - 1050 });
    // The button's centre with y counted from the top: 2340 - 1050 = 1290. The Press helper would
    // not do here, since it steps a frame after the touch and the button would have started before
    // the release.
    UIDriver::PointerUp({ 250, 2340 - 1050 });
    Frame();
    EXPECT_TRUE(button->IsInitialized());
    Run(0.2);
    EXPECT_FLOAT_EQ(icon->color().a, 1.0f);
    EXPECT_EQ(clicks, 0);

    Frame();
    button->SetInteractableStatus(false);
    Press("Canvas/Button");
    Run(0.2);
    Release("Canvas/Button");
    EXPECT_FLOAT_EQ(icon->color().a, 1.0f);
    EXPECT_EQ(clicks, 0);

    button->TriggerClickEvent();
    EXPECT_EQ(clicks, 1);
}

TEST_F(CustomButtonTest, AssignClickEventReplacesOrAddsListeners)
{
    auto* button = MakeButton("Button");
    Frame();
    int first = 0, second = 0;
    // With true the earlier listeners go, so the first tap reaches the second listener alone. With
    // false the new one joins it, so the next tap reaches both and the counts end at 1 and 2.
    button->AssignClickEvent([&] { ++first; }, true);
    button->AssignClickEvent([&] { ++second; }, true);
    UIDriver::Tap("Canvas/Button");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    button->AssignClickEvent([&] { ++first; }, false);
    UIDriver::Tap("Canvas/Button");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(CustomButtonTest, AnOverriddenClickActionRunsOnTapAndDecidesAboutTheEvent)
{
    auto* button = MakeButton<CountingButton>("Counter");
    int heard = 0;
    button->ClickEvent().AddListener([&] { ++heard; });
    Frame();

    UIDriver::Tap("Canvas/Counter");
    EXPECT_EQ(button->actions, 1);
    EXPECT_EQ(heard, 0);

    button->raiseEvent = true;
    UIDriver::Tap("Canvas/Counter");
    EXPECT_EQ(button->actions, 2);
    EXPECT_EQ(heard, 1);
}

TEST_F(CustomButtonTest, ADragThatStartsOnTheButtonIsNoClick)
{
    auto* button = MakeButton("Button");
    int clicks = 0;
    button->AssignClickEvent([&] { ++clicks; }, true);
    Frame();
    UIDriver::Drag("Canvas/Button", 0, 200);
    Run(0.2);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(icon->color().a, 1.0f);
}

class CheckboxTest : public CustomButtonTest {
protected:
    // A check box button with a CheckBox visual (box image and check mark) below it.
    InteractableCheckbox* MakeCheckbox()
    {
        // The visual is made after the button component and is not handed to it here, so the
        // button has to find the box below itself.
        auto* button = MakeButton<InteractableCheckbox>("Agree");
        GameObject* visual = Box("Visual", button->gameObject(), 0, 0, 100, 100)->gameObject();
        box = visual->AddComponent<CheckBox>();
        box->checkboxImage = visual->AddComponent<Image>();
        // The sprites have to be two different objects, or the comparison in ExpectShows could not
        // tell the states apart.
        box->checkedSprite = Platform::UI::Sprite::FromSvg(
            "TestChecked", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
        box->uncheckedSprite = Platform::UI::Sprite::FromSvg(
            "TestUnchecked", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)");
        box->checkMark = Box("Mark", visual, 0, 0, 50, 50)->gameObject();
        return button;
    }
    void ExpectShows(bool checked) const
    {
        EXPECT_EQ(box->IsChecked(), checked);
        EXPECT_EQ(box->checkMark->activeSelf(), checked);
        // Only the colour: the alpha belongs to the press fade of the button the box sits in.
        Color expected = checked ? Color::white : Color::FromBytes(153, 153, 153, 255),
              shown = box->checkboxImage->color();
        EXPECT_EQ((Color { shown.r, shown.g, shown.b, 1 }), expected);
        EXPECT_EQ(box->checkboxImage->sprite(), checked ? box->checkedSprite : box->uncheckedSprite);
    }

    CheckBox* box { nullptr };
};

TEST_F(CheckboxTest, AClickFlipsTheStateBeforeListenersHearIt)
{
    auto* checkbox = MakeCheckbox();
    std::vector<bool> heard;
    // Stores the state as seen while the event is being raised. If the flip came after the event,
    // the first entry would be false.
    checkbox->ClickEvent().AddListener([&] { heard.push_back(checkbox->IsChecked()); });
    Frame();
    EXPECT_FALSE(checkbox->IsChecked());
    ExpectShows(false);

    UIDriver::Tap("Canvas/Agree");
    EXPECT_EQ(heard, std::vector<bool> { true });
    ExpectShows(true);
    UIDriver::Tap("Canvas/Agree");
    EXPECT_EQ(heard, (std::vector<bool> { true, false }));
    ExpectShows(false);
}

TEST_F(CheckboxTest, StateSetFromCodeRaisesNothingAndTheDefaultAppliesAtStart)
{
    auto* checkbox = MakeCheckbox();
    // Has to be set before the first frame, where the default is applied. The listener is already
    // attached by then, so a click raised by the default would be counted.
    checkbox->defaultEnabled = true;
    int heard = 0;
    checkbox->ClickEvent().AddListener([&] { ++heard; });
    Frame();
    EXPECT_TRUE(checkbox->IsChecked());
    ExpectShows(true);

    checkbox->UpdateStatus(false);
    ExpectShows(false);
    checkbox->ResetToDefault();
    EXPECT_TRUE(checkbox->IsChecked());
    ExpectShows(true);
    EXPECT_EQ(heard, 0);
}

} // namespace
