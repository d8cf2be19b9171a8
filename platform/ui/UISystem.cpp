/*
 * Keeps one process-wide record of what went stale in the UI and runs the UI's frame work from it.
 * Marking calls only raise flags, bump a counter or append to a short list; the layout phase
 * consumes the layout flags, while the redraw flags stay up until ClearRedraw takes a new
 * baseline. Tree and screen changes arrive without any mark: they are found by comparing the
 * engine's current values with remembered ones. Geometry, picture and layout each remember their
 * own pair, so one noticing a change does not hide it from the others.
 */
#include "platform/ui/UISystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRenderer.h"

#include <algorithm>

namespace Platform::UI {

namespace {

struct State {
    bool registered { false };
    std::uint64_t geometryVersion { 1 };
    std::uint64_t seenHierarchy { 0 };
    Vector2 seenScreen {};

    bool redraw { true };
    // Whether the stale picture changed in any way but the moves below.
    bool otherChange { true };
    std::vector<UISystem::Move> moves;
    std::uint64_t drawnHierarchy { 0 };
    Vector2 drawnScreen {};

    std::uint64_t layoutHierarchy { 0 };
    Vector2 layoutScreen {};
    bool anyLayoutDirty { true };
    // A depth, not a flag, so nested rebuild scopes keep marking switched off until the outermost
    // one ends.
    int rebuilding { 0 };

    std::vector<Canvas*> canvases;
    std::vector<ILateUpdatable*> late;
    std::vector<std::function<void()>> resetHooks;
};

State& S()
{
    static State state;
    return state;
}

void RunLateUpdates()
{
    // Late updates may enable or disable others: walk a copy and skip what left meanwhile.
    auto items = S().late;
    for (auto* item : items)
        if (std::find(S().late.begin(), S().late.end(), item) != S().late.end()) item->LateUpdate();
}

void ResetAll()
{
    auto& s = S();
    // Runs over a copy because a hook may call OnReset, which grows the list. The list itself and
    // `registered` survive a reset, so hooks need adding only once per process.
    for (auto& hook : std::vector<std::function<void()>>(s.resetHooks)) hook();
    s.canvases.clear();
    s.late.clear();
    s.redraw = true;
    s.otherChange = true;
    s.moves.clear();
    s.anyLayoutDirty = true;
    s.rebuilding = 0;
    // Counts on rather than restarting, so a placement cached before the reset cannot match the
    // version again.
    ++s.geometryVersion;
}

} // namespace

void UISystem::EnsureRegistered()
{
    auto& s = S();
    if (s.registered) return;
    s.registered = true;
    // The reset callback hangs on this one system only, so ResetAll runs once for each engine
    // reset.
    Engine::Engine::AddSystem(
        Engine::FramePhase::Input, [] { Input::ProcessFrame(); }, [] { ResetAll(); });
    Engine::Engine::AddSystem(Engine::FramePhase::EndOfFrame, [] { RunLateUpdates(); });
    Engine::Engine::AddSystem(Engine::FramePhase::Layout, [] { RunDirtyLayouts(); });
    Engine::Engine::AddSystem(Engine::FramePhase::Render, [] { UIRenderer::AutoRenderTick(); });
}

std::uint64_t UISystem::GeometryVersion()
{
    auto& s = S();
    std::uint64_t hierarchy = Engine::Engine::HierarchyVersion();
    Vector2 screen = ScreenPixelSize();
    if (hierarchy != s.seenHierarchy || screen != s.seenScreen) {
        s.seenHierarchy = hierarchy;
        s.seenScreen = screen;
        ++s.geometryVersion;
    }
    return s.geometryVersion;
}

void UISystem::NoteGeometryChanged() { ++S().geometryVersion; }

void UISystem::MarkRedraw()
{
    auto& s = S();
    s.redraw = true;
    s.otherChange = true;
}

void UISystem::NoteMoved(const RectTransform* rect, Vector2 before)
{
    auto& s = S();
    s.redraw = true;
    if (s.otherChange) return;
    // Many moves in one frame mean a layout pass, not a scroll: not worth tracking.
    if (s.moves.size() >= 8) {
        s.otherChange = true;
        return;
    }
    // Keeps the first position: a rectangle going from 0 to 10 to 25 between two drawings stays
    // listed with 0, so the whole shift of 25 can be worked out.
    for (const Move& move : s.moves)
        if (move.rect == rect) return;
    s.moves.push_back({ rect, before });
}

const std::vector<UISystem::Move>& UISystem::Moves() { return S().moves; }

bool UISystem::OnlyMoves()
{
    auto& s = S();
    // The tree and the screen are compared here because their changes do not raise `otherChange`
    // by themselves.
    return s.redraw && !s.otherChange && !s.moves.empty() && s.drawnHierarchy == Engine::Engine::HierarchyVersion() &&
        s.drawnScreen == ScreenPixelSize();
}

bool UISystem::NeedsRedraw()
{
    auto& s = S();
    return s.redraw || s.drawnHierarchy != Engine::Engine::HierarchyVersion() || s.drawnScreen != ScreenPixelSize();
}

void UISystem::ClearRedraw()
{
    auto& s = S();
    s.redraw = false;
    s.otherChange = false;
    s.moves.clear();
    s.drawnHierarchy = Engine::Engine::HierarchyVersion();
    s.drawnScreen = ScreenPixelSize();
}

void UISystem::MarkLayoutDirty(const RectTransform* rect)
{
    auto& s = S();
    // Layout moves and resizes rectangles itself; marks from those changes would ask for yet
    // another layout after every pass.
    if (s.rebuilding > 0 || !rect) return;
    // The flag goes on the root canvas because RunDirtyLayouts rebuilds only from roots.
    if (Canvas* canvas = rect->RootCanvas()) {
        canvas->layoutDirty = true;
        s.anyLayoutDirty = true;
    }
}

void UISystem::MarkAllLayoutDirty()
{
    auto& s = S();
    if (s.rebuilding > 0) return;
    for (auto* canvas : s.canvases) canvas->layoutDirty = true;
    s.anyLayoutDirty = true;
}

void UISystem::RunDirtyLayouts()
{
    auto& s = S();
    std::uint64_t hierarchy = Engine::Engine::HierarchyVersion();
    Vector2 screen = ScreenPixelSize();
    if (hierarchy != s.layoutHierarchy || screen != s.layoutScreen) {
        s.layoutHierarchy = hierarchy;
        s.layoutScreen = screen;
        MarkAllLayoutDirty();
    }
    if (!s.anyLayoutDirty || s.rebuilding > 0) return;
    s.anyLayoutDirty = false;
    auto canvases = s.canvases;
    for (auto* canvas : canvases) {
        // A layout callback may remove a canvas during the loop, so the pointer is looked up in
        // the live list before it is used.
        if (std::find(s.canvases.begin(), s.canvases.end(), canvas) == s.canvases.end()) continue;
        if (!canvas->layoutDirty || !canvas->isRootCanvas()) continue;
        canvas->layoutDirty = false;
        if (auto* rect = RectTransform::Of(canvas->gameObject())) LayoutRebuilder::RebuildTree(*rect);
    }
    // Nested canvases are laid out with their root's tree.
    for (auto* canvas : s.canvases) canvas->layoutDirty = false;
    // The rebuild itself changes the tree version only when a layout callback restructures the tree; take the
    // version after it so that such a change is seen next frame and not again and again.
    s.layoutHierarchy = Engine::Engine::HierarchyVersion();
}

bool UISystem::IsRebuildingLayout() { return S().rebuilding > 0; }

UISystem::RebuildScope::RebuildScope() { ++S().rebuilding; }
UISystem::RebuildScope::~RebuildScope() { --S().rebuilding; }

void UISystem::AddCanvas(Canvas* canvas)
{
    auto& list = S().canvases;
    if (std::find(list.begin(), list.end(), canvas) == list.end()) list.push_back(canvas);
    S().anyLayoutDirty = true;
}

void UISystem::RemoveCanvas(Canvas* canvas) { std::erase(S().canvases, canvas); }

const std::vector<Canvas*>& UISystem::Canvases() { return S().canvases; }

void UISystem::AddLateUpdate(ILateUpdatable* item)
{
    auto& list = S().late;
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

void UISystem::RemoveLateUpdate(ILateUpdatable* item) { std::erase(S().late, item); }

void UISystem::OnReset(std::function<void()> hook)
{
    // Hooks run only through ResetAll, which the engine knows of only after registration.
    EnsureRegistered();
    S().resetHooks.push_back(std::move(hook));
}

} // namespace Platform::UI
