/*
 * Fades, shows and hides single panels and logs failures for the DataPage template. Opacity and
 * the active flag change separately, so callers order them: activate then fade in, fade out then
 * deactivate.
 */
#include "client/datapages/DataPage.h"

#include "platform/ui/UITweens.h"

namespace ClientApp::DataPages::Detail {

using Platform::Engine::Log;
using Platform::UI::CanvasGroup;

// A cancelled fade returns normally, so the caller must check its token before touching a panel
// again.
Platform::Tasks::Task<void> FadeCanvas(CanvasGroup* panel, float targetAlpha, float fadeDuration,
    Platform::Tweening::Ease ease, Platform::Tasks::CancellationToken token)
{
    if (!panel) co_return;
    try {
        co_await Platform::UI::DOFade(panel, targetAlpha, fadeDuration)->SetEase(ease)->AsTask(token);
    } catch (const Platform::Tasks::OperationCanceledException&) {
        Log::Info("Fade animation canceled.");
    } catch (const std::exception& failure) {
        Log::Error(std::string("An error occurred during fade animation: ") + failure.what());
    }
}

// An active panel at opacity 0 counts too, so HideAtOnce still deactivates it.
bool ShowsAtAll(const CanvasGroup* panel) { return panel && (panel->alpha() > 0 || panel->gameObject()->activeSelf()); }

void HideAtOnce(CanvasGroup* panel)
{
    if (ShowsAtAll(panel)) ResetPanel(panel);
}

void ResetPanel(CanvasGroup* panel)
{
    if (!panel) return;
    panel->gameObject()->SetActive(false);
    panel->SetAlpha(0);
}

void SetPanelActive(CanvasGroup* panel, bool active)
{
    if (panel) panel->gameObject()->SetActive(active);
}

// HandleDateChange and HandleRefresh catch standard exceptions themselves and use
// LogHandlingFailure, so those do not arrive here.
void LogTriggerFailure(const std::exception& failure)
{
    Log::Error(std::string("An error occurred during date change: ") + failure.what());
}

void LogHandlingFailure(const std::exception& failure)
{
    Log::Error(std::string("An error occurred during the date change handling: ") + failure.what());
}

} // namespace ClientApp::DataPages::Detail
