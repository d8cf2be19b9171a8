/*
 * Builds the card's object tree from a few small helpers and hands the created components to the
 * fields TicketDisplay later fills. The templates nest: the competition template holds the match
 * template, which holds the prediction template. Creation order is child order, and TicketDisplay
 * inserts its blocks by child index, so moving a row or a template here changes where they appear.
 * The marks and the badge shape come from SVG text and are shared by name through the sprite
 * registry.
 */
#include "common/ui/tickets/TicketDisplayPrefab.h"

#include "common/ui/tickets/local/TicketCompetitionContainer.h"
#include "common/ui/tickets/local/TicketMatchContainer.h"
#include "common/ui/tickets/local/TicketPredictionDisplay.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <type_traits>

namespace Common::Tickets {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using namespace Platform::UI;

namespace {

// Colours of the card (RGBA bytes).
constexpr Color CardColor = Color::FromBytes(22, 27, 41);
// Background of a match block; the competition block around it has no image, so the card's colour
// shows there.
constexpr Color BlockColor = Color::FromBytes(34, 41, 60);
constexpr Color LineColor = Color::FromBytes(60, 68, 92);
constexpr Color TextColor = Color::FromBytes(255, 255, 255);
constexpr Color MutedColor = Color::FromBytes(160, 168, 190);

// The disc's #14CA16 is 20, 202, 22, the default _greenColor of TicketDisplay, so mark and won
// badge match; change both together.
constexpr const char* WinMarkSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
<circle cx="24" cy="24" r="22" fill="#14CA16"/>
<path d="M13 25 L21 33 L36 16" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)";

// Likewise #DA1D24 is 218, 29, 36, the default _redColor of TicketDisplay.
constexpr const char* LossMarkSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
<circle cx="24" cy="24" r="22" fill="#DA1D24"/>
<path d="M16 16 L32 32 M32 16 L16 32" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>
</svg>)";

// A white pill; the badge tints it with its outcome colour.
constexpr const char* PillSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<rect x="0" y="0" width="64" height="64" rx="24" ry="24" fill="#FFFFFF"/>
</svg>)";

// The name is the key: once it is registered, later calls get that sprite and their svg and border
// are ignored, so different artwork needs a different name. A sprite that could not be made is
// returned null and not registered, so the next call tries again.
SpriteRef CodeSprite(const char* name, const char* svg, Platform::Render::Insets border = {})
{
    if (Sprites::Has(name)) return Sprites::Get(name);
    auto sprite = Sprite::FromSvg(name, svg, border);
    if (sprite) Sprites::Register(sprite);
    return sprite;
}

GameObject* Node(const char* name, GameObject* parent)
{
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>();
    return object;
}

// Group is VerticalLayoutGroup or HorizontalLayoutGroup. The group is returned so that a caller
// can chain further settings, such as the alignment.
template <class Group>
Group* Stack(GameObject* object, float spacing, RectOffset padding = {})
{
    auto* group = object->AddComponent<Group>();
    group->SetSpacing(spacing);
    group->SetPadding(padding);
    // Vertical stacks give every row the full width (blocks and separator lines span the card); rows of a
    // horizontal stack keep their own widths.
    group->SetChildForceExpandWidth(std::is_same_v<Group, VerticalLayoutGroup>);
    // Spare height is not shared out among the children, so rows stay as tall as their content
    // needs.
    group->SetChildForceExpandHeight(false);
    return group;
}

Text* Label(const char* name, GameObject* parent, float size, Color color, FontStyle style = FontStyle::Normal)
{
    auto* text = Node(name, parent)->AddComponent<Text>();
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetFontStyle(style);
    return text;
}

// Reserves a square cell whatever the picture's shape; the preserved aspect then fits the picture
// inside it undistorted. A 3:2 flag in a cell of side 40 is drawn 40 wide and about 27 high.
Image* Icon(const char* name, GameObject* parent, float side)
{
    auto* object = Node(name, parent);
    auto* image = object->AddComponent<Image>();
    image->SetPreserveAspect(true);
    auto* element = object->AddComponent<LayoutElement>();
    element->SetPreferredWidth(side);
    element->SetPreferredHeight(side);
    return image;
}

Local::TicketPredictionDisplay* PredictionTemplate(GameObject* parent)
{
    auto* object = Node("PredictionTemplate", parent);
    auto* row = object->AddComponent<Local::TicketPredictionDisplay>();
    Stack<HorizontalLayoutGroup>(object, 0);
    Text* text = Label("PredictionText", object, 30, TextColor);
    // The position in this list is the number in the text's sprite tag. TicketTexts::PredictionRow
    // writes 0 for a win and 1 for a loss, so swapping the two would put the loss mark on won
    // predictions.
    text->SetSpriteAsset({ TicketDisplayPrefab::WinMark(), TicketDisplayPrefab::LossMark() });
    row->predictionText = text;
    object->SetActive(false);
    return row;
}

Local::TicketMatchContainer* MatchTemplate(GameObject* parent)
{
    auto* object = Node("MatchTemplate", parent);
    auto* block = object->AddComponent<Local::TicketMatchContainer>();
    object->AddComponent<Image>()->SetColor(BlockColor);
    Stack<VerticalLayoutGroup>(object, 10, { 20, 20, 16, 16 });

    auto* top = Node("Teams", object);
    Stack<HorizontalLayoutGroup>(top, 14)->SetChildAlignment(TextAnchor::MiddleLeft);
    block->sportIcon = Icon("SportIcon", top, 36);
    block->teamsDisplayName = Label("TeamsText", top, 32, TextColor, FontStyle::Bold);

    // The predictions get a stack of their own, so their spacing of 6 is independent of the 10
    // between the parts of the match block.
    auto* rows = Node("Predictions", object);
    Stack<VerticalLayoutGroup>(rows, 6);
    block->predictionDisplay = PredictionTemplate(rows);

    // Created after the predictions stack, which keeps the date below the rows.
    block->dateText = Label("DateText", object, 26, MutedColor);
    object->SetActive(false);
    return block;
}

// A copy of this block brings its own match and prediction templates along, since they are its
// descendants.
Local::TicketCompetitionContainer* CompetitionTemplate(GameObject* parent)
{
    auto* object = Node("CompetitionTemplate", parent);
    auto* block = object->AddComponent<Local::TicketCompetitionContainer>();
    Stack<VerticalLayoutGroup>(object, 12);

    auto* header = Node("Header", object);
    Stack<HorizontalLayoutGroup>(header, 14)->SetChildAlignment(TextAnchor::MiddleLeft);
    block->flagImage = Icon("Flag", header, 40);
    block->competitionName = Label("CompetitionName", header, 34, TextColor, FontStyle::Bold);

    block->matchContainer = MatchTemplate(object);
    object->SetActive(false);
    return block;
}

} // namespace

SpriteRef TicketDisplayPrefab::WinMark() { return CodeSprite("TicketWinMark", WinMarkSvg); }

SpriteRef TicketDisplayPrefab::LossMark() { return CodeSprite("TicketLossMark", LossMarkSvg); }

TicketDisplay* TicketDisplayPrefab::Create(GameObject* parent, float width)
{
    auto* card = Node("TicketDisplay", parent);
    auto* rect = RectTransform::Of(card);
    // Both anchors are the same point, so the size delta below is the card's actual size and not
    // an offset from the parent's size. The pivot at the top edge makes the card grow downwards.
    rect->SetAnchors({ 0, 1 }, { 0, 1 });
    rect->SetPivot({ 0, 1 });
    rect->SetSizeDelta({ width, 0 });
    card->AddComponent<Image>()->SetColor(CardColor);
    // At the default width of 1000, the padding of 36 on both sides leaves 928 units for the rows.
    Stack<VerticalLayoutGroup>(card, 18, { 36, 36, 36, 36 });
    // Only the height follows the content and replaces the 0 set above; the width stays as given.
    card->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* display = card->AddComponent<TicketDisplay>();

    // Child 0: the name.
    display->ticketNameText = Label("TicketName", card, 46, TextColor, FontStyle::Bold);

    // Child 1: the counts.
    auto* counts = Node("Counts", card);
    Stack<HorizontalLayoutGroup>(counts, 24);
    display->matchesText = Label("MatchesText", counts, 30, MutedColor);
    display->predictionsText = Label("PredictionsText", counts, 30, MutedColor);

    // Child 2: the badge and the date.
    auto* status = Node("Status", card);
    Stack<HorizontalLayoutGroup>(status, 24)->SetChildAlignment(TextAnchor::MiddleLeft);
    auto* badge = Node("Badge", status);
    auto* badgeImage = badge->AddComponent<Image>();
    // The border of 24 equals the corner radius in the SVG, so slicing keeps the corners round and
    // stretches only the 16 units between them (64 - 2 * 24) as the badge widens with its text.
    badgeImage->SetSprite(CodeSprite("TicketBadgePill", PillSvg, { 24, 24, 24, 24 }));
    badgeImage->SetType(Image::Type::Sliced);
    Stack<HorizontalLayoutGroup>(badge, 0, { 22, 22, 8, 8 })->SetChildAlignment(TextAnchor::MiddleCenter);
    display->statusImage = badgeImage;
    display->statusText = Label("StatusText", badge, 30, TextColor, FontStyle::Bold);
    display->dateText = Label("DateText", status, 30, TextColor);

    // Child 3: the identifier.
    display->idText = Label("IdText", card, 24, MutedColor);

    // The templates, inactive, after the fixed rows; the blocks go in before them.
    auto* line = Node("LineTemplate", card);
    line->AddComponent<Image>()->SetColor(LineColor);
    // Only the height is set; the card's stack stretches the line to the full row width.
    line->AddComponent<LayoutElement>()->SetPreferredHeight(3);
    line->SetActive(false);
    display->lineTemplate = line;
    display->ticketContainer = CompetitionTemplate(card);
    return display;
}

} // namespace Common::Tickets
