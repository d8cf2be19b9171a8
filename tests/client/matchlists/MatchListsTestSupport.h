#pragma once

// The client shell on a fresh 1080 x 2340 engine with the real match predictions page and sport filter
// modal, the client repository on the embedded store with the app's sport icons (not started: a case that
// reads calls StartRepository), and match records made in code. The clock stands at Saturday 14 March 2026,
// 18:30 UTC (the tests run in UTC, so local time is the same).

#include "client/displayelements/matches/MatchListScene.h"
#include "client/fullscreen/custom/MatchPredictionsScene.h"
#include "client/modals/custom/SportFilterModalView.h"
#include "client/navigation/custom/DayTabsScene.h"
#include "client/navigation/custom/VipPageScene.h"
#include "client/repository/ClientRepository.h"
#include "client/repository/pictures/ClientPictures.h"
#include "client/shell/ClientShell.h"
#include "framework/services/settings/DynamicFPSManager.h"
#include "framework/utility/text/CultureText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UIObject.h"
#include "tests/client/DataPagePanels.h"
#include "tests/client/repository/ClientTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace MatchListsTesting {

using ClientApp::FullScreenElements::FullScreenManager;
using ClientApp::FullScreenElements::Domain::FullScreen;
using ClientApp::ModalsElements::ModalsManager;
using ClientApp::ModalsElements::Domain::ModalName;
using ClientApp::Repository::Dtos::CompetitionClientDto;
using ClientApp::Repository::Dtos::MatchClientDto;
using ClientApp::Repository::Dtos::PredictionClientDto;
using ClientApp::Repository::Dtos::TeamClientDto;
using Common::Dtos::LockingType;
using Common::Dtos::SportType;
using Common::Dtos::WinStatus;
using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

inline std::chrono::system_clock::time_point StartMoment()
{
    using namespace std::chrono;
    return sys_days { year { 2026 } / 3 / 14 } + hours { 18 } + minutes { 30 };
}

struct Pick {
    WinStatus status { WinStatus::Undefined };
    LockingType tier { LockingType::Free };
    std::string text { "Both teams to score" };
};

// A match record as the repository would give it; `day` counts from today.
inline MatchClientDto Match(std::string id, std::string teamOne, std::string teamTwo, std::vector<Pick> picks = { {} },
    int day = 0, int hour = 20, SportType sport = SportType::Football,
    CompetitionClientDto competition = { "c1", "LaLiga", std::string("Spain"), std::string("Europe"), nullptr })
{
    DateTime kickOff = DateTime::Today().AddDays(day).AddHours(hour);
    std::vector<PredictionClientDto> predictions;
    int n = 0;
    for (const auto& pick : picks)
        predictions.emplace_back(id + "-p" + std::to_string(n++), pick.text, kickOff, pick.status, pick.tier);
    return MatchClientDto(std::move(id), kickOff, std::move(competition), sport, Platform::UI::Sprites::Get(
        Common::Dtos::EnumName(sport)), TeamClientDto(std::move(teamOne), 1), TeamClientDto(std::move(teamTwo), 2),
        std::move(predictions));
}

using ClientTesting::ActivePanels;

class MatchListsTest : public ClientTest {
protected:
    void SetUp() override
    {
        using namespace Platform;
        ClientTest::SetUp();
        Engine::Screen::SetSize(1080, 2340);
        Engine::Time::SetVirtualUtcNow(StartMoment());
        Engine::GameObject::Create("DynamicFPSManager")
            ->AddComponent<BrimwoodFramework::Services::Settings::DynamicFPSManager>();
        repository = AddRepository();
        repository->iconsBySportType = ClientApp::Repository::Pictures::ClientPictures::SportIcons();
        canvas = UI::CreateCanvas("Canvas");
        UI::CreateEventSystem();
        shell = std::make_unique<ClientApp::Shell::ClientShell>(canvas->gameObject());
        const char* titles[] = { "Sport events", "Tickets", "VIP events", "Settings" };
        for (int i = 0; i < 4; ++i) {
            if (i == 0 && WithSportEventsTab()) {
                events = ClientApp::Navigation::Custom::DayTabsScene::AddSportTypeEventsPage(*shell, 0);
                tabs.push_back(events);
                continue;
            }
            if (i == 2 && WithVipTab()) {
                vip = ClientApp::Navigation::Custom::VipPageScene::AddVipPage(*shell, 2);
                tabs.push_back(vip);
                continue;
            }
            tabs.push_back(shell->AddTabPage<ClientApp::Navigation::NavigationPage>(i, titles[i]));
        }
        BuildMore();
        match = ClientApp::FullScreenElements::Custom::AddMatchPredictionsPage(*shell);
        filter = ClientApp::ModalsElements::Custom::AddSportTypeFilteringModal(*shell);
        shell->Finish();
        Frame();
        shell->LoadingScreen()->OnMandatoryServicesInitialised();
        Run(0.5);
    }
    void TearDown() override
    {
        shell.reset();
        ClientTest::TearDown();
    }
    // Starts the repository's service (sign-in, region), so its reads reach the store.
    void StartRepository()
    {
        repository->Initialize();
        ASSERT_TRUE(Platform::Engine::Engine::RunUntil([&] { return repository->IsInitialized(); }, 10));
    }
    // Further pages a fixture adds before the managers collect them.
    virtual void BuildMore() { }
    // Tab 0 is the real sport events tab instead of a plain one (it reads the repository once the bar starts).
    virtual bool WithSportEventsTab() const { return false; }
    // Tab 2 is the real VIP tab (its list starts at the tab's first visit).
    virtual bool WithVipTab() const { return false; }

    static void Frame(int count = 1)
    {
        for (int i = 0; i < count; ++i) Platform::Engine::Engine::Step(1.0 / 60.0);
    }
    static void Run(double seconds) { Platform::Engine::Engine::RunFor(seconds); }
    static void Tap(const std::string& path)
    {
        auto gesture = Platform::UI::UIDriver::Tap(path);
        ASSERT_TRUE(gesture.ok) << gesture.error;
    }
    static bool IsOpen(ModalName name)
    {
        auto* page = ModalsManager::Instance()->PageNamed(name);
        return page && page->gameObject()->activeSelf();
    }
    static bool IsOpen(FullScreen name)
    {
        auto* page = FullScreenManager::Instance()->PageNamed(name);
        return page && page->gameObject()->activeSelf();
    }

    // A competition block from the list's templates under the first tab's content.
    ClientApp::DisplayElements::Matches::CompetitionClientContainer* MakeBlock(const std::vector<MatchClientDto>& matches)
    {
        using namespace ClientApp::DisplayElements::Matches;
        if (!blockTemplate) {
            auto* templates = Platform::UI::CreateUIObject("Templates", tabs[0].object);
            templates->SetActive(false);
            blockTemplate = MatchListScene::MakeCompetitionContainer(templates);
        }
        auto* copy = Platform::Engine::GameObject::Instantiate(*blockTemplate->gameObject(), tabs[0].content);
        copy->SetActive(true);
        auto* block = copy->GetComponent<CompetitionClientContainer>();
        block->Initialise(matches);
        return block;
    }

    ClientApp::Repository::ClientRepository* repository { nullptr };
    Platform::UI::Canvas* canvas { nullptr };
    std::unique_ptr<ClientApp::Shell::ClientShell> shell;
    std::vector<ClientApp::Shell::TabPageFrame> tabs;
    ClientApp::Shell::TabPage<ClientApp::Navigation::Custom::SportTypeEventsPage> events;
    ClientApp::Navigation::Custom::VipPageScene::VipTab vip;
    ClientApp::FullScreenElements::Custom::MatchPredictionsView match;
    ClientApp::ModalsElements::Custom::SportTypeFilteringModal* filter { nullptr };
    ClientApp::DisplayElements::Matches::CompetitionClientContainer* blockTemplate { nullptr };
};

} // namespace MatchListsTesting
