#pragma once

// CommonUiTest: a fresh engine per case with the console quiet, the system URL opener replaced by a recorder,
// and the time zone back to UTC afterwards.

#include "framework/utility/DateTime.h"
#include "platform/engine/Time.h"
#include "platform/native/OpenUrl.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"
#include "tests/framework/utility/DateTimePrinting.h"
#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

class CommonUiTest : public EngineFixture {
protected:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;
    using DateTimeKind = BrimwoodFramework::Utility::TimeUtils::DateTimeKind;

    void SetUp() override
    {
        EngineFixture::SetUp();
        Platform::Native::Application::SetUrlOpener([this](const std::string& url) { openedUrls.push_back(url); });
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        SetZone("UTC");
    }

    static void SetZone(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }
    static DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
    {
        return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local);
    }

    static void Frame(int count = 1)
    {
        for (int i = 0; i < count; ++i) Platform::Engine::Engine::Step(1.0 / 60.0);
    }

    // What the system's URL opener was given, in order.
    std::vector<std::string> openedUrls;
};

// The same with a 1080 x 2340 screen, a root canvas at that reference resolution (one canvas unit per pixel)
// and an event system.
class CommonUiSceneTest : public CommonUiTest {
protected:
    void SetUp() override
    {
        CommonUiTest::SetUp();
        Platform::Engine::Screen::SetSize(1080, 2340);
        canvas = Platform::UI::CreateCanvas("Canvas");
        events = Platform::UI::CreateEventSystem();
    }

    Platform::Engine::GameObject* root() const { return canvas->gameObject(); }

    // A fixed-size rectangle anchored at its parent's bottom-left corner, its bottom-left corner at (x, y).
    Platform::UI::RectTransform* Box(
        const std::string& name, Platform::Engine::GameObject* parent, float x, float y, float w, float h)
    {
        auto* rect = Platform::UI::RectTransform::Of(Platform::UI::CreateUIObject(name, parent));
        rect->SetAnchors({ 0, 0 }, { 0, 0 });
        rect->SetPivot({ 0, 0 });
        rect->SetAnchoredPosition({ x, y });
        rect->SetSizeDelta({ w, h });
        return rect;
    }

    // A tap at the centre of a component's rectangle (canvas units are screen pixels here).
    static void Tap(const Platform::Engine::Component* component)
    {
        auto centre = Platform::UI::RectTransform::Of(component->gameObject())->WorldRect().center();
        Platform::UI::Input::InjectPointerDown(centre);
        Frame();
        Platform::UI::Input::InjectPointerUp(centre);
        Frame();
    }

    Platform::UI::Canvas* canvas { nullptr };
    Platform::UI::EventSystem* events { nullptr };
};
