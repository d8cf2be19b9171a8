/*
 * Drives toggles and a dropdown with simulated taps, and checks listener lists and copied object
 * trees by direct calls. A test builds its objects under the fixture's root, attaches listeners
 * that append to a local vector, and compares that vector with the exact order expected. Tap
 * coordinates are screen points with y growing upwards, so they must stay inside the boxes built
 * earlier in the same test.
 */
#include "UITestSupport.h"

#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UIEvent.h"

using namespace Platform::UI;
using namespace Platform::UI::Testing;

namespace {

class ControlTest : public UITest {
protected:
    // The box covers x to x + 100 and heights 100 to 200, which is why taps at { 50, 150 } and {
    // 250, 150 } reach the toggles made at x 0 and 200. The check mark is a child image that shows
    // the on state, while the image on the toggle's own object receives the tap.
    Toggle* MakeToggle(const std::string& name, float x, ToggleGroup* group)
    {
        RectTransform* rect = Box(name, root(), x, 100, 100, 100);
        rect->gameObject()->AddComponent<Image>();
        auto* mark = CreateUIObject<Image>("Check", rect->gameObject());
        auto* toggle = rect->gameObject()->AddComponent<Toggle>();
        toggle->SetGraphic(mark);
        toggle->SetGroup(group);
        return toggle;
    }
};

TEST_F(ControlTest, TogglesFlipAndAGroupKeepsOneOn)
{
    auto* group = GameObject::Create("Group", root())->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", 0, group);
    Toggle* b = MakeToggle("B", 200, group);
    std::vector<std::string> seen;
    a->onValueChanged.AddListener([&](bool on) { seen.push_back(std::string("A") + (on ? "1" : "0")); });
    b->onValueChanged.AddListener([&](bool on) { seen.push_back(std::string("B") + (on ? "1" : "0")); });
    Tap({ 50, 150 });
    EXPECT_TRUE(a->isOn());
    // The state shows in the mark's cross-fade alpha, 1 for on and 0 for off. The comparison is
    // exact, so the fade has to be finished once Tap returns.
    EXPECT_EQ(a->graphic()->crossFadeColor().a, 1);
    EXPECT_EQ(b->graphic()->crossFadeColor().a, 0);
    Tap({ 250, 150 });
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    Tap({ 250, 150 }); // the last one on stays on, and says so again
    EXPECT_TRUE(b->isOn());
    // The second tap gives two entries: the group first turns A off ("A0"), then B reports "B1".
    // The third tap changes nothing but still notifies, hence the repeated "B1".
    EXPECT_EQ(seen, (std::vector<std::string> { "A1", "A0", "B1", "B1" }));
    group->SetAllowSwitchOff(true);
    Tap({ 250, 150 });
    EXPECT_FALSE(b->isOn());
    // A silent change adds no entry, so the last one is still the "B0" from the tap before.
    b->SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen.back(), "B0");
}

TEST_F(ControlTest, ADropdownOpensAListChoosesAndCloses)
{
    RectTransform* rect = Box("Sport", root(), 100, 1000, 500, 100);
    rect->gameObject()->AddComponent<Image>();
    auto* caption = CreateUIObject<Text>("Label", rect->gameObject());
    caption->rectTransform()->StretchToParent();
    auto* dropdown = rect->gameObject()->AddComponent<Dropdown>();
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions({ "Football", "Tennis", "Basketball" });
    std::vector<int> chosen;
    // Added after the options, so the vector holds only changes made from here on.
    dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
    EXPECT_EQ(caption->text(), "Football");

    Tap({ 300, 1050 });
    ASSERT_TRUE(dropdown->IsExpanded());
    // The list hangs directly under the canvas, not under the dropdown, and its items count from
    // 0, so Item 2 is the third option.
    GameObject* item = UIDriver::Find("Canvas/Dropdown List/Viewport/Content/Item 2");
    ASSERT_NE(item, nullptr);
    // The list opens below the dropdown, one row per option at the dropdown's height.
    auto itemRect = RectTransform::Of(item)->WorldRect();
    // Rows stack downwards from the dropdown's lower edge at 1000: Item 0 starts at 900, Item 1 at
    // 800 and Item 2 at 700, each 100 high.
    EXPECT_TRUE(RectNear(itemRect, { 100, 1000 - 300, 500, 100 }));
    EXPECT_EQ(UIDriver::TextOf(*item), "Basketball");
    Tap(itemRect.center());
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "Basketball");
    EXPECT_EQ(chosen, (std::vector<int> { 2 }));
    // IsExpanded turns false at once, but the list object is expected to be gone only after
    // another frame.
    Frame();
    EXPECT_EQ(UIDriver::Find("Canvas/Dropdown List"), nullptr);

    // A tap beside the open list closes it without a change.
    Tap({ 300, 1050 });
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap({ 900, 200 });
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(chosen.size(), 1u);
    // 7 becomes the last index, 2, which is already the value, so no listener runs. That is why
    // the final vector is 2, 0 and not 2, 2, 0.
    dropdown->SetValue(7); // clamped
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValue(0);
    EXPECT_EQ(chosen, (std::vector<int> { 2, 0 }));
}

TEST_F(ControlTest, EventListenersFollowOrderRemovalAndOwners)
{
    UIEvent<int> event;
    std::vector<std::string> seen;
    auto first = event.AddListener([&](int v) { seen.push_back("first" + std::to_string(v)); });
    GameObject* owner = GameObject::Create("Owner");
    event.AddListener(owner, [&](int v) { seen.push_back("owned" + std::to_string(v)); });
    event.AddListener([&](int v) {
        seen.push_back("adder" + std::to_string(v));
        // Adds a listener while Invoke is still running. It must not be called in that same pass,
        // so "late1" never appears. The test on v keeps the second Invoke from adding another one,
        // which would make the count 3.
        if (v == 1) event.AddListener([&](int w) { seen.push_back("late" + std::to_string(w)); });
    });
    event.Invoke(1);
    EXPECT_EQ(seen, (std::vector<std::string> { "first1", "owned1", "adder1" }));
    seen.clear();
    event.RemoveListener(first);
    // Destroying the owner is enough to silence its listener on the next Invoke, with no explicit
    // removal and no frame in between. Only the adder and the late listener remain.
    Platform::Engine::Object::Destroy(owner);
    event.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string> { "adder2", "late2" }));
    EXPECT_EQ(event.ListenerCount(), 2u);
    UIEvent<int> copy = event; // a copy starts empty
    EXPECT_EQ(copy.ListenerCount(), 0u);
    event.RemoveAllListeners();
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(ControlTest, ACopiedTemplateWiresItsOwnParts)
{
    RectTransform* rect = Box("Row", root(), 0, 0, 500, 100);
    rect->gameObject()->AddComponent<Image>();
    auto* mark = CreateUIObject<Image>("Check", rect->gameObject());
    auto* toggle = rect->gameObject()->AddComponent<Toggle>();
    toggle->SetGraphic(mark);
    toggle->SetIsOn(true);
    GameObject* copy = GameObject::Instantiate(*rect->gameObject(), root());
    auto* copiedToggle = copy->GetComponent<Toggle>();
    ASSERT_NE(copiedToggle, nullptr);
    // References inside the copied tree must point at the copy's own parts. If the copy kept the
    // original's mark, switching the new row would change the check of the old one.
    EXPECT_EQ(copiedToggle->graphic(), copy->Find("Check")->GetComponent<Image>());
    EXPECT_EQ(copiedToggle->targetGraphic(), copy->GetComponent<Image>());
    EXPECT_TRUE(copiedToggle->isOn());
    EXPECT_EQ(RectTransform::Of(copy)->sizeDelta(), (Vector2 { 500, 100 }));
}

} // namespace
