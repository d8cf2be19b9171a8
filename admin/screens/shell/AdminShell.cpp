/*
 * Builds the admin app's whole object tree in code: the main UI with its rail and pages, the
 * sign-in page, the pop-up, the alerts and the busy overlay. BuildAdminScene runs the builders in
 * a fixed order and collects the results in an AdminScene, through which later builders reach what
 * earlier ones made. Objects are built inactive where their components must not start before their
 * fields are set. The order of building is also the drawing order, since later siblings draw above
 * earlier ones.
 */
#include "admin/screens/shell/AdminShell.h"

#include "admin/screens/pages/socialmedia/SocialMediaPagePrefab.h"
#include "admin/screens/pages/stats/AdminStatsPagePrefab.h"
#include "admin/screens/pages/tickets/AdminTicketsPagePrefab.h"
#include "admin/screens/theme/AdminTheme.h"
#include "common/ui/snapshot/TextureSnapshotManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Effects.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"

#include <algorithm>
#include <cmath>

namespace AdminApp::Shell {

using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Platform::UI::TextAlignment;
using Theme::ColorToken;
using Theme::TypeRole;
namespace Metrics = Theme::Metrics;

namespace {

// Adds a child that fills its parent completely; the scene's full-screen parts start from this.
GameObject* Layer(GameObject* parent, std::string name)
{
    GameObject* layer = Platform::UI::CreateUIObject(std::move(name), parent);
    Theme::Fill(layer);
    return layer;
}

// The rail's pages, in order; ClientUsers has no page of its own.
constexpr AdminPageName RailPages[] = { AdminPageName::LiveMatches, AdminPageName::ClientMatches,
    AdminPageName::Tickets, AdminPageName::Notifications, AdminPageName::Statistics, AdminPageName::SocialMedia };

// Names the rail icon of a page. The return after the switch covers a value outside the listed
// names.
std::string_view PageIcon(AdminPageName name)
{
    switch (name) {
    case AdminPageName::Notifications:
        return "Bell";
    case AdminPageName::LiveMatches:
        return "Football";
    case AdminPageName::ClientMatches:
        return "TabEventsFill";
    case AdminPageName::Tickets:
        return "TabTicketsFill";
    case AdminPageName::Statistics:
        return "AdminStats";
    case AdminPageName::SocialMedia:
        return "AdminShare";
    case AdminPageName::ClientUsers:
        return "Star";
    }
    return "Star";
}

// Builds the sign-in page and hands it its fields. It reads scene.mainUI, so the main UI has to
// exist before this runs.
void BuildLogin(GameObject* canvas, AdminScene& scene)
{
    GameObject* root = Layer(canvas, "Login");
    // Built inactive: the page's creation step runs when it first shows, with its fields in place.
    root->SetActive(false);
    Theme::Fill(Theme::AddPanel(root, "Background", ColorToken::Background)->gameObject());
    // A band of the rail's colour on the left keeps the sign-in in the family of the main screen.
    auto* band = Theme::AddPanel(root, "Band", ColorToken::Rail)->gameObject();
    auto* bandRect = RectTransform::Of(band);
    // Anchored along the whole left edge: the height follows the parent and the width is a fixed
    // 640.
    bandRect->SetAnchors({ 0, 0 }, { 0, 1 });
    bandRect->SetPivot({ 0, 0.5f });
    bandRect->SetSizeDelta({ 640, 0 });
    auto* brand = Theme::AddText(band, "Brand", "Zentor", TypeRole::Title, ColorToken::OnRail);
    brand->SetFontSize(64);
    Theme::Place(brand->gameObject(), { 0, 0.5f }, { 96, 60 }, { 480, 90 });
    auto* claim = Theme::AddText(band, "Claim", "The editors' desk: fixtures, predictions, tickets and statistics.",
        TypeRole::Body, ColorToken::OnRailMuted, TextAlignment::TopLeft, true);
    Theme::Place(claim->gameObject(), { 0, 0.5f }, { 96, -40 }, { 440, 90 });
    auto* accent = Theme::AddPanel(band, "Accent", ColorToken::Accent, Theme::BadgeSprite);
    Theme::Place(accent->gameObject(), { 0, 0.5f }, { 96, 120 }, { 56, 8 });

    auto* cardImage = Theme::AddPanel(root, "Card", ColorToken::Surface, Theme::CardSprite);
    GameObject* card = cardImage->gameObject();
    // The offset of 320 is half the band's width, which centres the card in the space right of the
    // band at any canvas width: for 1920 the centre is 960 + 320 = 1280, midway between 640 and
    // 1920.
    Theme::Place(card, { 0.5f, 0.5f }, { 320, 0 }, { 520, 540 });
    auto* heading = Theme::AddText(card, "Heading", "Sign in", TypeRole::Title, ColorToken::Text);
    Theme::TopStrip(heading->gameObject(), 48, 48);
    // Inside the card the bottom inset is 540 minus the element's lower edge. Here that edge is at
    // 96, so the heading runs from 48 to 96. A new card height has to be carried into each of
    // these sums.
    Theme::Fill(heading->gameObject(), 48, 48, 48, 540 - 96);
    auto* hint = Theme::AddText(card, "Hint", "Use your editor account.", TypeRole::Body, ColorToken::TextMuted);
    Theme::Fill(hint->gameObject(), 48, 104, 48, 540 - 136);

    // Places a caption 24 high at the given distance from the card's top. "E-mail" at 164 ends at
    // 188, which leaves 4 units before its field at 192.
    auto label = [&](const char* name, const char* text, float top) {
        auto* caption = Theme::AddText(card, name, text, TypeRole::Caption, ColorToken::TextMuted);
        caption->SetFontStyle(Platform::UI::FontStyle::Bold);
        Theme::Fill(caption->gameObject(), 48, top, 48, 540 - top - 24);
    };
    label("EmailLabel", "E-mail", 164);
    auto* email = Theme::AddInputField(card, "Email", "editor@example.com");
    // A plain field: the text reaches the sign-in as typed, blanks included, and the sign-in judges it.
    Theme::Fill(email->gameObject(), 48, 192, 48, 540 - 192 - Metrics::FieldHeight);
    label("PasswordLabel", "Password", 268);
    auto* password = Theme::AddInputField(card, "Password", "Password", true);
    // The same spacing as the e-mail pair: the label starts at 268 and the field 28 lower, at 296.
    Theme::Fill(password->gameObject(), 48, 296, 48, 540 - 296 - Metrics::FieldHeight);
    auto* submit = Theme::AddPrimaryButton(card, "SignIn", "Sign in");
    // 56 high, from 388 to 444.
    Theme::Fill(submit->gameObject(), 48, 388, 48, 540 - 388 - 56);
    auto* version =
        Theme::AddText(card, "Version", "", TypeRole::Caption, ColorToken::TextMuted, TextAlignment::Center);
    // With insets of 470 and 30 in a card of 540, the line is 40 high. It stays empty until the
    // page writes the version into it.
    Theme::Fill(version->gameObject(), 48, 470, 48, 30);

    // The page is added last so its creation step finds its fields filled in.
    scene.login = root->AddComponent<AdminLoginPage>();
    scene.login->version = version;
    scene.login->emailInput = email;
    scene.login->passwordInput = password;
    scene.login->submit = submit;
    scene.login->mainUI = scene.mainUI;
    // Comes after all the assignments above, because activating the object is what lets the page's
    // creation step run.
    root->SetActive(true);
}

// Builds the navigation column with one entry for each of RailPages. The entries find the
// navigation manager themselves when they start, so nothing is handed to them here but the page's
// name and their own parts.
void BuildRail(GameObject* main)
{
    auto* railImage = Theme::AddPanel(main, "Rail", ColorToken::Rail, {}, true);
    GameObject* rail = railImage->gameObject();
    auto* rect = RectTransform::Of(rail);
    // Full height along the left edge; BuildAdminScene insets the pages by the same RailWidth, so
    // the two meet without overlapping.
    rect->SetAnchors({ 0, 0 }, { 0, 1 });
    rect->SetPivot({ 0, 0.5f });
    rect->SetSizeDelta({ Metrics::RailWidth, 0 });

    auto* brand = Theme::AddText(rail, "Brand", "Zentor", TypeRole::Title, ColorToken::OnRail);
    // The sums here count on a rail 1080 high: 1080 - 28 - 44 as the bottom inset leaves the brand
    // 44 units of height.
    Theme::Fill(brand->gameObject(), 32, 28, 24, 1080 - 28 - 44);
    auto* caption = Theme::AddText(rail, "Caption", "ADMIN", TypeRole::Badge, ColorToken::Accent);
    Theme::Fill(caption->gameObject(), 34, 72, 24, 1080 - 72 - 20);

    GameObject* entries = Platform::UI::CreateUIObject("Entries", rail);
    // Leaves 128 free at the top for the brand and caption and 120 at the bottom for the footer.
    // Six entries of 52 with five gaps of 4 need 332.
    Theme::Fill(entries, 16, 128, 16, 120);
    auto* layout = entries->AddComponent<Platform::UI::VerticalLayoutGroup>();
    layout->SetSpacing(4);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    // Without forced height the entries keep their preferred 52 and stack from the top instead of
    // spreading over the rail.
    layout->SetChildForceExpandHeight(false);

    for (AdminPageName name : RailPages) {
        auto* fill =
            Theme::AddPanel(entries, std::string(PageCaption(name)), ColorToken::Rail, Theme::BadgeSprite, true);
        // Invisible while unselected; ShowSelected raises the alpha for the page that is shown.
        fill->SetColor(Theme::Colour(ColorToken::Rail, 0));
        GameObject* item = fill->gameObject();
        // Only the height matters here, since the stack stretches its children to the full width.
        Theme::Prefer(item, -1, 52);
        auto* marker = Theme::AddPanel(item, "Marker", ColorToken::Accent, Theme::BadgeSprite);
        auto* markerRect = RectTransform::Of(marker->gameObject());
        markerRect->SetAnchors({ 0, 0.5f }, { 0, 0.5f });
        markerRect->SetPivot({ 0, 0.5f });
        markerRect->SetSizeDelta({ 4, 28 });
        markerRect->SetAnchoredPosition({ 0, 0 });
        auto* icon = Theme::AddIcon(item, "Icon", PageIcon(name), ColorToken::OnRailMuted, 24);
        Theme::Place(icon->gameObject(), { 0, 0.5f }, { 20, 0 }, { 24, 24 });
        auto* text =
            Theme::AddText(item, "Label", std::string(PageCaption(name)), TypeRole::Row, ColorToken::OnRailMuted);
        // The label begins 16 units after the icon, which spans 20 to 44.
        Theme::Fill(text->gameObject(), 60, 0, 8, 0);
        auto* button = item->AddComponent<AdminPageOpenButton>();
        button->pageName = name;
        button->fill = fill;
        button->marker = marker;
        button->icon = icon;
        button->caption = text;
        button->animateImages = false;
        // Gives the resting look straight away. It needs the four parts assigned above, as
        // ShowSelected skips any that are missing; the entry's own start later marks the page that
        // is open.
        button->ShowSelected(false);
    }

    auto* footer = Theme::AddText(rail, "Footer", "Signed in as editor", TypeRole::Caption, ColorToken::OnRailMuted);
    // From 1080 - 64 down to 40 above the edge, so the line is 24 high.
    Theme::Fill(footer->gameObject(), 32, 1080 - 64, 16, 40);
}

// Builds the confirmation pop-up in two layers. The manager lives on the outer one, which stays
// active, and switches the inner one, so it remains available while the pop-up is hidden.
void BuildPopup(GameObject* canvas, AdminScene& scene)
{
    GameObject* holder = Layer(canvas, "Popup");
    GameObject* data = Layer(holder, "Data");
    // Covers the whole layer and is created before the card, so it dims the page but not the card.
    Theme::Fill(Theme::AddPanel(data, "Scrim", ColorToken::Scrim, {}, true)->gameObject());
    auto* card = Theme::AddPanel(data, "Card", ColorToken::Surface, Theme::CardSprite, true)->gameObject();
    Theme::Place(card, { 0.5f, 0.5f }, { 0, 0 }, { 560, 280 });
    auto* title = Theme::AddText(card, "Title", "", TypeRole::Section, ColorToken::Text, TextAlignment::TopLeft);
    // The title takes 32 to 68 from the card's top; the description follows at 80 and ends at 184,
    // which is 96 above the lower edge.
    Theme::Fill(title->gameObject(), 32, 32, 32, 280 - 32 - 36);
    auto* description =
        Theme::AddText(card, "Description", "", TypeRole::Body, ColorToken::TextMuted, TextAlignment::TopLeft, true);
    Theme::Fill(description->gameObject(), 32, 80, 32, 96);
    auto* cancel = Theme::AddSecondaryButton(card, "Cancel", "Cancel");
    // Measured from the card's lower right corner: the confirm button's margin of 32, its width of
    // 160 and a gap of 12 give -204. Both buttons have the same size, so the gap stays 12.
    Theme::Place(cancel->gameObject(), { 1, 0 }, { -32 - 160 - 12, 32 }, { 160, Metrics::ButtonHeight });
    auto* confirm = Theme::AddPrimaryButton(card, "Confirm", "Confirm");
    Theme::Place(confirm->gameObject(), { 1, 0 }, { -32, 32 }, { 160, Metrics::ButtonHeight });

    scene.popups = holder->AddComponent<AdminPopupsManager>();
    scene.popups->data = data;
    scene.popups->titleText = title;
    scene.popups->descriptionText = description;
    scene.popups->cancelButton = cancel;
    // The button must have a child called "Label" with a Text on it; the result of Find is used
    // without a check.
    scene.popups->cancelButtonText = cancel->gameObject()->Find("Label")->GetComponent<Platform::UI::Text>();
    scene.popups->confirmButton = confirm;
    scene.popups->confirmButtonText = confirm->gameObject()->Find("Label")->GetComponent<Platform::UI::Text>();
    // Hidden last, on the inner layer only. This is the same object that Show and Hide switch.
    data->SetActive(false);
}

// Builds one hidden toast card for each alert type, all at the same spot in the upper right area,
// and puts the alerts manager on the area that holds them.
void BuildAlerts(GameObject* canvas, AdminScene& scene)
{
    constexpr float Width = 520;
    constexpr float Height = 92;
    GameObject* area = Platform::UI::CreateUIObject("Alerts", canvas);
    auto* rect = RectTransform::Of(area);
    rect->SetAnchors({ 1, 1 }, { 1, 1 });
    rect->SetPivot({ 1, 1 });
    // The area is 80 larger than a card on each side: 680 by 252 for a card of 520 by 92. Its top
    // right corner sits in the canvas corner, and what leaves the area is clipped by the mask.
    rect->SetSizeDelta({ Width + 2 * 80, Height + 2 * 80 });
    rect->SetAnchoredPosition({ 0, 0 });
    // The toasts come in from the area's left edge rather than across the page.
    area->AddComponent<Platform::UI::RectMask2D>();

    struct Kind {
        AdminAlertType type;
        const char* name;
        const char* icon;
        ColorToken colour;
    };
    // Each row ties an alert type to its object name, icon and colour; the loop below builds the
    // same card from every row.
    const Kind kinds[] = { { AdminAlertType::Success, "SuccessAlert", "Success", ColorToken::Accent },
        { AdminAlertType::Warning, "WarningAlert", "Warning", ColorToken::Loss },
        { AdminAlertType::Information, "InformationAlert", "Bell", ColorToken::Pending } };
    for (const Kind& kind : kinds) {
        auto* card = Theme::AddPanel(area, kind.name, ColorToken::Surface, Theme::CardSprite, true);
        GameObject* view = card->gameObject();
        card->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
        auto* viewRect = RectTransform::Of(view);
        // Anchor and pivot are both the upper left corner, so a card's position is measured from
        // the area's upper left corner.
        viewRect->SetAnchors({ 0, 1 }, { 0, 1 });
        viewRect->SetPivot({ 0, 1 });
        viewRect->SetSizeDelta({ Width, Height });
        auto* stripe = Theme::AddPanel(view, "Stripe", kind.colour, Theme::BadgeSprite);
        auto* stripeRect = RectTransform::Of(stripe->gameObject());
        stripeRect->SetAnchors({ 0, 0 }, { 0, 1 });
        stripeRect->SetPivot({ 0, 0.5f });
        // The stripe stretches with the card, and -24 shortens it: 92 - 24 = 68, centred, with 12
        // free above and below.
        stripeRect->SetSizeDelta({ 6, -24 });
        stripeRect->SetAnchoredPosition({ 12, 0 });
        auto* badge = Theme::AddPanel(view, "Badge", kind.colour, Theme::PillSprite);
        // The badge uses the type's colour at low alpha, so the icon in the full colour stands out
        // on it.
        badge->SetColor(Theme::Colour(kind.colour, 0.14f));
        Theme::Place(badge->gameObject(), { 0, 0.5f }, { 32, 0 }, { 44, 44 });
        auto* icon = Theme::AddIcon(badge->gameObject(), "Icon", kind.icon, kind.colour, 26);
        Theme::Place(icon->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 26, 26 });
        // Title and description stacked and centred, so a toast without a description shows its title alone
        // in the middle.
        GameObject* texts = Platform::UI::CreateUIObject("Texts", view);
        // The badge spans 44 units and the texts start 16 after 32 + 44, at 92. The height left is
        // 68, and title, gap and description need 24 + 4 + 20 = 48.
        Theme::Fill(texts, 92, 12, 20, 12);
        auto* stack = texts->AddComponent<Platform::UI::VerticalLayoutGroup>();
        stack->SetSpacing(4);
        stack->SetChildAlignment(Platform::UI::TextAnchor::MiddleLeft);
        stack->SetChildControlWidth(true);
        stack->SetChildControlHeight(true);
        stack->SetChildForceExpandWidth(true);
        stack->SetChildForceExpandHeight(false);
        auto* title = Theme::AddText(texts, "Title", "", TypeRole::Button, ColorToken::Text);
        Theme::Prefer(title->gameObject(), -1, 24);
        auto* description = Theme::AddText(texts, "Description", "", TypeRole::Caption, ColorToken::TextMuted);
        Theme::Prefer(description->gameObject(), -1, 20);

        auto* alert = view->AddComponent<AdminAlert>();
        alert->adminAlertType = kind.type;
        alert->titleText = title;
        alert->descriptionText = description;
        // The alert receives the card's own rectangle and canvas group, so it can move and fade
        // the toast as a whole.
        alert->rectTransform = viewRect;
        alert->canvasGroup = view->AddComponent<Platform::UI::CanvasGroup>();
        // Done for each card after its fields are set, so no toast is visible when the scene
        // starts.
        view->SetActive(false);
    }
    // Sits on the area, which stays active while its cards are hidden, and is added once all of
    // them exist.
    scene.alerts = area->AddComponent<AdminAlertsManager>();
}

// Builds the busy overlay: a scrim over the whole canvas and a card with a spinner. As with the
// pop-up, the component sits on an active holder and the visible part is a child that can be
// switched off.
void BuildLoading(GameObject* canvas, AdminScene& scene)
{
    GameObject* holder = Layer(canvas, "Loading");
    GameObject* overlay = Layer(holder, "Overlay");
    Theme::Fill(Theme::AddPanel(overlay, "Scrim", ColorToken::Scrim, {}, true)->gameObject());
    auto* card = Theme::AddPanel(overlay, "Card", ColorToken::Surface, Theme::CardSprite)->gameObject();
    Theme::Place(card, { 0.5f, 0.5f }, { 0, 0 }, { 220, 190 });
    auto* track = Theme::AddIcon(card, "Track", "AdminSpinner", ColorToken::Divider, 64);
    // Track and ring share position and size, so the coloured arc runs exactly on the pale circle
    // beneath it.
    Theme::Place(track->gameObject(), { 0.5f, 1 }, { 0, -40 }, { 64, 64 });
    auto* ring = Theme::AddIcon(card, "Ring", "AdminSpinner", ColorToken::Accent, 64);
    Theme::Place(ring->gameObject(), { 0.5f, 1 }, { 0, -40 }, { 64, 64 });
    ring->SetType(Platform::UI::Image::Type::Filled);
    ring->SetFillMethod(Platform::UI::Image::FillMethod::Radial360);
    // Draws 0.3 of the full circle, an arc of 108 degrees.
    ring->SetFillAmount(0.3f);
    auto* spinner = ring->gameObject()->AddComponent<AdminSpinner>();
    spinner->ring = ring;
    auto* text = Theme::AddText(card, "Text", "Working…", TypeRole::Body, ColorToken::TextMuted, TextAlignment::Center);
    Theme::Fill(text->gameObject(), 16, 126, 16, 28);

    scene.loading = holder->AddComponent<AdminLoadingScreen>();
    scene.loading->loading = overlay;
    // Only the overlay goes off; the holder with its AdminLoadingScreen stays active.
    overlay->SetActive(false);
}

} // namespace

// Makes the common skeleton of a page: a toolbar with title and actions on top and a content area
// below. The caller fills actions and content and adds the page's component to the returned
// object.
AdminPageFrame MakePageFrame(GameObject* pages, const std::string& objectName, const std::string& title)
{
    AdminPageFrame frame;
    frame.object = Layer(pages, objectName);
    auto* toolbarImage = Theme::AddPanel(frame.object, "Toolbar", ColorToken::Surface, {}, true);
    frame.toolbar = toolbarImage->gameObject();
    Theme::TopStrip(frame.toolbar, Metrics::ToolbarHeight);
    auto* divider = Theme::AddPanel(frame.toolbar, "Divider", ColorToken::Divider);
    auto* dividerRect = RectTransform::Of(divider->gameObject());
    dividerRect->SetAnchors({ 0, 0 }, { 1, 0 });
    dividerRect->SetPivot({ 0.5f, 0 });
    dividerRect->SetSizeDelta({ 0, 2 });
    frame.title = Theme::AddText(frame.toolbar, "Title", title, TypeRole::Title, ColorToken::Text);
    Theme::Fill(frame.title->gameObject(), Metrics::OuterMargin, 0, 900, 0);

    frame.actions = Platform::UI::CreateUIObject("Actions", frame.toolbar);
    Theme::Fill(frame.actions, 600, 20, Metrics::OuterMargin, 20);
    auto* row = frame.actions->AddComponent<Platform::UI::HorizontalLayoutGroup>();
    row->SetSpacing(12);
    // Buttons added to the row gather at its right end, in the order in which they are added, each
    // at its preferred width.
    row->SetChildAlignment(Platform::UI::TextAnchor::MiddleRight);
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(true);

    frame.content = Platform::UI::CreateUIObject("Content", frame.object);
    // The top inset adds the toolbar's height to the margin, so the content keeps the same
    // distance from the toolbar as from the other edges.
    Theme::Fill(frame.content, Metrics::OuterMargin, Metrics::ToolbarHeight + Metrics::OuterMargin,
        Metrics::OuterMargin, Metrics::OuterMargin);
    return frame;
}

// Adds a centred notice made of a round badge with an icon, a headline and a wrapped line of text,
// and returns its panel so the caller can show or hide it.
GameObject* AddEmptyState(
    GameObject* parent, std::string_view icon, const std::string& headline, const std::string& line)
{
    GameObject* panel = Platform::UI::CreateUIObject("EmptyState", parent);
    Theme::Place(panel, { 0.5f, 0.5f }, { 0, 40 }, { 720, 260 });
    auto* badge = Theme::AddPanel(panel, "Badge", ColorToken::Accent, Theme::PillSprite);
    badge->SetColor(Theme::Colour(ColorToken::Accent, 0.12f));
    Theme::Place(badge->gameObject(), { 0.5f, 1 }, { 0, 0 }, { 112, 112 });
    auto* picture = Theme::AddIcon(badge->gameObject(), "Icon", icon, ColorToken::Text, 52);
    Theme::Place(picture->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 52, 52 });
    auto* head =
        Theme::AddText(panel, "Headline", headline, TypeRole::Section, ColorToken::Text, TextAlignment::Center);
    // In a panel 260 high the headline runs from 136 to 176; the line starts at 182 and may use
    // the rest.
    Theme::Fill(head->gameObject(), 0, 136, 0, 84);
    auto* text = Theme::AddText(panel, "Line", line, TypeRole::Body, ColorToken::TextMuted, TextAlignment::Top, true);
    Theme::Fill(text->gameObject(), 40, 182, 40, 0);
    return panel;
}

// Adds a button to a toolbar row, in the accent colours when primary and in the quiet ones
// otherwise. An empty icon name gives a button with the caption alone.
Common::Buttons::CustomButton* AddToolbarButton(
    GameObject* actions, const std::string& name, const std::string& caption, std::string_view icon, bool primary)
{
    GameObject* object = Theme::MakeButtonObject(actions, name, caption,
        primary ? ColorToken::Accent : ColorToken::SurfaceSunken, primary ? ColorToken::OnAccent : ColorToken::Text);
    // As wide as the caption needs in its own font, with the icon's room and the padding on both sides.
    auto* label = object->Find("Label")->GetComponent<Platform::UI::Text>();
    // Room beside the caption: 20 on each side without an icon, or 44 on the left and 16 on the
    // right with one.
    const float padding = icon.empty() ? 2 * 20 : 44 + 16;
    // Takes the larger of an estimate by length and the measured text. For "Export" with an icon
    // the estimate is 40 + 66 + 32 = 138; a measured 80 would give 80 + 60 + 4 = 144 and win,
    // while a measured 70 gives 134 and the estimate stays.
    float width = std::max(40 + 11 * float(caption.size()) + (icon.empty() ? 0 : 32),
        std::ceil(label->preferredWidth()) + padding + 4);
    Theme::Prefer(object, width, Metrics::ButtonHeight);
    if (!icon.empty()) {
        auto* picture =
            Theme::AddIcon(object, "Icon", icon, primary ? ColorToken::OnAccent : ColorToken::Text, Metrics::IconSize);
        Theme::Place(picture->gameObject(), { 0, 0.5f }, { 16, 0 }, { 22, 22 });
        // Moves the caption right of the icon, which is 22 wide at an offset of 16.
        Theme::Fill(object->Find("Label"), 44, 0, 14, 0);
    }
    return object->AddComponent<Common::Buttons::CustomButton>();
}

// Creates the canvas and everything on it and returns the handles. The main UI is left inactive
// and the sign-in page active, so the app opens on the sign-in.
AdminScene BuildAdminScene(const AdminSceneOptions& options)
{
    AdminScene scene;
    auto* canvas = Platform::UI::CreateCanvas("Canvas", { Metrics::ReferenceWidth, Metrics::ReferenceHeight });
    // Halfway between matching the width and the height, so a window with another aspect ratio
    // than the reference affects both equally.
    if (auto* scaler = canvas->gameObject()->GetComponent<Platform::UI::CanvasScaler>())
        scaler->SetMatchWidthOrHeight(0.5f);
    // An event system that already exists is kept, even if it is inactive; a second one is not
    // created.
    if (!Platform::Engine::FindObjectOfType<Platform::UI::EventSystem>(true)) Platform::UI::CreateEventSystem();
    scene.canvas = canvas->gameObject();

    // The main UI first: the sign-in page's creation step needs it as its target.
    GameObject* main = Layer(scene.canvas, "Main");
    scene.mainUI = main;
    // Switched off before anything is put into it, so the pages, the rail entries and the
    // navigation do not start while they are being built.
    main->SetActive(false);
    Theme::Fill(Theme::AddPanel(main, "Background", ColorToken::Background)->gameObject());
    GameObject* pages = Layer(main, "Pages");
    // Replaces the full stretch from Layer, keeping the pages clear of the rail on the left.
    Theme::Fill(pages, Metrics::RailWidth, 0, 0, 0);

    for (AdminPageName name : RailPages) {
        // The page builders differ in type and arguments, so each name has its own branch, which
        // stores the built page in its own scene field.
        if (name == AdminPageName::Statistics) {
            scene.statistics = Pages::Custom::Stats::BuildStatsPage(pages, options.statsSource);
            continue;
        }
        if (name == AdminPageName::Tickets) {
            scene.tickets = Pages::Custom::Tickets::BuildTicketsPage(pages);
            continue;
        }
        if (name == AdminPageName::SocialMedia) {
            scene.socialMedia = Pages::SocialMedia::BuildSocialMediaPage(pages);
            continue;
        }
        if (name == AdminPageName::Notifications) {
            scene.notifications =
                Pages::Custom::Notifications::BuildNotificationsPage(pages, options.notificationsSource);
            continue;
        }
        if (name == AdminPageName::LiveMatches) {
            scene.liveMatches = Pages::LiveMatches::BuildLiveMatchesPage(pages);
            continue;
        }
        if (name == AdminPageName::ClientMatches) {
            scene.clientMatches = Pages::ClientMatches::BuildClientMatchesPage(pages);
            continue;
        }
        AdminPageFrame frame = MakePageFrame(pages, std::string(PageCaption(name)), std::string(PageCaption(name)));
        AddEmptyState(frame.content, PageIcon(name), std::string(PageCaption(name)) + " is on its way",
            "This page arrives with the next release of the admin app. Use the rail to reach the pages that are "
            "ready.");
        frame.object->AddComponent<BaseAdminPage>()->pageName = name;
    }
    BuildRail(main);
    // Added under the inactive main UI, so its Start waits until that is shown. By then
    // defaultPageName is set and all pages are in the scene to be collected.
    scene.navigation = main->AddComponent<AdminNavigationManager>();
    scene.navigation->defaultPageName = options.defaultPage;

    // Every page starts hidden; the navigation's start shows the default one once the main UI shows.
    for (auto& child : pages->children()) child->SetActive(false);

    // The exports render off-screen through the snapshot layer; one per scene.
    if (!Platform::Engine::FindObjectOfType<Common::TextureSnapshot::TextureSnapshotManager>(true))
        Platform::Engine::GameObject::Create("Snapshots")->AddComponent<Common::TextureSnapshot::TextureSnapshotManager>();

    // The order decides what covers what: the sign-in lies over the main UI, the pop-up over both,
    // alerts over the pop-up, and the busy overlay over everything.
    BuildLogin(scene.canvas, scene);
    BuildPopup(scene.canvas, scene);
    BuildAlerts(scene.canvas, scene);
    BuildLoading(scene.canvas, scene);
    return scene;
}

} // namespace AdminApp::Shell
