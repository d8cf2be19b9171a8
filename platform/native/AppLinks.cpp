/*
 * Queues links handed to the app and raises one of two events for each, chosen by the link's
 * scheme. Open checks and stores a link; Deliver, registered as a frame system on the first use of
 * state(), drains the queue later. The event accessors also touch state(), so subscribing is
 * enough to register delivery.
 */
#include "platform/native/AppLinks.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <deque>

namespace Platform::Native {

using Platform::Engine::Log;

namespace {

struct State {
    std::string scheme;
    std::deque<std::string> waiting;
};

void Deliver();

State& state()
{
    static State s;
    static const int system = Platform::Engine::Engine::AddSystem(
        Platform::Engine::FramePhase::Tasks, [] { Deliver(); }, [] { s = State {}; });
    (void)system;
    return s;
}

std::string LowerScheme(std::string_view link)
{
    auto colon = link.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(link.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return scheme;
}

Platform::Engine::Event<const std::string&>& EventFor(const std::string& link)
{
    const auto& scheme = state().scheme;
    // Without the empty check, a link with no colon would match an unset scheme.
    bool custom = !scheme.empty() && LowerScheme(link) == scheme;
    return custom ? AppLinks::CustomSchemeUrlOpened() : AppLinks::UniversalLinkOpened();
}

void Deliver()
{
    auto& waiting = state().waiting;
    // A link whose event has no listener yet keeps its place; later links of the other kind may pass it.
    for (auto it = waiting.begin(); it != waiting.end();) {
        auto& event = EventFor(*it);
        if (!event.HasListeners()) {
            ++it;
            continue;
        }
        // The link leaves the queue before listeners run, because they may call Open or reset the
        // engine, either of which invalidates the iterator. The saved index, clamped to the new
        // size, finds the place again.
        std::string link = std::move(*it);
        it = waiting.erase(it);
        std::size_t index = std::size_t(it - waiting.begin());
        event.Invoke(link);
        it = waiting.begin() + std::ptrdiff_t(std::min(index, waiting.size()));
    }
}

} // namespace

Platform::Engine::Event<const std::string&>& AppLinks::CustomSchemeUrlOpened()
{
    static Platform::Engine::Event<const std::string&> event;
    (void)state();
    return event;
}

Platform::Engine::Event<const std::string&>& AppLinks::UniversalLinkOpened()
{
    static Platform::Engine::Event<const std::string&> event;
    (void)state();
    return event;
}

void AppLinks::SetCustomScheme(std::string_view scheme) { state().scheme = LowerScheme(std::string(scheme) + ":"); }

const std::string& AppLinks::CustomScheme() { return state().scheme; }

bool AppLinks::Open(std::string_view link)
{
    if (link.empty() || link.size() > MaxLinkLength) {
        Log::Warning("App links: a link that is empty or too long was refused.");
        return false;
    }
    // The cast keeps UTF-8 bytes from 0x80 up from comparing as negative and being refused.
    if (std::any_of(link.begin(), link.end(), [](char c) { return (unsigned char)c <= 0x20 || c == 0x7f; })) {
        Log::Warning("App links: a link with white space or control characters was refused.");
        return false;
    }
    auto& waiting = state().waiting;
    waiting.emplace_back(link);
    while (waiting.size() > MaxWaiting) waiting.pop_front();
    return true;
}

std::vector<std::string> AppLinks::Waiting() { return { state().waiting.begin(), state().waiting.end() }; }

} // namespace Platform::Native
