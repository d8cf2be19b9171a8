/*
 * Builds a complete shell for each test and gives the test a clock, taps and a journal to watch it
 * with. SetUp resets the engine, creates the services, the canvas and the event system, then adds
 * pages and modals to the shell and finishes it. From there a test acts through the managers or by
 * tapping a path, and moves time on with Frame or Run, since nothing advances by itself. The
 * recording pages and modals write to one shared journal, which SetUp clears. The raw pointers in
 * the fixture refer to engine objects and hold only until TearDown.
 */
#pragma once

// The client shell on a fresh 1080 x 2340 engine: four plain tab pages, three full-screen pages and two
// modals that record their hooks, a 120 Hz display (so the frame rate visibly goes up and down) and an ads
// service whose banner wish can be read back (BannerAdShowing) without starting the ads SDK.

#include "client/fullscreen/FullScreenManager.h"
#include "client/modals/ModalsManager.h"
#include "client/shell/ClientShell.h"
#include "framework/services/advertising/AdsManager.h"
#include "framework/services/settings/DynamicFPSManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UIObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ShellTesting {

using ClientApp::Parameters;
using ClientApp::FullScreenElements::FullScreenManager;
using ClientApp::FullScreenElements::Domain::FullScreen;
using ClientApp::ModalsElements::ModalsManager;
using ClientApp::ModalsElements::Domain::ModalName;

// What the pages and modals saw, in order ("Searching:entry", "Searching:afterEntry", ...).
inline std::vector<std::string>& Journal()
{
    // A static in an inline function is one object for the whole program, so the source files that
    // include this header share the same journal.
    static std::vector<std::string> journal;
    return journal;
}

// Short names for the journal, so Searching is recorded as "Search:entry". SetUp also passes them
// to AddFullScreenPage, so a change here reaches the pages as well as the expected entries.
inline std::string Name(FullScreen page)
{
    switch (page) {
    case FullScreen::MatchPredictions:
        return "Match";
    case FullScreen::Notifications:
        return "Inbox";
    case FullScreen::Searching:
        return "Search";
    case FullScreen::TicketPreview:
        return "Ticket";
    case FullScreen::MatchesPreview:
        return "Matches";
    }
    return "?";
}

class RecordingPage : public ClientApp::FullScreenElements::Local::FullScreenPage {
public:
    void ProcessEntryParameters(const Parameters& parameters) override
    {
        // Null when there is no int in first place. An entry with the value 7 is written as
        // "Match:entry(7)", one without as "Match:entry".
        const int* value = ClientApp::ParameterAt<int>(parameters, 0);
        Journal().push_back(Name(pageName) + ":entry" + (value ? "(" + std::to_string(*value) + ")" : ""));
    }
    void ProcessExitParameters(const Parameters&) override { Journal().push_back(Name(pageName) + ":exit"); }
    void AfterEntryCallback() override { Journal().push_back(Name(pageName) + ":afterEntry"); }
    void AfterExitCallback() override { Journal().push_back(Name(pageName) + ":afterExit"); }
};

// The entries carry no modal name, so a test with both modals open cannot tell from the journal
// which one wrote a line.
class RecordingModal : public ClientApp::ModalsElements::ModalPage {
public:
    void AfterEntryCallback() override { Journal().push_back("modal:afterEntry"); }
    void AfterExitCallback() override { Journal().push_back("modal:afterExit"); }
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace Platform;
        // Comes first: a reset after the objects below were made would take them away again.
        Engine::Engine::Reset();
        Engine::Log::SetConsoleEnabled(false);
        Engine::Screen::SetSize(1080, 2340);
        Engine::Screen::SetRefreshRate({ 120, 1 });
        Journal().clear();
        pages.clear();
        Engine::GameObject::Create("DynamicFPSManager")
            ->AddComponent<BrimwoodFramework::Services::Settings::DynamicFPSManager>();
        ads = Engine::GameObject::Create("AdsManager")
                  ->AddComponent<BrimwoodFramework::Services::Advertising::AdsManager>();
        canvas = UI::CreateCanvas("Canvas");
        UI::CreateEventSystem();
        shell = std::make_unique<ClientApp::Shell::ClientShell>(canvas->gameObject());
        const char* titles[] = { "Sport events", "Tickets", "VIP events", "Settings" };
        for (int i = 0; i < 4; ++i) shell->AddTabPage<ClientApp::Navigation::NavigationPage>(i, titles[i]);
        for (FullScreen page : { FullScreen::MatchPredictions, FullScreen::Notifications, FullScreen::Searching })
            pages.push_back(shell->AddFullScreenPage<RecordingPage>(page, Name(page), Name(page)).page);
        // 720 is the open height. The second modal leaves it out and gets the default.
        modal = shell->AddModal<RecordingModal>(ModalName::RequestReview, "RateUs", "Enjoying Zentor?", 720).page;
        secondModal =
            shell->AddModal<RecordingModal>(ModalName::RequestNotifications, "Permission", "Stay in the game").page;
        // Called once the pages and modals have been added. The frame after it lets the new
        // objects start before a test touches them.
        shell->Finish();
        Frame();
        // The loading screen covers everything and takes the taps; most cases start after it has gone.
        if (!KeepLoadingScreen()) {
            shell->LoadingScreen()->OnMandatoryServicesInitialised();
            Run(0.5);
        }
    }
    // Asked from SetUp and not from a constructor, so the override of a derived fixture takes
    // effect.
    virtual bool KeepLoadingScreen() const { return false; }
    void TearDown() override
    {
        // The shell goes before the engine reset, while the objects it refers to still exist. The
        // refresh rate and the console log are engine-wide, so they are put back for tests of
        // other fixtures.
        shell.reset();
        Platform::Engine::Engine::Reset();
        Platform::Engine::Screen::SetRefreshRate({ 60, 1 });
        Platform::Engine::Log::SetConsoleEnabled(true);
    }

    static void Frame(int count = 1)
    {
        for (int i = 0; i < count; ++i) Platform::Engine::Engine::Step(1.0 / 60.0);
    }
    static void Run(double seconds) { Platform::Engine::Engine::RunFor(seconds); }
    static int FrameRate() { return Platform::Engine::Application::targetFrameRate(); }
    static void Tap(const std::string& path)
    {
        // A path that cannot be tapped fails the test with the driver's reason. The fatal check
        // leaves this helper only, so the test goes on after it.
        auto gesture = Platform::UI::UIDriver::Tap(path);
        ASSERT_TRUE(gesture.ok) << gesture.error;
    }
    static void BackKey() { Platform::UI::UIDriver::Key(Platform::UI::KeyCode::Escape); }

    FullScreenManager* manager() const { return shell->FullScreens(); }
    ModalsManager* modals() const { return shell->Modals(); }
    // The cast is unchecked. It holds for the three pages that SetUp adds as RecordingPage, so ask
    // for no others.
    RecordingPage* Page(FullScreen name) const { return static_cast<RecordingPage*>(manager()->PageNamed(name)); }
    // Opens the pages one after the other, each fade run to its end.
    void OpenAll(std::initializer_list<FullScreen> names)
    {
        for (FullScreen name : names) {
            manager()->ShowFullScreen(name);
            Run(0.4);
        }
    }

    BrimwoodFramework::Services::Advertising::AdsManager* ads { nullptr };
    Platform::UI::Canvas* canvas { nullptr };
    std::unique_ptr<ClientApp::Shell::ClientShell> shell;
    std::vector<RecordingPage*> pages;
    RecordingModal* modal { nullptr };
    RecordingModal* secondModal { nullptr };
};

} // namespace ShellTesting
