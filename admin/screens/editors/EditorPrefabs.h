#pragma once

// The record editors as the admin screens place them, in the light theme. Each builder makes its widget under
// `parent`, stretched across the parent's width at `top` units below its top edge, and returns the component;
// the height each takes is given beside it, so a caller can stack them. Captions sit above their fields.
//
//   auto* block = Editors::MakeDeepLinkNotificationEditor(form, "Notification", 0);
//   block->addNotificationButton = addButton;   // the embedding editor's own button
//   block->Initialise("Title", "Body");

#include "admin/screens/editors/CompetitionAdminEditor.h"
#include "admin/screens/editors/DateTimeAdminEditor.h"
#include "admin/screens/editors/DeepLinkNotificationEditor.h"
#include "admin/screens/editors/InputGuidGenerator.h"
#include "admin/screens/editors/PredictionAdminEditor.h"
#include "admin/screens/editors/TeamAdminEditor.h"
#include "common/ui/buttons/InteractableCheckbox.h"
#include "platform/engine/GameObject.h"

#include <string>

namespace AdminApp::Editors::Prefabs {

// Heights of the blocks below.
inline constexpr float CaptionHeight = 22;
inline constexpr float CaptionedFieldHeight = CaptionHeight + 52;
inline constexpr float TeamEditorHeight = 2 * CaptionedFieldHeight + 12;
inline constexpr float CompetitionEditorHeight = 2 * CaptionedFieldHeight + 12;
inline constexpr float NotificationEditorHeight = 56 + 2 * CaptionedFieldHeight + 12 + 44 + 16;
inline constexpr float PredictionEditorHeight = 12 + 52 + 10 + 52 + 12;

// Places `object` against the top edge of its parent: horizontally between the anchors xMin..xMax (fractions
// of the parent's width) less the insets, `top` below the edge and `height` tall.
void PlaceTop(Platform::Engine::GameObject* object, float xMin, float xMax, float left, float right, float top,
    float height);

// A muted caption above a field.
Platform::UI::Text* AddCaption(Platform::Engine::GameObject* parent, const std::string& name, const std::string& text);
// A caption and a field under it; the holder object is named `name`, the field inside it "Field".
Platform::UI::InputField* AddCaptionedField(Platform::Engine::GameObject* parent, const std::string& name,
    const std::string& caption, const std::string& placeholder, float xMin, float xMax, float left, float right,
    float top);
// A check box with its caption; `checkedByDefault` is its scene default.
Common::Buttons::InteractableCheckbox* AddCheckbox(
    Platform::Engine::GameObject* parent, const std::string& name, const std::string& caption, bool checkedByDefault);
// A small "generate" button at the right end of `field` (the field keeps room for it).
InputGuidGenerator* AddGuidGenerator(Platform::UI::InputField* field, Platform::UI::InputField* dependent);

// A team: picture, name, id (with a generator seeded by the name) and score. TeamEditorHeight tall.
TeamAdminEditor* MakeTeamAdminEditor(Platform::Engine::GameObject* parent, const std::string& name,
    const std::string& caption, float xMin, float xMax, float left, float right, float top);
// Day / month / year and hour : minutes in one row. CaptionedFieldHeight tall.
DateTimeAdminEditor* MakeDateTimeAdminEditor(Platform::Engine::GameObject* parent, const std::string& name,
    float xMin, float xMax, float left, float right, float top);
// Id (with a generator seeded by the name) and name, then country and region. CompetitionEditorHeight tall.
// The selectors' lists open upwards, over the fields above them.
CompetitionAdminEditor* MakeCompetitionAdminEditor(Platform::Engine::GameObject* parent, const std::string& name,
    float top);
// The notification block: a header with its remove button, title, body and the two check boxes (cloud saving
// checked by default). NotificationEditorHeight tall. The caller sets addNotificationButton.
DeepLinkNotificationEditor* MakeDeepLinkNotificationEditor(
    Platform::Engine::GameObject* parent, const std::string& name, float top);
// The template object of one prediction row (text, outcome, tier, remove), made once under the templates root.
// Instances go into a vertical layout; each is PredictionEditorHeight tall.
PredictionAdminEditor* PredictionEditorTemplate();

} // namespace AdminApp::Editors::Prefabs
