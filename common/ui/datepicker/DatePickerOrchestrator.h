#pragma once

// The day selector at the top of the day-based pages of both apps: three day tiles (the day before, the
// chosen day, the day after) between a back and a forward button. A tap slides the strip by one day and
// reports the new day to the page. The picker also reports the day again when the page comes back after a
// pause, and starts over when the calendar day has changed since it was set up.
//
// States: not set up; idle; sliding (from a move until the middle tile's slide ends; taps are ignored and
// both buttons are not interactable meanwhile). The frame rate is raised for a slide and lowered when it
// ends, and also when a slide is cut short by a new set-up or by the picker's destruction, so it never
// stays high.
//
// Tiles: each visible tile is the first child of its slot. A tile that slides out is parked (inactive, last
// child of the picker's object) and reused before a new one is made; tiles are destroyed only by Initialise.
// Slides move the tiles' world x only.
//
// Refresh on return: when the picker is enabled and whenever the app comes back to the foreground (while
// enabled), one frame later: a picker set up on the page's own day does nothing; with
// allowAutomaticInitialiseOnDateChanged, a starting day that is no longer today (or yesterday, for
// StartingDay::Yesterday) starts the picker over and reports the new day; otherwise, with
// allowAutomaticFetchWhenEnabled, the chosen day is reported again once automaticFetchWhenEnabledSecondsDelay
// whole seconds have passed since the last report.
//
// Sections of the class: scene data, setting up, reading, lifecycle, then the private steps of a move.

#include "common/ui/buttons/CustomButton.h"
#include "common/ui/datepicker/domain/StartingDay.h"
#include "common/ui/datepicker/local/DateDisplayObject.h"
#include "framework/utility/DateTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"

#include <functional>
#include <vector>

namespace Common::DatePicker {

class DatePickerOrchestrator : public Platform::Engine::Component {
public:
    using Date = BrimwoodFramework::Utility::TimeUtils::DateTime;
    using DateChanged = std::function<void(const Date& day)>;

    static constexpr int UnlimitedDays = -1;

    // Scene data ---------------------------------------------------------------------------------------------
    bool allowAutomaticInitialiseOnDateChanged { false };
    bool allowAutomaticFetchWhenEnabled { false };
    float automaticFetchWhenEnabledSecondsDelay { 100 };
    // Days before (after) the starting day that can be chosen; UnlimitedDays for no limit, and any other
    // negative value closes that direction.
    int pastDaysAllowed { UnlimitedDays };
    int futureDaysAllowed { UnlimitedDays };
    Domain::StartingDay startingDay { Domain::StartingDay::Today };
    float duration { 0.3f };
    Platform::Tweening::Ease ease { Platform::Tweening::Ease::InOutCubic };
    // The three tile slots, in a row.
    Platform::Engine::Ref<Platform::UI::RectTransform> leftContainer;
    Platform::Engine::Ref<Platform::UI::RectTransform> middleContainer;
    Platform::Engine::Ref<Platform::UI::RectTransform> rightContainer;
    // Keep the template outside the picker's own tree, or inactive: Initialise destroys the tiles it finds
    // under the picker, but never the template itself.
    Platform::Engine::Ref<Local::DateDisplayObject> dateDisplayTemplate;
    // A button that moves one day and the arrow shown on it while that direction is open.
    struct StepControl {
        Platform::Engine::Ref<Common::Buttons::CustomButton> button;
        Platform::Engine::Ref<Platform::Engine::GameObject> arrow;
    };
    StepControl back;
    StepControl forward;

    // Setting up ---------------------------------------------------------------------------------------------
    // Sets the picker up on `customDate`, or, when that is the empty date (Date::MinValue()), on the starting
    // day of `startingDay`. Reports nothing itself: the page reads CurrentDate. `onDateChanged` receives the
    // new chosen day (a local date at midnight) after every move, automatic start-over and repeated report.
    void Initialise(DateChanged onDateChanged, Date customDate = Date::MinValue());

    // Reading ------------------------------------------------------------------------------------------------
    const Date& CurrentDate() const { return _currentDate; }
    int PastDaysAllowed() const { return pastDaysAllowed; }
    bool IsInitialised() const { return state != State::NotSetUp; }
    bool IsAnimating() const { return state == State::Sliding; }
    // Every tile made so far, visible or parked.
    const std::vector<Platform::Engine::Ref<Local::DateDisplayObject>>& Dates() const { return dates; }

    // Moves --------------------------------------------------------------------------------------------------
    // One day back (-1) or forward (+1), as the buttons do; ignored while a slide runs.
    void MoveDays(int increase);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class State { NotSetUp, Idle, Sliding };
    enum class Side { Left, Right };
    using Focus = Local::DateDisplayObject::Focus;

    void ClearTiles();
    void SpawnTiles();
    Local::DateDisplayObject* SpawnTile(Platform::UI::RectTransform* slot, const Date& day, Focus focus);
    void UpdateButtonStates();
    bool BackAllowed(const Date& day) const;
    bool ForwardAllowed(const Date& day) const;
    Local::DateDisplayObject* FindTile(const Date& day) const;
    void BringInTile(const Date& day, Side side);
    void SlideOuterTile(Local::DateDisplayObject* tile, Side side, Focus focus);
    void SlideMiddleTile(Local::DateDisplayObject* tile, int increase);
    void EndSlide();
    void Report(const Date& day);

    Platform::Tasks::Task<void> RefreshOnReturnAsync(Platform::Tasks::CancellationToken token);
    void StartRefreshOnReturn();

    // Sliding lasts from a move until the middle tile's slide ends.
    State state { State::NotSetUp };
    bool customDateReceived { false };
    Date _currentDate;
    Date _startingDate;
    Date _lastFetchDateTime;
    // The page's callback as given, and as wrapped to stamp the time of each report.
    DateChanged pageCallback;
    DateChanged _onDateChanged;
    std::vector<Platform::Engine::Ref<Local::DateDisplayObject>> dates;

    Platform::Engine::Connection appStateConnection;
    Platform::Tasks::CancellationTokenSource lifetime;
};

} // namespace Common::DatePicker
