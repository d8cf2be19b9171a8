/*
 * Builds the three templates of the selection tree in code and adds copies of the outermost one to
 * a list. Each template is made once under the shared templates root and found by name after that.
 * They nest: the competition card refers to the match block and the match block to the prediction
 * row, so the first request for the card makes all three. AddHierarchyCompetition then copies the
 * card into the list and hands the matches and selections to its row component.
 */
#include "admin/screens/display/hierarchy/HierarchyPrefabs.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/screens/selectors/SelectorPrefabs.h"
#include "admin/screens/theme/AdminTheme.h"
#include "common/ui/buttons/CheckBox.h"
#include "framework/utility/rendering/UIGradient.h"
#include "platform/ui/Effects.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

namespace AdminApp::Display::Hierarchy {

using BrimwoodFramework::Utility::Rendering::UIGradient;
using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Platform::UI::TextAlignment;
using Theme::ColorToken;
using Theme::TypeRole;

namespace {

constexpr float CompetitionRowHeight = 64;
constexpr float MatchRowHeight = 56;
constexpr float PredictionRowHeight = 44;
constexpr float CheckSize = 24;
// Each level's check box sits one step further right.
constexpr float CompetitionIndent = 20;
// The kick-off time starts at 44 + 24 + 20 = 88, which equals PredictionIndent, so the prediction
// rows begin right under the time. Changing one of these values breaks that alignment.
constexpr float MatchIndent = 44;
constexpr float PredictionIndent = 88;

GameObject* Node(std::string name, GameObject* parent) { return Platform::UI::CreateUIObject(std::move(name), parent); }

// Children fill the stack's width but aren't stretched in height, which is why RowObject gives
// each row a preferred height.
Platform::UI::VerticalLayoutGroup* Stack(GameObject* object, float spacing, Platform::UI::RectOffset padding = {})
{
    auto* layout = object->AddComponent<Platform::UI::VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetPadding(padding);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    return layout;
}

// Centred vertically at the row's left edge. `left` is measured inside the row, so a prediction's
// 12 comes on top of the 88 of padding around the prediction rows.
Common::Buttons::CheckBox* AddCheck(GameObject* row, float left)
{
    auto* box = Theme::AddCheckBox(row, "Check", CheckSize);
    Theme::Place(box->gameObject(), { 0, 0.5f }, { left, 0 }, { CheckSize, CheckSize });
    return box;
}

// The row object: a full-width hit area of the given height with a fill of `colour` (alpha 0: transparent).
GameObject* RowObject(GameObject* parent, std::string name, float height, ColorToken colour, float alpha)
{
    auto* fill = Theme::AddPanel(parent, std::move(name), colour, Theme::BadgeSprite, true);
    fill->SetColor(Theme::Colour(colour, alpha));
    Theme::Prefer(fill->gameObject(), -1, height);
    return fill->gameObject();
}

template <class Row>
void PrepareRow(Row* row)
{
    // The check state comes from the tree, never from the check box's default at start.
    row->allowAutoSetup = false;
    row->excludeParentImage = true;
}

// The anchors and the pivot lie on the bottom edge, so the line stays inside the row. A width
// delta of 0 makes it as wide as the row, whatever that width is.
void AddDivider(GameObject* row)
{
    auto* line = Theme::AddPanel(row, "Divider", ColorToken::Divider);
    auto* rect = RectTransform::Of(line->gameObject());
    rect->SetAnchors({ 0, 0 }, { 1, 0 });
    rect->SetPivot({ 0.5f, 0 });
    rect->SetSizeDelta({ 0, 1 });
}

} // namespace

// Returns the shared template itself, so a caller should copy it rather than change it: a change
// would show in later copies. The name looked up and the name given must stay equal, or each call
// would build another one.
GameObject* HierarchyPredictionTemplate()
{
    GameObject* templates = Theme::TemplatesRoot();
    if (GameObject* made = templates->Find("HierarchyPrediction")) return made;
    GameObject* object = RowObject(templates, "HierarchyPrediction", PredictionRowHeight, ColorToken::Background, 1);
    auto* row = object->AddComponent<AdminHierarchyPredictionDisplay>();
    PrepareRow(row);
    AddCheck(object, 12);

    // The outcome light: a dot whose gradient ends in the outcome colour.
    auto* light = Theme::AddPanel(object, "Outcome", ColorToken::Surface, Theme::PillSprite);
    light->SetColor(Platform::Engine::Color::white);
    Theme::Place(light->gameObject(), { 0, 0.5f }, { 50, 0 }, { 12, 12 });
    auto* gradient = light->gameObject()->AddComponent<UIGradient>();
    gradient->SetGradientType(UIGradient::Type::Vertical);
    gradient->SetEffectGradient(Platform::Engine::Gradient(
        { { Theme::Colour(ColorToken::Pending), 1 } }, { { 1, 0 }, { 1, 1 } }));
    row->winStatusGradient = gradient;

    auto* text = Theme::AddText(object, "Text", "", TypeRole::Row, ColorToken::Text);
    // The right inset of 156 is the tier badge's margin of 12, its width of 132 and a gap of 12,
    // so the text area ends before the badge.
    Theme::Fill(text->gameObject(), 76, 0, 156, 0);
    row->predictionText = text;

    GameObject* tier = Node("Tier", object);
    Theme::Place(tier, { 1, 0.5f }, { -12, 0 }, { 132, 28 });
    auto* badge = Theme::AddPanel(tier, "Badge", ColorToken::Surface, Theme::BadgeSprite);
    Theme::Fill(badge->gameObject());
    auto* icon = Theme::AddIcon(tier, "Icon", {}, ColorToken::Text, 16);
    Theme::Place(icon->gameObject(), { 0, 0.5f }, { 12, 0 }, { 16, 16 });
    auto* label = Theme::AddText(tier, "Label", "", TypeRole::Badge, ColorToken::Text);
    Theme::Fill(label->gameObject(), 36, 0, 8, 0);
    row->lockingImage = icon;
    row->lockingText = label;
    row->spriteList = Selectors::TierSpriteList();
    return object;
}

// Returns the block, not the row: the row component sits on the child "Match", beside the
// "Predictions" object that holds its prediction rows. With both in one stack, the block's height
// can follow the number of predictions.
GameObject* HierarchyMatchTemplate()
{
    GameObject* templates = Theme::TemplatesRoot();
    if (GameObject* made = templates->Find("MatchBlock")) return made;
    GameObject* block = Node("MatchBlock", templates);
    Stack(block, 0);

    GameObject* object = RowObject(block, "Match", MatchRowHeight, ColorToken::Surface, 0);
    auto* row = object->AddComponent<AdminHierarchyMatchDisplay>();
    PrepareRow(row);
    AddCheck(object, MatchIndent);
    auto* time = Theme::AddText(object, "Time", "", TypeRole::Row, ColorToken::TextMuted);
    time->SetFontStyle(Platform::UI::FontStyle::Bold);
    Theme::Place(time->gameObject(), { 0, 0.5f }, { MatchIndent + CheckSize + 20, 0 }, { 64, 28 });
    row->leftInfo = time;

    GameObject* teams = Node("Teams", object);
    Theme::Fill(teams, MatchIndent + CheckSize + 92, 0, 16, 0);
    // Each side takes its share of the width through its anchors, 0 to 0.5 and 0.5 to 1, so both
    // halves follow the row's width. The offset of -12 keeps a gap at the right end of each half.
    auto side = [&](const char* name, float from, float to, const char* prefix) {
        GameObject* half = Node(name, teams);
        auto* rect = RectTransform::Of(half);
        rect->SetAnchors({ from, 0 }, { to, 1 });
        rect->SetOffsetMin({ 0, 0 });
        rect->SetOffsetMax({ -12, 0 });
        // Everything after the joiner moves by `left`: without a prefix the logo is at 0 and the
        // name at 44, with "vs" they are at 32 and 76.
        float left = 0;
        if (prefix) {
            auto* joiner = Theme::AddText(half, "Versus", prefix, TypeRole::Caption, ColorToken::TextMuted);
            Theme::Place(joiner->gameObject(), { 0, 0.5f }, { 0, 0 }, { 28, 24 });
            left = 32;
        }
        auto* badge = Theme::AddPanel(half, "Logo", ColorToken::SurfaceSunken, Theme::PillSprite);
        Theme::Place(badge->gameObject(), { 0, 0.5f }, { left, 0 }, { 32, 32 });
        auto* image = Theme::AddIcon(badge->gameObject(), "Image", "Shield", ColorToken::TextMuted, 20);
        Theme::Place(image->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 20, 20 });
        auto* label = Theme::AddText(half, "Name", "", TypeRole::Row, ColorToken::Text);
        Theme::Fill(label->gameObject(), left + 44, 0, 0, 0);
        return std::pair { image, label };
    };
    auto [oneImage, oneName] = side("TeamOne", 0, 0.5f, nullptr);
    auto [twoImage, twoName] = side("TeamTwo", 0.5f, 1, "vs");
    row->teamOneImage = oneImage;
    row->teamOneName = oneName;
    row->teamTwoImage = twoImage;
    row->teamTwoName = twoName;

    GameObject* predictions = Node("Predictions", block);
    Stack(predictions, 6, { PredictionIndent, 16, 0, 12 });
    // The row needs both the object its prediction rows go under and their template. The call
    // below makes that template if it isn't there yet.
    row->spawnPlace = predictions;
    row->predictionDisplayItem = HierarchyPredictionTemplate();
    return block;
}

// Built like the match block: the row component is on the child "Competition" and not on the card,
// so a search that starts at the card has to look in the children.
GameObject* HierarchyCompetitionTemplate()
{
    GameObject* templates = Theme::TemplatesRoot();
    if (GameObject* made = templates->Find("CompetitionCard")) return made;
    auto* card = Theme::AddPanel(templates, "CompetitionCard", ColorToken::Surface, Theme::CardSprite);
    card->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
    GameObject* block = card->gameObject();
    Stack(block, 0, { 0, 0, 0, 8 });

    GameObject* object = RowObject(block, "Competition", CompetitionRowHeight, ColorToken::Surface, 0);
    auto* row = object->AddComponent<AdminHierarchyCompetitionDisplay>();
    PrepareRow(row);
    AddCheck(object, CompetitionIndent);
    // A dark round badge: flags keep their colours on it and the white region pictures stand out.
    auto* flag = Theme::AddPanel(object, "Flag", ColorToken::Rail, Theme::PillSprite);
    Theme::Place(flag->gameObject(), { 0, 0.5f }, { CompetitionIndent + CheckSize + 16, 0 }, { 32, 32 });
    auto* flagImage = Theme::AddIcon(flag->gameObject(), "Image", {}, ColorToken::Text, 22);
    flagImage->SetColor(Platform::Engine::Color::white);
    Theme::Place(flagImage->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 22, 22 });
    auto* name = Theme::AddText(object, "Name", "", TypeRole::Section, ColorToken::Text);
    name->SetFontSize(21);
    Theme::Fill(name->gameObject(), CompetitionIndent + CheckSize + 64, 0, 20, 0);
    AddDivider(object);
    row->flag = flag->gameObject();
    row->flagImage = flagImage;
    row->competitionName = name;
    row->matchContainer = HierarchyMatchTemplate();
    return block;
}

GameObject* MakeHierarchyList(GameObject* parent, const std::string& name)
{
    return Theme::AddScrollList(parent, name, { 2, 2, 2, 2 }, Theme::Metrics::SpaceMedium);
}

// The returned row belongs to a child of the new card, so its gameObject() is the row and not the
// card. The result is null when the copy has no such component.
AdminHierarchyCompetitionDisplay* AddHierarchyCompetition(GameObject* list,
    const std::vector<Controller::Dtos::MatchAdminDtoRef>& matches,
    const std::vector<Controller::Dtos::HierarchyMatchAdminDtoRef>* selections)
{
    GameObject* card = GameObject::Instantiate(*HierarchyCompetitionTemplate(), list);
    // An empty vector gives a null reference here. The conditional makes a temporary, and binding
    // it to `first` keeps it alive to the end of the function.
    const auto& first = matches.empty() ? nullptr : matches.front();
    if (first && first->Competition()) card->SetName(first->Competition()->Name());
    card->SetActive(true);
    auto* row = card->GetComponentInChildren<AdminHierarchyCompetitionDisplay>(true);
    if (row) row->Initialise(matches, selections);
    return row;
}

} // namespace AdminApp::Display::Hierarchy
