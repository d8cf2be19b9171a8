#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

// A fresh engine per case, with the console quiet; LogCapture checks the texts.
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::Engine::Log::SetConsoleEnabled(false);
        Platform::Engine::Engine::Reset();
    }
    void TearDown() override { Platform::Engine::Engine::Reset(); }
};
