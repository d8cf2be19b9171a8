// Long text into a focused input field: 200,000 characters (a mix of one-, two- and three-byte UTF-8), measured
// three ways. The cost must grow with the length of the text, not with its square:
//   PasteLongText   all of it in one text event, as a paste delivers it;
//   TypeLongText    the same text in events of 1,000 characters, typed at the end of what is already there;
//   TypeInTheMiddle the same events, each at the middle of the value (the caret moved there first).

#include "bench/support/Goals.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Platform::UI;

namespace {

constexpr int Characters = 200000;
constexpr int PerEvent = 1000;

// PerEvent characters: ASCII letters with a two-byte and a three-byte character now and then.
std::string Piece()
{
    std::string piece;
    for (int i = 0; i < PerEvent; ++i) piece += i % 10 == 3 ? "\xC3\xA9" : i % 10 == 7 ? "\xE2\x82\xAC" : "x";
    return piece;
}

InputField* BuildField()
{
    Platform::Engine::Engine::Reset();
    Platform::Engine::Log::SetConsoleEnabled(false);
    Canvas* canvas = CreateCanvas("Canvas");
    CreateEventSystem();
    auto* field = CreateUIObject<InputField>("Field", canvas->gameObject());
    auto* label = CreateUIObject<Text>("Text", field->gameObject());
    field->SetTextComponent(label);
    field->SetLineType(InputField::LineType::MultiLineNewline);
    field->ActivateInputField();
    return field;
}

void BM_PasteLongText(benchmark::State& state)
{
    std::string text;
    for (int i = 0; i < Characters / PerEvent; ++i) text += Piece();
    for (auto _ : state) {
        state.PauseTiming();
        InputField* field = BuildField();
        state.ResumeTiming();
        field->OnTextInput(text);
        benchmark::DoNotOptimize(field->text().size());
    }
    state.SetItemsProcessed(state.iterations() * Characters);
}
BENCHMARK(BM_PasteLongText)->Unit(benchmark::kMillisecond);
// Linear: a few milliseconds for the whole paste (re-converting the value per character took minutes).
ZENTOR_GOAL(input_paste_200k, "BM_PasteLongText", "", 50);

void BM_TypeLongText(benchmark::State& state)
{
    const std::string piece = Piece();
    for (auto _ : state) {
        state.PauseTiming();
        InputField* field = BuildField();
        state.ResumeTiming();
        for (int i = 0; i < Characters / PerEvent; ++i) field->OnTextInput(piece);
        benchmark::DoNotOptimize(field->text().size());
    }
    state.SetItemsProcessed(state.iterations() * Characters);
}
BENCHMARK(BM_TypeLongText)->Unit(benchmark::kMillisecond);
ZENTOR_GOAL(input_type_200k, "BM_TypeLongText", "", 500);

void BM_TypeInTheMiddle(benchmark::State& state)
{
    const std::string piece = Piece();
    for (auto _ : state) {
        state.PauseTiming();
        InputField* field = BuildField();
        state.ResumeTiming();
        for (int i = 0; i < Characters / PerEvent; ++i) {
            field->SetCaretPosition(i * PerEvent / 2);
            field->OnTextInput(piece);
        }
        benchmark::DoNotOptimize(field->text().size());
    }
    state.SetItemsProcessed(state.iterations() * Characters);
}
BENCHMARK(BM_TypeInTheMiddle)->Unit(benchmark::kMillisecond);

} // namespace

ZENTOR_BENCHMARK_MAIN_WITH_GOALS()
