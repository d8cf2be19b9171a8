/*
 * Runs a strip of day tiles in a left, middle and right slot and reports the chosen day to the
 * page. Initialise fixes the starting day, from which the limits are counted, and builds the
 * tiles; a tap then runs MoveDays, which reports the new day at once and slides the tiles one
 * slot. The state field admits one slide at a time, and EndSlide, called when the middle tile
 * arrives, opens the buttons again and lowers the frame rate. Tiles that leave the strip are
 * hidden and reused. Enabling the picker or returning to the app checks whether the day must be
 * renewed.
 */
#include "common/ui/datepicker/DatePickerOrchestrator.h"

#include "framework/services/settings/DynamicFPSManager.h"
#include "framework/utility/TimeUtility.h"
#include "platform/ads/AppStateEventNotifier.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UITweens.h"

namespace Common::DatePicker {

using BrimwoodFramework::Services::Settings::DynamicFPSManager;
using BrimwoodFramework::Utility::TimeUtils::TimeUtility;
using Local::DateDisplayObject;
using Platform::Engine::GameObject;
using Platform::Engine::Ref;
using Platform::Tweening::Tween;
using Platform::UI::RectTransform;

namespace {

RectTransform* RectOf(const Platform::Engine::Component* component)
{
    return component ? RectTransform::Of(component->gameObject()) : nullptr;
}

float WorldX(const RectTransform* rect) { return rect ? rect->position().x : 0.0f; }

float WorldWidth(const RectTransform* rect) { return rect ? rect->WorldRect().width : 0.0f; }

void SetWorldX(RectTransform* rect, float x)
{
    if (!rect) return;
    auto position = rect->position();
    position.x = x;
    rect->SetPosition(position);
}

enum class Order { First, Last };

// Moves an object under another one where the world position stays as it is, as tiles move between slots
// mid-slide without jumping.
void MoveUnder(GameObject* object, GameObject* parent, Order order)
{
    if (!object) return;
    auto* rect = RectTransform::Of(object);
    // Read before SetParent, which may shift the object, and written back at the end.
    auto world = rect ? rect->position() : Platform::UI::Vector3 {};
    object->SetParent(parent);
    if (order == Order::First)
        object->SetAsFirstSibling();
    else
        object->SetAsLastSibling();
    if (rect) rect->SetPosition(world);
}

} // namespace

// Setting up -------------------------------------------------------------------------------------------------

void DatePickerOrchestrator::Initialise(DateChanged onDateChanged, Date customDate)
{
    bool hasCustomDate = customDate != Date::MinValue();
    Date day = hasCustomDate                            ? customDate.Date()
        : startingDay == Domain::StartingDay::Yesterday ? Date::Today().AddDays(-1)
                                                        : Date::Today();
    _currentDate = day;
    _startingDate = day;

    // The page's callback is kept unwrapped, so that a later refresh can pass it to Initialise
    // again without nesting wrappers. Set-up itself reports nothing; the refresh calls Report
    // afterwards.
    pageCallback = std::move(onDateChanged);
    Ref<DatePickerOrchestrator> self(this);
    _onDateChanged = [self](const Date& changed) {
        if (!self) return;
        self->_lastFetchDateTime = Date::Now();
        if (self->pageCallback) self->pageCallback(changed);
    };

    _lastFetchDateTime = Date::Now();
    customDateReceived = hasCustomDate;
    // A slide cut short never reaches its end, where the frame rate would have been lowered.
    if (state == State::Sliding) DynamicFPSManager::MinDynamicFPS();
    state = State::Idle;

    // Both buttons drop their old listeners, so setting up again leaves one step listener on each.
    if (back.button)
        back.button->AssignClickEvent(
            [self] {
                if (self) self->MoveDays(-1);
            },
            true);
    if (forward.button)
        forward.button->AssignClickEvent(
            [self] {
                if (self) self->MoveDays(1);
            },
            true);

    ClearTiles();
    SpawnTiles();
    UpdateButtonStates();
}

void DatePickerOrchestrator::ClearTiles()
{
    const DateDisplayObject* pattern = dateDisplayTemplate.Get();
    for (auto* tile : gameObject()->GetComponentsInChildren<DateDisplayObject>(true)) {
        // The template may sit under the picker itself and is still needed for cloning.
        if (tile == pattern) continue;
        Tween::Kill(RectOf(tile));
        Platform::Engine::Object::Destroy(tile->gameObject());
    }
    dates.clear();
}

void DatePickerOrchestrator::SpawnTiles()
{
    // The chosen day is the starting day here, so a limit above zero is enough to admit the
    // neighbouring day; with 0 past days the left slot stays empty.
    if (pastDaysAllowed > 0 || pastDaysAllowed == UnlimitedDays)
        SpawnTile(leftContainer.Get(), _currentDate.AddDays(-1), Focus::Unfocused);
    SpawnTile(middleContainer.Get(), _currentDate, Focus::Focused);
    if (futureDaysAllowed > 0 || futureDaysAllowed == UnlimitedDays)
        SpawnTile(rightContainer.Get(), _currentDate.AddDays(1), Focus::Unfocused);
}

DateDisplayObject* DatePickerOrchestrator::SpawnTile(RectTransform* slot, const Date& day, Focus focus)
{
    if (!slot || !dateDisplayTemplate) {
        Platform::Engine::Log::Error("DatePickerOrchestrator: a tile slot or the tile template is missing.");
        return nullptr;
    }
    GameObject* object = GameObject::Instantiate(*dateDisplayTemplate->gameObject(), slot->gameObject());
    object->SetAsFirstSibling();
    // The template may be kept inactive; a spawned tile is shown.
    object->SetActive(true);
    auto* tile = object->GetComponent<DateDisplayObject>();
    tile->Initialise(day, focus, duration, ease);
    SetWorldX(RectTransform::Of(object), WorldX(slot));
    dates.emplace_back(tile);
    return tile;
}

// Limits -----------------------------------------------------------------------------------------------------

bool DatePickerOrchestrator::BackAllowed(const Date& day) const
{
    // Limits count from the starting day, not the chosen one, and include the last day: starting
    // on 10 May with 3 past days, 7 May is allowed and 6 May is not. A negative number other than
    // UnlimitedDays allows nothing.
    if (pastDaysAllowed == UnlimitedDays) return true;
    return pastDaysAllowed >= 0 && day.Date() >= _startingDate.Date().AddDays(-pastDaysAllowed);
}

bool DatePickerOrchestrator::ForwardAllowed(const Date& day) const
{
    if (futureDaysAllowed == UnlimitedDays) return true;
    return futureDaysAllowed >= 0 && day.Date() <= _startingDate.Date().AddDays(futureDaysAllowed);
}

void DatePickerOrchestrator::UpdateButtonStates()
{
    auto apply = [](const StepControl& control, bool open) {
        if (control.arrow) control.arrow->SetActive(open);
        if (control.button) control.button->SetInteractableStatus(open);
    };
    apply(back, BackAllowed(_currentDate.AddDays(-1)));
    apply(forward, ForwardAllowed(_currentDate.AddDays(1)));
}

// A one-day move --------------------------------------------------------------------------------------------

void DatePickerOrchestrator::MoveDays(int increase)
{
    if (state != State::Idle || (increase != -1 && increase != 1)) return;
    DynamicFPSManager::MaxDynamicFPS();
    state = State::Sliding;

    // The tiles are looked up by the old chosen day, before _currentDate moves and before
    // BringInTile gives a parked tile a new day.
    auto* left = FindTile(_currentDate.AddDays(-1));
    auto* middle = FindTile(_currentDate);
    auto* right = FindTile(_currentDate.AddDays(1));

    // The new outer day lies two from the old middle: with 10 May chosen, a step forward brings in
    // 12 May on the right, moves 11 May to the middle and 10 May to the left, and sends 9 May out.
    // Outside the limits that slot stays empty.
    Date incoming = _currentDate.AddDays(2 * increase);
    bool backwards = increase < 0;
    if (backwards ? BackAllowed(incoming) : ForwardAllowed(incoming))
        BringInTile(incoming, backwards ? Side::Left : Side::Right);

    _currentDate = _currentDate.AddDays(increase);
    Report(_currentDate);

    // Sets the arrows for the new day; the loop then locks both buttons until EndSlide calls this
    // again.
    UpdateButtonStates();
    for (const StepControl* control : { &back, &forward })
        if (control->button) control->button->SetInteractableStatus(false);

    // The outer tile on the side the strip moves away from slides to the middle and becomes the chosen day.
    SlideOuterTile(left, Side::Left, backwards ? Focus::Focused : Focus::Unfocused);
    SlideOuterTile(right, Side::Right, backwards ? Focus::Unfocused : Focus::Focused);
    // The middle tile's arrival ends the move; without that tile it has to end here, or the state
    // would stay Sliding and block later steps.
    if (middle)
        SlideMiddleTile(middle, increase);
    else
        EndSlide();
}

DateDisplayObject* DatePickerOrchestrator::FindTile(const Date& day) const
{
    // Parked tiles keep the day they last showed; a visible tile of the same day comes first.
    DateDisplayObject* parked = nullptr;
    for (auto& ref : dates) {
        auto* tile = ref.Get();
        if (!tile || tile->DateTime() != day) continue;
        if (tile->gameObject()->activeSelf()) return tile;
        if (!parked) parked = tile;
    }
    return parked;
}

void DatePickerOrchestrator::BringInTile(const Date& day, Side side)
{
    RectTransform* slot = (side == Side::Left ? leftContainer : rightContainer).Get();
    if (!slot) return;

    DateDisplayObject* tile = nullptr;
    for (auto& ref : dates) {
        auto* candidate = ref.Get();
        // Hidden tiles are reused before a new one is made: from a full strip the first step
        // forward clones a fourth tile and parks the leftmost, which then serves the next step.
        if (candidate && (candidate->DateTime() == day || !candidate->gameObject()->activeSelf())) {
            tile = candidate;
            break;
        }
    }
    if (tile) {
        tile->UpdateData(day, Focus::Unfocused);
        MoveUnder(tile->gameObject(), slot->gameObject(), Order::First);
    } else {
        if (!dateDisplayTemplate) return;
        GameObject* object = GameObject::Instantiate(*dateDisplayTemplate->gameObject(), slot->gameObject());
        // Hidden until it has its starting position, so it does not show in the slot first.
        object->SetActive(false);
        tile = object->GetComponent<DateDisplayObject>();
        tile->Initialise(day, Focus::Unfocused, duration, ease);
        dates.emplace_back(tile);
    }

    GameObject* object = tile->gameObject();
    object->SetAsFirstSibling();
    auto* rect = RectTransform::Of(object);
    float width = WorldWidth(slot);
    float slotX = WorldX(slot);
    // A reused tile may still carry an earlier tween that would pull against this one.
    Tween::Kill(rect);
    // Starts one slot width outside: a right slot at x 300 and 100 wide gives a start at 400 and a
    // slide back to 300.
    SetWorldX(rect, side == Side::Left ? slotX - width : slotX + width);
    object->SetActive(true);
    Platform::UI::DOMoveX(rect, slotX, duration)->SetEase(ease);
}

void DatePickerOrchestrator::SlideOuterTile(DateDisplayObject* tile, Side side, Focus focus)
{
    if (!tile) return;
    tile->UpdateStatus(focus, DateDisplayObject::Animation::Animated);
    auto* rect = RectOf(tile);
    RectTransform* slot = (side == Side::Left ? leftContainer : rightContainer).Get();
    RectTransform* middleSlot = middleContainer.Get();
    if (!rect || !slot || !middleSlot) return;

    Ref<DatePickerOrchestrator> self(this);
    Ref<RectTransform> moving(rect);
    float target;
    std::function<void()> done;
    if (focus == Focus::Focused) {
        // Over the other tiles while it slides to the middle.
        MoveUnder(rect->gameObject(), slot->gameObject()->parent(), Order::Last);
        target = WorldX(middleSlot);
        Ref<RectTransform> middle(middleSlot);
        done = [moving, middle] {
            if (moving && middle) MoveUnder(moving->gameObject(), middle->gameObject(), Order::First);
        };
    } else {
        float width = WorldWidth(slot);
        // Leaves outwards by one slot width: a left slot at x 100 and 80 wide gives a target of
        // 20.
        target = side == Side::Left ? WorldX(slot) - width : WorldX(slot) + width;
        done = [moving, self] {
            if (!moving || !self) return;
            // Parked under the picker and hidden, the tile stays in dates, where BringInTile can
            // find it.
            MoveUnder(moving->gameObject(), self->gameObject(), Order::Last);
            moving->gameObject()->SetActive(false);
        };
    }
    Tween::Kill(rect);
    Platform::UI::DOMoveX(rect, target, duration)->SetEase(ease)->OnComplete(std::move(done));
}

void DatePickerOrchestrator::SlideMiddleTile(DateDisplayObject* tile, int increase)
{
    tile->UpdateStatus(Focus::Unfocused, DateDisplayObject::Animation::Animated);
    auto* rect = RectOf(tile);
    RectTransform* slot = (increase < 0 ? rightContainer : leftContainer).Get();
    if (!rect || !slot) {
        EndSlide();
        return;
    }
    Ref<DatePickerOrchestrator> self(this);
    Ref<RectTransform> moving(rect);
    Ref<RectTransform> destination(slot);
    Tween::Kill(rect);
    // The slides share one duration, so this arrival stands for the whole move and calls EndSlide.
    Platform::UI::DOMoveX(rect, WorldX(slot), duration)->SetEase(ease)->OnComplete([self, moving, destination] {
        if (moving && destination) MoveUnder(moving->gameObject(), destination->gameObject(), Order::First);
        if (self) self->EndSlide();
    });
}

void DatePickerOrchestrator::EndSlide()
{
    if (state == State::Sliding) state = State::Idle;
    UpdateButtonStates();
    DynamicFPSManager::MinDynamicFPS();
}

void DatePickerOrchestrator::Report(const Date& day)
{
    if (_onDateChanged) _onDateChanged(day);
}

// Lifecycle and the refresh on return -----------------------------------------------------------------------

void DatePickerOrchestrator::OnEnable()
{
    Ref<DatePickerOrchestrator> self(this);
    // Connected only while enabled; OnDisable ends it, and the call below makes up for a return
    // missed meanwhile.
    appStateConnection =
        Platform::Ads::AppStateEventNotifier::AppStateChanged().Connect([self](Platform::Ads::AppState state) {
            if (self && state == Platform::Ads::AppState::Foreground) self->StartRefreshOnReturn();
        });
    StartRefreshOnReturn();
}

void DatePickerOrchestrator::OnDisable() { appStateConnection.Disconnect(); }

void DatePickerOrchestrator::OnDestroy()
{
    // Wakes a refresh still waiting for its frame, which then ends through the cancellation
    // handler.
    lifetime.Cancel();
    // Tweens of destroyed tiles end without their completions; lower the frame rate here instead.
    if (state == State::Sliding) DynamicFPSManager::MinDynamicFPS();
    if (state != State::NotSetUp) state = State::Idle;
}

void DatePickerOrchestrator::StartRefreshOnReturn()
{
    // A day given by the caller is neither renewed nor fetched again automatically.
    if (state == State::NotSetUp || customDateReceived) return;
    Platform::Tasks::Forget(RefreshOnReturnAsync(lifetime.Token()));
}

Platform::Tasks::Task<void> DatePickerOrchestrator::RefreshOnReturnAsync(Platform::Tasks::CancellationToken token)
{
    try {
        // Set-up may happen during this frame, even with a custom date, hence the repeated test
        // below.
        co_await Platform::Tasks::NextFrame(token);
        // The token is cancelled when the picker is destroyed, so `this` is still alive here.
        if (state == State::NotSetUp || customDateReceived) co_return;

        if (allowAutomaticInitialiseOnDateChanged) {
            Date today = Date::Today();
            Date expected = startingDay == Domain::StartingDay::Yesterday ? today.AddDays(-1) : today;
            // Compares the starting day, so paging to another day triggers nothing, but a new
            // calendar day does: set up on 10 May for Yesterday, the picker starts at 9 May; on 11
            // May it expects 10 May and starts over, dropping the day paged to.
            if (_startingDate.Date() != expected) {
                Initialise(pageCallback);
                Report(_currentDate);
                co_return;
            }
        }
        // Reports the same day again once the delay has passed since the last report or set-up:
        // with 300 s, a return after 299 s does nothing and one after 300 s reports.
        if (allowAutomaticFetchWhenEnabled &&
            TimeUtility::SecondsDifference(_lastFetchDateTime, Date::Now()) >= automaticFetchWhenEnabledSecondsDelay)
            Report(_currentDate);
    } catch (const Platform::Tasks::OperationCanceledException&) {
        // The picker went away within the frame.
    } catch (const std::exception& exception) {
        Platform::Engine::Log::Error(std::string("DatePickerOrchestrator: refresh failed: ") + exception.what());
    }
}

} // namespace Common::DatePicker
