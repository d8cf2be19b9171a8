#pragma once

// DatabaseTest: a fresh engine and empty settings per case, the console quiet, the time zone back to UTC
// afterwards. StoreTest adds the Firestore stand-in on a cloud folder of its own.

#include "framework/utility/DateTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/firebase/firestore/Firestore.h"
#include "platform/tasks/Task.h"
#include "tests/framework/utility/DateTimePrinting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

class DatabaseTest : public ::testing::Test {
protected:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;
    using DateTimeKind = BrimwoodFramework::Utility::TimeUtils::DateTimeKind;

    void SetUp() override
    {
        Platform::Engine::Log::SetConsoleEnabled(false);
        Platform::Engine::Engine::Reset();
        Platform::Engine::PlayerPrefs::Open("");
        Platform::Engine::PlayerPrefs::DeleteAll();
    }
    void TearDown() override
    {
        Platform::Engine::Engine::Reset();
        Platform::Engine::Time::ClearVirtualUtcNow();
        Platform::Engine::PlayerPrefs::DeleteAll();
        SetZone("UTC");
    }

    static void SetZone(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }
    // Fixes the engine's UTC now; it then moves with the virtual clock.
    static void SetUtcNow(const DateTime& utc) { Platform::Engine::Time::SetVirtualUtcNow(utc.ToTimePoint()); }

    static DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
    {
        return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
    }
    static DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
    {
        return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local);
    }
};

// The same with the Firestore stand-in on a cloud folder of its own, and tasks awaited on the virtual clock.
class StoreTest : public DatabaseTest {
protected:
    static constexpr double kFrame = 1.0 / 64;

    void SetUp() override
    {
        DatabaseTest::SetUp();
        root = std::filesystem::temp_directory_path() /
            ("zentor-database-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        Platform::Firebase::Firestore::Firestore::SetStorageRoot(root.string());
        // Completions on the frame clock, so every outcome depends on virtual time only.
        Platform::Firebase::Firestore::Firestore::SetDefaultLatency(0);
    }
    void TearDown() override
    {
        DatabaseTest::TearDown();
        Platform::Firebase::Firestore::Firestore::SetStorageRoot("");
        std::filesystem::remove_all(root);
    }

    // A new process on a new cloud folder, for each case of a table.
    void FreshStart(std::size_t caseNumber)
    {
        Platform::Engine::Engine::Reset();
        Platform::Engine::PlayerPrefs::DeleteAll();
        Platform::Firebase::Firestore::Firestore::SetStorageRoot((root / std::to_string(caseNumber)).string());
        Platform::Firebase::Firestore::Firestore::SetDefaultLatency(0);
    }

    template <class T>
    static T Await(Platform::Tasks::Task<T>& task)
    {
        // A short real pause between frames gives the database and authentication threads their turn on a
        // loaded machine; the bound only stops a test that hangs.
        EXPECT_TRUE(Platform::Engine::Engine::RunUntil(
            [&] {
                if (task.IsCompleted()) return true;
                std::this_thread::sleep_for(std::chrono::microseconds(500));
                return false;
            },
            30, kFrame));
        return task.GetResult();
    }
    template <class T>
    static T Await(Platform::Tasks::Task<T>&& task)
    {
        return Await(task);
    }

    std::filesystem::path root;
};
