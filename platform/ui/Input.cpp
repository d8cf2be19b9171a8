/*
 * Collects injected input in one queue and, on each ProcessFrame call, turns it into the state
 * that the polling functions read. The Inject functions only append events; ProcessFrame drops the
 * last frame's edges, then replays the queue in order, updating the state and handing events to
 * the current EventSystem. All of it lives in the single State behind S(), which a UISystem reset
 * returns to its defaults while listeners stay attached. Focus bypasses the queue: it is applied
 * at once on the main thread, or posted there from another one.
 */
#include "platform/ui/Input.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <variant>
#include <vector>

namespace Platform::UI {

namespace {

struct PointerDown {
    Vector2 position;
    InputButton button;
};
struct PointerMove {
    Vector2 position;
};
struct PointerUp {
    Vector2 position;
    InputButton button;
};
struct Scroll {
    Vector2 position;
    Vector2 delta;
};
// With autoRelease no KeyUp has to follow: the key goes into releaseNext and comes up at the start
// of the next ProcessFrame.
struct KeyDown {
    KeyCode key;
    bool autoRelease;
};
struct KeyUp {
    KeyCode key;
};
struct TextInput {
    std::string text;
};
using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, Scroll, KeyDown, KeyUp, TextInput>;

// The held sets, the mouse position and the focus last across frames; down, up, scroll and typed
// describe one frame and are emptied when the next begins. The mouse arrays are indexed by
// ButtonIndex.
struct State {
    std::vector<InputEvent> queue;
    std::set<KeyCode> held;
    std::set<KeyCode> down;
    std::set<KeyCode> up;
    std::set<KeyCode> releaseNext;
    std::array<bool, 3> mouseHeld {};
    std::array<bool, 3> mouseDown {};
    std::array<bool, 3> mouseUp {};
    Vector2 mouse {};
    Vector2 scroll {};
    std::string typed;
    bool focused { true };
    bool warnedNoEventSystem { false };
    bool hooked { false };
    Engine::Event<> back;
    Engine::Event<bool> focus;
};

State& S()
{
    static State state;
    // The flag is set before registering, so a call of S() from within the registration cannot
    // register a second handler.
    if (!state.hooked) {
        state.hooked = true;
        // Fields are reset one by one, not by assigning a new State: hooked must stay true, and
        // back and focus must keep their listeners. Focus returns to true without raising an
        // event.
        UISystem::OnReset([] {
            auto& s = S();
            s.queue.clear();
            s.held.clear();
            s.down.clear();
            s.up.clear();
            s.releaseNext.clear();
            s.mouseHeld = {};
            s.mouseDown = {};
            s.mouseUp = {};
            s.mouse = {};
            s.scroll = {};
            s.typed.clear();
            s.focused = true;
            s.warnedNoEventSystem = false;
        });
    }
    return state;
}

// Nothing is applied here, so polling straight after an injection still shows the old state.
void Queue(InputEvent event)
{
    UISystem::EnsureRegistered();
    S().queue.push_back(std::move(event));
}

// May return null, which callers must check. The warning is given once until the next reset, so a
// stream of moves does not flood the log.
EventSystem* PointerTarget()
{
    EventSystem* system = EventSystem::current();
    if (!system && !S().warnedNoEventSystem) {
        S().warnedNoEventSystem = true;
        Engine::Log::Warning("EventSystem: pointer input arrived but no scene has an EventSystem");
    }
    return system;
}

// Serves both parsing and naming. The size must match the list: a larger one would leave pairs
// with empty text, and ParseKeyCode would then accept an empty name as None.
constexpr std::array<std::pair<KeyCode, std::string_view>, 16> kNamedKeys { {
    { KeyCode::Backspace, "Backspace" },
    { KeyCode::Tab, "Tab" },
    { KeyCode::Return, "Return" },
    { KeyCode::KeypadEnter, "KeypadEnter" },
    { KeyCode::Escape, "Escape" },
    { KeyCode::Space, "Space" },
    { KeyCode::Delete, "Delete" },
    { KeyCode::UpArrow, "UpArrow" },
    { KeyCode::DownArrow, "DownArrow" },
    { KeyCode::LeftArrow, "LeftArrow" },
    { KeyCode::RightArrow, "RightArrow" },
    { KeyCode::Home, "Home" },
    { KeyCode::End, "End" },
    { KeyCode::PageUp, "PageUp" },
    { KeyCode::PageDown, "PageDown" },
    { KeyCode::None, "None" },
} };

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts matter because std::tolower is undefined for negative char values.
bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Any button other than Left or Right maps to 2, so the result always fits the three-element
// arrays.
int ButtonIndex(InputButton button) { return button == InputButton::Left ? 0 : button == InputButton::Right ? 1 : 2; }

} // namespace

std::optional<KeyCode> ParseKeyCode(std::string_view name)
{
    // "None" is in the table and parses to KeyCode::None; only an unknown name gives nullopt.
    for (auto& [key, text] : kNamedKeys)
        if (EqualsIgnoreCase(name, text)) return key;
    if (EqualsIgnoreCase(name, "Enter")) return KeyCode::Return;
    if (EqualsIgnoreCase(name, "Left")) return KeyCode::LeftArrow;
    if (EqualsIgnoreCase(name, "Right")) return KeyCode::RightArrow;
    if (EqualsIgnoreCase(name, "Up")) return KeyCode::UpArrow;
    if (EqualsIgnoreCase(name, "Down")) return KeyCode::DownArrow;
    if (EqualsIgnoreCase(name, "Back")) return KeyCode::Escape;
    // Relies on A to Z being consecutive in KeyCode: "q" becomes 'Q', 16 after 'A', so the result
    // is A + 16.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
        return KeyCode(int(KeyCode::A) + (std::toupper(static_cast<unsigned char>(name[0])) - 'A'));
    if (name.size() == 6 && EqualsIgnoreCase(name.substr(0, 5), "Alpha") &&
        std::isdigit(static_cast<unsigned char>(name[5])))
        return KeyCode(int(KeyCode::Alpha0) + (name[5] - '0'));
    // "F12" reads as 1, then 1 * 10 + 2 = 12, giving F1 + 11. "F0" and "F13" fail the range check
    // and end as nullopt. A lone "f" has already been taken as the letter.
    if ((name.size() == 2 || name.size() == 3) && (name[0] == 'F' || name[0] == 'f')) {
        int number = 0;
        for (char c : name.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            number = number * 10 + (c - '0');
        }
        if (number >= 1 && number <= 12) return KeyCode(int(KeyCode::F1) + number - 1);
    }
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key)
{
    // The strings are static because the function returns views into them; a view of a local
    // string would dangle.
    static const std::array<std::string, 26> letters = [] {
        std::array<std::string, 26> out;
        for (int i = 0; i < 26; ++i) out[std::size_t(i)] = std::string(1, char('A' + i));
        return out;
    }();
    static const std::array<std::string, 10> digits = [] {
        std::array<std::string, 10> out;
        for (int i = 0; i < 10; ++i) out[std::size_t(i)] = "Alpha" + std::to_string(i);
        return out;
    }();
    static const std::array<std::string, 12> functions = [] {
        std::array<std::string, 12> out;
        for (int i = 0; i < 12; ++i) out[std::size_t(i)] = "F" + std::to_string(i + 1);
        return out;
    }();
    for (auto& [k, text] : kNamedKeys)
        if (k == key) return text;
    int value = int(key);
    if (value >= int(KeyCode::A) && value <= int(KeyCode::Z)) return letters[std::size_t(value - int(KeyCode::A))];
    if (value >= int(KeyCode::Alpha0) && value <= int(KeyCode::Alpha9))
        return digits[std::size_t(value - int(KeyCode::Alpha0))];
    if (value >= int(KeyCode::F1) && value <= int(KeyCode::F12))
        return functions[std::size_t(value - int(KeyCode::F1))];
    return "None";
}

bool Input::GetKeyDown(KeyCode key) { return S().down.contains(key); }
bool Input::GetKey(KeyCode key) { return S().held.contains(key); }
bool Input::GetKeyUp(KeyCode key) { return S().up.contains(key); }
bool Input::anyKeyDown() { return !S().down.empty() || S().mouseDown[0] || S().mouseDown[1] || S().mouseDown[2]; }

// The range check comes before the cast, so a negative or too large button reads as false and
// never indexes the array.
bool Input::GetMouseButtonDown(int button) { return button >= 0 && button < 3 && S().mouseDown[std::size_t(button)]; }
bool Input::GetMouseButton(int button) { return button >= 0 && button < 3 && S().mouseHeld[std::size_t(button)]; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < 3 && S().mouseUp[std::size_t(button)]; }
Vector2 Input::mousePosition() { return S().mouse; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }
const std::string& Input::inputString() { return S().typed; }

Engine::Event<>& Input::BackKeyPressed() { return S().back; }

bool Input::applicationFocused() { return S().focused; }

void Input::SetApplicationFocus(bool focused)
{
    if (!Engine::Engine::IsMainThread()) {
        // Off the main thread the call returns before the change is made; the posted call repeats
        // the comparison with the focus at that time.
        Engine::Engine::Post([focused] { SetApplicationFocus(focused); });
        return;
    }
    auto& s = S();
    if (s.focused == focused) return;
    // Stored before the event, so a listener that reads applicationFocused() sees the new value.
    s.focused = focused;
    s.focus.Invoke(focused);
}

Engine::Event<bool>& Input::ApplicationFocusChanged() { return S().focus; }

void Input::InjectPointerDown(Vector2 position, InputButton button) { Queue(PointerDown { position, button }); }
void Input::InjectPointerDown(Vector2 position) { InjectPointerDown(position, InputButton::Left); }
void Input::InjectPointerMove(Vector2 position) { Queue(PointerMove { position }); }
void Input::InjectPointerUp(Vector2 position, InputButton button) { Queue(PointerUp { position, button }); }
void Input::InjectPointerUp(Vector2 position) { InjectPointerUp(position, InputButton::Left); }
void Input::InjectScroll(Vector2 position, Vector2 delta) { Queue(Scroll { position, delta }); }
void Input::InjectKeyDown(KeyCode key) { Queue(KeyDown { key, false }); }
void Input::InjectKeyUp(KeyCode key) { Queue(KeyUp { key }); }
void Input::InjectKeyPress(KeyCode key) { Queue(KeyDown { key, true }); }
void Input::InjectText(std::string text)
{
    if (!text.empty()) Queue(TextInput { std::move(text) });
}
std::size_t Input::PendingEventCount() { return S().queue.size(); }

// On a screen 1080 pixels high, a point 100 from the top has y 980.
Vector2 Input::FromTopLeft(float x, float y) { return { x, ScreenPixelSize().y - y }; }

void Input::ProcessFrame()
{
    auto& s = S();
    s.down.clear();
    s.up.clear();
    s.mouseDown = {};
    s.mouseUp = {};
    s.scroll = {};
    s.typed.clear();
    // Automatic releases come before the new events, so a key pressed again in this frame shows
    // both up and down. A key that a KeyUp already released is no longer held and gives no second
    // up.
    for (KeyCode key : s.releaseNext) {
        if (s.held.erase(key)) s.up.insert(key);
    }
    s.releaseNext.clear();

    bool backPressed = false;
    // The queue is moved out before the loop, so a handler may inject input without disturbing the
    // iteration; what it adds waits for the next frame.
    auto events = std::move(s.queue);
    s.queue.clear();
    for (auto& event : events) {
        if (auto* e = std::get_if<PointerDown>(&event)) {
            std::size_t i = std::size_t(ButtonIndex(e->button));
            // Position and button state are updated before the EventSystem is called, so its
            // handlers can poll Input and see this event.
            s.mouse = e->position;
            s.mouseHeld[i] = true;
            s.mouseDown[i] = true;
            if (auto* system = PointerTarget()) system->ProcessPointerDown(e->position, e->button);
        } else if (auto* e = std::get_if<PointerMove>(&event)) {
            s.mouse = e->position;
            if (auto* system = PointerTarget()) system->ProcessPointerMove(e->position);
        } else if (auto* e = std::get_if<PointerUp>(&event)) {
            std::size_t i = std::size_t(ButtonIndex(e->button));
            s.mouse = e->position;
            s.mouseHeld[i] = false;
            // mouseDown is left alone, so a press and release between two frames reports both
            // edges although the button is no longer held.
            s.mouseUp[i] = true;
            if (auto* system = PointerTarget()) system->ProcessPointerUp(e->position, e->button);
        } else if (auto* e = std::get_if<Scroll>(&event)) {
            s.mouse = e->position;
            // Several wheel events in a frame add up for polling, while the EventSystem receives
            // each delta separately.
            s.scroll = s.scroll + e->delta;
            if (auto* system = PointerTarget()) system->ProcessScroll(e->position, e->delta);
        } else if (auto* e = std::get_if<KeyDown>(&event)) {
            EventSystem* system = EventSystem::current();
            bool taken = system && system->ProcessKeyDown(e->key);
            // A taken key enters neither down nor held, schedules no release and does not count as
            // back. Its later KeyUp then gives no up either, unless the key was held before.
            if (taken) continue;
            s.down.insert(e->key);
            s.held.insert(e->key);
            if (e->autoRelease) s.releaseNext.insert(e->key);
            if (e->key == KeyCode::Escape) backPressed = true;
        } else if (auto* e = std::get_if<KeyUp>(&event)) {
            if (s.held.erase(e->key)) s.up.insert(e->key);
        } else if (auto* e = std::get_if<TextInput>(&event)) {
            s.typed += e->text;
            if (EventSystem* system = EventSystem::current()) system->ProcessText(e->text);
        }
    }
    // Raised once however many Escapes arrived, and after the loop, so listeners see the state of
    // the whole frame.
    if (backPressed) s.back.Invoke();
}

} // namespace Platform::UI
