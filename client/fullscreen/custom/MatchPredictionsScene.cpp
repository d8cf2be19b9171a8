/*
 * Builds the object tree of the match predictions page and hands its pieces to the components that
 * fill them at run time. AddMatchPredictionsPage creates the page through the shell, then a
 * scrolling column with the match card and the list for the predictions, and last a row template
 * in an inactive object. The helpers above it each build one part and store its texts and images
 * in a display component's fields, so names, dates and scores start out empty. Inside the cards
 * most pieces stand at fixed offsets, while the column gets its height from layout components.
 */
#include "client/fullscreen/custom/MatchPredictionsScene.h"

#include "client/theme/ClientTheme.h"
#include "client/views/ViewLayout.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Effects.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Masks.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIObject.h"

namespace ClientApp::FullScreenElements::Custom {

using DisplayElements::Matches::LargeClientMatchDisplay;
using DisplayElements::Matches::PredictionClientDisplay;
using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Platform::UI::TextAlignment;
using Theme::ColorToken;
using Theme::TypeRole;
using Views::Place;
namespace Metrics = Theme::Metrics;

namespace {

// The page is taken as 1080 wide, less the outer margin the column pads on each side; the fixed
// offsets inside the cards count on this width.
constexpr float CardWidth = 1080 - 2 * Metrics::OuterMargin;
constexpr float MatchCardHeight = 470;
constexpr float TeamBadge = 168;
constexpr float PredictionHeight = 150;

// Here x counts from the card's middle and y downwards from its top edge, hence the sign change in
// the position. The text is created empty, and the caller stores the pointer where it will be
// filled.
Platform::UI::Text* Label(GameObject* parent, std::string name, TypeRole role, ColorToken colour, float x, float y,
    float width, float height, TextAlignment alignment = TextAlignment::Center)
{
    auto* text = Theme::AddText(parent, std::move(name), {}, role, colour, alignment);
    Place(text->gameObject(), { 0.5f, 1 }, { x, -y }, { width, height });
    return text;
}

// One side of the match card: the sport's icon in a large round badge, the name and the extra label.
void AddSide(GameObject* card, LargeClientMatchDisplay& display, bool first)
{
    // The two sides mirror each other at 330 from the middle. A 320 wide name then reaches in to
    // 330 - 160 = 170, which clears the date (130 each way) and the scores (70 + 55 = 125).
    const float x = (first ? -1 : 1) * 330;
    auto* badge = Theme::AddRoundBadge(
        card, first ? "TeamOneBadge" : "TeamTwoBadge", Theme::Colour(ColorToken::SurfaceRaised), TeamBadge);
    // The position is that of the badge's centre, so half its size is added: the top edge lies 130
    // below the card's top, the centre at 130 + 84 = 214 and the lower edge at 298, above the
    // name, which begins at 346 - 28 = 318.
    Place(badge->gameObject(), { 0.5f, 1 }, { x, -(130 + TeamBadge / 2) }, { TeamBadge, TeamBadge });
    auto* icon = Theme::AddIcon(badge->gameObject(), "Icon", "Football", ColorToken::Text, 96);
    Place(icon->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 96, 96 });
    auto* name = Label(card, first ? "TeamOne" : "TeamTwo", TypeRole::Body, ColorToken::Text, x, 346, 320, 56);
    name->SetFontStyle(Platform::UI::FontStyle::Bold);
    auto* extra = Label(card, first ? "HomeLabel" : "AwayLabel", TypeRole::Caption, ColorToken::TextMuted, x, 398, 320, 40);
    (first ? display.teamOneImage : display.teamTwoImage) = icon;
    (first ? display.teamOneName : display.teamTwoName) = name;
    (first ? display.teamOneExtraParams : display.teamTwoExtraParams) = extra;
}

LargeClientMatchDisplay* AddMatchCard(GameObject* column)
{
    auto* card = Theme::AddPanel(column, "Match", ColorToken::Surface, Theme::CardSprite);
    GameObject* object = card->gameObject();
    // Pieces at fixed offsets tell a layout nothing about the height they need, so the column has
    // to be given the card's height outright.
    Views::SetLayoutHeight(object, MatchCardHeight);
    auto* display = object->AddComponent<LargeClientMatchDisplay>();

    // The competition line across the top: flag badge and name, centred together.
    GameObject* competition = Platform::UI::CreateUIObject("Competition", object);
    Place(competition, { 0.5f, 1 }, { 0, -64 }, { CardWidth - 2 * Metrics::SpaceLarge, 64 });
    // The row sizes the name to its text, so flag and name stay centred together.
    auto* line = Views::AddCentredRow(competition, Metrics::SpaceSmall);
    line->SetChildControlWidth(true);
    line->SetChildControlHeight(true);
    auto* flagSlot = Platform::UI::CreateUIObject<Platform::UI::Image>("Flag", competition);
    flagSlot->SetPreserveAspect(true);
    // The row sizes its children by their preferred sizes, which for a bare image would follow its
    // picture; the layout element holds the flag at 48 by 48 instead.
    auto* flagSize = flagSlot->gameObject()->AddComponent<Platform::UI::LayoutElement>();
    flagSize->SetPreferredWidth(48);
    flagSize->SetPreferredHeight(48);
    display->competitionFlagObject = flagSlot->gameObject();
    display->competitionFlagImage = flagSlot;
    auto* name = Theme::AddText(competition, "Name", {}, TypeRole::Row, ColorToken::TextMuted);
    Views::SetLayoutHeight(name->gameObject(), 56);
    display->competitionName = name;
    auto* divider = Theme::AddPanel(object, "Divider", ColorToken::Divider);
    // The competition line is centred at 64 and 64 high, so it ends at 96, and the team badges
    // begin at 130; the divider at 112 runs between them.
    Place(divider->gameObject(), { 0.5f, 1 }, { 0, -112 }, { CardWidth - 2 * Metrics::SpaceLarge, Metrics::DividerHeight });

    AddSide(object, *display, true);
    AddSide(object, *display, false);

    display->dateText = Label(object, "Date", TypeRole::Caption, ColorToken::TextMuted, 0, 150, 260, 40);
    display->hourText = Label(object, "Hour", TypeRole::Row, ColorToken::Text, 0, 196, 260, 48);
    display->hourText->SetFontStyle(Platform::UI::FontStyle::Bold);
    display->leftScoreText = Label(object, "LeftScore", TypeRole::Title, ColorToken::Text, -70, 270, 110, 90);
    auto* colon = Label(object, "Colon", TypeRole::Title, ColorToken::TextMuted, 0, 266, 40, 90);
    colon->SetText(":");
    display->rightScoreText = Label(object, "RightScore", TypeRole::Title, ColorToken::Text, 70, 270, 110, 90);
    // Only the two scores get this size; the colon keeps the size of its role.
    for (auto* score : { display->leftScoreText.Get(), display->rightScoreText.Get() }) score->SetFontSize(72);
    return display;
}

// A prediction card: the text over the card's width, the VIP badge at its left, and the two faces at its
// right.
PredictionClientDisplay* MakePredictionTemplate(GameObject* templates)
{
    auto* card = Theme::AddPanel(templates, "Prediction", ColorToken::Surface, Theme::CardSprite, true);
    GameObject* object = card->gameObject();
    // The size delta holds while no layout drives the card; the layout height is what a layout
    // group reads once a copy is among its children.
    RectTransform::Of(object)->SetSizeDelta({ CardWidth, PredictionHeight });
    Views::SetLayoutHeight(object, PredictionHeight);
    auto* row = object->AddComponent<PredictionClientDisplay>();

    GameObject* body = Platform::UI::CreateUIObject("Body", object);
    auto* bodyRect = Views::Stretch(body);
    // Keeps 200 at the right free of text for the two faces, which reach SpaceLarge + 140 in from
    // that edge.
    bodyRect->SetOffsetMax({ -200, 0 });
    auto* text = Theme::AddText(body, "Text", {}, TypeRole::Body, ColorToken::Text, TextAlignment::Left, true);
    auto* textRect = Views::Stretch(text->gameObject());
    textRect->SetOffsetMin({ Metrics::SpaceLarge, 0 });
    text->SetAlignment(TextAlignment::Left);
    row->predictionsDisplayText = { text };

    auto* vip = Theme::AddPanel(object, "Vip", ColorToken::Vip, Theme::PillSprite);
    // Replaces the full colour with a faint tint of the same token, so the crown and the label
    // stand out against it.
    vip->SetColor(Theme::Colour(ColorToken::Vip, 0.16f));
    // The multiplier is 31 over half the pill's height, here 64 / 2 = 32; a change of the height
    // needs a change here too.
    vip->SetPixelsPerUnitMultiplier(31.0f / 32);
    // Half the width is added to the margin because the position is the centre's: SpaceLarge + 75
    // with a width of 150 puts the left edge at SpaceLarge.
    Place(vip->gameObject(), { 0, 0.5f }, { Metrics::SpaceLarge + 75, 0 }, { 150, 64 });
    auto* crown = Theme::AddIcon(vip->gameObject(), "Crown", "Crown", ColorToken::Vip, 36);
    Place(crown->gameObject(), { 0, 0.5f }, { 36, 0 }, { 36, 36 });
    auto* vipText = Theme::AddText(vip->gameObject(), "Label", "VIP", TypeRole::Badge, ColorToken::Vip);
    Place(vipText->gameObject(), { 0, 0.5f }, { 100, 0 }, { 64, 40 });
    // Off in the template, so a copy shows no badge until its display turns it on.
    vip->gameObject()->SetActive(false);
    row->vipIcons = { vip->gameObject() };

    GameObject* open = Platform::UI::CreateUIObject("Open", object);
    Place(open, { 1, 0.5f }, { -(Metrics::SpaceLarge + 70), 0 }, { 140, 64 });
    auto* check = Theme::AddRoundBadge(open, "Badge", Theme::Colour(ColorToken::Accent, 0.16f), 64);
    Place(check->gameObject(), { 1, 0.5f }, { -32, 0 }, { 64, 64 });
    auto* mark = Theme::AddIcon(check->gameObject(), "Check", "Check", ColorToken::Accent, 36);
    Place(mark->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 36, 36 });
    row->unlockedObject = open;

    GameObject* status = Platform::UI::CreateUIObject("Status", object);
    // The same rectangle as the open face, so the two would overlap if both were active. The
    // template starts with the open face on and this one off.
    Place(status, { 1, 0.5f }, { -(Metrics::SpaceLarge + 70), 0 }, { 140, 64 });
    auto* light = Theme::AddRoundBadge(status, "Light", Theme::Colour(ColorToken::Pending), 28);
    Place(light->gameObject(), { 1, 0.5f }, { -46, 0 }, { 28, 28 });
    auto* shadow = light->gameObject()->AddComponent<Platform::UI::Shadow>();
    shadow->SetEffectColor(Theme::Colour(ColorToken::Pending, 0.8f));
    // With no offset the blurred shadow spreads evenly around the light and reads as a glow, not
    // as a shadow falling to one side.
    shadow->SetEffectDistance({ 0, 0 });
    shadow->SetBlur(16);
    auto* gradient = light->gameObject()->AddComponent<BrimwoodFramework::Utility::Rendering::UIGradient>();
    gradient->SetGradientType(BrimwoodFramework::Utility::Rendering::UIGradient::Type::Diamond);
    // Both colour keys are the same and only the opacity changes, from 1 at the start to 0.7 at
    // the end, so the light fades without shifting its hue.
    gradient->SetEffectGradient(Platform::Engine::Gradient(
        { { Theme::Colour(ColorToken::Pending), 0 }, { Theme::Colour(ColorToken::Pending), 1 } },
        { { 1, 0 }, { 0.7f, 1 } }));
    // The pending colour sits in the image, the shadow and the gradient separately. The row gets
    // all three, because showing another colour means changing each of them.
    row->lightImage = light;
    row->lightImageTrueShadow = shadow;
    row->lightShadowGradient = gradient;
    row->statusObject = status;
    status->SetActive(false);
    return row;
}

} // namespace

// The view's pointers refer to components of the created objects and own nothing. Each call adds a
// new page and also a new template object on the canvas.
MatchPredictionsView AddMatchPredictionsPage(Shell::ClientShell& shell, std::string objectName)
{
    auto frame = shell.AddFullScreenPage<MatchPredictions>(Domain::FullScreen::MatchPredictions, std::move(objectName), "Match");
    MatchPredictionsView view;
    view.page = frame.page;
    view.frame = frame;
    // The page's own shareButton field is not set here: the page looks for the first share button
    // among its children, so another one placed ahead of this would be taken instead.
    auto* share = Shell::AddIconButton<ExternalLinks::Local::ShareButton>(frame.topBar, "Share", "Share");
    Place(share->gameObject(), { 1, 0.5f }, { -(Metrics::SpaceSmall + Metrics::MinTapSize / 2), 0 },
        { Metrics::MinTapSize, Metrics::MinTapSize });
    view.share = share;

    auto* viewport = Theme::AddPanel(frame.content, "Scroll", ColorToken::Background, {}, true);
    // Alpha 0 lets the page's background show through, while the object still carries a graphic
    // over the whole scroll area.
    viewport->SetColor(Theme::Colour(ColorToken::Background, 0));
    GameObject* scrollObject = viewport->gameObject();
    Views::Stretch(scrollObject);
    scrollObject->AddComponent<Platform::UI::RectMask2D>();
    auto* scroll = scrollObject->AddComponent<Platform::UI::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* column = Platform::UI::CreateUIObject("Column", scrollObject);
    auto* columnRect = RectTransform::Of(column);
    // Anchored along the top edge with the pivot there too, the column is as wide as the scroll
    // area and grows downwards when the fitter below changes its height.
    columnRect->SetAnchors({ 0, 1 }, { 1, 1 });
    columnRect->SetPivot({ 0.5f, 1 });
    columnRect->SetSizeDelta({ 0, 0 });
    // The last padding, three outer margins at the bottom, lets the last card be scrolled clear of
    // the lower edge.
    Views::AddColumn(column,
        { Metrics::OuterMargin, Metrics::OuterMargin, Metrics::SpaceLarge, Metrics::OuterMargin * 3 },
        Metrics::SpaceLarge);
    column->AddComponent<Platform::UI::ContentSizeFitter>()->SetVerticalFit(
        Platform::UI::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(columnRect);

    view.header = AddMatchCard(column);

    GameObject* predictions = Platform::UI::CreateUIObject("Predictions", column);
    Views::AddColumn(predictions, {}, Metrics::SpaceMedium);
    // Added before there is any row, which makes it the first child, the one the page leaves in
    // first place.
    auto* caption = Theme::AddText(predictions, "Caption", "Predictions", TypeRole::Section, ColorToken::Text);
    Views::SetLayoutHeight(caption->gameObject(), 64);
    frame.page->predictionSpawnTransform = predictions;

    // Outside the page, so the page's clean-up of its rows never takes the template.
    GameObject* templates = Platform::UI::CreateUIObject("MatchTemplates", shell.Canvas());
    // Switching off the parent hides the template while its own active flag stays on.
    templates->SetActive(false);
    frame.page->predictionTemplate = MakePredictionTemplate(templates);
    return view;
}

} // namespace ClientApp::FullScreenElements::Custom
