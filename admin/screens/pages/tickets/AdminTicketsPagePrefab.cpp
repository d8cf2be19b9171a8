#include "admin/screens/pages/tickets/AdminTicketsPagePrefab.h"

#include "admin/screens/display/stats/AdminStatsDisplayInfo.h"
#include "admin/screens/pages/tickets/AdminTicketPreviewDisplay.h"
#include "admin/screens/pages/tickets/AdminTicketsContainer.h"
#include "admin/screens/pages/tickets/AdminTicketsEditor.h"
#include "admin/screens/pages/tickets/AdminTicketsViewContainer.h"
#include "admin/screens/pages/tickets/TicketExportButtons.h"
#include "admin/screens/shell/AdminPageParts.h"
#include "admin/screens/shell/AdminShell.h"
#include "admin/screens/theme/AdminTheme.h"
#include "common/ui/tickets/TicketDisplayPrefab.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Effects.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

namespace AdminApp::Pages::Custom::Tickets {

using BrimwoodFramework::Utility::Rendering::UIGradient;
using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Platform::UI::TextAlignment;
using Theme::ColorToken;
using Theme::TypeRole;
namespace Metrics = Theme::Metrics;

namespace {

constexpr float ContentWidth = Metrics::ReferenceWidth - Metrics::RailWidth - 2 * Metrics::OuterMargin;
constexpr float ContentHeight = Metrics::ReferenceHeight - Metrics::ToolbarHeight - 2 * Metrics::OuterMargin;
constexpr float PreviewWidth = 640;
constexpr float Gap = 24;
constexpr float ListWidth = ContentWidth - PreviewWidth - Gap;
constexpr float RowHeight = 84;
constexpr float SummaryHeight = 64;
constexpr float ButtonsHeight = Metrics::ButtonHeight + 2 * Metrics::SpaceLarge;

GameObject* Layer(GameObject* parent, const char* name)
{
    GameObject* layer = Platform::UI::CreateUIObject(name, parent);
    Theme::Fill(layer);
    return layer;
}

GameObject* Card(GameObject* parent, const char* name)
{
    auto* card = Theme::AddPanel(parent, name, ColorToken::Surface, Theme::CardSprite);
    card->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
    return card->gameObject();
}

// The right-aligned row of controls in the toolbar's place, belonging to one side of the page.
GameObject* ToolsRow(GameObject* side, float left)
{
    GameObject* tools = Platform::UI::CreateUIObject("Tools", side);
    Theme::TopStrip(tools, Metrics::ToolbarHeight);
    Theme::Fill(tools, left, 16, Metrics::OuterMargin, Metrics::ReferenceHeight - Metrics::ToolbarHeight + 16);
    auto* row = tools->AddComponent<Platform::UI::HorizontalLayoutGroup>();
    row->SetSpacing(12);
    row->SetChildAlignment(Platform::UI::TextAnchor::MiddleRight);
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    return tools;
}

// A small square icon button (edit, delete) for a row.
Common::Buttons::CustomButton* IconButton(GameObject* parent, const char* name, const char* icon, ColorToken tint)
{
    auto* fill = Theme::AddPanel(parent, name, ColorToken::SurfaceSunken, Theme::BadgeSprite, true);
    auto* picture = Theme::AddIcon(fill->gameObject(), "Icon", icon, tint, 22);
    Theme::Place(picture->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 22, 22 });
    return fill->gameObject()->AddComponent<Common::Buttons::CustomButton>();
}

// A pill with a centred bold label; the row tints the fill and colours the label.
Platform::UI::Text* Pill(GameObject* parent, const char* name, float right, float width, Platform::UI::Image*& fill)
{
    fill = Theme::AddPanel(parent, name, ColorToken::SurfaceSunken, Theme::BadgeSprite);
    Theme::Place(fill->gameObject(), { 1, 0.5f }, { -right, 0 }, { width, 34 });
    auto* label = Theme::AddText(fill->gameObject(), "Label", "", TypeRole::Button, ColorToken::Text,
        TextAlignment::Center);
    Theme::Fill(label->gameObject());
    return label;
}

AdminTicketPreviewDisplay* RowTemplate(GameObject* templates)
{
    auto* panel = Theme::AddPanel(templates, "TicketRow", ColorToken::Surface, Theme::BadgeSprite, true);
    GameObject* row = panel->gameObject();
    panel->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
    RectTransform::Of(row)->SetSizeDelta({ ListWidth - 48, RowHeight });
    Theme::Prefer(row, -1, RowHeight);

    // The light: a bar on the left that runs into the outcome colour.
    auto* light = Theme::AddPanel(row, "Light", ColorToken::Surface, Theme::BadgeSprite);
    auto* lightRect = RectTransform::Of(light->gameObject());
    lightRect->SetAnchors({ 0, 0 }, { 0, 1 });
    lightRect->SetPivot({ 0, 0.5f });
    lightRect->SetSizeDelta({ 6, -24 });
    lightRect->SetAnchoredPosition({ 14, 0 });
    auto* gradient = light->gameObject()->AddComponent<UIGradient>();
    gradient->SetGradientType(UIGradient::Type::Vertical);
    gradient->SetEffectGradient(Platform::Engine::Gradient(
        { { Theme::Colour(ColorToken::Divider), 0 }, { Theme::Colour(ColorToken::Pending), 0.45f } }, {}));

    auto* display = row->AddComponent<AdminTicketPreviewDisplay>();
    display->lightShadowGradient = gradient;
    display->animateImages = false;
    display->ticketName = Theme::AddText(row, "Name", "", TypeRole::Section, ColorToken::Text);
    Theme::Fill(display->ticketName->gameObject(), 36, 14, 420, RowHeight - 14 - 32);
    display->totalMatchesText = Theme::AddText(row, "Matches", "", TypeRole::Caption, ColorToken::TextMuted);
    Theme::Fill(display->totalMatchesText->gameObject(), 36, 50, 0, 12);
    RectTransform::Of(display->totalMatchesText->gameObject())->SetAnchors({ 0, 0 }, { 0, 1 });
    RectTransform::Of(display->totalMatchesText->gameObject())->SetOffsetMax({ 36 + 120, -50 });
    display->totalPredictionsText = Theme::AddText(row, "Predictions", "", TypeRole::Caption, ColorToken::TextMuted);
    Theme::Fill(display->totalPredictionsText->gameObject(), 36 + 124, 50, 0, 12);
    RectTransform::Of(display->totalPredictionsText->gameObject())->SetAnchors({ 0, 0 }, { 0, 1 });
    RectTransform::Of(display->totalPredictionsText->gameObject())->SetOffsetMax({ 36 + 124 + 160, -50 });

    Platform::UI::Image* statusFill = nullptr;
    Platform::UI::Image* tierFill = nullptr;
    display->statusText = Pill(row, "Status", 20 + 2 * 52 + 12 + 76 + 12, 96, statusFill);
    display->lockingType = Pill(row, "Tier", 20 + 2 * 52 + 12, 76, tierFill);
    display->statusBadge = statusFill;
    // The tier's colours (VIP gold above all) read best on the dark of the rail.
    tierFill->SetColor(Theme::Colour(ColorToken::Rail));
    auto* edit = IconButton(row, "Edit", "AdminEdit", ColorToken::Text);
    Theme::Place(edit->gameObject(), { 1, 0.5f }, { -(20 + 52), 0 }, { 44, 44 });
    auto* remove = IconButton(row, "Delete", "AdminTrash", ColorToken::Loss);
    Theme::Place(remove->gameObject(), { 1, 0.5f }, { -20, 0 }, { 44, 44 });
    display->editButton = edit;
    display->deleteButton = remove;
    return display;
}

// The four summary cells in a row.
Display::Stats::AdminStatsDisplayInfo* Summary(GameObject* parent)
{
    GameObject* block = Platform::UI::CreateUIObject("Summary", parent);
    Theme::TopStrip(block, SummaryHeight, 24);
    Theme::Fill(block, 24, 24, 24, ContentHeight - 24 - SummaryHeight);
    auto* info = block->AddComponent<Display::Stats::AdminStatsDisplayInfo>();
    const char* names[] = { "Free", "Ads", "Vip", "Total" };
    Platform::Engine::Ref<Platform::UI::Text>* targets[] = { &info->freeTicketsText, &info->adsTicketsText,
        &info->vipTicketsText, &info->totalText };
    for (int i = 0; i < 4; ++i) {
        auto* cell = Theme::AddPanel(block, std::string(names[i]) + "Cell", ColorToken::Background, Theme::BadgeSprite);
        auto* rect = RectTransform::Of(cell->gameObject());
        rect->SetAnchors({ float(i) * 0.25f, 0 }, { float(i + 1) * 0.25f, 1 });
        rect->SetOffsetMin({ i == 0 ? 0.0f : 6.0f, 0 });
        rect->SetOffsetMax({ i == 3 ? 0.0f : -6.0f, 0 });
        auto* text = Theme::AddText(
            cell->gameObject(), names[i], "", TypeRole::Caption, ColorToken::Text, TextAlignment::Left, true);
        if (i == 3) text->SetFontStyle(Platform::UI::FontStyle::Bold);
        Theme::Fill(text->gameObject(), 14, 6, 10, 6);
        *targets[i] = text;
    }
    return info;
}

void BuildListSide(GameObject* side, GameObject* templates, AdminTicketsContainer* container)
{
    GameObject* tools = ToolsRow(side, 260);
    auto* picker = Shell::AddDatePicker(tools, templates);
    auto* search = Shell::AddSearchField(tools, "Search", 300);
    auto* wonOnly = Shell::AddCheckbox(tools, "WonOnly", "Won only");
    auto* refresh = Shell::AddToolbarButton(tools, "Refresh", "Refresh", "AdminRefresh", false);
    auto* add = Shell::AddToolbarButton(tools, "NewTicket", "New ticket", "Plus", true);
    for (auto* object : { refresh->gameObject(), add->gameObject() })
        RectTransform::Of(object)->SetSizeDelta(
            { object->GetComponent<Platform::UI::LayoutElement>()->preferredWidth(), Metrics::ButtonHeight });

    GameObject* content = Platform::UI::CreateUIObject("Body", side);
    Theme::Fill(content, Metrics::OuterMargin, Metrics::ToolbarHeight + Metrics::OuterMargin, Metrics::OuterMargin,
        Metrics::OuterMargin);

    GameObject* listCard = Card(content, "Tickets");
    auto* listRect = RectTransform::Of(listCard);
    listRect->SetAnchors({ 0, 0 }, { 0, 1 });
    listRect->SetPivot({ 0, 0.5f });
    listRect->SetSizeDelta({ ListWidth, 0 });
    auto* summary = Summary(listCard);
    auto list = Shell::AddScrollList(listCard, "List", 10, 24, 24 + SummaryHeight + 16, 24, 24);
    auto* empty = Shell::AddEmptyState(listCard, "TabTicketsFill", "No tickets on this day",
        "Pick another day, or compose a ticket from the day's published matches with New ticket.");
    empty->SetActive(false);

    container->searchFilter = search;
    container->datePicker = picker;
    container->wonTicketsOnly = wonOnly;
    container->ticketsSummary = summary;
    container->ticketTemplate = RowTemplate(templates);
    container->scroll = list.scroll;
    container->forceDownload = refresh;
    container->addTicketButton = add;
    container->emptyList = empty;

    GameObject* previewCard = Card(content, "Preview");
    auto* previewRect = RectTransform::Of(previewCard);
    previewRect->SetAnchors({ 1, 0 }, { 1, 1 });
    previewRect->SetPivot({ 1, 0.5f });
    previewRect->SetSizeDelta({ PreviewWidth, 0 });
    auto* view = previewCard->AddComponent<AdminTicketsViewContainer>();
    GameObject* emptyPreview = Shell::AddEmptyState(previewCard, "TabTicketsEmpty", "No ticket selected",
        "Tap a ticket in the list to preview it, send its notification or export it.");
    view->emptyData = emptyPreview;

    GameObject* previewTools = Layer(previewCard, "Tools");
    view->previewTools = previewTools;
    auto card = Shell::AddScrollList(previewTools, "Ticket", 0, 24, 24, 24, ButtonsHeight);
    card.content->GetComponent<Platform::UI::VerticalLayoutGroup>()->SetChildControlHeight(false);
    auto* ticket = Common::Tickets::TicketDisplayPrefab::Create(card.content, PreviewWidth - 48);
    view->ticketScroll = card.scroll;
    view->ticketDisplay = ticket;

    GameObject* buttons = Platform::UI::CreateUIObject("Buttons", previewTools);
    auto* buttonsRect = RectTransform::Of(buttons);
    buttonsRect->SetAnchors({ 0, 0 }, { 1, 0 });
    buttonsRect->SetPivot({ 0.5f, 0 });
    buttonsRect->SetSizeDelta({ -48, Metrics::ButtonHeight });
    buttonsRect->SetAnchoredPosition({ 0, Metrics::SpaceLarge });
    auto* row = buttons->AddComponent<Platform::UI::HorizontalLayoutGroup>();
    row->SetSpacing(12);
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    row->SetChildForceExpandWidth(true);
    row->SetChildForceExpandHeight(true);
    auto iconButton = [&](const char* name, const char* caption, const char* icon, bool primary) {
        GameObject* object = Theme::MakeButtonObject(buttons, name, caption,
            primary ? ColorToken::Accent : ColorToken::SurfaceSunken, primary ? ColorToken::OnAccent : ColorToken::Text);
        auto* picture = Theme::AddIcon(
            object, "Icon", icon, primary ? ColorToken::OnAccent : ColorToken::Text, Metrics::IconSize);
        Theme::Place(picture->gameObject(), { 0, 0.5f }, { 16, 0 }, { 22, 22 });
        Theme::Fill(object->Find("Label"), 44, 0, 12, 0);
        return object;
    };
    auto* save = iconButton("SavePng", "Save PNG", "AdminImage", false)->AddComponent<SaveTicketAsPng>();
    save->ticket = ticket;
    auto* share = iconButton("CopyLink", "Copy link", "AdminLink", false)->AddComponent<ShareTicketUrl>();
    share->ticket = ticket;
    view->sendNotificationButton =
        iconButton("Send", "Send push", "Bell", true)->AddComponent<Common::Buttons::CustomButton>();
    previewTools->SetActive(false);
}

} // namespace

AdminTicketsPage* BuildTicketsPage(GameObject* pages)
{
    Shell::AdminPageFrame frame = Shell::MakePageFrame(pages, "Tickets", "Tickets");
    GameObject* templates = Platform::UI::CreateUIObject("Templates", frame.object);
    templates->SetActive(false);

    GameObject* listSide = Layer(frame.object, "List");
    auto* container = listSide->AddComponent<AdminTicketsContainer>();
    BuildListSide(listSide, templates, container);

    GameObject* composerSide = Layer(frame.object, "Composer");
    Theme::Fill(Theme::AddPanel(composerSide, "Background", ColorToken::Background, {}, true)->gameObject());
    auto* toolbar = Theme::AddPanel(composerSide, "Toolbar", ColorToken::Surface, {}, true)->gameObject();
    Theme::TopStrip(toolbar, Metrics::ToolbarHeight);
    auto* divider = Theme::AddPanel(toolbar, "Divider", ColorToken::Divider);
    auto* dividerRect = RectTransform::Of(divider->gameObject());
    dividerRect->SetAnchors({ 0, 0 }, { 1, 0 });
    dividerRect->SetPivot({ 0.5f, 0 });
    dividerRect->SetSizeDelta({ 0, 2 });
    auto* title = Theme::AddText(toolbar, "Title", "Ticket composer", TypeRole::Title, ColorToken::Text);
    Theme::Fill(title->gameObject(), Metrics::OuterMargin, 0, 900, 0);
    GameObject* composerTools = ToolsRow(composerSide, 420);
    auto* cancel = Shell::AddToolbarButton(composerTools, "Cancel", "Cancel", "", false);
    auto* close = Shell::AddToolbarButton(composerTools, "Close", "Close", "Close", false);
    for (auto* object : { cancel->gameObject(), close->gameObject() })
        RectTransform::Of(object)->SetSizeDelta(
            { object->GetComponent<Platform::UI::LayoutElement>()->preferredWidth(), Metrics::ButtonHeight });
    auto* editor = composerSide->AddComponent<AdminTicketsEditor>();
    editor->ticketsPreviewPanel = listSide;
    editor->closeButton = close;
    editor->cancelButton = cancel;
    container->ticketsEditorPanel = editor;
    composerSide->SetActive(false);

    auto* page = frame.object->AddComponent<AdminTicketsPage>();
    page->ticketsPreview = listSide;
    page->ticketsEditor = composerSide;
    return page;
}

} // namespace AdminApp::Pages::Custom::Tickets
