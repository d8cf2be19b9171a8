/*
 * Creates the client's interface objects in code and hands callers pointers into them. The
 * constructor stacks the layers, then builds the bar, the toasts and the loading screen. The Add
 * templates in the header call the Make methods, which return a frame whose object is still
 * inactive, and then put the page component on that object. Finish adds the managers to the layers
 * that hold the results. The layer pointers are the shared state, so a layer has to exist before
 * the method that fills it runs. Placement goes through a few anchor helpers in which y grows
 * upwards.
 */
#include "client/shell/ClientShell.h"

#include "client/loading/VersionDisplay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/UIObject.h"

namespace ClientApp::Shell {

using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Platform::UI::TextAlignment;
using Theme::ColorToken;
using Theme::TypeRole;
namespace Metrics = Theme::Metrics;

namespace {

// On a stretched object, later SetOffsetMin and SetOffsetMax calls act as insets from the parent's
// edges: a positive minimum moves the left or bottom edge inwards, a negative maximum the right or
// top one.
RectTransform* Stretch(GameObject* object)
{
    auto* rect = RectTransform::Of(object);
    rect->StretchToParent();
    return rect;
}

// Anchored to the parent's top edge across its width, `height` tall, `inset` below the edge.
RectTransform* TopStrip(GameObject* object, float height, float inset = 0)
{
    auto* rect = RectTransform::Of(object);
    rect->SetAnchors({ 0, 1 }, { 1, 1 });
    rect->SetPivot({ 0.5f, 1 });
    // The anchors already span the parent's width, so a width delta of 0 means exactly that width.
    // They coincide vertically, so `height` counts as it is.
    rect->SetSizeDelta({ 0, height });
    rect->SetAnchoredPosition({ 0, -inset });
    return rect;
}

// A fixed-size rectangle centred on a point of the parent given as fractions (anchor) plus an offset.
RectTransform* Place(
    GameObject* object, Platform::UI::Vector2 anchor, Platform::UI::Vector2 offset, Platform::UI::Vector2 size)
{
    auto* rect = RectTransform::Of(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({ 0.5f, 0.5f });
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

// A pill of that height: the circle sprite's border shrinks to half the height, so the ends are round.
void RoundEnds(Platform::UI::Image* pill, float height)
{
    constexpr float CircleBorder = 31;
    // For a height of 8 the multiplier is 31 / 4 = 7.75, which brings the border of 31 down to 4,
    // half the pill. The height is a divisor and must not be 0.
    pill->SetPixelsPerUnitMultiplier(CircleBorder / (height / 2));
}

GameObject* Layer(GameObject* parent, std::string name)
{
    GameObject* layer = Platform::UI::CreateUIObject(std::move(name), parent);
    Stretch(layer);
    return layer;
}

} // namespace

// A tab's position here becomes its index in BuildNavigationBar, from Sports at 0 to Settings at
// 3. The index passed to AddTabPage uses the same numbering, so reordering entries means changing
// those calls too.
std::vector<TabSpec> ClientTabs()
{
    return {
        { "Sports", "TabEventsFill", "TabEventsEmpty" },
        { "Tickets", "TabTicketsFill", "TabTicketsEmpty" },
        { "VIP", "TabVipFill", "TabVipEmpty" },
        { "Settings", "TabSettingsFill", "TabSettingsEmpty" },
    };
}

ClientShell::ClientShell(GameObject* rootCanvas, std::vector<TabSpec> tabs, int startupIndex)
    : canvas(rootCanvas)
{
    GameObject* main = Layer(canvas, "Main");
    Theme::AddPanel(main, "Background", ColorToken::Background);
    // The background is child 0 only because nothing else has been added to Main yet; a child
    // created before it would be stretched in its place.
    Stretch(main->GetChild(0));
    pagesLayer = Layer(main, "Pages");
    // Lifts the lower edge of the pages by the bar's height, so page content ends where the bar
    // begins.
    RectTransform::Of(pagesLayer)->SetOffsetMin({ 0, Metrics::NavigationBarHeight });
    BuildNavigationBar(tabs, startupIndex);

    // Siblings draw in creation order, which is why these three layers come after Main and in this
    // sequence: a toast has to stay visible over an open modal, and a modal over a full-screen
    // page.
    fullScreensLayer = Layer(canvas, "FullScreens");
    modalsLayer = Layer(canvas, "Modals");
    alertsLayer = Layer(canvas, "Alerts");
    BuildAlerts();
    BuildLoadingScreen();
}

// Reaches Main through pagesLayer, so that layer must already exist. The bar becomes its sibling
// and not its child, which keeps it outside the area the pages fill.
void ClientShell::BuildNavigationBar(const std::vector<TabSpec>& tabs, int startupIndex)
{
    GameObject* main = pagesLayer->parent();
    auto* surface = Theme::AddPanel(main, "NavigationBar", ColorToken::Surface, {}, true);
    GameObject* barObject = surface->gameObject();
    auto* rect = RectTransform::Of(barObject);
    rect->SetAnchors({ 0, 0 }, { 1, 0 });
    rect->SetPivot({ 0.5f, 0 });
    rect->SetSizeDelta({ 0, Metrics::NavigationBarHeight });
    rect->SetAnchoredPosition({ 0, 0 });
    TopStrip(Theme::AddPanel(barObject, "Divider", ColorToken::Divider)->gameObject(), Metrics::DividerHeight);

    GameObject* row = Platform::UI::CreateUIObject("Tabs", barObject);
    Stretch(row);
    auto* layout = row->AddComponent<Platform::UI::HorizontalLayoutGroup>();
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(true);

    // At least 1, so that an empty tab list does not make the marker's anchor below a division by
    // zero.
    float count = float(std::max<std::size_t>(tabs.size(), 1));
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        auto* hit = Theme::AddPanel(row, tabs[i].caption, ColorToken::Surface, {}, true);
        // Zero alpha hides the panel but leaves it as the tap target, so the whole cell responds
        // and not just the icon and caption.
        hit->SetColor(Theme::Colour(ColorToken::Surface, 0));
        GameObject* tab = hit->gameObject();
        auto* item = tab->AddComponent<Navigation::NavigationBarItem>();
        item->index = int(i);
        item->fillSprite = Platform::UI::Sprites::Get(tabs[i].fillSprite);
        item->emptySprite = Platform::UI::Sprites::Get(tabs[i].emptySprite);
        item->selectedColor = Theme::Colour(ColorToken::Accent);
        item->unselectedImageColor = Theme::Colour(ColorToken::TextMuted);
        item->unselectedTextColor = Theme::Colour(ColorToken::TextMuted);
        // Icon and caption start in the unselected look. The item holds both sprites and the
        // colours for either state, so it has what it needs to switch them.
        auto* icon = Theme::AddIcon(tab, "Icon", tabs[i].emptySprite, ColorToken::TextMuted, Metrics::IconSize);
        Place(icon->gameObject(), { 0.5f, 0.5f }, { 0, 26 }, { Metrics::IconSize, Metrics::IconSize });
        auto* caption = Theme::AddText(
            tab, "Caption", tabs[i].caption, TypeRole::Caption, ColorToken::TextMuted, TextAlignment::Center);
        Place(caption->gameObject(), { 0.5f, 0.5f }, { 0, -46 }, { 260, 40 });
        item->icon = icon;
        item->text = caption;
    }

    auto* marker = Theme::AddPanel(barObject, "Marker", ColorToken::Accent, Theme::PillSprite);
    // The middle of the startup tab's share of the bar, as a fraction of its width. With four
    // tabs, index 0 gives 0.5 / 4 = 0.125 and index 2 gives 2.5 / 4 = 0.625. The index is not
    // clamped, so it has to be a position in `tabs`.
    float anchorX = (float(startupIndex) + 0.5f) / count;
    Place(marker->gameObject(), { anchorX, 0 }, { 0, 22 }, { 72, 8 });
    RoundEnds(marker, 8);

    bar = barObject->AddComponent<Navigation::NavigationBar>();
    bar->startupIndex = startupIndex;
    // The pages layer is stretched across Main just as the bar is, so its width is also the bar's
    // width.
    bar->referenceRectTransform = RectTransform::Of(pagesLayer);
    bar->redLightRect = RectTransform::Of(marker->gameObject());
}

// The object stays inactive on return, so AddTabPage can attach the page component and set its
// index before anything shows the page.
TabPageFrame ClientShell::MakeTabPage(std::string title)
{
    TabPageFrame frame;
    // The title is copied here because it also names the object; the text further down takes it by
    // move, so that use has to stay the last one.
    frame.object = Layer(pagesLayer, title);
    frame.object->SetActive(false);
    GameObject* header = Platform::UI::CreateUIObject("Header", frame.object);
    TopStrip(header, Metrics::PageHeaderHeight);
    frame.header = header;
    frame.title = Theme::AddText(header, "Title", std::move(title), TypeRole::Title, ColorToken::Text);
    auto* titleRect = RectTransform::Of(frame.title->gameObject());
    titleRect->StretchToParent();
    titleRect->SetOffsetMin({ Metrics::OuterMargin, 0 });
    // Keeps a long title clear of the actions row, which is two tap sizes wide.
    titleRect->SetOffsetMax({ -(Metrics::OuterMargin + 2 * Metrics::MinTapSize), 0 });

    frame.headerActions = Platform::UI::CreateUIObject("Actions", header);
    auto* actions = RectTransform::Of(frame.headerActions);
    actions->SetAnchors({ 1, 0.5f }, { 1, 0.5f });
    actions->SetPivot({ 1, 0.5f });
    actions->SetSizeDelta({ 2 * Metrics::MinTapSize, Metrics::MinTapSize });
    // The row ends closer to the edge than the outer margin, by SpaceSmall.
    actions->SetAnchoredPosition({ -(Metrics::OuterMargin - Metrics::SpaceSmall), 0 });
    auto* row = frame.headerActions->AddComponent<Platform::UI::HorizontalLayoutGroup>();
    row->SetChildAlignment(Platform::UI::TextAnchor::MiddleRight);
    // The layout only positions its children. Each button keeps the size MakeIconButtonObject gave
    // it, and two of them fill the row.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);

    frame.content = Layer(frame.object, "Content");
    RectTransform::Of(frame.content)->SetOffsetMax({ 0, -Metrics::PageHeaderHeight });
    return frame;
}

// The background panel is the page object itself and covers the full layer, while the top bar and
// content hang under the SafeArea child. Colour therefore reaches the screen edges even where the
// controls are held back from them.
FullScreenFrame ClientShell::MakeFullScreenPage(std::string objectName, std::string title)
{
    FullScreenFrame frame;
    auto* background = Theme::AddPanel(fullScreensLayer, std::move(objectName), ColorToken::Background, {}, true);
    frame.object = background->gameObject();
    Stretch(frame.object);
    frame.object->AddComponent<Platform::UI::CanvasGroup>()->SetAlpha(0);
    frame.object->SetActive(false);
    // Puts each new page beneath the earlier ones. Pages added as A, B, C end up as siblings C, B,
    // A, so A draws on top, the reverse of the creation order used elsewhere.
    frame.object->SetAsFirstSibling();

    frame.safeArea = Layer(frame.object, "SafeArea");
    frame.safeArea->AddComponent<Platform::UI::SafeArea>();

    auto* topBar = Theme::AddPanel(frame.safeArea, "TopBar", ColorToken::Surface);
    frame.topBar = topBar->gameObject();
    TopStrip(frame.topBar, Metrics::TopBarHeight);
    auto* divider = Theme::AddPanel(frame.topBar, "Divider", ColorToken::Divider);
    auto* dividerRect = RectTransform::Of(divider->gameObject());
    dividerRect->SetAnchors({ 0, 0 }, { 1, 0 });
    dividerRect->SetPivot({ 0.5f, 0 });
    dividerRect->SetSizeDelta({ 0, Metrics::DividerHeight });

    frame.close = AddIconButton<FullScreenElements::FullScreenCloseButton>(frame.topBar, "Close", "ChevronLeft");
    // Place works from the centre, so half the button's size is added to leave a gap of SpaceSmall
    // at its left edge.
    Place(frame.close->gameObject(), { 0, 0.5f }, { Metrics::SpaceSmall + Metrics::MinTapSize / 2, 0 },
        { Metrics::MinTapSize, Metrics::MinTapSize });
    frame.title = Theme::AddText(
        frame.topBar, "Title", std::move(title), TypeRole::Section, ColorToken::Text, TextAlignment::Center);
    auto* titleRect = RectTransform::Of(frame.title->gameObject());
    titleRect->StretchToParent();
    // Both sides get the same inset although only the left one has a button; otherwise the centred
    // title would sit off the middle of the bar.
    titleRect->SetOffsetMin({ Metrics::MinTapSize + Metrics::SpaceLarge, 0 });
    titleRect->SetOffsetMax({ -(Metrics::MinTapSize + Metrics::SpaceLarge), 0 });

    frame.content = Layer(frame.safeArea, "Content");
    RectTransform::Of(frame.content)->SetOffsetMax({ 0, -Metrics::TopBarHeight });
    return frame;
}

// The dimming panel and the container are siblings, so moving the sheet leaves the backdrop where
// it is. `sheetHeight` is the visible height when open; AddModal hands the page the same value
// through SetMaxOyValue, and the two must agree.
ModalFrame ClientShell::MakeModal(std::string objectName, std::string title, float sheetHeight)
{
    ModalFrame frame;
    frame.object = Layer(modalsLayer, std::move(objectName));
    frame.object->SetActive(false);
    // The backdrop takes the taps meant for the screen beneath.
    Stretch(Theme::AddPanel(frame.object, "Dim", ColorToken::Scrim, {}, true)->gameObject());
    GameObject* container = Layer(frame.object, "Container");

    // The sheet reaches below the screen's edge so that only its top corners are round.
    constexpr float Overhang = 48;
    auto* sheet = Theme::AddPanel(container, "Sheet", ColorToken::SurfaceRaised, Theme::CardSprite, true);
    frame.sheet = sheet->gameObject();
    auto* sheetRect = RectTransform::Of(frame.sheet);
    sheetRect->SetAnchors({ 0, 0 }, { 1, 0 });
    sheetRect->SetPivot({ 0.5f, 1 });
    sheetRect->SetSizeDelta({ 0, sheetHeight + Overhang });
    // With its pivot on the top edge and its anchors on the container's bottom, the sheet starts
    // wholly below the screen. At the default height of 1350 it is 1398 tall; raised by 1350, it
    // leaves the last 48 hidden.
    sheetRect->SetAnchoredPosition({ 0, 0 });

    auto* handle = Theme::AddPanel(frame.sheet, "Handle", ColorToken::TextMuted, Theme::PillSprite);
    handle->SetColor(Theme::Colour(ColorToken::TextMuted, 0.45f));
    Place(handle->gameObject(), { 0.5f, 1 }, { 0, -26 }, { 96, 10 });
    RoundEnds(handle, 10);
    frame.title = Theme::AddText(frame.sheet, "Title", std::move(title), TypeRole::Section, ColorToken::Text);
    auto* titleRect = TopStrip(frame.title->gameObject(), Metrics::MinTapSize, 56);
    // Only the horizontal insets change. The y offsets are read back and passed in again, since
    // replacing them would lose the height and the inset of 56 that TopStrip has just set.
    titleRect->SetOffsetMin({ Metrics::OuterMargin + 16, titleRect->offsetMin().y });
    titleRect->SetOffsetMax({ -(Metrics::MinTapSize + Metrics::OuterMargin), titleRect->offsetMax().y });
    frame.close =
        AddIconButton<ModalsElements::ModalCloseButton>(frame.sheet, "Close", "Dismiss", ColorToken::TextMuted);
    // Half the tap size below the same 56 inset, so the button lines up with the title strip.
    Place(frame.close->gameObject(), { 1, 1 },
        { -(Metrics::SpaceSmall + Metrics::MinTapSize / 2), -(56 + Metrics::MinTapSize / 2) },
        { Metrics::MinTapSize, Metrics::MinTapSize });

    frame.body = Layer(frame.sheet, "Body");
    auto* bodyRect = RectTransform::Of(frame.body);
    // The lower inset includes the overhang because that part of the sheet stays off screen;
    // without it the end of the body would be cut off.
    bodyRect->SetOffsetMin({ Metrics::OuterMargin + 16, Overhang + Metrics::OuterMargin });
    bodyRect->SetOffsetMax({ -(Metrics::OuterMargin + 16), -(56 + Metrics::MinTapSize + Metrics::SpaceMedium) });
    return frame;
}

// Each toast is switched off before its components are added, and the ClientAlert comes last, when
// the parts it points to exist. Title and description start empty and are reached through those
// pointers.
void ClientShell::BuildAlerts()
{
    struct Look {
        Alerts::Domain::ClientAlertType type;
        const char* name;
        const char* icon;
        ColorToken colour;
    };
    const Look looks[] = {
        { Alerts::Domain::ClientAlertType::Warning, "WarningAlert", "Warning", ColorToken::Vip },
        { Alerts::Domain::ClientAlertType::Success, "SuccessAlert", "Success", ColorToken::Accent },
        { Alerts::Domain::ClientAlertType::Notification, "NotificationAlert", "Bell", ColorToken::Text },
    };
    for (const auto& look : looks) {
        auto* card = Theme::AddPanel(alertsLayer, look.name, ColorToken::SurfaceRaised, Theme::CardSprite, true);
        GameObject* toast = card->gameObject();
        toast->SetActive(false);
        auto* rect = RectTransform::Of(toast);
        rect->SetAnchors({ 0.5f, 1 }, { 0.5f, 1 });
        rect->SetPivot({ 0.5f, 1 });
        rect->SetSizeDelta({ 1080 - 2 * Metrics::OuterMargin, 160 });
        toast->AddComponent<Platform::UI::CanvasGroup>();
        auto* layout = toast->AddComponent<Platform::UI::VerticalLayoutGroup>();
        // The left padding clears the badge, which spans 40 to 128 from the card's edge, and
        // leaves a gap of 20 before the text at 148.
        layout->SetPadding({ 148, Alerts::Local::ClientAlert::PlainPadding, 40, 40 });
        layout->SetSpacing(6);
        layout->SetChildAlignment(Platform::UI::TextAnchor::MiddleLeft);
        layout->SetChildControlWidth(true);
        layout->SetChildControlHeight(true);
        layout->SetChildForceExpandWidth(true);
        layout->SetChildForceExpandHeight(false);
        auto* fitter = toast->AddComponent<Platform::UI::ContentSizeFitter>();
        // The card's height follows its text: 40 above, the title, a gap of 6, the description and
        // 40 below. The 160 set earlier is only a starting value.
        fitter->SetVerticalFit(Platform::UI::ContentSizeFitter::FitMode::PreferredSize);

        auto* badge = Theme::AddRoundBadge(toast, "Badge", Theme::Colour(look.colour, 0.16f), 88);
        // Without this the vertical layout would stack the badge as another row above the title
        // and override its placement. The arrow below opts out for the same reason.
        badge->gameObject()->AddComponent<Platform::UI::LayoutElement>()->SetIgnoreLayout(true);
        Place(badge->gameObject(), { 0, 0.5f }, { 40 + 44, 0 }, { 88, 88 });
        auto* icon = Theme::AddIcon(badge->gameObject(), "Icon", look.icon, look.colour, 52);
        Place(icon->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 52, 52 });

        auto* title = Theme::AddText(toast, "Title", {}, TypeRole::Row, ColorToken::Text);
        title->SetFontStyle(Platform::UI::FontStyle::Bold);
        auto* description = Theme::AddText(
            toast, "Description", {}, TypeRole::Caption, ColorToken::TextMuted, TextAlignment::TopLeft, true);

        auto* arrow = Theme::AddIcon(toast, "Arrow", "ChevronRight", ColorToken::TextMuted, 48);
        arrow->gameObject()->AddComponent<Platform::UI::LayoutElement>()->SetIgnoreLayout(true);
        Place(arrow->gameObject(), { 1, 0.5f }, { -(Metrics::OuterMargin + 60), 0 }, { 48, 48 });

        auto* alert = toast->AddComponent<Alerts::Local::ClientAlert>();
        alert->alertType = look.type;
        alert->arrow = arrow->gameObject();
        alert->titleText = title;
        alert->descriptionText = description;
    }
}

void ClientShell::BuildLoadingScreen()
{
    // Its own canvas above the app's, so the banner's measure of the main canvas never takes this one.
    auto* loadingCanvas = Platform::UI::CreateCanvas("Loading", { 1080, 2340 }, 100);
    GameObject* root = loadingCanvas->gameObject();
    // Kept inactive until the end of this method, so the screen first becomes active with
    // loadingPanel already assigned.
    root->SetActive(false);
    auto* panel = Theme::AddPanel(root, "Panel", ColorToken::Background, {}, true);
    Stretch(panel->gameObject());
    auto* group = panel->gameObject()->AddComponent<Platform::UI::CanvasGroup>();

    auto* logo =
        Theme::AddText(panel->gameObject(), "Logo", "Zentor", TypeRole::Title, ColorToken::Text, TextAlignment::Center);
    logo->SetFontSize(112);
    Place(logo->gameObject(), { 0.5f, 0.5f }, { 0, 60 }, { 900, 160 });
    auto* track = Theme::AddPanel(panel->gameObject(), "Track", ColorToken::Divider, Theme::PillSprite);
    Place(track->gameObject(), { 0.5f, 0.5f }, { 0, -60 }, { 280, 6 });
    RoundEnds(track, 6);
    auto* line = Theme::AddPanel(track->gameObject(), "Progress", ColorToken::Accent, Theme::PillSprite);
    // Anchored to the track's left end: 140 wide and centred at 70, it covers the left half of the
    // 280 wide track.
    Place(line->gameObject(), { 0, 0.5f }, { 70, 0 }, { 140, 6 });
    RoundEnds(line, 6);
    auto* version = Theme::AddText(
        panel->gameObject(), "Version", {}, TypeRole::Caption, ColorToken::TextMuted, TextAlignment::Center);
    Place(version->gameObject(), { 0.5f, 0 }, { 0, 96 }, { 600, 44 });
    version->gameObject()->AddComponent<Loading::VersionDisplay>();

    loading = root->AddComponent<Loading::LoadingScreen>();
    loading->loadingPanel = group;
    root->SetActive(true);
}

// Until this runs, FullScreens, Modals and Alerts return null, whereas Bar and LoadingScreen are
// ready once the constructor is done. Call it once, as it adds the components anew each time.
void ClientShell::Finish()
{
    fullScreens = fullScreensLayer->AddComponent<FullScreenElements::FullScreenManager>();
    modals = modalsLayer->AddComponent<ModalsElements::ModalsManager>();
    alerts = alertsLayer->AddComponent<Alerts::ClientAlertsManager>();
}

// Building blocks ---------------------------------------------------------------------------------------------

GameObject* MakeIconButtonObject(GameObject* parent, std::string name, std::string_view sprite, ColorToken colour)
{
    // The part of AddIconButton that does not depend on the button class; the template only adds
    // its component to the object returned here. The panel is invisible but sets the tap area,
    // which may be larger than the icon.
    auto* hit = Theme::AddPanel(parent, std::move(name), ColorToken::Surface, {}, true);
    hit->SetColor(Theme::Colour(ColorToken::Surface, 0));
    GameObject* object = hit->gameObject();
    // This size matters in rows that leave their children's size alone, such as the page header's
    // actions. Callers that use Place afterwards replace it.
    RectTransform::Of(object)->SetSizeDelta({ Metrics::MinTapSize, Metrics::MinTapSize });
    auto* icon = Theme::AddIcon(object, "Icon", sprite, colour, Metrics::IconSize);
    Place(icon->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { Metrics::IconSize, Metrics::IconSize });
    return object;
}

// Sets the size but no position, which is left to the caller or to a layout on the parent. As with
// the icon button, the template adds the component.
GameObject* MakePrimaryButtonObject(GameObject* parent, std::string name, std::string caption, float width)
{
    auto* fill = Theme::AddPanel(parent, std::move(name), ColorToken::Accent, Theme::PillSprite, true);
    RectTransform::Of(fill->gameObject())->SetSizeDelta({ width, Metrics::MinTapSize });
    auto* label = Theme::AddText(
        fill->gameObject(), "Caption", std::move(caption), TypeRole::Body, ColorToken::OnAccent, TextAlignment::Center);
    label->SetFontStyle(Platform::UI::FontStyle::Bold);
    Stretch(label->gameObject());
    return fill->gameObject();
}

// Offsets are measured from the panel's centre: the badge spans 100 to 300 above it and the line
// runs from 65 above to 45 below. The panel is not switched off here, so showing and hiding it is
// up to the caller.
StatePanel AddStatePanel(
    GameObject* parent, std::string name, std::string_view icon, std::string line, std::string buttonCaption)
{
    StatePanel panel;
    panel.object = Layer(parent, std::move(name));
    auto* badge = Theme::AddRoundBadge(panel.object, "Badge", Theme::Colour(ColorToken::Surface), 200);
    Place(badge->gameObject(), { 0.5f, 0.5f }, { 0, 200 }, { 200, 200 });
    auto* glyph = Theme::AddIcon(badge->gameObject(), "Icon", icon, ColorToken::TextMuted, 96);
    Place(glyph->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 96, 96 });
    panel.line = Theme::AddText(
        panel.object, "Line", std::move(line), TypeRole::Body, ColorToken::TextMuted, TextAlignment::Top, true);
    Place(panel.line->gameObject(), { 0.5f, 0.5f }, { 0, 10 }, { 760, 110 });
    // With an empty caption `button` stays null, so callers must check it before connecting a
    // handler.
    if (!buttonCaption.empty()) {
        panel.button = AddPrimaryButton(panel.object, "Button", std::move(buttonCaption));
        Place(panel.button->gameObject(), { 0.5f, 0.5f }, { 0, -150 }, { 520, Metrics::MinTapSize });
    }
    return panel;
}

} // namespace ClientApp::Shell
