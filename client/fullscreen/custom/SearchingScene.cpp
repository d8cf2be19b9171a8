/*
 * Builds the search page's object tree in code and hands the orchestrator the three references it
 * needs: the parent of the copies, the no-results object and the block template. The search field,
 * the sport button and the scroll reset are not handed over; the orchestrator finds them by
 * component at its first entry, so they have to sit where it looks. The field has a fixed strip at
 * the top, and the results and the no-results panel share the area below it.
 */
#include "client/fullscreen/custom/SearchingScene.h"

#include "client/displayelements/matches/MatchListScene.h"
#include "client/modals/custom/SportFilterModalView.h"
#include "client/theme/ClientTheme.h"
#include "client/views/ViewLayout.h"
#include "common/ui/filtering/SearchFilter.h"
#include "common/ui/reset/ScrollReset.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIObject.h"

namespace ClientApp::FullScreenElements::Custom {

using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Theme::ColorToken;
using Theme::TypeRole;
namespace Metrics = Theme::Metrics;

namespace {

// Both the field's own height and the strip below derive from this, so the results move down with
// it when it changes.
constexpr float FieldHeight = Metrics::MinTapSize;
// The field's strip: the field with a medium space above and below.
constexpr float FieldStrip = FieldHeight + 2 * Metrics::SpaceMedium;

// Across `parent` at its top, `height` tall, inside the outer margins.
void TopRow(GameObject* object, float top, float height)
{
    // Anchored to the parent's top edge, where y runs downwards as negative values: a top of 16
    // and a height of 96 give a lower edge at -112 and an upper edge at -16.
    auto* rect = RectTransform::Of(object);
    rect->SetAnchors({ 0, 1 }, { 1, 1 });
    rect->SetPivot({ 0.5f, 1 });
    rect->SetOffsetMin({ Metrics::OuterMargin, -(top + height) });
    rect->SetOffsetMax({ -Metrics::OuterMargin, -top });
}

// The rest of `parent` below its first `top` units.
void BelowTop(GameObject* object, float top)
{
    // Stretches over the whole parent first, then pulls only the upper edge down; the other three
    // edges stay on the parent's.
    auto* rect = Views::Stretch(object);
    rect->SetOffsetMax({ 0, -top });
}

// A rounded field on the raised surface: the search icon, the typed text, and the hint while it is empty.
Common::Filtering::SearchFilter* AddSearchField(GameObject* parent)
{
    auto* background = Theme::AddPanel(parent, "Field", ColorToken::SurfaceRaised, Theme::PillSprite, true);
    GameObject* object = background->gameObject();
    TopRow(object, Metrics::SpaceMedium, FieldHeight);
    auto* icon = Theme::AddIcon(object, "Icon", "Search", ColorToken::TextMuted, 48);
    // Half the icon's width (24) is added because the position is that of its centre, which leaves
    // SpaceLarge free at its left.
    Views::Place(icon->gameObject(), { 0, 0.5f }, { Metrics::SpaceLarge + 24, 0 }, { 48, 48 });

    // The left space, the icon's 48 and a gap, so the text starts clear of the icon. Keep the 48
    // in step with the icon's size above.
    constexpr float TextLeft = Metrics::SpaceLarge + 48 + Metrics::SpaceMedium;
    auto* text = Theme::AddText(object, "Text", "", TypeRole::Body, ColorToken::Text);
    auto* hint = Theme::AddText(object, "Placeholder", "Search teams or competitions", TypeRole::Body,
        ColorToken::TextMuted);
    // Both labels get the same rectangle, so typed text begins exactly where the hint stood.
    for (GameObject* label : { text->gameObject(), hint->gameObject() }) {
        auto* rect = Views::Stretch(label);
        rect->SetOffsetMin({ TextLeft, 0 });
        rect->SetOffsetMax({ -Metrics::SpaceLarge, 0 });
    }
    auto* field = object->AddComponent<Platform::UI::InputField>();
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    field->SetCaretColor(Theme::Colour(ColorToken::Accent));
    field->SetCaretWidth(3);
    field->SetCharacterLimit(60);
    return object->AddComponent<Common::Filtering::SearchFilter>();
}

// The scrolling list of the copies; returns the blocks' parent (a top-down stack inside the outer margins).
GameObject* AddResults(GameObject* parent, float top)
{
    // Drawn with zero opacity: it can't be seen, but it gives the list a surface that takes drags
    // between the blocks too.
    auto* hit = Theme::AddPanel(parent, "Results", ColorToken::Background, {}, true);
    hit->SetColor(Theme::Colour(ColorToken::Background, 0));
    GameObject* list = hit->gameObject();
    BelowTop(list, top);
    auto* scroll = list->AddComponent<Platform::UI::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* viewport = Platform::UI::CreateUIObject("Viewport", list);
    Views::Stretch(viewport);
    viewport->AddComponent<Platform::UI::RectMask2D>();
    GameObject* blocks = Platform::UI::CreateUIObject("Blocks", viewport);
    auto* rect = RectTransform::Of(blocks);
    // Spans the viewport's width and hangs from its top edge, so the stack grows downwards as
    // blocks are added.
    rect->SetAnchors({ 0, 1 }, { 1, 1 });
    rect->SetPivot({ 0.5f, 1 });
    rect->SetSizeDelta({ 0, 0 });
    Views::AddColumn(blocks, { Metrics::OuterMargin, Metrics::OuterMargin, Metrics::SpaceSmall, Metrics::OuterMargin * 3 },
        Metrics::SpaceMedium);
    // The height follows the blocks' preferred heights, which gives the scroll view its range;
    // hidden blocks take no space in it.
    blocks->AddComponent<Platform::UI::ContentSizeFitter>()->SetVerticalFit(
        Platform::UI::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(RectTransform::Of(viewport));
    scroll->SetContent(rect);
    return blocks;
}

} // namespace

// Adds the page to the shell and returns its frame. The scroll reset goes on the frame's own
// object, since the orchestrator looks for it there and not among the children.
Shell::FullScreenPageFrame<SearchingOrchestrator> AddSearchingPage(Shell::ClientShell& shell, std::string objectName)
{
    auto frame = shell.AddFullScreenPage<SearchingOrchestrator>(Domain::FullScreen::Searching, std::move(objectName), "Search");
    SearchingOrchestrator* page = frame.page;

    auto* sports = ModalsElements::Custom::AddSportTypeFilteringButton(frame.topBar, "Sports");
    // The centre lies half the button's width plus a small space from the bar's right edge: with a
    // size of 96 and a space of 8, that is 56 units in.
    Views::Place(sports->gameObject(), { 1, 0.5f }, { -(Metrics::SpaceSmall + Metrics::MinTapSize / 2), 0 },
        { Metrics::MinTapSize, Metrics::MinTapSize });

    AddSearchField(frame.content);
    page->spawnTransform = AddResults(frame.content, FieldStrip);
    auto none = Shell::AddStatePanel(frame.content, "NoResults", "Search", NoResultsLine);
    // Covers the same area as the results and starts hidden, until a filter leaves no copy
    // visible.
    BelowTop(none.object, FieldStrip);
    none.object->SetActive(false);
    page->noResults = none.object;

    // An inactive parent keeps the template off the screen. It must stay outside spawnTransform,
    // whose children are all destroyed by CleanUp.
    GameObject* templates = Platform::UI::CreateUIObject("Templates", frame.object);
    templates->SetActive(false);
    page->containerTemplate = DisplayElements::Matches::MatchListScene::MakeCompetitionContainer(templates);
    // Puts the results back to their top whenever the filters change (and when the page closes).
    frame.object->AddComponent<Common::ResetUtils::ScrollReset>();
    return frame;
}

} // namespace ClientApp::FullScreenElements::Custom
