/*
 * Drives the day pages from a test: the fixture puts a canvas, an event system and the shell into
 * the engine, and game time moves on as a case steps it with Frame or Run. With the fake
 * repository a page's request is recorded at once, waits on game time and is then answered by a
 * function the case may replace, so an answer needs enough frames to arrive. The repository has to
 * exist before Begin, and Begin comes before ShowTickets. The free functions build the records for
 * those answers, all set on the clock's own day.
 */
#pragma once

// The client shell with the real day pages (the sport events tab at 0, the tickets tab at 1, two plain tabs
// and the ticket preview) on a fresh 1080 x 2340 engine, on 20 March 2026 at 09:00 UTC in UTC. A case
// chooses its repository first (the real one on the embedded store, or FakeDayRepository), then Begin()
// reports the services, which starts the sport events tab; the tickets tab starts at its first showing.

#include "tests/client/DataPagePanels.h"
#include "tests/client/repository/ClientTest.h"

#include "client/fullscreen/custom/TicketPreviewScene.h"
#include "client/navigation/custom/DayTabsScene.h"
#include "client/shell/ClientShell.h"
#include "framework/services/settings/DynamicFPSManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UIObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace DayPagesTesting {

using ClientApp::Navigation::Custom::SportTypeEventsPage;
using ClientApp::Navigation::Custom::TicketsPage;
using ClientApp::Repository::Dtos::CompetitionClientDto;
using ClientApp::Repository::Dtos::MatchClientDto;
using ClientApp::Repository::Dtos::PredictionClientDto;
using ClientApp::Repository::Dtos::TeamClientDto;
using ClientApp::Repository::Dtos::TicketClientDto;
using ClientApp::Repository::Dtos::TicketMatchClientDto;
using ClientApp::Repository::Dtos::TicketPredictionClientDto;
using Common::Dtos::LockingType;
using Common::Dtos::SportType;
using Common::Dtos::WinStatus;
using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;
template <class T>
using Result = BrimwoodFramework::Utility::Functional::Result::Result<T>;

// A repository whose two day reads answer after `delay` seconds of game time from the given functions, and
// record each request. A cancelled request ends as the real reads end one: a failed result.
class FakeDayRepository : public ClientApp::Repository::ClientRepository {
public:
    // The token is kept beside the day, so a case can still look at it after the read has ended.
    struct Request {
        DateTime day;
        Platform::Tasks::CancellationToken token;
    };
    using Matches = std::vector<MatchClientDto>;
    using Tickets = std::vector<TicketClientDto>;

    // Read when a wait starts, so a change applies to later requests. At 60 frames a second, 0.3
    // is 18 frames.
    double delay { 0.3 };
    // Called after the wait, not at the request: a function replaced while a request is pending
    // answers that request too. The default is a success with an empty list, not an error.
    std::function<Result<Matches>(const DateTime&)> matches = [](const DateTime&) {
        return Result<Matches>::Success({});
    };
    std::function<Result<Tickets>(const DateTime&)> tickets = [](const DateTime&) {
        return Result<Tickets>::Success({});
    };
    // Both reads append here in the order of their calls, so with both tabs started the entries
    // are mixed.
    std::vector<Request> requests;

    void Initialize() override { }

    // Of the filter, only the local date is recorded and passed on; its other settings do not
    // change the answer.
    Task<Result<Matches>> GetMatchesAsync(
        Common::Database::Utility::MatchesFilterInfo filterInfo, CancellationToken token) override
    {
        // Recorded before the wait, so a request that is cancelled later is counted as well.
        requests.push_back({ filterInfo.LocalDate(), token });
        if (!co_await Wait(token)) co_return Result<Matches>::Failure(Failure("GetMatchesAsync"));
        co_return matches(filterInfo.LocalDate());
    }
    // The parameters are taken by value because the coroutine still needs them after its wait,
    // when references to the caller's objects could be dangling.
    Task<Result<Tickets>> GetTicketsByDateAsync(DateTime localDate, CancellationToken token) override
    {
        requests.push_back({ localDate, token });
        if (!co_await Wait(token)) co_return Result<Tickets>::Failure(Failure("GetTicketsByDateAsync"));
        co_return tickets(localDate);
    }

    // The title is made from the read's name, such as "GetMatchesAsync had an exception.", so a
    // case can tell which read failed.
    static BrimwoodFramework::Utility::Functional::Primitives::Error Failure(const std::string& read)
    {
        return { read + " had an exception.", std::string("test failure") };
    }

private:
    // Turns a cancelled delay into false, so the reads can answer with a result; other exceptions
    // pass through. The reads use the fake's members after this wait, so the component has to
    // outlive its pending requests.
    Task<bool> Wait(CancellationToken token)
    {
        try {
            co_await Platform::Tasks::Delay(delay, token);
            co_return true;
        } catch (const Platform::Tasks::OperationCanceledException&) {
            co_return false;
        }
    }
};

// Without an hour this is local midnight, the form in which a whole day is given.
inline DateTime Day(int y, int m, int d, int h = 0)
{
    return DateTime(y, m, d, h, 0, 0, BrimwoodFramework::Utility::TimeUtils::DateTimeKind::Local);
}

// Records -------------------------------------------------------------------------------------------------------
inline PredictionClientDto Tip(std::string id, LockingType tier, WinStatus status = WinStatus::Undefined)
{
    // The time matches that of Event, nine hours after the fixed clock. The id shows in the text:
    // "a" becomes "Tip a".
    return PredictionClientDto(id, "Tip " + id, Day(2026, 3, 20, 18), status, tier);
}
// Teams, competition and time are the same for each event, so a case can tell events apart by id,
// sport or tips alone.
inline MatchClientDto Event(std::string id, SportType sport, std::vector<PredictionClientDto> tips)
{
    return MatchClientDto(id, Day(2026, 3, 20, 18),
        CompetitionClientDto("c1", "Premier League", std::string("GB"), std::string("Europe"), nullptr), sport, nullptr,
        TeamClientDto("Arsenal", 0), TeamClientDto("Chelsea", 0), std::move(tips));
}
// A ticket of one match per outcome given, each with one prediction of that outcome.
inline TicketClientDto Slip(std::string id, std::string name, LockingType tier, std::vector<WinStatus> outcomes)
{
    // The first pair depends on the length of the id: "t1" has length 2, so its matches start at
    // Bayern and Dortmund, go on to Inter and Milan, and wrap round after the fifth pair.
    static const char* const sides[][2] = { { "Arsenal", "Chelsea" }, { "Real Madrid", "Barcelona" },
        { "Bayern", "Dortmund" }, { "Inter", "Milan" }, { "PSG", "Marseille" } };
    static const char* const tips[] = { "Over 2.5 goals", "Both teams to score", "Home win", "Under 3.5 goals" };
    std::vector<TicketMatchClientDto> matches;
    int n = 0;
    for (WinStatus outcome : outcomes) {
        // One key serves as the id of both the match and its prediction: the first of "t1" is
        // "t1-0".
        std::string key = id + "-" + std::to_string(n);
        const auto& pair = sides[(id.size() + std::size_t(n)) % 5];
        // Kick-offs are an hour apart from 13:00, so the eleventh outcome, at 23:00, is the last
        // that fits into the day.
        matches.emplace_back(key, Day(2026, 3, 20, 13 + n),
            CompetitionClientDto("c1", "Premier League", std::string("GB"), std::string("Europe"), nullptr),
            SportType::Football, TeamClientDto(pair[0], 0), TeamClientDto(pair[1], 0),
            std::vector<TicketPredictionClientDto> { TicketPredictionClientDto(key, tips[n % 4], outcome) });
        ++n;
    }
    // The ticket's own status stays Undefined whatever the outcomes are; they are stored on the
    // predictions only.
    return TicketClientDto(
        id, name, Day(2026, 3, 20, 12), Day(2026, 3, 20, 23), tier, WinStatus::Undefined, std::move(matches));
}

class DayPagesTest : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        using namespace Platform;
        // Screen size and clock are set before the canvas and the pages exist, so whatever these
        // read while being built is already the fixed value.
        Engine::Screen::SetSize(1080, 2340);
        SetUtcNow(Utc(2026, 3, 20, 9, 0));
        Engine::GameObject::Create("DynamicFPSManager")
            ->AddComponent<BrimwoodFramework::Services::Settings::DynamicFPSManager>();
        canvas = UI::CreateCanvas("Canvas");
        UI::CreateEventSystem();
        shell = std::make_unique<ClientApp::Shell::ClientShell>(canvas->gameObject());
        // The numbers are the tab positions in the bar; ShowTickets relies on the tickets page
        // being at 1.
        events = ClientApp::Navigation::Custom::DayTabsScene::AddSportTypeEventsPage(*shell, 0);
        tickets = ClientApp::Navigation::Custom::DayTabsScene::AddTicketsPage(*shell, 1);
        shell->AddTabPage<ClientApp::Navigation::NavigationPage>(2, "VIP events");
        shell->AddTabPage<ClientApp::Navigation::NavigationPage>(3, "Settings");
        preview = ClientApp::FullScreenElements::Custom::TicketPreviewScene::AddTicketPreviewPage(*shell);
        shell->Finish();
        Frame();
    }
    void TearDown() override
    {
        // The shell was built on the canvas's game object, so it is released before the base
        // fixture takes its part down.
        shell.reset();
        ClientTest::TearDown();
    }

    // To be called before Begin. The service type makes the fake stand as the client repository,
    // and the returned pointer belongs to the game object, not to the caller.
    FakeDayRepository* AddFakeRepository()
    {
        auto* fake = Platform::Engine::GameObject::Create("ClientRepository")->AddComponent<FakeDayRepository>();
        fake->SetServiceType(BrimwoodFramework::Services::Common::Domain::ServiceType::ClientRepository);
        return fake;
    }

    // The services report: the bar shows the sport events tab, whose start step makes its first request.
    void Begin()
    {
        // The bar is told before the loading screen. The one frame at the end is much shorter than
        // the fake's default delay, so the first request is still unanswered on return.
        shell->Bar()->OnServicesInitialised();
        shell->LoadingScreen()->OnMandatoryServicesInitialised();
        Frame();
    }
    void ShowTickets()
    {
        shell->Bar()->MoveToIndex(1);
        Frame();
    }

    // The step is fixed, so a case sees the same game time on every machine.
    static void Frame(int count = 1)
    {
        for (int i = 0; i < count; ++i) Platform::Engine::Engine::Step(1.0 / 60.0);
    }
    static void Run(double seconds) { Platform::Engine::Engine::RunFor(seconds, 1.0 / 60.0); }

    // The names of the page's active panels.
    template <class Page>
    static std::vector<std::string> ActivePanels(const Page& page)
    {
        return ClientTesting::ActivePanels(page);
    }
    // The names keep the order in which the page returns its cards, so a case can check sorting
    // with them.
    std::vector<std::string> CardNames() const
    {
        std::vector<std::string> names;
        for (auto* card : tickets.page->Cards()) names.push_back(card->gameObject()->name());
        return names;
    }

    Platform::UI::Canvas* canvas { nullptr };
    std::unique_ptr<ClientApp::Shell::ClientShell> shell;
    ClientApp::Shell::TabPage<SportTypeEventsPage> events;
    ClientApp::Shell::TabPage<TicketsPage> tickets;
    ClientApp::Shell::FullScreenPageFrame<ClientApp::FullScreenElements::Custom::TicketPreviewOrchestrator> preview;
};

} // namespace DayPagesTesting
