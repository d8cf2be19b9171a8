// The cost of the tween phase: one frame step with N float tweens running, and the churn of making,
// running to the end and sweeping out short tweens as page fades and button presses do.

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

#include "bench/support/Goals.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Platform::Engine;
using namespace Platform::Tweening;

namespace {

void RunningTweens(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Engine::Reset();
    const int count = int(state.range(0));
    std::vector<float> values(std::size_t(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        float* value = &values[std::size_t(i)];
        Tween::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1e9f)->SetEase(Ease::InOutCubic);
    }
    for (auto _ : state) Engine::Step(1.0 / 60.0);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Reset();
}
BENCHMARK(RunningTweens)->Arg(100)->Arg(1000)->Arg(10000);

void ShortTweenChurn(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Engine::Reset();
    float value = 0;
    int completed = 0;
    for (auto _ : state) {
        // Ten tweens of two frames each, made every frame: each frame creates, steps and sweeps.
        for (int i = 0; i < 10; ++i)
            Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f / 30.0f)
                ->OnComplete([&completed] { ++completed; });
        Engine::Step(1.0 / 60.0);
    }
    benchmark::DoNotOptimize(completed);
    state.SetItemsProcessed(state.iterations() * 10);
    Engine::Reset();
}
BENCHMARK(ShortTweenChurn);

} // namespace

ZENTOR_BENCHMARK_MAIN_WITH_GOALS()
