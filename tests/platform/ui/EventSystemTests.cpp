/*
 * Checks which object a screen point hits and which pointer, key and focus events follow from
 * injected input. Hit asks the raycaster directly and sends no events, while Tap, Drag and the
 * Input::Inject calls go through the whole event path. Recorder components write what they receive
 * into the fixture's log, so a test can compare the exact sequence. Injected input is queued and
 * takes effect when a frame runs, so the checks come after Frame.
 */
#include "UITestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Masks.h"

#include <string>
#include <vector>

using namespace Platform::UI;
using namespace Platform::UI::Testing;

namespace {

// Records the pointer events that reach its object, as "Name:Event".
class Recorder final : public Platform::Engine::Clonable<Recorder>,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
public:
    // The log is borrowed from the fixture and must outlive the component. The null default fits
    // only a recorder that receives no events, because Note writes straight through the pointer.
    explicit Recorder(std::vector<std::string>* log = nullptr)
        : log(log)
    {
    }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }

private:
    void Note(const char* what) { log->push_back(gameObject()->name() + ":" + what); }
    std::vector<std::string>* log;
};

class EventSystemTest : public UITest {
protected:
    // The image makes the object something a raycast can hit, and the recorder makes it a handler
    // for pointer events. Position is relative to the parent, so a target at 0, 0 inside a
    // viewport at x 500 starts at 500 on screen.
    Image* Target(const std::string& name, GameObject* parent, float x, float y, float w, float h)
    {
        RectTransform* rect = Box(name, parent, x, y, w, h);
        auto* image = rect->gameObject()->AddComponent<Image>();
        rect->gameObject()->AddComponent<Recorder>(&log);
        return image;
    }
    // Turns a miss into the name "none", so hits and misses can be compared the same way.
    std::string Hit(Vector2 p)
    {
        RaycastResult hit = EventSystem::Raycast(p);
        return hit.isValid() ? hit.gameObject->name() : std::string("none");
    }
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, TheLastDrawnTargetUnderThePointWins)
{
    Image* back = Target("Back", root(), 0, 0, 400, 400);
    Target("Front", root(), 100, 100, 100, 100);
    Image* child = Target("Child", back->gameObject(), 300, 300, 50, 50);
    EXPECT_EQ(Hit({ 150, 150 }), "Front"); // later sibling over the earlier one
    EXPECT_EQ(Hit({ 50, 50 }), "Back");
    EXPECT_EQ(Hit({ 320, 320 }), "Child"); // a child is drawn after its parent
    EXPECT_EQ(Hit({ 500, 500 }), "none");
    // A graphic that is no raycast target lets the point through to whatever was drawn before it,
    // here its own parent.
    child->SetRaycastTarget(false);
    EXPECT_EQ(Hit({ 320, 320 }), "Back");
    // With the back image disabled and the child still ignored, nothing is left at this point,
    // although both objects are active.
    back->gameObject()->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(Hit({ 320, 320 }), "none");
}

TEST_F(EventSystemTest, CanvasOrderGroupsAndMasksDecideWhatIsHit)
{
    Target("Bottom", root(), 0, 0, 400, 400);
    // Order 10 puts this canvas above the root canvas, so its popup wins over the target below.
    // Setting the order to -1 later puts it underneath, and the same point then hits "Bottom".
    Canvas* overlay = CreateCanvas("Overlay", { 1080, 2340 }, 10);
    Image* popup = Target("Popup", overlay->gameObject(), 0, 0, 200, 200);
    EXPECT_EQ(Hit({ 100, 100 }), "Popup");

    auto* group = popup->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    EXPECT_EQ(Hit({ 100, 100 }), "Popup"); // invisible still blocks
    // Blocking raycasts is the switch that lets the point through; alpha has no say in it.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(Hit({ 100, 100 }), "Bottom");
    group->SetBlocksRaycasts(true);
    overlay->SetRaycastEnabled(false);
    EXPECT_EQ(Hit({ 100, 100 }), "Bottom");
    overlay->SetRaycastEnabled(true);
    overlay->SetSortingOrder(-1);
    EXPECT_EQ(Hit({ 100, 100 }), "Bottom");

    // A mask clips hits on what it clips.
    RectTransform* viewport = Box("Viewport", root(), 500, 0, 100, 100);
    viewport->gameObject()->AddComponent<RectMask2D>();
    Target("Clipped", viewport->gameObject(), 0, 0, 300, 50);
    EXPECT_EQ(Hit({ 550, 20 }), "Clipped");
    // The clipped target reaches from 500 to 800, so 700 lies inside its rectangle but outside the
    // viewport, which ends at 600.
    EXPECT_EQ(Hit({ 700, 20 }), "none");
}

TEST_F(EventSystemTest, ATapClicksAndEventsBubbleToTheFirstHandler)
{
    Target("Card", root(), 0, 0, 400, 400);
    // An icon inside the card handles nothing itself: its events go to the card.
    RectTransform* icon = Box("Icon", root()->Find("Card"), 10, 10, 50, 50);
    icon->gameObject()->AddComponent<Image>();
    // The point lies on the icon, which covers 10 to 60 in both directions, so the card gets these
    // events only by way of its child.
    Tap({ 30, 30 });
    EXPECT_EQ(log, (std::vector<std::string> { "Card:Down", "Card:Up", "Card:Click" }));
}

TEST_F(EventSystemTest, MovingPastTheDragThresholdCancelsTheClick)
{
    RectTransform* list = Box("List", root(), 0, 0, 400, 400);
    Target("Button", list->gameObject(), 0, 0, 400, 400);
    // The two later drags fall on either side of this limit: 5 pixels stay within it, 50 go past
    // it.
    events->SetPixelDragThreshold(10);
    // Without a drag handler any move is still a click: the press stays with the button.
    Drag({ 100, 100 }, { 0, 50 });
    EXPECT_EQ(log.back(), "Button:Click");
    log.clear();
    // With a drag handler above it a move within the threshold is a click, one past it a drag: up, no click.
    list->gameObject()->AddComponent<EventTrigger>();
    Drag({ 100, 100 }, { 5, 0 });
    EXPECT_EQ(log.back(), "Button:Click");
    log.clear();
    // The release at { 100, 150 } is still over the button, so it is the drag, not leaving the
    // button, that costs the click.
    Drag({ 100, 100 }, { 0, 50 });
    EXPECT_EQ(log, (std::vector<std::string> { "Button:Down", "Button:Up" }));
}

TEST_F(EventSystemTest, ReleasingOutsideThePressedObjectDoesNotClick)
{
    Target("A", root(), 0, 0, 100, 100);
    Target("B", root(), 200, 0, 100, 100);
    // All three inputs wait for the one frame below and are handled in this order. The release
    // goes to A, where the press began; B under the pointer receives nothing, and there is no
    // click because press and release hit different objects.
    Input::InjectPointerDown({ 50, 50 });
    Input::InjectPointerMove({ 250, 50 });
    Input::InjectPointerUp({ 250, 50 });
    Frame();
    EXPECT_EQ(log, (std::vector<std::string> { "A:Down", "A:Up" }));
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhileInteractable)
{
    RectTransform* rect = Box("Button", root(), 0, 0, 200, 100);
    rect->gameObject()->AddComponent<Image>();
    auto* button = rect->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap({ 50, 50 });
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap({ 50, 50 });
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    // The group sits on the root and affects every control below it. The button's own flag stays
    // true, yet IsInteractable is false because both have to allow it.
    auto* group = root()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({ 50, 50 });
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsInteractable());
    group->SetInteractable(true);
    Tap({ 50, 50 });
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, PressedTintFadesOnTheTargetGraphicOnly)
{
    RectTransform* rect = Box("Button", root(), 0, 0, 200, 100);
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetColor(Platform::Engine::Color::red);
    rect->gameObject()->AddComponent<Button>();
    Input::InjectPointerDown({ 50, 50 });
    // Twelve frames give the tint time to finish fading; checked sooner, it could still be between
    // two colours.
    Frame(12);
    // The button's colours were never set, so a default ColorBlock supplies the expected tint. It
    // is held in the cross-fade colour, apart from the image's own.
    EXPECT_NEAR(image->crossFadeColor().r, ColorBlock {}.pressedColor.r, 1e-4f);
    EXPECT_EQ(image->color(), Platform::Engine::Color::red); // the graphic's own colour is untouched
    Input::InjectPointerUp({ 50, 50 });
    Frame(12);
    // The press selected the button, so it rests in the selected tint.
    EXPECT_NEAR(image->crossFadeColor().r, ColorBlock {}.selectedColor.r, 1e-4f);
    EXPECT_EQ(events->currentSelectedGameObject(), rect->gameObject());
}

TEST_F(EventSystemTest, TheBackKeyIsSeenForOneFrame)
{
    int backs = 0;
    auto connection = Input::BackKeyPressed().Connect([&] { ++backs; });
    // One injected press spreads over several frames: down and held in the first, up in the
    // second, and no longer held in the third. The back signal comes with the down only, so the
    // count stays 1.
    Input::InjectKeyPress(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(backs, 1);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(backs, 1);
}

TEST_F(EventSystemTest, KeyNamesParse)
{
    EXPECT_EQ(ParseKeyCode("Escape"), KeyCode::Escape);
    // Parsing ignores case and accepts short names, such as "enter" for Return and "Left" for
    // LeftArrow. Unknown names, including F13 just past the tested F12, give nullopt rather than a
    // fallback key.
    EXPECT_EQ(ParseKeyCode("enter"), KeyCode::Return);
    EXPECT_EQ(ParseKeyCode("Left"), KeyCode::LeftArrow);
    EXPECT_EQ(ParseKeyCode("q"), KeyCode::Q);
    EXPECT_EQ(ParseKeyCode("F12"), KeyCode::F12);
    EXPECT_EQ(ParseKeyCode("Alpha7"), KeyCode::Alpha7);
    EXPECT_EQ(ParseKeyCode("F13"), std::nullopt);
    EXPECT_EQ(ParseKeyCode("Hyper"), std::nullopt);
    EXPECT_EQ(KeyCodeName(KeyCode::Q), "Q");
    EXPECT_EQ(KeyCodeName(KeyCode::Escape), "Escape");
}

TEST_F(EventSystemTest, AppFocusChangesAreRaisedOnce)
{
    std::vector<bool> seen;
    auto connection = Input::ApplicationFocusChanged().Connect([&](bool focused) { seen.push_back(focused); });
    Input::SetApplicationFocus(false);
    // A repeated value raises nothing, so three calls give two entries. The signal runs inside the
    // call itself, which is why no frame is needed before the check.
    Input::SetApplicationFocus(false);
    Input::SetApplicationFocus(true);
    EXPECT_EQ(seen, (std::vector<bool> { false, true }));
    EXPECT_TRUE(Input::applicationFocused());
}

} // namespace
