#include "admin/screens/editors/EditorPrefabs.h"

#include "admin/screens/selectors/SelectorPrefabs.h"
#include "admin/screens/theme/AdminTheme.h"
#include "common/ui/buttons/CheckBox.h"
#include "platform/ui/Effects.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIObject.h"

namespace AdminApp::Editors::Prefabs {

using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Platform::UI::TextAlignment;
using Theme::ColorToken;
using Theme::TypeRole;
namespace Metrics = Theme::Metrics;

namespace {

constexpr float Gap = 12;
constexpr float GeneratorSize = 36;

// Lets a selector's list open above its field, `height` tall, so later rows do not cover it.
void ListOpensUpwards(Selectors::AdminSelectorBase* selector, float height)
{
    GameObject* list = selector->gameObject()->Find("List");
    if (!list) return;
    auto* rect = RectTransform::Of(list);
    rect->SetAnchors({ 0, 1 }, { 1, 1 });
    rect->SetPivot({ 0.5f, 0 });
    rect->SetSizeDelta({ 0, height });
    rect->SetAnchoredPosition({ 0, 6 });
}

} // namespace

void PlaceTop(GameObject* object, float xMin, float xMax, float left, float right, float top, float height)
{
    auto* rect = RectTransform::Of(object);
    rect->SetAnchors({ xMin, 1 }, { xMax, 1 });
    rect->SetPivot({ 0, 1 });
    rect->SetOffsetMin({ left, -top - height });
    rect->SetOffsetMax({ -right, -top });
}

Platform::UI::Text* AddCaption(GameObject* parent, const std::string& name, const std::string& text)
{
    auto* caption = Theme::AddText(parent, name, text, TypeRole::Caption, ColorToken::TextMuted);
    caption->SetFontStyle(Platform::UI::FontStyle::Bold);
    return caption;
}

Platform::UI::InputField* AddCaptionedField(GameObject* parent, const std::string& name, const std::string& caption,
    const std::string& placeholder, float xMin, float xMax, float left, float right, float top)
{
    GameObject* holder = Platform::UI::CreateUIObject(name, parent);
    PlaceTop(holder, xMin, xMax, left, right, top, CaptionedFieldHeight);
    auto* label = AddCaption(holder, "Caption", caption);
    PlaceTop(label->gameObject(), 0, 1, 2, 0, 0, CaptionHeight - 4);
    auto* field = Theme::AddInputField(holder, "Field", placeholder);
    PlaceTop(field->gameObject(), 0, 1, 0, 0, CaptionHeight, 52);
    return field;
}

Common::Buttons::InteractableCheckbox* AddCheckbox(
    GameObject* parent, const std::string& name, const std::string& caption, bool checkedByDefault)
{
    // A transparent hit area over the box and its caption.
    auto* hit = Theme::AddPanel(parent, name, ColorToken::Surface, {}, true);
    hit->SetColor(Theme::Colour(ColorToken::Surface, 0));
    GameObject* object = hit->gameObject();
    auto* box = Theme::AddPanel(object, "Box", ColorToken::Divider, Theme::BadgeSprite);
    Theme::Place(box->gameObject(), { 0, 0.5f }, { 0, 0 }, { 28, 28 });
    box->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::TextMuted, 0.5f));
    // Checked, an accent square with a white mark covers the box.
    auto* mark = Theme::AddPanel(box->gameObject(), "Mark", ColorToken::Accent, Theme::BadgeSprite);
    Theme::Fill(mark->gameObject());
    auto* tick = Theme::AddIcon(mark->gameObject(), "Tick", "Check", ColorToken::Surface, 20);
    Theme::Place(tick->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 20, 20 });
    auto* look = box->gameObject()->AddComponent<Common::Buttons::CheckBox>();
    look->checkboxImage = box;
    look->checkedSprite = Platform::UI::Sprites::Get(Theme::BadgeSprite);
    look->uncheckedSprite = Platform::UI::Sprites::Get(Theme::BadgeSprite);
    look->uncheckedColor = Theme::Colour(ColorToken::SurfaceSunken);
    look->checkMark = mark->gameObject();
    auto* label = Theme::AddText(object, "Label", caption, TypeRole::Body, ColorToken::Text);
    Theme::Fill(label->gameObject(), 40, 0, 0, 0);

    auto* checkbox = object->AddComponent<Common::Buttons::InteractableCheckbox>();
    checkbox->animateImages = false;
    checkbox->defaultEnabled = checkedByDefault;
    checkbox->_checkbox = look;
    checkbox->UpdateStatus(checkedByDefault);
    return checkbox;
}

InputGuidGenerator* AddGuidGenerator(Platform::UI::InputField* field, Platform::UI::InputField* dependent)
{
    GameObject* object = field->gameObject();
    if (auto* text = object->Find("Text")) Theme::Fill(text, 16, 0, 16 + GeneratorSize, 0);
    if (auto* hint = object->Find("Placeholder")) Theme::Fill(hint, 16, 0, 16 + GeneratorSize, 0);
    auto* fill = Theme::AddPanel(object, "Generate", ColorToken::Surface, Theme::BadgeSprite, true);
    Theme::Place(fill->gameObject(), { 1, 0.5f }, { -8, 0 }, { GeneratorSize, GeneratorSize });
    auto* icon = Theme::AddIcon(fill->gameObject(), "Icon", "AdminRefresh", ColorToken::TextMuted, 20);
    Theme::Place(icon->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 20, 20 });
    auto* generator = fill->gameObject()->AddComponent<InputGuidGenerator>();
    generator->animateImages = false;
    generator->dependentField = dependent;
    return generator;
}

TeamAdminEditor* MakeTeamAdminEditor(GameObject* parent, const std::string& name, const std::string& caption,
    float xMin, float xMax, float left, float right, float top)
{
    GameObject* block = Platform::UI::CreateUIObject(name, parent);
    PlaceTop(block, xMin, xMax, left, right, top, TeamEditorHeight);
    auto* badge = Theme::AddPanel(block, "Badge", ColorToken::SurfaceSunken, Theme::PillSprite);
    Theme::Place(badge->gameObject(), { 0, 1 }, { 0, -CaptionHeight }, { 52, 52 });
    auto* picture = Theme::AddIcon(badge->gameObject(), "Image", {}, ColorToken::Text, 32);
    // A team's crest shows in its own colours, as in the match rows (a tint would darken it to a blot).
    picture->SetColor(Platform::Engine::Color::white);
    Theme::Place(picture->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 32, 32 });
    auto* teamName = AddCaptionedField(block, "Name", caption, "Team name", 0, 1, 64, 0, 0);
    auto* teamId = AddCaptionedField(block, "Id", "Team id", "Id", 0, 0.62f, 0, Gap / 2, CaptionedFieldHeight + Gap);
    AddGuidGenerator(teamId, teamName);
    auto* teamScore =
        AddCaptionedField(block, "Score", "Score", "0", 0.62f, 1, Gap / 2, 0, CaptionedFieldHeight + Gap);
    auto* editor = block->AddComponent<TeamAdminEditor>();
    editor->teamName = teamName;
    editor->teamId = teamId;
    editor->teamScore = teamScore;
    editor->teamImage = picture;
    return editor;
}

DateTimeAdminEditor* MakeDateTimeAdminEditor(
    GameObject* parent, const std::string& name, float xMin, float xMax, float left, float right, float top)
{
    GameObject* block = Platform::UI::CreateUIObject(name, parent);
    PlaceTop(block, xMin, xMax, left, right, top, CaptionedFieldHeight);
    auto* caption = AddCaption(block, "Caption", "Kick-off (day / month / year, hour : minutes)");
    PlaceTop(caption->gameObject(), 0, 1, 2, 0, 0, CaptionHeight - 4);
    GameObject* row = Platform::UI::CreateUIObject("Parts", block);
    PlaceTop(row, 0, 1, 0, 0, CaptionHeight, 52);
    // Widths as fractions of the row: dd, mm, yyyy, a gap, hh, mm.
    struct Part {
        const char* name;
        const char* hint;
        float from;
        float to;
    };
    const Part parts[] = { { "Day", "dd", 0, 0.17f }, { "Month", "mm", 0.19f, 0.36f }, { "Year", "yyyy", 0.38f, 0.6f },
        { "Hour", "hh", 0.66f, 0.82f }, { "Minutes", "mm", 0.84f, 1 } };
    Platform::UI::InputField* fields[5] {};
    for (int i = 0; i < 5; ++i) {
        auto* field = Theme::AddInputField(row, parts[i].name, parts[i].hint);
        auto* rect = RectTransform::Of(field->gameObject());
        rect->SetAnchors({ parts[i].from, 0 }, { parts[i].to, 1 });
        rect->SetOffsetMin({ 0, 0 });
        rect->SetOffsetMax({ 0, 0 });
        field->textComponent()->SetAlignment(TextAlignment::Center);
        if (auto* hint = field->placeholder()) {
            if (auto* text = dynamic_cast<Platform::UI::Text*>(hint)) text->SetAlignment(TextAlignment::Center);
        }
        Theme::Fill(field->textComponent()->gameObject(), 4, 0, 4, 0);
        Theme::Fill(field->placeholder()->gameObject(), 4, 0, 4, 0);
        fields[i] = field;
    }
    auto* colon = Theme::AddText(row, "Colon", ":", TypeRole::Section, ColorToken::TextMuted, TextAlignment::Center);
    auto* colonRect = RectTransform::Of(colon->gameObject());
    colonRect->SetAnchors({ 0.82f, 0 }, { 0.84f, 1 });
    colonRect->SetOffsetMin({ -6, 0 });
    colonRect->SetOffsetMax({ 6, 0 });

    auto* editor = block->AddComponent<DateTimeAdminEditor>();
    editor->_day = fields[0]->gameObject()->AddComponent<DayValidator>();
    editor->_month = fields[1]->gameObject()->AddComponent<MonthValidator>();
    editor->_year = fields[2]->gameObject()->AddComponent<YearValidator>();
    editor->_hour = fields[3]->gameObject()->AddComponent<HourValidator>();
    editor->_minutes = fields[4]->gameObject()->AddComponent<MinutesValidator>();
    return editor;
}

CompetitionAdminEditor* MakeCompetitionAdminEditor(GameObject* parent, const std::string& name, float top)
{
    GameObject* block = Platform::UI::CreateUIObject(name, parent);
    PlaceTop(block, 0, 1, 0, 0, top, CompetitionEditorHeight);
    auto* competitionName = AddCaptionedField(block, "Name", "Competition", "Competition name", 0.38f, 1, Gap / 2, 0, 0);
    auto* competitionId = AddCaptionedField(block, "Id", "Competition id", "Id", 0, 0.38f, 0, Gap / 2, 0);
    AddGuidGenerator(competitionId, competitionName);

    const float selectorsTop = CaptionedFieldHeight + Gap;
    auto* countryCaption = AddCaption(block, "CountryCaption", "Country");
    PlaceTop(countryCaption->gameObject(), 0, 0.5f, 2, Gap / 2, selectorsTop, CaptionHeight - 4);
    auto* regionCaption = AddCaption(block, "RegionCaption", "Region");
    PlaceTop(regionCaption->gameObject(), 0.5f, 1, Gap / 2 + 2, 0, selectorsTop, CaptionHeight - 4);
    auto* country = Selectors::MakeCountryAdminSelector(block, "Country");
    PlaceTop(country->gameObject(), 0, 0.5f, 0, Gap / 2, selectorsTop + CaptionHeight, 52);
    ListOpensUpwards(country, 340);
    auto* region = Selectors::MakeRegionAdminSelector(block, "Region");
    PlaceTop(region->gameObject(), 0.5f, 1, Gap / 2, 0, selectorsTop + CaptionHeight, 52);
    ListOpensUpwards(region, 300);

    auto* editor = block->AddComponent<CompetitionAdminEditor>();
    editor->competitionId = competitionId;
    editor->competitionName = competitionName;
    editor->country = country;
    editor->region = region;
    return editor;
}

DeepLinkNotificationEditor* MakeDeepLinkNotificationEditor(GameObject* parent, const std::string& name, float top)
{
    auto* card = Theme::AddPanel(parent, name, ColorToken::Background, Theme::CardSprite);
    GameObject* block = card->gameObject();
    PlaceTop(block, 0, 1, 0, 0, top, NotificationEditorHeight);
    block->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
    auto* bell = Theme::AddIcon(block, "Icon", "Bell", ColorToken::Pending, 24);
    Theme::Place(bell->gameObject(), { 0, 1 }, { 20, -18 }, { 24, 24 });
    auto* title = Theme::AddText(block, "Title", "Push notification", TypeRole::Button, ColorToken::Text);
    PlaceTop(title->gameObject(), 0, 1, 56, 80, 14, 32);
    auto* remove = Theme::AddPanel(block, "Remove", ColorToken::SurfaceSunken, Theme::PillSprite, true);
    Theme::Place(remove->gameObject(), { 1, 1 }, { -14, -12 }, { 36, 36 });
    auto* cross = Theme::AddIcon(remove->gameObject(), "Icon", "Close", ColorToken::TextMuted, 18);
    Theme::Place(cross->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 18, 18 });
    auto* removeButton = remove->gameObject()->AddComponent<Common::Buttons::CustomButton>();
    removeButton->animateImages = false;

    auto* heading = AddCaptionedField(block, "Heading", "Title", "Notification title", 0, 1, 20, 20, 56);
    auto* body = AddCaptionedField(block, "Body", "Message", "Notification message", 0, 1, 20, 20, 56 + CaptionedFieldHeight + Gap);
    const float boxesTop = 56 + 2 * CaptionedFieldHeight + Gap + 8;
    auto* cloud = AddCheckbox(block, "CloudSaving", "Also save in the inbox", true);
    PlaceTop(cloud->gameObject(), 0, 0.5f, 20, 0, boxesTop, 36);
    auto* vip = AddCheckbox(block, "VipOnly", "VIP members only", false);
    PlaceTop(vip->gameObject(), 0.5f, 1, 0, 20, boxesTop, 36);

    auto* editor = block->AddComponent<DeepLinkNotificationEditor>();
    editor->notificationTitle = heading;
    editor->notificationBody = body;
    editor->cloudSaving = cloud;
    editor->vipMessagesOnly = vip;
    editor->removeButton = removeButton;
    return editor;
}

PredictionAdminEditor* PredictionEditorTemplate()
{
    GameObject* templates = Theme::TemplatesRoot();
    if (GameObject* made = templates->Find("PredictionEditor")) return made->GetComponent<PredictionAdminEditor>();
    auto* card = Theme::AddPanel(templates, "PredictionEditor", ColorToken::Background, Theme::BadgeSprite);
    GameObject* row = card->gameObject();
    Theme::Prefer(row, -1, PredictionEditorHeight);
    row->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
    // The text on the first line beside the remove button, outcome and tier side by side below it.
    constexpr float Inset = 12;
    constexpr float RemoveWidth = 40;
    auto* text = Theme::AddInputField(row, "Text", "Prediction, e.g. Both teams to score");
    PlaceTop(text->gameObject(), 0, 1, Inset, Inset + RemoveWidth + Gap, Inset, 52);
    auto* outcome = Selectors::MakeWinStatusSelector(row, "Outcome");
    PlaceTop(outcome->gameObject(), 0, 0.45f, Inset, Gap / 2, Inset + 52 + 10, 52);
    ListOpensUpwards(outcome, 3 * 44 + 10);
    auto* tier = Selectors::MakeLockingTypeSelector(row, "Tier");
    PlaceTop(tier->gameObject(), 0.45f, 1, Gap / 2, Inset + RemoveWidth + Gap, Inset + 52 + 10, 52);
    ListOpensUpwards(tier, 3 * 44 + 10);

    auto* remove = Theme::AddPanel(row, "Remove", ColorToken::SurfaceSunken, Theme::PillSprite, true);
    Theme::Place(remove->gameObject(), { 1, 1 }, { -Inset, -Inset - 6 }, { RemoveWidth, RemoveWidth });
    auto* bin = Theme::AddIcon(remove->gameObject(), "Icon", "Close", ColorToken::Loss, 18);
    Theme::Place(bin->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 18, 18 });
    auto* removeButton = remove->gameObject()->AddComponent<Common::Buttons::CustomButton>();
    removeButton->animateImages = false;

    auto* editor = row->AddComponent<PredictionAdminEditor>();
    editor->predictionInputField = text;
    editor->winStatus = outcome;
    editor->lockingType = tier;
    editor->removeButton = removeButton;
    return editor;
}

} // namespace AdminApp::Editors::Prefabs
