#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

// A fresh engine per case (scenes, clock, queued work, systems), with the console quiet; tests check log
// texts with LogCapture.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::Engine::Log::SetConsoleEnabled(false);
        Platform::Engine::Engine::Reset();
    }
    void TearDown() override
    {
        Platform::Engine::Engine::Reset();
        Platform::Engine::Time::ClearVirtualUtcNow();
    }
};
