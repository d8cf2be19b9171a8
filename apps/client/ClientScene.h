#pragma once

// The client's whole scene, built in code: the services of the start scene with their initializer, and the
// screens over them - the shell (tab pages above the bottom navigation bar, full-screen pages, modals, toasts
// and the loading screen), the sport events, tickets, VIP events and settings tabs, the matches preview with
// its sport filter, the search page that the matches preview and the VIP tab open over their lists, the match
// page, the ticket preview, the inbox behind the bell of the first tab, the rate-us and notification-request
// prompts and the prompt pacing. The initializer's two events are bound here: the loading screen and the
// navigation bar to the mandatory services (the repository is one of them, so the first tab's data can be
// read when it shows), the pacing to all services.
//
// Paths for scripts: "Canvas/Main/NavigationBar/Tabs/<Sports|Tickets|VIP|Settings>",
// "Canvas/Main/Pages/<page title>/...", "Canvas/FullScreens/<Matches|Search|...>/...",
// "Canvas/Modals/<RateUs|RequestNotifications>/...".

#include "platform/tasks/Task.h"

#include <string>

namespace Platform::Engine {
class Scene;
}

namespace ClientApp {

// The titles of the four tab pages, in tab order (also their object names below "Canvas/Main/Pages").
inline constexpr const char* SportEventsTitle = "Sport events";
inline constexpr const char* TicketsTitle = "Tickets";
inline constexpr const char* VipEventsTitle = "VIP events";
inline constexpr const char* SettingsTitle = "Settings";

void BuildClientScene(Platform::Engine::Scene& scene);

// Whether the first tab shows what it will show for the rest of the start: the loading screen is gone and
// the sport events tab has faded in its data (or its no-data or failure panel).
bool FirstPageShown();

// One line on what the first tab shows: the day, the sports and their event counts, for instance
// "Sport events on Wednesday, 30 December 2026: 21 events (Football 12, Basketball 5, Tennis 4)" (sports as
// the tiles name them). It reads today's matches through the client repository, as the tab does; a failed
// read is said as such.
Platform::Tasks::Task<std::string> FirstPageSummaryAsync();

} // namespace ClientApp
