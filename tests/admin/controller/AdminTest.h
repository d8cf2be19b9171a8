#pragma once

// AdminTest: a fresh engine per case with the console quiet, a fixed clock, and the time zone set per case
// (UTC again afterwards). Helpers make sprites, local times and the controller's scene pictures.

#include "admin/controller/AdminController.h"
#include "framework/utility/DateTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/Image.h"
#include "platform/ui/Sprite.h"
#include "tests/framework/utility/DateTimePrinting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

class AdminTest : public ::testing::Test {
public:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;
    using DateTimeKind = BrimwoodFramework::Utility::TimeUtils::DateTimeKind;
    using SpriteRef = Platform::UI::SpriteRef;

    static DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
    {
        return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
    }
    static DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
    {
        return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local);
    }

protected:
    void SetUp() override
    {
        Platform::Engine::Log::SetConsoleEnabled(false);
        Platform::Engine::Engine::Reset();
        SetZone("UTC");
        SetUtcNow(Utc(2026, 5, 10, 12, 0));
    }
    void TearDown() override
    {
        Platform::Engine::Engine::Reset();
        Platform::Engine::Time::ClearVirtualUtcNow();
        SetZone("UTC");
    }

    static void SetZone(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }
    static void SetUtcNow(const DateTime& utc) { Platform::Engine::Time::SetVirtualUtcNow(utc.ToTimePoint()); }

    static SpriteRef MakeSprite(const std::string& name)
    {
        return Platform::UI::Sprite::FromImage(name, Platform::Render::Image(1, 1));
    }

    // The controller's scene pictures: flags "gb" and "ro", the region "NorthAmerica" and "Europe", and icons
    // for football and tennis.
    AdminApp::Controller::AdminController& Controller()
    {
        auto* controller = AdminApp::Controller::AdminController::Instance();
        if (controller->countryImages.empty()) {
            controller->countryImages = { MakeSprite("gb"), MakeSprite("ro") };
            controller->regionImages = { MakeSprite("NorthAmerica"), MakeSprite("Europe") };
            controller->iconsBySportType = { { Common::Dtos::SportType::Football, MakeSprite("Football") },
                { Common::Dtos::SportType::Tennis, MakeSprite("Tennis") } };
        }
        return *controller;
    }
};
