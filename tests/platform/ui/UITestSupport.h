#pragma once

// A fresh engine with one 1080 x 2340 screen, a root canvas at that reference resolution (scale 1) and an
// event system, plus helpers to build rectangles and to tap and drag in canvas units.

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

#include <gtest/gtest.h>

namespace Platform::UI::Testing {

using Engine::GameObject;

class UITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Engine::Reset();
        Engine::Log::SetConsoleEnabled(false);
        Engine::Screen::SetSize(1080, 2340);
        canvas = CreateCanvas("Canvas");
        events = CreateEventSystem();
    }
    void TearDown() override
    {
        Engine::Engine::Reset();
        Engine::Screen::SetSize(1080, 2340);
        Engine::Log::SetConsoleEnabled(true);
    }

    GameObject* root() const { return canvas->gameObject(); }

    // A fixed-size rectangle anchored at its parent's bottom-left corner, its bottom-left corner at (x, y).
    RectTransform* Box(const std::string& name, GameObject* parent, float x, float y, float w, float h)
    {
        auto* rect = RectTransform::Of(CreateUIObject(name, parent));
        rect->SetAnchors({ 0, 0 }, { 0, 0 });
        rect->SetPivot({ 0, 0 });
        rect->SetAnchoredPosition({ x, y });
        rect->SetSizeDelta({ w, h });
        return rect;
    }

    static void Frame(int count = 1)
    {
        for (int i = 0; i < count; ++i) Engine::Engine::Step(1.0 / 60.0);
    }

    // Pointer input in canvas units (the canvas's scale is 1, so they are screen pixels from the bottom-left).
    static void Tap(Vector2 p)
    {
        Input::InjectPointerDown(p);
        Frame();
        Input::InjectPointerUp(p);
        Frame();
    }
    static void Drag(Vector2 from, Vector2 delta, int steps = 10, bool release = true)
    {
        Input::InjectPointerDown(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::InjectPointerMove(from + delta * (float(i) / float(steps)));
            Frame();
        }
        if (release) {
            Input::InjectPointerUp(from + delta);
            Frame();
        }
    }

    Canvas* canvas { nullptr };
    EventSystem* events { nullptr };
};

inline ::testing::AssertionResult RectNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f)
{
    bool ok = std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.width - expected.width) <= tolerance &&
        std::fabs(actual.height - expected.height) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rect (" << actual.x << ", " << actual.y << ", " << actual.width << ", "
                                         << actual.height << ") != (" << expected.x << ", " << expected.y << ", "
                                         << expected.width << ", " << expected.height << ")";
}

} // namespace Platform::UI::Testing
