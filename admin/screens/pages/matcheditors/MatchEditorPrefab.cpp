/*
 * Builds the object tree of a match editor in code and wires its parts into the editor component.
 * BuildEditor makes a root with two cards on top of each other, adds the component to that root,
 * lets BuildMatchSection fill the first part of the form, then adds the later rows and the footer
 * and hands over the remaining buttons and panels. The two public builders choose the component
 * type, and the client one adds a button of its own. No click handler is set here: the components
 * receive pointers to the controls.
 */
#include "admin/screens/pages/matcheditors/MatchEditorPrefab.h"

#include "admin/screens/editors/EditorPrefabs.h"
#include "admin/screens/selectors/SelectorPrefabs.h"
#include "admin/screens/shell/AdminShell.h"
#include "admin/screens/theme/AdminTheme.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Effects.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

namespace AdminApp::Pages::MatchEditors {

using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Platform::UI::TextAlignment;
using Theme::ColorToken;
using Theme::TypeRole;
namespace Metrics = Theme::Metrics;
namespace Prefabs = Editors::Prefabs;

namespace {

constexpr float HeaderHeight = 76;
constexpr float FooterHeight = 84;
constexpr float Pad = 24;
constexpr float Gap = 12;
// The match section: a header, the teams, then the details shown only when expanded.
constexpr float SectionHeader = 40;
// Offsets inside the section are measured down from its top, so the teams start at 40 + 8 = 48.
constexpr float TeamsTop = SectionHeader + 8;
constexpr float DetailsTop = TeamsTop + Prefabs::TeamEditorHeight + Gap;
// Two captioned rows, each followed by a gap, then the competition editor. BuildMatchSection
// places its fields with the same sums, so an added row must change both this height and the
// offsets there.
constexpr float DetailsHeight = 2 * (Prefabs::CaptionedFieldHeight + Gap) + Prefabs::CompetitionEditorHeight;

// The card stretches over its whole parent. Two cards under one parent therefore cover each other,
// and their visibility decides which one is seen.
GameObject* Card(GameObject* parent, const std::string& name)
{
    auto* card = Theme::AddPanel(parent, name, ColorToken::Surface, Theme::CardSprite, true);
    card->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
    Theme::Fill(card->gameObject());
    return card->gameObject();
}

Platform::UI::Text* SectionCaption(GameObject* parent, const std::string& name, const std::string& text)
{
    auto* caption = Theme::AddText(parent, name, text, TypeRole::Badge, ColorToken::TextMuted);
    return caption;
}

// A small round icon button.
Common::Buttons::CustomButton* IconButton(GameObject* parent, const std::string& name, std::string_view icon)
{
    auto* fill = Theme::AddPanel(parent, name, ColorToken::SurfaceSunken, Theme::PillSprite, true);
    auto* picture = Theme::AddIcon(fill->gameObject(), "Icon", icon, ColorToken::Text, 18);
    Theme::Place(picture->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 18, 18 });
    auto* button = fill->gameObject()->AddComponent<Common::Buttons::CustomButton>();
    button->animateImages = false;
    return button;
}

// A layout child of the form, `height` tall.
GameObject* FormRow(GameObject* content, const std::string& name, float height)
{
    // The row gets a preferred height but no preferred width (-1), which leaves the width to the
    // surrounding list.
    GameObject* row = Platform::UI::CreateUIObject(name, content);
    Theme::Prefer(row, -1, height);
    return row;
}

// A secondary button with a plus icon, at the left of its row.
Common::Buttons::CustomButton* AddButton(GameObject* row, const std::string& name, const std::string& caption)
{
    auto* button = Theme::AddSecondaryButton(row, name, caption);
    GameObject* object = button->gameObject();
    // The width is estimated from the caption's length instead of measured: "Add prediction" has
    // 14 characters, so 40 + 133 + 32 = 205. A caption in a much wider font would need another
    // factor than 9.5.
    Theme::Place(object, { 0, 0.5f }, { 0, 0 }, { 40 + 9.5f * float(caption.size()) + 32, Metrics::ButtonHeight });
    auto* plus = Theme::AddIcon(object, "Icon", "Plus", ColorToken::Text, 20);
    Theme::Place(plus->gameObject(), { 0, 0.5f }, { 16, 0 }, { 20, 20 });
    // The label starts at 42, past the icon that takes 16 to 36. It is found by name, so "Label"
    // must stay the name of the text child that AddSecondaryButton makes.
    Theme::Fill(object->Find("Label"), 42, 0, 14, 0);
    return button;
}

// Fills the editor's team, id, kick-off, sport, competition and container fields. It takes the
// base class, so one body serves both editor types; the component must already exist when this is
// called.
void BuildMatchSection(GameObject* content, MatchEditorBase& editor)
{
    GameObject* section = Platform::UI::CreateUIObject("MatchSection", content);
    auto* element = section->AddComponent<Platform::UI::LayoutElement>();
    auto* container = section->AddComponent<Editors::MatchAdminContainer>();
    container->layoutElement = element;
    // Folded, the section ends at the lower edge of the teams: the gap before the details is taken
    // off again, which leaves 48 plus the team editor's height. Unfolded, it reaches the end of
    // the details.
    container->minLayoutValue = DetailsTop - Gap;
    container->maxLayoutValue = DetailsTop + DetailsHeight;

    auto* caption = SectionCaption(section, "Caption", "MATCH");
    Prefabs::PlaceTop(caption->gameObject(), 0, 1, 0, 60, 10, 20);
    auto* expand = IconButton(section, "Expand", "Plus");
    // Expand and collapse share one rectangle at the top right, so showing both at once would put
    // one on top of the other. The caption keeps 60 units free on that side for them.
    Theme::Place(expand->gameObject(), { 1, 1 }, { 0, -2 }, { 36, 36 });
    auto* collapse = IconButton(section, "Collapse", "Minus");
    Theme::Place(collapse->gameObject(), { 1, 1 }, { 0, -2 }, { 36, 36 });
    container->expandButton = expand;
    container->collapseButton = collapse;

    // The teams take half the width each and both give up one Gap on the inner side, so 24 units
    // separate them.
    editor.teamOneEditor =
        Prefabs::MakeTeamAdminEditor(section, "TeamOne", "Home team", 0, 0.5f, 0, Gap, TeamsTop);
    editor.teamTwoEditor =
        Prefabs::MakeTeamAdminEditor(section, "TeamTwo", "Away team", 0.5f, 1, Gap, 0, TeamsTop);

    GameObject* details = Platform::UI::CreateUIObject("Details", section);
    Prefabs::PlaceTop(details, 0, 1, 0, 0, DetailsTop, DetailsHeight);
    // The teams stay outside this list, so folding the section concerns the details object and
    // whatever is built under it.
    container->objectsForChange = { details };
    auto* uniqueId =
        Prefabs::AddCaptionedField(details, "UniqueId", "Unique id", "Published match id", 0, 0.5f, 0, Gap, 0);
    // A new GUID: the unique id becomes a document id and a link's path, which Base64 could break.
    Prefabs::AddGuidGenerator(uniqueId, nullptr);
    auto* matchId =
        Prefabs::AddCaptionedField(details, "MatchId", "Provider match id", "Fixture id", 0.5f, 1, Gap, 0, 0);
    editor.uniqueIdInput = uniqueId;
    editor.matchIdInput = matchId;

    // Top of the second details row; twice this value is the top of the competition editor. Sport
    // takes the left 36 percent of the row and the kick-off the rest.
    const float second = Prefabs::CaptionedFieldHeight + Gap;
    editor.dateTimeEditor = Prefabs::MakeDateTimeAdminEditor(details, "KickOff", 0.36f, 1, Gap, 0, second);
    auto* sportCaption = Prefabs::AddCaption(details, "SportCaption", "Sport");
    Prefabs::PlaceTop(sportCaption->gameObject(), 0, 0.36f, 2, Gap, second, Prefabs::CaptionHeight - 4);
    auto* sport = Selectors::MakeSportTypeSelector(details, "Sport");
    Prefabs::PlaceTop(sport->gameObject(), 0, 0.36f, 0, Gap, second + Prefabs::CaptionHeight, 52);
    if (GameObject* list = sport->gameObject()->Find("List")) {
        // Opening upwards keeps the ten sports over the fields above rather than under the predictions.
        auto* rect = RectTransform::Of(list);
        // Both anchors lie on the selector's top edge and the pivot on the list's bottom edge. The
        // list thus keeps the selector's width, is 300 tall and begins 6 units above it.
        rect->SetAnchors({ 0, 1 }, { 1, 1 });
        rect->SetPivot({ 0.5f, 0 });
        rect->SetSizeDelta({ 0, 300 });
        rect->SetAnchoredPosition({ 0, 6 });
    }
    editor.sportTypeSelector = sport;
    editor.competitionAdminEditor = Prefabs::MakeCompetitionAdminEditor(details, "Competition", 2 * second);
    editor.matchContainer = container;
}

// Editor must derive from MatchEditorBase, as BuildMatchSection requires, and offer the fields
// assigned at the end. The result is a component of the new root, which is parented to the area.
template <class Editor>
Editor* BuildEditor(GameObject* area)
{
    GameObject* root = Platform::UI::CreateUIObject("MatchEditor", area);
    Theme::Fill(root);

    GameObject* noData = Card(root, "NoData");
    GameObject* empty = Shell::AddEmptyState(noData, "TabEventsFill", "No match open",
        "Pick a match in the list to write its predictions and publish it.");
    auto* emptyRect = RectTransform::Of(empty);
    emptyRect->SetAnchors({ 0, 0.5f }, { 1, 0.5f });
    // The anchors stretch across the card, so the negative width is an inset: 24 units on either
    // side, with a fixed height of 260.
    emptyRect->SetSizeDelta({ -2 * Pad, 260 });

    GameObject* panel = Card(root, "Editor");
    auto* title = Theme::AddText(panel, "Title", "Match editor", TypeRole::Section, ColorToken::Text);
    // The right inset of 200 keeps the title clear of the client editor's "New match" button,
    // which is 160 wide and sits 24 from the edge, 184 in all.
    Prefabs::PlaceTop(title->gameObject(), 0, 1, Pad, 200, 22, 34);
    auto* headerLine = Theme::AddPanel(panel, "HeaderDivider", ColorToken::Divider);
    Prefabs::PlaceTop(headerLine->gameObject(), 0, 1, 0, 0, HeaderHeight - 1, 1);

    // The form scrolls between the header and the footer.
    Platform::UI::ScrollRect* scroll = nullptr;
    GameObject* content = Theme::AddScrollList(panel, "Scroll", { Pad, Pad, Pad - 8, Pad }, Gap, &scroll);
    // The insets equal the header and footer heights, so scrolled rows stay between the two.
    // Changing either constant moves the scroll area along with it.
    Theme::Fill(scroll->gameObject(), 0, HeaderHeight, 0, FooterHeight);

    // The component goes on the root, not on the editor card, because the card is switched off
    // below while the root stays active. It is added before the match section since that call
    // writes into it.
    auto* editor = root->AddComponent<Editor>();
    BuildMatchSection(content, *editor);

    // Rows are created in the order in which they appear in the form, so moving one of these
    // blocks moves it on screen.
    GameObject* predictionsHeader = FormRow(content, "PredictionsHeader", 36);
    auto* predictionsCaption = SectionCaption(predictionsHeader, "Caption", "PREDICTIONS");
    Prefabs::PlaceTop(predictionsCaption->gameObject(), 0, 1, 0, 0, 14, 20);
    GameObject* addRow = FormRow(content, "AddPredictionRow", Metrics::ButtonHeight);
    auto* addPrediction = AddButton(addRow, "AddPrediction", "Add prediction");
    GameObject* notificationRow = FormRow(content, "AddNotificationRow", Metrics::ButtonHeight);
    auto* addNotification = AddButton(notificationRow, "AddNotification", "Add push notification");
    auto* block = Editors::Prefabs::MakeDeepLinkNotificationEditor(content, "Notification", 0);
    Theme::Prefer(block->gameObject(), -1, Editors::Prefabs::NotificationEditorHeight);
    // The add button lives in its own row outside the block, so it stays visible while the block
    // is hidden. Both the block and the editor get a pointer to it.
    block->addNotificationButton = addNotification;
    block->gameObject()->SetActive(false);

    // The footer: Delete on the left, Cancel and Save on the right.
    GameObject* footer = Platform::UI::CreateUIObject("Footer", panel);
    auto* footerRect = RectTransform::Of(footer);
    // Anchored and pivoted at the card's bottom edge, the footer keeps its 84 units at the bottom
    // whatever the card's height.
    footerRect->SetAnchors({ 0, 0 }, { 1, 0 });
    footerRect->SetPivot({ 0.5f, 0 });
    footerRect->SetSizeDelta({ 0, FooterHeight });
    auto* footerLine = Theme::AddPanel(footer, "Divider", ColorToken::Divider);
    Prefabs::PlaceTop(footerLine->gameObject(), 0, 1, 0, 0, 0, 1);
    auto* remove = Theme::AddSecondaryButton(footer, "Delete", "Delete");
    remove->gameObject()->Find("Label")->GetComponent<Platform::UI::Text>()->SetColor(Theme::Colour(ColorToken::Loss));
    Theme::Place(remove->gameObject(), { 0, 0.5f }, { Pad, 0 }, { 130, Metrics::ButtonHeight });
    auto* save = Theme::AddPrimaryButton(footer, "Save", "Save and publish");
    Theme::Place(save->gameObject(), { 1, 0.5f }, { -Pad, 0 }, { 210, Metrics::ButtonHeight });
    auto* cancel = Theme::AddSecondaryButton(footer, "Cancel", "Cancel");
    // Cancel is shifted past Save: margin 24, Save's width 210 and a gap of 12 give -246. If
    // Save's width changes, this offset must change too.
    Theme::Place(cancel->gameObject(), { 1, 0.5f }, { -Pad - 210 - Gap, 0 }, { 130, Metrics::ButtonHeight });

    editor->noDataObject = noData;
    editor->matchEditorObject = panel;
    editor->deepLinkingEditor = block;
    editor->cancelButton = cancel;
    editor->saveButton = save;
    editor->deleteButton = remove;
    editor->scroll = scroll;
    editor->addPredictionButton = addPrediction;
    editor->addNotificationButton = addNotification;
    // This is the template for prediction editors and not a row of this form; no prediction is
    // placed while building.
    editor->predictionAdminEditor = Editors::Prefabs::PredictionEditorTemplate();
    // Starting state: the editor card is off, which leaves the placeholder card showing, and
    // Delete is off separately, so showing the card does not bring Delete with it.
    panel->SetActive(false);
    remove->gameObject()->SetActive(false);
    return editor;
}

} // namespace

LiveMatchesEditor* BuildLiveMatchesEditor(GameObject* area) { return BuildEditor<LiveMatchesEditor>(area); }

// The extra button is added to the root after both cards, so it is drawn over them and stays
// available whether or not a match is open.
AdminClientMatchesEditor* BuildClientMatchesEditor(GameObject* area)
{
    auto* editor = BuildEditor<AdminClientMatchesEditor>(area);
    auto* create = Theme::AddPrimaryButton(editor->gameObject(), "NewMatch", "New match");
    Theme::Place(create->gameObject(), { 1, 1 }, { -Pad, -14 }, { 160, Metrics::ButtonHeight });
    editor->createMatchButton = create;
    return editor;
}

} // namespace AdminApp::Pages::MatchEditors
