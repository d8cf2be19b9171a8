#pragma once

// The providers' tests run against the replay of data/Replay on loopback, in a fresh ZENTOR_HOME, with the
// engine's clock fixed where a test needs "today". Every log entry of a test is captured.

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/providers/replay/ProviderReplay.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace ZentorTests {

using BrimwoodFramework::Utility::TimeUtils::DateTime;
using BrimwoodFramework::Utility::TimeUtils::DateTimeKind;

class ProviderFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Platform::Engine::Application::SetAppName("admin");
        replay = std::make_unique<AdminApp::Controller::ExternalApis::ProviderReplay>();
        ASSERT_TRUE(replay->IsRunning());
    }
    void TearDown() override
    {
        replay.reset();
        EngineFixture::TearDown();
    }

    // Runs a task to its end on the frame loop.
    template <class T>
    T Run(Platform::Tasks::Task<T> task)
    {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }

    static DateTime Day(int year, int month, int day) { return DateTime(year, month, day, 0, 0, 0, DateTimeKind::Local); }
    // Fixes the engine's clock (UTC, which is the tests' zone).
    static void SetNow(int year, int month, int day, int hour = 12)
    {
        Platform::Engine::Time::SetVirtualUtcNow(DateTime(year, month, day, hour, 0, 0, DateTimeKind::Utc).ToTimePoint());
    }

    // The requests to the providers' APIs ("/stats/...", "/bets/..."), or to any path that starts with `prefix`.
    std::vector<std::string> Requests(const std::string& prefix = "") const
    {
        std::vector<std::string> out;
        for (auto& line : replay->Server().Requests()) {
            bool api = line.rfind("GET /stats/", 0) == 0 || line.rfind("GET /bets/", 0) == 0;
            if (prefix.empty() ? api : line.rfind("GET " + prefix, 0) == 0) out.push_back(line);
        }
        return out;
    }
    void ClearRequests() { replay->Server().ClearRequests(); }

    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    TempHome home;
    Platform::Engine::LogCapture log;
    std::unique_ptr<AdminApp::Controller::ExternalApis::ProviderReplay> replay;
};

} // namespace ZentorTests
