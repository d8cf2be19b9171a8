#pragma once

#include "platform/ads/TestAds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

#include <gtest/gtest.h>

// A fresh engine and fresh test ads per case, with the console quiet and the settings in memory.
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::Engine::Log::SetConsoleEnabled(false);
        Platform::Engine::Engine::Reset();
        Platform::Engine::PlayerPrefs::Open("");
        Platform::Engine::PlayerPrefs::DeleteAll();
    }
    void TearDown() override { Platform::Engine::Engine::Reset(); }

    static void Run(double seconds) { Platform::Engine::Engine::RunFor(seconds, 0.01); }
};
