/*
 * Runs the date picker against a virtual clock and checks which days it shows, which it reports
 * and when it starts over. The fixture wires a picker by hand: three slots, a hidden tile
 * template, two arrow buttons and a frame-rate controller. A test then chooses limits and
 * initialises the picker, whose callback appends to a list of reported days. Moves start a slide,
 * so tests let it settle before they read the slots or move again. Stepping the engine also moves
 * the clock, which is how midnight and long pauses are reached.
 */
#include "common/ui/datepicker/DatePickerOrchestrator.h"

#include "CommonUiTest.h"
#include "framework/services/settings/DynamicFPSManager.h"
#include "platform/ads/AppStateEventNotifier.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using Common::Buttons::CustomButton;
using Common::DatePicker::DatePickerOrchestrator;
using Common::DatePicker::Domain::StartingDay;
using Common::DatePicker::Local::DateDisplayObject;
using Platform::Ads::AppState;
using Platform::Ads::AppStateEventNotifier;
using Platform::Engine::Application;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using namespace Platform::UI;

namespace {

class DatePickerTest : public CommonUiSceneTest {
protected:
    using Date = DatePickerOrchestrator::Date;

    void SetUp() override
    {
        CommonUiSceneTest::SetUp();
        SetNow(DateTime(2024, 3, 5, 12, 0, 0, DateTimeKind::Utc));
        // A 120 Hz display, so the frame-rate controller raises and lowers the rate.
        Platform::Engine::Screen::SetRefreshRate({ 120, 1 });
        GameObject::Create("FPS")->AddComponent<BrimwoodFramework::Services::Settings::DynamicFPSManager>();

        // The picker spans x 90 to 990, and the two 90 wide buttons fill the rest of the 1080 wide
        // screen. The slot centres lie at 150, 450 and 750, one slot width apart. Slot() parents
        // to the picker, so the member has to be set before the loop.
        auto* pickerRect = Box("Picker", root(), 90, 2000, 900, 150);
        picker = pickerRect->gameObject()->AddComponent<DatePickerOrchestrator>();
        for (int i = 0; i < 3; ++i)
            slots[i] = Slot(i == 0 ? "Left" : i == 1 ? "Middle" : "Right", 150.0f + 300.0f * float(i));
        picker->leftContainer = slots[0];
        picker->middleContainer = slots[1];
        picker->rightContainer = slots[2];
        picker->dateDisplayTemplate = TileTemplate();
        for (int i = 0; i < 2; ++i) {
            auto* rect = Box(i == 0 ? "Back" : "Forward", root(), i == 0 ? 0.0f : 990.0f, 2000, 90, 150);
            rect->gameObject()->AddComponent<Image>();
            buttons[i] = rect->gameObject()->AddComponent<CustomButton>();
            arrows[i] = CreateUIObject("Arrow", rect->gameObject());
            (i == 0 ? picker->back : picker->forward) = { buttons[i], arrows[i] };
        }
        Frame();
    }
    void TearDown() override
    {
        CommonUiSceneTest::TearDown();
        // The clock and the refresh rate are set through static calls and do not belong to an
        // object of this fixture, so they are put back by hand for the tests that follow.
        Platform::Engine::Time::ClearVirtualUtcNow();
        Platform::Engine::Screen::SetRefreshRate({ 60, 1 });
    }

    static void SetNow(const DateTime& utc) { Platform::Engine::Time::SetVirtualUtcNow(utc.ToTimePoint()); }

    RectTransform* Slot(const char* name, float centreX)
    {
        auto* rect = RectTransform::Of(CreateUIObject(name, picker->gameObject()));
        rect->SetAnchors({ 0, 0 }, { 0, 0 });
        rect->SetAnchoredPosition({ centreX, 75 });
        rect->SetSizeDelta({ 300, 150 });
        return rect;
    }

    // The template hangs under the root and not under the picker, which keeps it out of TileCount.
    // It is switched off, so the template itself does not show.
    DateDisplayObject* TileTemplate()
    {
        auto* object = CreateUIObject("TileTemplate", root());
        RectTransform::Of(object)->SetSizeDelta({ 280, 140 });
        auto* tile = object->AddComponent<DateDisplayObject>();
        tile->topText = CreateUIObject<Text>("Top", object);
        tile->dateText = CreateUIObject<Text>("Date", object);
        object->SetActive(false);
        return tile;
    }

    // The limits go in before Initialise, which lays out the tiles by them. A limit of -1 leaves
    // that side open, and MinValue as the custom day means that there is none.
    void SetUpPicker(int past, int future, Date custom = Date::MinValue())
    {
        picker->pastDaysAllowed = past;
        picker->futureDaysAllowed = future;
        picker->Initialise([this](const Date& day) { reported.push_back(day); }, custom);
    }

    // The tile a slot shows (its first child, when that is an active tile).
    DateDisplayObject* Shown(int slot) const
    {
        GameObject* object = slots[slot]->gameObject();
        if (object->childCount() == 0) return nullptr;
        GameObject* first = object->GetChild(0);
        auto* tile = first->GetComponent<DateDisplayObject>();
        return tile && first->activeSelf() ? tile : nullptr;
    }
    // An empty slot gives nullopt, which is unequal to every day, so the result can be compared
    // with a Date directly.
    std::optional<Date> ShownDay(int slot) const
    {
        auto* tile = Shown(slot);
        return tile ? std::optional(tile->DateTime()) : std::nullopt;
    }
    // Every tile under the picker, visible or parked.
    std::size_t TileCount() const
    {
        return picker->gameObject()->GetComponentsInChildren<DateDisplayObject>(true).size();
    }

    // 30 frames are half a second, enough for a slide to end; after 5 frames it is still running.
    // A move during a slide is ignored, so a test that moves twice has to settle in between.
    void Settle() { Frame(30); }
    static void ReturnToForeground()
    {
        AppStateEventNotifier::Raise(AppState::Background);
        AppStateEventNotifier::Raise(AppState::Foreground);
        Frame();
    }

    static Date Day(int y, int m, int d) { return Date(y, m, d, 0, 0, 0, DateTimeKind::Local); }
    static int Fps() { return Application::targetFrameRate(); }

    DatePickerOrchestrator* picker { nullptr };
    RectTransform* slots[3] {};
    CustomButton* buttons[2] {};
    GameObject* arrows[2] {};
    std::vector<Date> reported;
};

const auto March5 = BrimwoodFramework::Utility::TimeUtils::DateTime(
    2024, 3, 5, 0, 0, 0, BrimwoodFramework::Utility::TimeUtils::DateTimeKind::Local);

TEST_F(DatePickerTest, LimitsDecideTheTilesArrowsAndButtons)
{
    struct Case {
        int past, future;
        bool left, right;
    };
    // Only -1 means "no limit" here: -2 and -7 close their side just as 0 does. The cases share
    // one picker, so each set-up also has to replace what the previous one left behind.
    for (const Case& c : { Case { -1, -1, true, true }, Case { 0, 0, false, false }, Case { 1, 2, true, true },
             Case { 0, -1, false, true }, Case { -2, 3, false, true }, Case { 5, -7, true, false } }) {
        SCOPED_TRACE(testing::Message() << c.past << " / " << c.future);
        SetUpPicker(c.past, c.future);
        // The clock stands at noon and March5 at midnight, so the current day carries no time of
        // day.
        EXPECT_EQ(picker->CurrentDate(), March5);
        EXPECT_EQ(ShownDay(0).has_value(), c.left);
        EXPECT_EQ(ShownDay(1), March5);
        EXPECT_EQ(ShownDay(2).has_value(), c.right);
        EXPECT_EQ(arrows[0]->activeSelf(), c.left);
        EXPECT_EQ(buttons[0]->IsInteractable(), c.left);
        EXPECT_EQ(arrows[1]->activeSelf(), c.right);
        EXPECT_EQ(buttons[1]->IsInteractable(), c.right);
        EXPECT_TRUE(reported.empty());
    }
    // Setting up again destroyed the earlier tiles.
    Frame();
    // The last case, 5 / -7, shows a left and a middle tile, hence 2. Tiles left over from the
    // five cases before it would raise the count.
    EXPECT_EQ(TileCount(), 2u);
}

TEST_F(DatePickerTest, OneDayBackSlidesReportsAndThenClosesTheLimit)
{
    SetUpPicker(1, 0);
    Tap(buttons[0]);

    // Reported at once; the slide runs at the display's full rate with both buttons closed.
    EXPECT_EQ(reported, std::vector { Day(2024, 3, 4) });
    EXPECT_TRUE(picker->IsAnimating());
    EXPECT_EQ(Fps(), 120);
    EXPECT_FALSE(buttons[0]->IsInteractable());
    EXPECT_FALSE(buttons[1]->IsInteractable());
    // Closing the buttons is not the only guard: direct calls during the slide are refused too,
    // and the number of reports stays at 1.
    picker->MoveDays(-1);
    picker->MoveDays(1);
    EXPECT_EQ(reported.size(), 1u);

    Settle();
    EXPECT_FALSE(picker->IsAnimating());
    EXPECT_EQ(Fps(), 30);
    EXPECT_EQ(picker->CurrentDate(), Day(2024, 3, 4));
    EXPECT_EQ(ShownDay(0), std::nullopt);
    EXPECT_EQ(ShownDay(1), Day(2024, 3, 4));
    EXPECT_EQ(ShownDay(2), March5);
    // Being a child of the slot is not enough. The tile must also have come to rest on the slot's
    // x, which an unfinished slide would miss.
    for (int slot : { 1, 2 })
        EXPECT_NEAR(RectTransform::Of(Shown(slot)->gameObject())->position().x, slots[slot]->position().x, 0.01f);
    EXPECT_EQ(Shown(1)->dateText->color(), Color::white);
    EXPECT_EQ(Shown(2)->dateText->color(), Shown(2)->inactive);
    EXPECT_FALSE(arrows[0]->activeSelf());
    EXPECT_FALSE(buttons[0]->IsInteractable());
    EXPECT_TRUE(arrows[1]->activeSelf());
    EXPECT_TRUE(buttons[1]->IsInteractable());

    // And forward again, up to the starting day and no further.
    Tap(buttons[1]);
    Settle();
    // The limits count from the starting day and not from the current one. With a future limit of
    // 0 the step from the 4th back to the 5th is allowed, and the next one is not.
    EXPECT_EQ(picker->CurrentDate(), March5);
    EXPECT_EQ(ShownDay(0), Day(2024, 3, 4));
    EXPECT_EQ(ShownDay(2), std::nullopt);
    EXPECT_FALSE(buttons[1]->IsInteractable());
    EXPECT_EQ(reported, (std::vector { Day(2024, 3, 4), March5 }));
}

TEST_F(DatePickerTest, UnlimitedMovesKeepThreeTilesAndReuseParkedOnes)
{
    SetUpPicker(-1, -1);
    std::vector<Date> expected;
    Date day = March5;
    auto move = [&](int increase) {
        picker->MoveDays(increase);
        day = day.AddDays(increase);
        expected.push_back(day);
        Settle();
        EXPECT_EQ(ShownDay(0), day.AddDays(-1));
        EXPECT_EQ(ShownDay(1), day);
        EXPECT_EQ(ShownDay(2), day.AddDays(1));
        // One parked tile at most besides the three shown.
        EXPECT_LE(picker->Dates().size(), 4u);
        // TileCount also finds inactive tiles, so a tile dropped from the picker's list but still
        // in the scene would show up here.
        EXPECT_EQ(TileCount(), picker->Dates().size());
    };
    // The day goes from 5 to 10 March, back to 2 March and ends on 3 March. These 14 moves must
    // give 14 reports and still get by with four tiles.
    for (int i = 0; i < 5; ++i) move(1);
    for (int i = 0; i < 8; ++i) move(-1);
    move(1);
    EXPECT_EQ(reported, expected);
    EXPECT_EQ(picker->Dates().size(), 4u);
    EXPECT_EQ(Fps(), 30);
}

TEST_F(DatePickerTest, TilesReadTodayYesterdayOrTheEnglishDayName)
{
    SetUpPicker(-1, -1);
    EXPECT_EQ(Shown(0)->topText->text(), "Yesterday");
    EXPECT_EQ(Shown(0)->dateText->text(), "4 Mar");
    EXPECT_EQ(Shown(1)->topText->text(), "Today");
    EXPECT_EQ(Shown(1)->dateText->text(), "5 Mar");
    // 5 March 2024 is a Tuesday. The day after today has no word of its own and shows its short
    // name.
    EXPECT_EQ(Shown(2)->topText->text(), "Wed");
    EXPECT_EQ(Shown(1)->topText->color(), Color::white);
    EXPECT_EQ(Shown(0)->topText->color(), Color::FromBytes(120, 111, 111, 255));

    picker->MoveDays(-1);
    Settle();
    // One step back puts 3 March on the left. That is two days before today, so the day name takes
    // over from "Yesterday".
    EXPECT_EQ(Shown(0)->topText->text(), "Sun");
    EXPECT_EQ(Shown(0)->dateText->text(), "3 Mar");
}

// A slide cut short by a new set-up (or by the picker going away) never reaches the end where the rate is
// lowered, so the picker lowers it itself.
TEST_F(DatePickerTest, TheFrameRateDropsBackAfterAnInterruptedSlide)
{
    SetUpPicker(-1, -1);
    picker->MoveDays(1);
    Frame(5);
    EXPECT_EQ(Fps(), 120);
    // The limits stay at -1 / -1 from SetUpPicker. The interrupted move to 6 March is forgotten,
    // and the middle slot returns to 5 March.
    picker->Initialise([this](const Date& day) { reported.push_back(day); });
    EXPECT_EQ(Fps(), 30);
    EXPECT_FALSE(picker->IsAnimating());
    Settle();
    EXPECT_EQ(ShownDay(0), Day(2024, 3, 4));
    EXPECT_EQ(ShownDay(1), March5);
    EXPECT_EQ(ShownDay(2), Day(2024, 3, 6));
    EXPECT_EQ(TileCount(), 3u);

    // A new slide after the restart works as usual.
    picker->MoveDays(-1);
    EXPECT_EQ(Fps(), 120);
    Settle();
    EXPECT_EQ(Fps(), 30);
    EXPECT_EQ(ShownDay(1), Day(2024, 3, 4));

    picker->MoveDays(1);
    // Three frames in, the slide is still running when its picker is destroyed.
    Frame(3);
    EXPECT_EQ(Fps(), 120);
    Platform::Engine::Object::Destroy(picker->gameObject());
    Settle();
    EXPECT_EQ(Fps(), 30);
}

TEST_F(DatePickerTest, APageOnItsOwnDayNeverStartsOverOrReportsAgain)
{
    picker->allowAutomaticInitialiseOnDateChanged = true;
    picker->allowAutomaticFetchWhenEnabled = true;
    // A custom day overrules both automatic settings. 500 s is far beyond the pause that otherwise
    // brings a new report, and 10 January differs from the clock's day, so either rule would fire
    // if it applied.
    SetUpPicker(-1, -1, Day(2024, 1, 10));
    EXPECT_EQ(picker->CurrentDate(), Day(2024, 1, 10));
    Platform::Engine::Engine::Step(500);
    ReturnToForeground();
    picker->gameObject()->SetActive(false);
    picker->gameObject()->SetActive(true);
    Frame(2);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(picker->CurrentDate(), Day(2024, 1, 10));
}

TEST_F(DatePickerTest, ComingBackAfterMidnightStartsOverOnTheNewDay)
{
    for (StartingDay starting : { StartingDay::Today, StartingDay::Yesterday }) {
        SCOPED_TRACE(BrimwoodFramework::Utility::EnumToString(starting));
        reported.clear();
        // 30 s before midnight, so the 60 s step below lands at 00:00:30 on 6 March. The clock is
        // set before SetUpPicker, which takes the starting day from it, and set again for the
        // second pass because the first one ends on the 6th.
        SetNow(DateTime(2024, 3, 5, 23, 59, 30, DateTimeKind::Utc));
        picker->startingDay = starting;
        picker->allowAutomaticInitialiseOnDateChanged = true;
        SetUpPicker(1, 0);
        Date first = starting == StartingDay::Today ? March5 : Day(2024, 3, 4);
        EXPECT_EQ(picker->CurrentDate(), first);

        // Before midnight a return changes nothing.
        ReturnToForeground();
        EXPECT_TRUE(reported.empty());

        Platform::Engine::Engine::Step(60);
        ReturnToForeground();
        // The starting day moves along with the clock: Today goes from the 5th to the 6th,
        // Yesterday from the 4th to the 5th.
        Date next = first.AddDays(1);
        EXPECT_EQ(reported, std::vector { next });
        EXPECT_EQ(picker->CurrentDate(), next);
        EXPECT_EQ(ShownDay(1), next);
        Frame();
        EXPECT_EQ(TileCount(), 2u);

        // The limits now count from the new day: one step back, then closed.
        picker->MoveDays(-1);
        Settle();
        EXPECT_EQ(picker->CurrentDate(), first);
        EXPECT_FALSE(buttons[0]->IsInteractable());
        EXPECT_EQ(reported.size(), 2u);
    }
}

TEST_F(DatePickerTest, ComingBackAfterAPauseReportsTheDayAgain)
{
    picker->allowAutomaticFetchWhenEnabled = true;
    SetUpPicker(-1, -1);

    // 99 s is too short for a report, and this return does not restart the count. The next one
    // comes 99 + 1/60 + 1 s after the set-up, just past 100 s, and does report.
    Platform::Engine::Engine::Step(99);
    ReturnToForeground();
    EXPECT_TRUE(reported.empty());

    Platform::Engine::Engine::Step(1);
    ReturnToForeground();
    EXPECT_EQ(reported, std::vector { March5 });

    // The report stamped the time: an immediate return reports nothing.
    ReturnToForeground();
    EXPECT_EQ(reported.size(), 1u);

    // Enabling the picker again counts as a return too.
    Platform::Engine::Engine::Step(100);
    picker->gameObject()->SetActive(false);
    picker->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(reported, (std::vector { March5, March5 }));

    // A move stamps it as well.
    Platform::Engine::Engine::Step(100);
    // The move itself makes the third report. Had it not restarted the count, the return after
    // Settle would make a fourth.
    picker->MoveDays(1);
    Settle();
    ReturnToForeground();
    EXPECT_EQ(reported.size(), 3u);
}

TEST_F(DatePickerTest, TheAutomaticRulesAreOffUnlessSet)
{
    SetUpPicker(-1, -1);
    // Four days and 1000 s would set off both the new-day rule and the pause rule, but neither
    // flag is set in this test.
    SetNow(DateTime(2024, 3, 9, 12, 0, 0, DateTimeKind::Utc));
    Platform::Engine::Engine::Step(1000);
    ReturnToForeground();
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(picker->CurrentDate(), March5);
}

} // namespace
