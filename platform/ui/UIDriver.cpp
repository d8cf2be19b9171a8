// The hosts' view of the UI. Sections: lookup, input, gestures, outline.

#include "platform/ui/UIDriver.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Masks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace Platform::UI {

// --- Lookup

Engine::GameObject* UIDriver::Find(std::string_view path)
{
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "Canvas/Bar/Tickets" splits into the root name "Canvas" and the rest "Bar/Tickets"; a path
    // without a slash leaves the rest empty.
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view {} : path.substr(slash + 1);
    if (rootName.empty()) return nullptr;
    std::vector<Engine::Scene*> scenes = Engine::SceneManager::LoadedScenes();
    if (Engine::Scene* active = Engine::SceneManager::GetActiveScene()) {
        // Taken out before it goes in at the front, so the active scene is searched first and only
        // once.
        std::erase(scenes, active);
        scenes.insert(scenes.begin(), active);
    }
    for (Engine::Scene* scene : scenes)
        for (auto& root : scene->roots()) {
            // Several roots may share a name, so a root without the rest of the path below it does
            // not end the search.
            if (root->IsDestroyed() || root->name() != rootName) continue;
            if (Engine::GameObject* found = root->Find(rest)) return found;
        }
    return nullptr;
}

namespace {

// Screen pixels per world unit of the canvas an object is drawn under.
float ScaleOf(const RectTransform& rect)
{
    Canvas* canvas = rect.RootCanvas();
    return canvas ? canvas->scaleFactor() : 1.0f;
}

// Scales canvas units to pixels and flips Y, so the rectangle's top edge becomes its y. On a
// screen 1000 pixels high at scale 2, (10, 20, 100, 50) has its top at 70 units, or 140 pixels,
// and becomes (20, 860, 200, 100).
Render::Rect ToTopLeft(const Rect& world, float scale)
{
    float screenHeight = ScreenPixelSize().y;
    return { world.x * scale, screenHeight - world.yMax() * scale, world.width * scale, world.height * scale };
}

// Escapes quotes, backslashes and line feeds, so a text with several lines still fits the
// outline's one line per object.
std::string Quote(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// Rounds to one decimal, and %g then drops trailing zeros: 12.34 gives "12.3" and 5 gives "5". %g
// keeps six significant digits, so values from a million up print with an exponent.
std::string Number(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", std::round(value * 10) / 10);
    return buffer;
}

} // namespace

// Clips in canvas units and converts to pixels last. Inactive, rectless and wholly hidden objects
// all give nothing, which CenterOf passes on and the gestures report as not visible.
std::optional<Render::Rect> UIDriver::ScreenRectOf(const Engine::GameObject& object)
{
    if (object.IsDestroyed() || !object.activeInHierarchy()) return std::nullopt;
    auto* rect = RectTransform::Of(&object);
    if (!rect) return std::nullopt;
    Rect world = rect->WorldRect();
    // The search for masks starts at the parent, so a mask on the object itself does not clip its
    // own rectangle.
    if (auto clip = MaskClipFrom(object.parent())) world = world.Intersect(*clip);
    float scale = ScaleOf(*rect);
    // The screen's size in canvas units, to match the world rectangle: 1920 pixels at scale 2 are
    // 960 units.
    Vector2 screen = ScreenPixelSize() / scale;
    world = world.Intersect({ 0, 0, screen.x, screen.y });
    if (world.IsEmpty()) return std::nullopt;
    return ToTopLeft(world, scale);
}

// This is the centre of the visible part, so a tap lands on something that can be seen. With the
// lower 60 of an element's 100 pixels masked off, the point lies 20 pixels below its top.
std::optional<Render::Point> UIDriver::CenterOf(const Engine::GameObject& object)
{
    auto rect = ScreenRectOf(object);
    if (!rect) return std::nullopt;
    return rect->Center();
}

std::optional<Render::Point> UIDriver::CenterOf(std::string_view path)
{
    Engine::GameObject* object = Find(path);
    return object ? CenterOf(*object) : std::nullopt;
}

// The order matters: a field or dropdown may have text objects below it, so its own shown value is
// asked for before the search through the children. A dropdown without a caption falls through to
// that search.
std::optional<std::string> UIDriver::TextOf(const Engine::GameObject& object)
{
    if (auto* field = object.GetComponent<InputField>()) return field->DisplayText();
    if (auto* dropdown = object.GetComponent<Dropdown>(); dropdown && dropdown->captionText())
        return dropdown->captionText()->text();
    if (auto* text = object.GetComponent<Text>()) return text->text();
    if (auto* text = object.GetComponentInChildren<Text>()) return text->text();
    return std::nullopt;
}

std::optional<std::string> UIDriver::TextOf(std::string_view path)
{
    Engine::GameObject* object = Find(path);
    return object ? TextOf(*object) : std::nullopt;
}

// --- Input

namespace {

// What hosts hand the driver is checked here once: a position or wheel delta that is not a finite number is
// dropped, and a huge one clamped (a pointer far off the screen still drags, it just cannot overflow).
constexpr float kMaxPixels = 1e6f;
constexpr float kMaxWheelSteps = 1000;

std::optional<Vector2> ScreenPoint(Render::Point p)
{
    // This test has to come before the clamp: comparisons with NaN are false, so std::clamp would
    // hand it on unchanged. Infinities are dropped here too, not clamped.
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return std::nullopt;
    return Input::FromTopLeft(std::clamp(p.X, -kMaxPixels, kMaxPixels), std::clamp(p.Y, -kMaxPixels, kMaxPixels));
}

} // namespace

void UIDriver::PointerDown(Render::Point p)
{
    if (auto point = ScreenPoint(p)) Input::InjectPointerDown(*point);
}
void UIDriver::PointerMove(Render::Point p)
{
    if (auto point = ScreenPoint(p)) Input::InjectPointerMove(*point);
}
void UIDriver::PointerUp(Render::Point p)
{
    if (auto point = ScreenPoint(p)) Input::InjectPointerUp(*point);
}
void UIDriver::Scroll(Render::Point p, float steps)
{
    auto point = ScreenPoint(p);
    // One bad value drops the whole event; a valid position is not queued with a zero delta
    // instead.
    if (!point || !std::isfinite(steps)) return;
    Input::InjectScroll(*point, { 0, std::clamp(steps, -kMaxWheelSteps, kMaxWheelSteps) });
}
void UIDriver::KeyPress(KeyCode key) { Input::InjectKeyPress(key); }
void UIDriver::TypeText(std::string_view text) { Input::InjectText(std::string(text)); }
void UIDriver::SetForeground(bool foreground) { Input::SetApplicationFocus(foreground); }

// --- Gestures

namespace {

// The shared start of Tap and Drag: finds the element, brings the layout up to date, takes the
// visible centre and records what lies under it. It queues no input and runs no frame, so a failed
// gesture sends no press. The centre is written only on success.
UIDriver::Gesture Begin(std::string_view path, Render::Point& center)
{
    UIDriver::Gesture result;
    Engine::GameObject* object = UIDriver::Find(path);
    if (!object || !object->activeInHierarchy()) {
        result.error = "no active element at '" + std::string(path) + "'";
        return result;
    }
    // Layout first, so the centre is where the next frame will hit-test.
    UISystem::RunDirtyLayouts();
    auto point = UIDriver::CenterOf(*object);
    if (!point) {
        result.error = "'" + std::string(path) + "' is not visible";
        return result;
    }
    center = *point;
    // The centre counts from the top-left, while the raycast takes a point counted from the
    // bottom-left.
    RaycastResult hit = EventSystem::Raycast(Input::FromTopLeft(center.X, center.Y));
    // A covered element still counts as ok and the gesture goes ahead, so a caller that cares must
    // check onTarget as well.
    result.ok = true;
    result.hit = hit.gameObject;
    // A hit on a descendant counts, such as the label inside a button.
    result.onTarget = hit.gameObject && (hit.gameObject.Get() == object || hit.gameObject->IsChildOf(*object));
    return result;
}

} // namespace

// Each half of the tap gets its own frame. The point is fixed before the first one, so the release
// stays there even if the press moves the element. The hit in the result likewise dates from
// before the press.
UIDriver::Gesture UIDriver::Tap(std::string_view path, double frameSeconds)
{
    Render::Point center;
    Gesture result = Begin(path, center);
    if (!result.ok) return result;
    PointerDown(center);
    Engine::Engine::Step(frameSeconds);
    PointerUp(center);
    Engine::Engine::Step(frameSeconds);
    return result;
}

UIDriver::Gesture UIDriver::Drag(std::string_view path, float dx, float dy, int steps, double frameSeconds)
{
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return { false, "the drag distance is not a finite number", {}, false };
    dx = std::clamp(dx, -kMaxPixels, kMaxPixels);
    dy = std::clamp(dy, -kMaxPixels, kMaxPixels);
    Render::Point center;
    Gesture result = Begin(path, center);
    if (!result.ok) return result;
    // Zero or negative counts become one move, which also keeps the division below from dividing
    // by zero.
    steps = std::max(1, steps);
    PointerDown(center);
    Engine::Engine::Step(frameSeconds);
    for (int i = 1; i <= steps; ++i) {
        // Each point is worked out from the centre, so rounding errors do not add up, and the last
        // t is exactly 1. With dx = 100 and 4 steps the offsets are 25, 50, 75 and 100.
        float t = float(i) / float(steps);
        PointerMove({ center.X + dx * t, center.Y + dy * t });
        Engine::Engine::Step(frameSeconds);
    }
    // Releases where the last move ended, so the release adds no further distance.
    PointerUp({ center.X + dx, center.Y + dy });
    Engine::Engine::Step(frameSeconds);
    return result;
}

void UIDriver::Type(std::string_view text, double frameSeconds)
{
    TypeText(text);
    Engine::Engine::Step(frameSeconds);
}

// A key press spans two frames, down in the first and up in the second; after one step the key
// would still be held.
void UIDriver::Key(KeyCode key, double frameSeconds)
{
    KeyPress(key);
    Engine::Engine::Step(frameSeconds);
    Engine::Engine::Step(frameSeconds);
}

// --- Outline

namespace {

// Handed by reference through the whole recursion, so all nodes write to one stream under the same
// setting.
struct OutlineText {
    bool includeInactive;
    std::ostringstream text;
};

// Every flag brings its own leading space, so the parts can simply be joined and an object without
// flags adds nothing to its line.
std::string Flags(const Engine::GameObject& object)
{
    std::string flags;
    // A field's shown text takes the place of a Text on the same object, so a line never carries
    // both.
    if (auto* field = object.GetComponent<InputField>()) {
        flags += " input=" + Quote(field->DisplayText());
        if (field->isFocused()) flags += " focused";
    } else if (auto* text = object.GetComponent<Text>(); text && text->enabled()) {
        flags += " text=" + Quote(text->text());
    }
    if (object.GetComponent<Button>()) flags += " button";
    if (auto* toggle = object.GetComponent<Toggle>())
        flags += std::string(" toggle=") + (toggle->isOn() ? "on" : "off");
    if (auto* dropdown = object.GetComponent<Dropdown>()) flags += " dropdown=" + std::to_string(dropdown->value());
    if (auto* scroll = object.GetComponent<ScrollRect>()) {
        // Number keeps one decimal here as well: a position of 0.25 prints as 0.3.
        Vector2 p = scroll->normalizedPosition();
        flags += " scroll=(" + Number(p.x) + "," + Number(p.y) + ")";
    }
    if (auto* image = object.GetComponent<Image>(); image && image->enabled() && image->sprite())
        flags += " image=" + image->sprite()->name();
    // Only the exception is printed; a control that accepts input gets no flag.
    if (auto* selectable = object.GetComponent<Selectable>(); selectable && !selectable->IsInteractable())
        flags += " interactable=0";
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled() && group->alpha() < 1)
        flags += " alpha=" + Number(group->alpha());
    if (auto* graphic = object.GetComponent<Graphic>(); graphic && graphic->enabled() && graphic->raycastTarget())
        flags += " raycast";
    return flags;
}

// Gives the full rectangle, not clipped by masks or the screen as in ScreenRectOf, so scrolled-out
// elements show coordinates outside the visible area, possibly negative.
std::string RectText(const RectTransform* rect)
{
    if (!rect) return "[no rect]";
    Render::Rect r = ToTopLeft(rect->WorldRect(), ScaleOf(*rect));
    return "[" + Number(r.X) + "," + Number(r.Y) + " " + Number(r.Width) + "x" + Number(r.Height) + "]";
}

// Writes the object and then its children, depth first. The inactive mark reflects the object's
// own switch, so an active child listed below an inactive parent does not carry it.
void DumpNode(OutlineText& outline, const Engine::GameObject& object, int depth)
{
    if (object.IsDestroyed()) return;
    outline.text << std::string(std::size_t(depth) * 2, ' ') << object.name() << " "
                 << RectText(RectTransform::Of(&object));
    if (!object.activeSelf()) outline.text << " inactive";
    outline.text << Flags(object) << "\n";
    // Comes after the line is written, so an inactive object is still listed and only its subtree
    // is left out.
    if (!object.activeSelf() && !outline.includeInactive) return;
    for (auto& child : object.children()) DumpNode(outline, *child, depth + 1);
}

// Builds the node for one object and, by recursion, its subtree. The rect, text and interactable
// keys are left out when the object has nothing to give for them, so readers must test for them.
nlohmann::json NodeJson(const Engine::GameObject& object, bool includeInactive)
{
    nlohmann::json node;
    node["name"] = object.name();
    node["path"] = object.Path();
    node["active"] = object.activeSelf();
    if (auto* rect = RectTransform::Of(&object)) {
        Render::Rect r = ToTopLeft(rect->WorldRect(), ScaleOf(*rect));
        node["rect"] = { r.X, r.Y, r.Width, r.Height };
    }
    // TextOf falls back to the first text below an object. Asking it only for objects with one of
    // these components keeps plain containers from repeating a descendant's text.
    if (auto text = object.GetComponent<InputField>() || object.GetComponent<Text>() || object.GetComponent<Dropdown>()
            ? UIDriver::TextOf(object)
            : std::nullopt)
        node["text"] = *text;
    if (auto* selectable = object.GetComponent<Selectable>()) node["interactable"] = selectable->IsInteractable();
    // Made an array explicitly, since a default json value is null and a leaf would then report
    // null instead of an empty list.
    nlohmann::json children = nlohmann::json::array();
    if (object.activeSelf() || includeInactive)
        for (auto& child : object.children())
            if (!child->IsDestroyed()) children.push_back(NodeJson(*child, includeInactive));
    node["children"] = std::move(children);
    return node;
}

// Looks only at the scene roots themselves, so a canvas below a plain root is not listed. Scenes
// keep the order of LoadedScenes, without Find's preference for the active one. The pointers are
// borrowed from the scenes, so use them before anything can destroy a root.
std::vector<const Engine::GameObject*> CanvasRoots()
{
    std::vector<const Engine::GameObject*> roots;
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
        for (auto& root : scene->roots())
            if (!root->IsDestroyed() && root->GetComponent<Canvas>()) roots.push_back(root.get());
    return roots;
}

} // namespace

std::string UIDriver::Dump(bool includeInactive)
{
    // Pending layout changes are applied first; otherwise the outline could show rectangles from
    // before the latest change.
    UISystem::RunDirtyLayouts();
    OutlineText outline { includeInactive, {} };
    Vector2 screen = ScreenPixelSize();
    outline.text << "# screen " << Number(screen.x) << "x" << Number(screen.y)
                 << ", rects [x,y WxH] in pixels from the top-left\n";
    for (const Engine::GameObject* root : CanvasRoots()) DumpNode(outline, *root, 0);
    return outline.text.str();
}

// Walks the same roots as Dump, but numbers go out unrounded, and the path is added so that a node
// can be handed back to Find.
nlohmann::json UIDriver::DumpJson(bool includeInactive)
{
    UISystem::RunDirtyLayouts();
    Vector2 screen = ScreenPixelSize();
    nlohmann::json out;
    out["screen"] = { screen.x, screen.y };
    nlohmann::json roots = nlohmann::json::array();
    for (const Engine::GameObject* root : CanvasRoots()) roots.push_back(NodeJson(*root, includeInactive));
    out["roots"] = std::move(roots);
    return out;
}

} // namespace Platform::UI
