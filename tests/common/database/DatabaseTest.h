#pragma once

// A fresh engine and empty settings per case, the console quiet, the time zone back to UTC afterwards.

#include "framework/utility/DateTime.h"
#include "tests/framework/utility/DateTimePrinting.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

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
