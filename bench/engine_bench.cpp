// The cost of one frame step with a populated scene: 1,000 live components that update every frame and
// 100 tasks that wait on the next frame in a loop.

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tasks/Scheduler.h"

#include "bench/support/Goals.h"

#include <benchmark/benchmark.h>

using namespace Platform::Engine;
using namespace Platform::Tasks;

namespace {

class Ticker : public Component {
public:
    int ticks { 0 };

protected:
    void Update() override { ++ticks; }
};

Task<void> Spin(CancellationToken token)
{
    while (!token.IsCancellationRequested()) {
        try {
            co_await NextFrame(token);
        } catch (const OperationCanceledException&) {
            co_return;
        }
    }
}

void FrameStep(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Engine::Reset();
    const int components = int(state.range(0));
    const int tasks = int(state.range(1));
    auto* root = GameObject::Create("root");
    for (int i = 0; i < components; ++i) GameObject::Create("ticker", root)->AddComponent<Ticker>();
    CancellationTokenSource source;
    for (int i = 0; i < tasks; ++i) Forget(Spin(source.Token()));
    Engine::Step(1.0 / 60.0); // start pass
    for (auto _ : state) Engine::Step(1.0 / 60.0);
    source.Cancel();
    Engine::Step(1.0 / 60.0);
    Engine::Reset();
}

} // namespace

BENCHMARK(FrameStep)->Args({ 1000, 100 })->Args({ 0, 0 })->Unit(benchmark::kMicrosecond);

// A frame of the populated scene stays under 0.1 ms.
ZENTOR_GOAL(frame_step, "FrameStep/1000/100", "", 0.1);

ZENTOR_BENCHMARK_MAIN_WITH_GOALS()
