// A list page at 1080 x 2340 with 200 UI elements (40 cards of a sliced background, an icon, a title, a
// subtitle and a badge, in a scroll view over a vertical layout group), measured three ways:
//   LayoutAndFullRender  every layout rebuilt and the whole screen drawn, as after a page change;
//   ScrollFrame          the list moved by a few units and drawn, as while scrolling;
//   IdleFrame            a frame in which nothing changed: the frame loop runs and nothing is drawn.

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UISystem.h"

#include "bench/support/Goals.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Platform::UI;
using Platform::Engine::Color;
using Platform::Engine::GameObject;

namespace {

constexpr int Cards = 40;

RectTransform* BuildPage()
{
    Platform::Engine::Engine::Reset();
    Platform::Engine::Log::SetConsoleEnabled(false);
    Platform::Engine::Screen::SetSize(1080, 2340);
    Canvas* canvas = CreateCanvas("Canvas");
    CreateEventSystem();
    GameObject* root = canvas->gameObject();
    auto* scroll = CreateUIObject<ScrollRect>("List", root);
    RectTransform::Of(scroll->gameObject())->StretchToParent();
    auto* viewport = RectTransform::Of(CreateUIObject("Viewport", scroll->gameObject()));
    viewport->StretchToParent();
    viewport->gameObject()->AddComponent<RectMask2D>();
    auto* content = RectTransform::Of(CreateUIObject("Content", viewport->gameObject()));
    content->SetAnchors({ 0, 1 }, { 1, 1 });
    content->SetPivot({ 0.5f, 1 });
    auto* rows = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    rows->SetPadding({ 24, 24, 24, 24 });
    rows->SetSpacing(16);
    rows->SetChildForceExpandHeight(false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetHorizontal(false);
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    for (int i = 0; i < Cards; ++i) {
        auto* card = CreateUIObject<Image>("Card " + std::to_string(i), content->gameObject());
        card->SetSprite("RoundedRect");
        card->SetType(Image::Type::Sliced);
        card->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(150);
        auto* icon = CreateUIObject<Image>("Icon", card->gameObject());
        icon->SetSprite(i % 2 ? "Star" : "Circle");
        icon->SetColor(Color::FromBytes(30, 136, 229));
        auto* iconRect = icon->rectTransform();
        iconRect->SetAnchors({ 0, 0.5f }, { 0, 0.5f });
        iconRect->SetAnchoredPosition({ 70, 0 });
        iconRect->SetSizeDelta({ 80, 80 });
        auto* title = CreateUIObject<Text>("Title", card->gameObject());
        title->SetText("Match " + std::to_string(i) + ": Northport - Eastvale");
        title->SetFontSize(40);
        title->SetColor(Color::FromBytes(33, 37, 48));
        title->SetEnableWordWrapping(false);
        title->SetOverflowMode(TextOverflowMode::Ellipsis);
        auto* titleRect = title->rectTransform();
        titleRect->SetAnchors({ 0, 1 }, { 1, 1 });
        titleRect->SetPivot({ 0, 1 });
        titleRect->SetAnchoredPosition({ 140, -24 });
        titleRect->SetSizeDelta({ -360, 56 });
        auto* subtitle = CreateUIObject<Text>("Subtitle", card->gameObject());
        subtitle->SetText("Saturday 18:30 · Premier division · 3 insights");
        subtitle->SetFontSize(30);
        subtitle->SetColor(Color::FromBytes(110, 116, 130));
        auto* subtitleRect = subtitle->rectTransform();
        subtitleRect->SetAnchors({ 0, 0 }, { 1, 0 });
        subtitleRect->SetPivot({ 0, 0 });
        subtitleRect->SetAnchoredPosition({ 140, 24 });
        subtitleRect->SetSizeDelta({ -360, 44 });
        auto* badge = CreateUIObject<Image>("Badge", card->gameObject());
        badge->SetSprite("RoundedRectSmall");
        badge->SetType(Image::Type::Sliced);
        badge->SetColor(i % 3 ? Color::FromBytes(67, 160, 71) : Color::FromBytes(229, 57, 53));
        auto* badgeRect = badge->rectTransform();
        badgeRect->SetAnchors({ 1, 0.5f }, { 1, 0.5f });
        badgeRect->SetPivot({ 1, 0.5f });
        badgeRect->SetAnchoredPosition({ -30, 0 });
        badgeRect->SetSizeDelta({ 160, 60 });
    }
    Platform::Engine::Engine::Step(1.0 / 60.0);
    UIRenderer::RenderScreen();
    return content;
}

void BM_LayoutAndFullRender(benchmark::State& state)
{
    BuildPage();
    for (auto _ : state) {
        UISystem::MarkAllLayoutDirty();
        UIRenderer::Invalidate();
        const auto& frame = UIRenderer::RenderScreen();
        benchmark::DoNotOptimize(frame.Data());
    }
    state.counters["frames"] = double(UIRenderer::FramesDrawn());
}
BENCHMARK(BM_LayoutAndFullRender)->Unit(benchmark::kMillisecond);

void BM_ScrollFrame(benchmark::State& state)
{
    RectTransform* content = BuildPage();
    float y = 0;
    for (auto _ : state) {
        y = y > 3000 ? 0 : y + 7;
        content->SetAnchoredPosition({ 0, y });
        Platform::Engine::Engine::Step(1.0 / 60.0);
        benchmark::DoNotOptimize(UIRenderer::RenderScreen().Data());
    }
}
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMillisecond);

void BM_IdleFrame(benchmark::State& state)
{
    BuildPage();
    Platform::Engine::Engine::RunFor(1);
    UIRenderer::RenderScreen();
    std::uint64_t before = UIRenderer::FramesDrawn();
    for (auto _ : state) {
        Platform::Engine::Engine::Step(1.0 / 60.0);
        benchmark::DoNotOptimize(UIRenderer::RenderIfNeeded());
    }
    // Must stay 0: an idle frame draws nothing.
    state.counters["drawn"] = double(UIRenderer::FramesDrawn() - before);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace

ZENTOR_BENCHMARK_MAIN_WITH_GOALS()
