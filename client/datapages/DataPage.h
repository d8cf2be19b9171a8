#pragma once

// The data page: a page that shows one day's records (the sport events tab, the tickets tab, the VIP events
// tab, the matches preview page) through four panels that fade in and out. This one template holds the
// whole pattern; a page derives from it, says what it reads and how it shows it, and builds its scene with
// the pieces of DataPageScene.h.
//
//   class TicketsPage : public DataPage<Navigation::NavigationPage, Dtos::TicketClientDto> {
//   protected:
//       Task<ItemsResult> RequestAsync(Date day, CancellationToken token) override;   // the day's records
//       Task<void> DisplayDataAsync(Items items, CancellationToken token) override;   // full reload
//       Task<void> UpdateDataAsync(Items items, CancellationToken token) override;    // pull-to-refresh
//   };
//
// `PageBase` is the page's kind (Navigation::NavigationPage for a tab, FullScreenElements::Local::
// FullScreenPage for a full-screen page); `Item` is the record one request returns a list of.
//
// A full-screen data page (the matches preview) is set up at each entry, not at its start: it returns false
// from SetsUpAtStart and, in ProcessEntryParameters, calls ResetPanels, WireTriggers, StartDatePicker (with
// the filter's day) and OnDateChanged(CurrentDate()); it overrides OnDateChanged to rebuild its filter before
// calling the base, adds its sports trigger the same way (rebuild the filter, then DataPage::OnDateChanged
// with the picker's day), lets RequestAsync read its filter (the day argument is the picker's day), and calls
// CancelRequest when it closes. The list pages build their content one element per frame with
// Platform::Tasks::NextFrame(token) between elements, as TicketsPage does.
//
// Panels (scene data): loadingScreen, scrollData (holds the scrolling list), noData and failureResponse,
// each an opacity group on its own object. At rest exactly one of them is active and shown. When the page is
// created all four are hidden and inactive.
//
// Triggers. At its start step the page wires the try-again buttons (each reloads the day the date picker
// shows at the moment of the tap), the pull-to-refresh and the date picker, then loads the picker's day.
// Every trigger (a day change, a try-again tap, the first load: OnDateChanged; a pull: OnRefreshTriggered)
// cancels the page's request before it and starts a new one with a new cancellation source: a page has at
// most one live request. A derived page may add triggers of its own (a sports filter) by calling
// OnDateChanged with the picker's day.
//
// A full reload (HandleDateChange): the no-data and failure panels hide at once, the data panel fades out,
// the pull indicator resets, the loading panel fades in; then the request; then the failure, no-data or data
// panel replaces the loading panel. With items, DisplayDataAsync builds the content while the loading panel
// still shows; a page that must measure its layout once the data panel is active overrides
// BeforeDataPanelFadeInAsync. A refresh (HandleRefresh) asks for the picker's day without the loading panel
// (the pull indicator shows the wait), updates the content in place (UpdateDataAsync) and retracts the
// indicator; a failed or empty refresh replaces the data panel with the failure or no-data panel.
//
// Fade times: a panel that may stand anywhere fades |current - target| x duration x 0.5
// (CalculateDynamicDuration); a fade between fully shown and hidden takes duration x 0.5.
//
// Cancellation. A handling that has been replaced stops at its next check and touches no panel after that:
// there is a check after every wait (every fade, the request and the content step), not only at the steps
// that show a result, so a replaced handling can never leave a panel active over the new one's (an
// invisible panel still takes taps). Fades bound to a cancelled token stop where they stand. The content
// steps catch their own failures and cancellations (logging them with their own texts) and return normally.
// Destroying the page cancels its request; nothing after a check reads the page.
//
// Log texts: "Date change operation was canceled." / "An error occurred during date change: <message>" (the
// triggers), "Date change handling was canceled." / "Refresh handling was canceled." / "An error occurred
// during the date change handling: <message>" (the handlings), "Fade animation canceled." / "An error
// occurred during fade animation: <message>" (the fades). Cancellations are information, the rest errors.
// A failed request's error is neither shown nor logged here: the failure panel is the same for every error.
//
// Main thread only; requests are awaited, never threaded.

#include "common/ui/buttons/CustomButton.h"
#include "common/ui/datepicker/DatePickerOrchestrator.h"
#include "common/ui/reset/ScrollReset.h"
#include "common/ui/scroll/ScrollRefreshContent.h"
#include "framework/utility/DateTime.h"
#include "framework/utility/functional/Result.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace ClientApp::DataPages {

// The parts of the pattern that do not depend on the page's kind or records.
namespace Detail {
// Fades the group's opacity to `targetAlpha` over `fadeDuration` with `ease`, bound to the token. Never
// fails: a cancellation stops the fade where it stands and is logged as information, any other failure as an
// error. A missing group gives a finished task.
Platform::Tasks::Task<void> FadeCanvas(Platform::UI::CanvasGroup* panel, float targetAlpha, float fadeDuration,
    Platform::Tweening::Ease ease, Platform::Tasks::CancellationToken token);
// Hides the group at once (opacity 0, inactive) when it shows in any way.
void HideAtOnce(Platform::UI::CanvasGroup* panel);
// Opacity 0 and inactive, whatever it was.
void ResetPanel(Platform::UI::CanvasGroup* panel);
bool ShowsAtAll(const Platform::UI::CanvasGroup* panel);
void SetPanelActive(Platform::UI::CanvasGroup* panel, bool active);
void LogTriggerFailure(const std::exception& failure);
void LogHandlingFailure(const std::exception& failure);
} // namespace Detail

template <class PageBase, class Item>
class DataPage : public PageBase {
public:
    using Date = BrimwoodFramework::Utility::TimeUtils::DateTime;
    using Items = std::vector<Item>;
    using ItemsResult = BrimwoodFramework::Utility::Functional::Result::Result<Items>;
    template <class T = void>
    using Task = Platform::Tasks::Task<T>;
    using CancellationToken = Platform::Tasks::CancellationToken;
    using CanvasGroup = Platform::UI::CanvasGroup;

    // Scene data ---------------------------------------------------------------------------------------------
    // Base length of the panel fades, separate from any slide of the page itself.
    float duration { 0.2f };
    Platform::Tweening::Ease ease { Platform::Tweening::Ease::InOutCubic };
    Platform::Engine::Ref<CanvasGroup> loadingScreen;
    Platform::Engine::Ref<CanvasGroup> scrollData;
    Platform::Engine::Ref<CanvasGroup> noData;
    Platform::Engine::Ref<CanvasGroup> failureResponse;
    Platform::Engine::Ref<Common::DatePicker::DatePickerOrchestrator> datePicker;
    Platform::Engine::Ref<Common::ScrollUtils::ScrollRefreshContent> refreshScrollContent;
    Platform::Engine::Ref<Common::ResetUtils::ScrollReset> scrollReset;
    std::vector<Platform::Engine::Ref<Common::Buttons::CustomButton>> tryAgainButtons;

    // Triggers -----------------------------------------------------------------------------------------------
    // The date picker's day-change callback, the try-again action and the first load: a full reload of the
    // day, replacing the request before it. Returns at the request's first wait. A page whose request depends
    // on more than the day (a filter) overrides it to update its filter first, then calls this one.
    virtual void OnDateChanged(Date newLocalDate) { RunTrigger(Trigger::DateChange, newLocalDate).Detach(); }
    // The pull-to-refresh callback: an in-place update of the picker's day, replacing the request before it.
    virtual void OnRefreshTriggered() { RunTrigger(Trigger::Refresh, Date::MinValue()).Detach(); }
    // Cancels the running request, if any (a full-screen page that closes); the panels stay as they are.
    void CancelRequest()
    {
        if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
        _cancellationTokenSource.reset();
    }

    // The handlings (awaitable; the triggers run them) ---------------------------------------------------------
    Task<> HandleDateChange(Date newLocalDate, CancellationToken token);
    Task<> HandleRefresh(CancellationToken token);
    Task<> FadeCanvas(CanvasGroup* panel, float targetAlpha, float fadeDuration, CancellationToken token)
    {
        return Detail::FadeCanvas(panel, targetAlpha, fadeDuration, ease, token);
    }
    float CalculateDynamicDuration(float currentAlpha, float targetAlpha) const
    {
        return std::fabs(currentAlpha - targetAlpha) * duration * 0.5f;
    }

    // Reading --------------------------------------------------------------------------------------------------
    // The day the picker shows (the empty date without a picker).
    Date CurrentDate() const { return datePicker ? datePicker->CurrentDate() : Date::MinValue(); }
    // Whether a request of this page has not been replaced yet (it may have ended).
    bool HasCancellationSource() const { return _cancellationTokenSource.has_value(); }
    // The four panels: loading, data, no data, failure (null where the scene gives none).
    std::vector<CanvasGroup*> Panels() const
    {
        return { loadingScreen.Get(), scrollData.Get(), noData.Get(), failureResponse.Get() };
    }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override
    {
        PageBase::VisitReferences(visitor);
        visitor(loadingScreen);
        visitor(scrollData);
        visitor(noData);
        visitor(failureResponse);
        visitor(datePicker);
        visitor(refreshScrollContent);
        visitor(scrollReset);
        for (auto& button : tryAgainButtons) visitor(button);
    }

protected:
    // What a page supplies ---------------------------------------------------------------------------------
    // The page's request for a day. A failed result shows the failure panel, an empty list the no-data panel.
    virtual Task<ItemsResult> RequestAsync(Date day, CancellationToken token) = 0;
    // Builds the content from nothing (full reload), while the loading panel still shows. Catches its own
    // failures and cancellations.
    virtual Task<> DisplayDataAsync(Items items, CancellationToken token) = 0;
    // Updates the shown content in place (refresh). Catches its own failures and cancellations.
    virtual Task<> UpdateDataAsync(Items items, CancellationToken token) = 0;
    // Runs after the data panel has been activated and before it fades in (a full reload only). Its failures
    // end the handling with the handling's error log.
    virtual Task<> BeforeDataPanelFadeInAsync(CancellationToken) { co_return; }

    // Setting up (a page that is set up at each entry calls these itself) ------------------------------------
    // Whether the start step sets the page up and makes the first request (tab pages). A full-screen page that
    // is set up at each entry returns false and calls ResetPanels, WireTriggers, StartDatePicker and
    // OnDateChanged from its entry step instead.
    virtual bool SetsUpAtStart() const { return true; }
    // Hides the four panels at once (opacity 0, inactive).
    void ResetPanels()
    {
        for (CanvasGroup* panel : Panels()) Detail::ResetPanel(panel);
    }
    // Wires the try-again buttons (each reloads the day the picker shows when it is tapped) and the
    // pull-to-refresh; once per page lifetime, later calls do nothing.
    void WireTriggers()
    {
        if (triggersWired) return;
        triggersWired = true;
        Platform::Engine::Ref<DataPage> self = this;
        for (auto& button : tryAgainButtons)
            if (button)
                button->AssignClickEvent(
                    [self] {
                        if (self) self->OnDateChanged(self->CurrentDate());
                    },
                    true);
        if (refreshScrollContent)
            refreshScrollContent->Initialise([self] {
                if (self) self->OnRefreshTriggered();
            });
    }
    // Sets the picker up with OnDateChanged as its callback, on `customDate` or (the empty date) on its
    // starting day. Reports nothing: the caller then loads CurrentDate.
    void StartDatePicker(Date customDate = Date::MinValue())
    {
        Platform::Engine::Ref<DataPage> self = this;
        if (datePicker)
            datePicker->Initialise(
                [self](const Date& day) {
                    if (self) self->OnDateChanged(day);
                },
                customDate);
    }

    // Lifecycle ----------------------------------------------------------------------------------------------
    // Hides the four panels.
    void Awake() override
    {
        PageBase::Awake();
        ResetPanels();
    }
    // Tab pages: wires the triggers and the picker, then loads the picker's day.
    void Start() override
    {
        PageBase::Start();
        if (!SetsUpAtStart()) return;
        WireTriggers();
        StartDatePicker();
        OnDateChanged(CurrentDate());
    }
    // A page that goes ends its request; the handling stops at its next check without reading the page.
    void OnDestroy() override
    {
        CancelRequest();
        PageBase::OnDestroy();
    }

private:
    enum class Trigger { DateChange, Refresh };

    Task<> RunTrigger(Trigger trigger, Date day);
    // Fades the loading panel out, deactivates it, activates `shown` and fades it in (known states).
    Task<> ReplaceLoadingPanel(Platform::Engine::Ref<CanvasGroup>& shown, CancellationToken token);
    // Fades the data panel out from where it stands and deactivates it.
    Task<> HideDataPanel(CancellationToken token);

    std::optional<Platform::Tasks::CancellationTokenSource> _cancellationTokenSource;
    bool triggersWired { false };
};

// Implementation -----------------------------------------------------------------------------------------------

template <class PageBase, class Item>
Platform::Tasks::Task<> DataPage<PageBase, Item>::RunTrigger(Trigger trigger, Date day)
{
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource.emplace();
    CancellationToken token = _cancellationTokenSource->Token();
    try {
        if (trigger == Trigger::DateChange)
            co_await HandleDateChange(day, token);
        else
            co_await HandleRefresh(token);
    } catch (const Platform::Tasks::OperationCanceledException&) {
        Platform::Engine::Log::Info("Date change operation was canceled.");
    } catch (const std::exception& failure) {
        Detail::LogTriggerFailure(failure);
    }
}

template <class PageBase, class Item>
Platform::Tasks::Task<> DataPage<PageBase, Item>::HandleDateChange(Date newLocalDate, CancellationToken token)
{
    try {
        token.ThrowIfCancellationRequested();
        Detail::HideAtOnce(noData.Get());
        Detail::HideAtOnce(failureResponse.Get());
        if (Detail::ShowsAtAll(scrollData.Get())) co_await HideDataPanel(token);
        if (refreshScrollContent) refreshScrollContent->Reset(false);
        token.ThrowIfCancellationRequested();

        if (CanvasGroup* loading = loadingScreen.Get();
            loading && (!loading->gameObject()->activeSelf() || loading->alpha() < 1)) {
            Detail::SetPanelActive(loading, true);
            co_await FadeCanvas(loading, 1, CalculateDynamicDuration(loading->alpha(), 1), token);
        }
        token.ThrowIfCancellationRequested();

        ItemsResult result = co_await RequestAsync(newLocalDate, token);
        token.ThrowIfCancellationRequested();
        if (result.IsFailure()) {
            co_await ReplaceLoadingPanel(failureResponse, token);
        } else if (result.Value().empty()) {
            co_await ReplaceLoadingPanel(noData, token);
        } else {
            co_await DisplayDataAsync(std::move(result).Value(), token);
            token.ThrowIfCancellationRequested();
            co_await FadeCanvas(loadingScreen.Get(), 0, duration * 0.5f, token);
            token.ThrowIfCancellationRequested();
            Detail::SetPanelActive(loadingScreen.Get(), false);
            Detail::SetPanelActive(scrollData.Get(), true);
            co_await BeforeDataPanelFadeInAsync(token);
            token.ThrowIfCancellationRequested();
            co_await FadeCanvas(scrollData.Get(), 1, duration * 0.5f, token);
        }
    } catch (const Platform::Tasks::OperationCanceledException&) {
        Platform::Engine::Log::Info("Date change handling was canceled.");
    } catch (const std::exception& failure) {
        Detail::LogHandlingFailure(failure);
    }
}

template <class PageBase, class Item>
Platform::Tasks::Task<> DataPage<PageBase, Item>::HandleRefresh(CancellationToken token)
{
    try {
        token.ThrowIfCancellationRequested();
        ItemsResult result = co_await RequestAsync(CurrentDate(), token);
        token.ThrowIfCancellationRequested();
        if (result.IsFailure() || result.Value().empty()) {
            if (refreshScrollContent) refreshScrollContent->Reset(false);
            co_await HideDataPanel(token);
            auto& shown = result.IsFailure() ? failureResponse : noData;
            if (result.IsFailure() && shown) shown->SetAlpha(0);
            Detail::SetPanelActive(shown.Get(), true);
            co_await FadeCanvas(shown.Get(), 1, duration * 0.5f, token);
        } else {
            co_await UpdateDataAsync(std::move(result).Value(), token);
            token.ThrowIfCancellationRequested();
            if (refreshScrollContent) refreshScrollContent->Reset(true);
        }
    } catch (const Platform::Tasks::OperationCanceledException&) {
        Platform::Engine::Log::Info("Refresh handling was canceled.");
    } catch (const std::exception& failure) {
        Detail::LogHandlingFailure(failure);
    }
}

template <class PageBase, class Item>
Platform::Tasks::Task<> DataPage<PageBase, Item>::ReplaceLoadingPanel(
    Platform::Engine::Ref<CanvasGroup>& shown, CancellationToken token)
{
    co_await FadeCanvas(loadingScreen.Get(), 0, duration * 0.5f, token);
    token.ThrowIfCancellationRequested();
    Detail::SetPanelActive(loadingScreen.Get(), false);
    Detail::SetPanelActive(shown.Get(), true);
    co_await FadeCanvas(shown.Get(), 1, duration * 0.5f, token);
}

template <class PageBase, class Item>
Platform::Tasks::Task<> DataPage<PageBase, Item>::HideDataPanel(CancellationToken token)
{
    if (CanvasGroup* data = scrollData.Get()) {
        co_await FadeCanvas(data, 0, CalculateDynamicDuration(data->alpha(), 0), token);
        token.ThrowIfCancellationRequested();
        Detail::SetPanelActive(scrollData.Get(), false);
    }
}

} // namespace ClientApp::DataPages
