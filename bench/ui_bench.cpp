// A list page at 1080 x 2340 with 200 UI elements (40 cards of a sliced background with a soft shadow, an
// icon, a title, a subtitle and a badge, in a scroll view over a vertical layout group), measured as:
//   LayoutAndFullRender  every layout rebuilt and the whole screen drawn, as after a page change;
//   FullRender           the whole screen drawn again, layouts as they are (Flat: the page without shadows);
//   CardsBaseline        the same page drawn with cairo and pango directly, the plain way: nine painted
//                        patches per sliced sprite, every shadow blurred and every text laid out each frame;
//   ScrollFrame          the list moved by a few units and drawn, as while scrolling;
//   ScrollFrame40        a list of 300 cards moved by 40 units per frame, and ScrollFullRender40 the same
//                        frames each drawn whole;
//   IdleFrame            a frame in which nothing changed: the frame loop runs and nothing is drawn.

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/Blur.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Effects.h"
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
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Platform::UI;
using Platform::Engine::Color;
using Platform::Engine::GameObject;

namespace {

// Each card yields five pieces (background, icon, title, subtitle, badge), which is where the
// page's 200 elements come from.
constexpr int Cards = 40;

enum class Shadows { Soft, None };

// Builds the page from an engine reset and also steps and draws it once, so the first layout and
// first drawing stay out of the timed loops. Returns the content rectangle, which the scroll
// benchmarks move; the other callers ignore it.
RectTransform* BuildPage(int cards = Cards, Shadows shadows = Shadows::Soft)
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
    // Anchored and pivoted at the top edge, the content hangs down from the top of the viewport.
    // World y grows upwards, so a larger anchored y lifts the list and brings later cards into
    // view.
    content->SetAnchors({ 0, 1 }, { 1, 1 });
    content->SetPivot({ 0.5f, 1 });
    auto* rows = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    rows->SetPadding({ 24, 24, 24, 24 });
    rows->SetSpacing(16);
    rows->SetChildForceExpandHeight(false);
    // The content grows with its rows. At the preferred 150 units a card, 40 cards need 24 + 40 *
    // 150 + 39 * 16 + 24 = 6,672 units and 300 cards need 49,832, both far taller than the
    // 2,340-unit screen, so there is room to scroll.
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetHorizontal(false);
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    for (int i = 0; i < cards; ++i) {
        auto* card = CreateUIObject<Image>("Card " + std::to_string(i), content->gameObject());
        card->SetSprite("RoundedRect");
        card->SetType(Image::Type::Sliced);
        // Only the shadow differs between the two page variants; everything else stays equal, so
        // their timings can be compared.
        if (shadows == Shadows::Soft) {
            auto* shadow = card->gameObject()->AddComponent<Shadow>();
            shadow->SetEffectColor({ 0, 0, 0, 0.3f });
            shadow->SetEffectDistance({ 0, -6 });
            shadow->SetBlur(16);
        }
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
        // The width is the card's less 360. Starting 140 from the left, the title ends 220 before
        // the right edge, clear of the badge, which takes up the last 30 + 160 = 190.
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
        // Cards 0, 3, 6 and so on get the red badge, the others the green one.
        badge->SetColor(i % 3 ? Color::FromBytes(67, 160, 71) : Color::FromBytes(229, 57, 53));
        auto* badgeRect = badge->rectTransform();
        badgeRect->SetAnchors({ 1, 0.5f }, { 1, 0.5f });
        badgeRect->SetPivot({ 1, 0.5f });
        badgeRect->SetAnchoredPosition({ -30, 0 });
        badgeRect->SetSizeDelta({ 160, 60 });
    }
    // The step comes before the drawing so that the page is processed by the frame loop once
    // before its pixels are made.
    Platform::Engine::Engine::Step(1.0 / 60.0);
    UIRenderer::RenderScreen();
    return content;
}

void BM_LayoutAndFullRender(benchmark::State& state)
{
    BuildPage();
    for (auto _ : state) {
        // Both marks are needed in every iteration: the first makes the layouts run again, the
        // second has the whole screen drawn rather than only what changed.
        UISystem::MarkAllLayoutDirty();
        UIRenderer::Invalidate();
        const auto& frame = UIRenderer::RenderScreen();
        benchmark::DoNotOptimize(frame.Data());
    }
    state.counters["frames"] = double(UIRenderer::FramesDrawn());
}
BENCHMARK(BM_LayoutAndFullRender)->Unit(benchmark::kMillisecond);

void FullRender(benchmark::State& state, Shadows shadows)
{
    BuildPage(Cards, shadows);
    for (auto _ : state) {
        // Without this, later iterations could reuse the pixels of the previous frame and the loop
        // would not measure a full drawing.
        UIRenderer::Invalidate();
        benchmark::DoNotOptimize(UIRenderer::RenderScreen().Data());
    }
}

void BM_FullRender(benchmark::State& state) { FullRender(state, Shadows::Soft); }
BENCHMARK(BM_FullRender)->Unit(benchmark::kMillisecond);

void BM_FullRenderFlat(benchmark::State& state) { FullRender(state, Shadows::None); }
BENCHMARK(BM_FullRenderFlat)->Unit(benchmark::kMillisecond);

// --- The baseline: the page's pieces, read off the laid-out tree, drawn with cairo and pango directly.

struct Piece {
    // The kind decides which fields count: sliced pieces use the picture and border, icons the
    // picture alone, and text the string, font size and ellipsis flag.
    enum class Kind { Sliced, Icon, Text } kind { Kind::Sliced };
    Platform::Render::Rect rect;
    // Borrowed from the sprite's raster, not owned, so the page must stay alive as long as its
    // pieces are drawn.
    const Platform::Render::Image* picture { nullptr };
    Platform::Render::Insets border;
    Color color;
    // When set, the picture serves as a mask filled with the colour. Otherwise the picture's own
    // colours are painted and only the colour's alpha is used.
    bool tinted { false };
    bool shadow { false };
    std::string text;
    float fontSize { 0 };
    bool ellipsis { false };
};

Piece MakePiece(Piece::Kind kind, Platform::Render::Rect rect, const Platform::Render::Image* picture,
    Platform::Render::Insets border, Color color)
{
    Piece piece;
    piece.kind = kind;
    piece.rect = rect;
    piece.picture = picture;
    piece.border = border;
    piece.color = color;
    return piece;
}

// Flattens the laid-out page into drawing order, each card's background first and its parts after
// it, so parts land on top. Positions are read once: moving or rebuilding the page afterwards does
// not change the pieces. The result is empty when no canvas holds the list.
std::vector<Piece> PagePieces()
{
    std::vector<Piece> pieces;
    float top = Platform::Engine::Screen::height();
    auto toPainter = [top](const RectTransform* r) {
        Rect w = r->WorldRect();
        // World y runs up from the bottom while cairo's runs down from the top. On a 2,340-unit
        // screen a rectangle whose upper edge is at 2,316 gets Y = 24.
        return Platform::Render::Rect { w.x, top - w.yMax(), w.width, w.height };
    };
    RectTransform* content = nullptr;
    for (Canvas* canvas : CanvasesInDrawOrder())
        if (auto* found = canvas->gameObject()->Find("List/Viewport/Content")) content = RectTransform::Of(found);
    if (!content) return pieces;
    for (auto& child : content->gameObject()->children()) {
        // Relies on every child of the content being a card with an Image and a sprite, as
        // BuildPage makes them.
        auto* card = child->GetComponent<Image>();
        Piece background = MakePiece(Piece::Kind::Sliced, toPainter(card->rectTransform()),
            &card->sprite()->RasterAtScale(1), card->sprite()->border(), card->color());
        // Set for the page without shadows too; CardsBaseline decides from its own argument
        // whether the shadow is drawn.
        background.shadow = true;
        pieces.push_back(background);
        for (auto& part : child->children()) {
            auto* rect = RectTransform::Of(part.get());
            if (auto* text = part->GetComponent<Text>()) {
                Piece piece = MakePiece(Piece::Kind::Text, toPainter(rect), nullptr, {}, text->color());
                piece.text = text->text();
                piece.fontSize = text->fontSize();
                piece.ellipsis = text->overflowMode() == TextOverflowMode::Ellipsis;
                pieces.push_back(piece);
            } else if (auto* image = part->GetComponent<Image>()) {
                bool sliced = image->type() == Image::Type::Sliced;
                Platform::Render::Rect r = toPainter(rect);
                // The larger ratio gives the icon enough pixels on both axes: a sprite of 100 x 50
                // shown at 80 x 80 has ratios 0.8 and 1.6 and is rastered at 1.6. Sliced sprites
                // stay at scale 1, since BaselineSliced uses the border widths directly as picture
                // pixels.
                float scale = std::max(r.Width / image->sprite()->size().x, r.Height / image->sprite()->size().y);
                Piece piece = MakePiece(sliced ? Piece::Kind::Sliced : Piece::Kind::Icon, r,
                    &image->sprite()->RasterAtScale(sliced ? 1 : scale), image->sprite()->border(), image->color());
                piece.tinted = true;
                pieces.push_back(piece);
            }
        }
    }
    return pieces;
}

// One patch of a nine-slice: a sub-surface stretched over its rectangle and painted (or used as a mask).
void BaselinePatch(cairo_t* cr, cairo_surface_t* surface, Platform::Render::Rect from, Platform::Render::Rect to,
    const Piece& piece)
{
    // A border of zero makes empty patches; skipping them also avoids dividing by a zero width or
    // height below.
    if (from.IsEmpty() || to.IsEmpty()) return;
    cairo_surface_t* part = cairo_surface_create_for_rectangle(surface, from.X, from.Y, from.Width, from.Height);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(part);
    // Filtering at a patch's rim then repeats its edge pixels instead of mixing in transparency,
    // which would show as seams between the patches.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_matrix_t matrix;
    // A pattern matrix maps from the destination back to the source, hence from / to. With a
    // source 10 wide, a target 100 wide and to.X = 20, x = 70 becomes (70 - 20) * 0.1 = 5, the
    // middle of the patch.
    cairo_matrix_init_scale(&matrix, from.Width / to.Width, from.Height / to.Height);
    cairo_matrix_translate(&matrix, -to.X, -to.Y);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_save(cr);
    cairo_rectangle(cr, to.X, to.Y, to.Width, to.Height);
    // The padded pattern has no end of its own, so the clip is what confines it to the target; the
    // restore below lifts it for the next patch.
    cairo_clip(cr);
    if (piece.tinted) {
        cairo_set_source_rgba(cr, piece.color.r, piece.color.g, piece.color.b, piece.color.a);
        cairo_mask(cr, pattern);
    } else {
        cairo_set_source(cr, pattern);
        cairo_paint_with_alpha(cr, piece.color.a);
    }
    cairo_restore(cr);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(part);
}

// Cuts picture and target into three columns and three rows. Corners keep their size, edges
// stretch along one axis and the centre along both.
void BaselineSliced(cairo_t* cr, const Piece& piece)
{
    const auto& image = *piece.picture;
    float sw = float(image.Width()), sh = float(image.Height());
    const auto& b = piece.border;
    const auto& r = piece.rect;
    // The four cuts per axis bound the three bands. A 64-pixel picture with borders of 20 is cut
    // at 0, 20, 44 and 64; for a target 200 wide at X = 0 the cuts are 0, 20, 180 and 200, so only
    // the middle band stretches, from 24 to 160.
    float sx[4] = { 0, b.Left, sw - b.Right, sw }, sy[4] = { 0, b.Top, sh - b.Bottom, sh };
    float dx[4] = { r.X, r.X + b.Left, r.Right() - b.Right, r.Right() };
    float dy[4] = { r.Y, r.Y + b.Top, r.Bottom() - b.Bottom, r.Bottom() };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            BaselinePatch(cr, image.Surface(),
                { sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row] },
                { dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row] }, piece);
}

// The card's shape drawn into an alpha plane, blurred, and painted in the shadow colour beneath the card.
void BaselineShadow(cairo_t* cr, const Piece& piece)
{
    // Room on each side for the blur to spread into; without it the soft edge would be cut off at
    // the card's outline.
    constexpr int Margin = 30;
    // A 1032 x 150 card needs a plane of 1092 x 210.
    int width = int(std::ceil(piece.rect.Width)) + 2 * Margin, height = int(std::ceil(piece.rect.Height)) + 2 * Margin;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* m = cairo_create(mask);
    Piece shape = piece;
    // Moves the card's corner to (30, 30) within the plane; painting the plane 30 further left and
    // up puts it back in place.
    shape.rect = { float(Margin), float(Margin), piece.rect.Width, piece.rect.Height };
    BaselineSliced(m, shape);
    cairo_destroy(m);
    // Cairo must finish its pending drawing before the blur touches the bytes directly, and must
    // be told afterwards that they changed.
    cairo_surface_flush(mask);
    Platform::Render::Detail::BlurAlpha(
        cairo_image_surface_get_data(mask), width, height, cairo_image_surface_get_stride(mask), 8);
    cairo_surface_mark_dirty(mask);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    // The 6 added here moves the shadow down, because y grows downwards in cairo; it matches the
    // page's effect distance of -6, where y grows upwards.
    cairo_mask_surface(cr, mask, piece.rect.X - Margin, piece.rect.Y - Margin + 6);
    cairo_surface_destroy(mask);
}

void BaselineText(cairo_t* cr, const Piece& piece, PangoFontDescription* font)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // Pango counts in units of 1 / PANGO_SCALE. The absolute size is in drawing units rather than
    // points, so it doesn't depend on a resolution setting. The font description is shared by all
    // text pieces, so each call has to set its own size.
    pango_font_description_set_absolute_size(font, piece.fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    // The length is in bytes, as Pango expects, so the multi-byte dot in the subtitles is counted
    // correctly.
    pango_layout_set_text(layout, piece.text.data(), int(piece.text.size()));
    pango_layout_set_width(layout, int(piece.rect.Width * PANGO_SCALE));
    pango_layout_set_ellipsize(layout, piece.ellipsis ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    cairo_set_source_rgba(cr, piece.color.r, piece.color.g, piece.color.b, piece.color.a);
    cairo_move_to(cr, piece.rect.X, piece.rect.Y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

void CardsBaseline(benchmark::State& state, Shadows shadows)
{
    BuildPage(Cards, shadows);
    // Gathered before the loop, so the baseline's time covers drawing only and not the walk
    // through the tree.
    std::vector<Piece> pieces = PagePieces();
    // Skipping before the loop keeps its body from running, so a page with missing pieces cannot
    // pass for a fast baseline.
    if (pieces.size() != std::size_t(Cards) * 5) state.SkipWithError("the page's pieces were not found");
    Platform::Render::Image frame(1080, 2340);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans");
    for (auto _ : state) {
        cairo_t* cr = cairo_create(frame.Surface());
        // The same image is drawn on in every iteration, so it is first covered with opaque black;
        // otherwise translucent shadows would build up from frame to frame.
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        for (const Piece& piece : pieces) {
            // Leaves out what lies wholly off the screen, so the baseline isn't charged for
            // invisible cards. With 150-unit cards 166 apart, card 13 starts at 24 + 13 * 166 =
            // 2,182 and is drawn; card 14 starts at 2,348 and is not.
            if (piece.rect.Bottom() < 0 || piece.rect.Y > 2340) continue;
            switch (piece.kind) {
            case Piece::Kind::Sliced:
                if (piece.shadow && shadows == Shadows::Soft) BaselineShadow(cr, piece);
                BaselineSliced(cr, piece);
                break;
            case Piece::Kind::Icon: {
                cairo_save(cr);
                cairo_translate(cr, piece.rect.X, piece.rect.Y);
                // Fits the raster's pixels to the icon's rectangle, whatever size the raster came
                // out at; the translation before it means the mask can be placed at 0, 0.
                cairo_scale(cr, piece.rect.Width / piece.picture->Width(), piece.rect.Height / piece.picture->Height());
                cairo_set_source_rgba(cr, piece.color.r, piece.color.g, piece.color.b, piece.color.a);
                cairo_mask_surface(cr, piece.picture->Surface(), 0, 0);
                cairo_restore(cr);
                break;
            }
            case Piece::Kind::Text:
                BaselineText(cr, piece, font);
                break;
            }
        }
        cairo_destroy(cr);
        frame.Flush();
        benchmark::DoNotOptimize(frame.Data());
    }
    pango_font_description_free(font);
}

void BM_CardsBaseline(benchmark::State& state) { CardsBaseline(state, Shadows::Soft); }
BENCHMARK(BM_CardsBaseline)->Unit(benchmark::kMillisecond);

void BM_CardsBaselineFlat(benchmark::State& state) { CardsBaseline(state, Shadows::None); }
BENCHMARK(BM_CardsBaselineFlat)->Unit(benchmark::kMillisecond);

void BM_ScrollFrame(benchmark::State& state)
{
    RectTransform* content = BuildPage();
    float y = 0;
    for (auto _ : state) {
        // The offset climbs 7, 14 and so on to 3,003, the first value above 3,000, and then
        // returns to 0, so one frame in 430 is a long jump back rather than a small move.
        y = y > 3000 ? 0 : y + 7;
        content->SetAnchoredPosition({ 0, y });
        Platform::Engine::Engine::Step(1.0 / 60.0);
        benchmark::DoNotOptimize(UIRenderer::RenderScreen().Data());
    }
}
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMillisecond);

// Frames of a 300-card list moved by 40 units each, down and back up again; with `whole` every frame is
// drawn whole, as without retained pixels.
void ScrollBy40(benchmark::State& state, bool whole)
{
    RectTransform* content = BuildPage(300);
    float y = 0, step = 40;
    for (auto _ : state) {
        // The direction turns before the move, so y stays within 0 to 40,000: at 40,000 the next
        // value is 39,960, and at 0 after the way back it is 40. Reversing avoids a jump, so each
        // frame moves by exactly 40.
        if (y + step > 40000 || y + step < 0) step = -step;
        y += step;
        content->SetAnchoredPosition({ 0, y });
        Platform::Engine::Engine::Step(1.0 / 60.0);
        // Comes after the step and before the drawing, so the two variants do the same work up to
        // this point and differ only in how much is drawn.
        if (whole) UIRenderer::Invalidate();
        benchmark::DoNotOptimize(UIRenderer::RenderScreen().Data());
    }
    state.counters["moved"] = double(UIRenderer::FramesMoved());
}

void BM_ScrollFrame40(benchmark::State& state) { ScrollBy40(state, false); }
BENCHMARK(BM_ScrollFrame40)->Unit(benchmark::kMillisecond);

void BM_ScrollFullRender40(benchmark::State& state) { ScrollBy40(state, true); }
BENCHMARK(BM_ScrollFullRender40)->Unit(benchmark::kMillisecond);

void BM_IdleFrame(benchmark::State& state)
{
    BuildPage();
    // Gives the fresh page a second of frames to settle, and the drawing after it takes up any
    // change still pending, so the loop starts with nothing to draw.
    Platform::Engine::Engine::RunFor(1);
    UIRenderer::RenderScreen();
    // Read after the settling, so that the difference below counts only frames drawn inside the
    // loop.
    std::uint64_t before = UIRenderer::FramesDrawn();
    for (auto _ : state) {
        Platform::Engine::Engine::Step(1.0 / 60.0);
        benchmark::DoNotOptimize(UIRenderer::RenderIfNeeded());
    }
    // Must stay 0: an idle frame draws nothing.
    state.counters["drawn"] = double(UIRenderer::FramesDrawn() - before);
    // The error also keeps this run out of the reporter's times, so the idle_frame goal then
    // prints no line.
    if (UIRenderer::FramesDrawn() != before) state.SkipWithError("an idle frame drew");
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// A ratio goal: with a baseline of 20 ms, a render of 9 ms gives 0.45 and is ok, while 11 ms gives
// 0.55 and is short.
ZENTOR_GOAL(render_cards, "BM_FullRender", "BM_CardsBaseline", 0.5);
// The same page without the soft shadows, whose blur would otherwise dominate the baseline.
ZENTOR_GOAL(render_cards_flat, "BM_FullRenderFlat", "BM_CardsBaselineFlat", 0.5);
// Both sides scroll the same 300-card list, so the ratio shows what reusing pixels saves: a frame
// may cost at most a quarter of one drawn whole.
ZENTOR_GOAL(scroll_frame, "BM_ScrollFrame40", "BM_ScrollFullRender40", 0.25);
// With no baseline the target is in milliseconds, although this benchmark reports microseconds: 40
// µs is compared as 0.04 with 0.1.
ZENTOR_GOAL(idle_frame, "BM_IdleFrame", "", 0.1);

ZENTOR_BENCHMARK_MAIN_WITH_GOALS()
