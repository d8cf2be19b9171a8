#pragma once

#include "platform/ads/TestAds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

// A fresh engine and fresh test ads per case, with the console quiet and the settings in memory.
class AdsTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Platform::Engine::PlayerPrefs::Open("");
        Platform::Engine::PlayerPrefs::DeleteAll();
    }

    static void Run(double seconds) { Platform::Engine::Engine::RunFor(seconds, 0.01); }
};
