/*
 * Shows one fixture and lights it by the outcome of its predictions. Initialise is the single way
 * to put a record on the row, so editor updates and deletions go back through it to refresh the
 * content and the light together. While enabled, the row listens to the live match editor and
 * reacts only to events about its own match.
 */
#include "admin/screens/pages/livematches/SmallAdminLiveMatchDisplay.h"

#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/screens/pages/matcheditors/LiveMatchesEditor.h"
#include "framework/utility/rendering/OutcomeLight.h"

#include <algorithm>

namespace AdminApp::Pages::LiveMatches {

using Common::Dtos::WinStatus;
using Controller::Dtos::MatchAdminDto;
using Controller::Dtos::MatchAdminDtoRef;

void SmallAdminLiveMatchDisplay::Initialise(MatchAdminDtoRef data)
{
    // The parameter is moved from here, so later lines read the record through _data.
    bool hasPredictions = ShowMatch(std::move(data));
    if (auto* light = lightImage.Get()) light->gameObject()->SetActive(hasPredictions);
    // Without predictions the light is switched off and keeps its old colour, which the next
    // record with predictions paints over.
    if (!hasPredictions) return;
    if (auto colour = LightColour(*_data)) SetLights(*colour);
}

std::optional<Platform::Engine::Color32> SmallAdminLiveMatchDisplay::LightColour(const MatchAdminDto& match) const
{
    // Checked before the list is dereferenced. It also matters for the tests below, since all_of
    // is true on an empty list.
    if (!match.HasPredictions()) return std::nullopt;
    const auto& predictions = *match.Predictions();
    auto all = [&](WinStatus status) {
        return std::all_of(predictions.begin(), predictions.end(),
            [status](const auto& prediction) { return prediction && prediction->Status() == status; });
    };
    bool anyUndefined = std::any_of(predictions.begin(), predictions.end(),
        [](const auto& prediction) { return prediction && prediction->Status() == WinStatus::Undefined; });
    // One open prediction outweighs the settled ones: Win and Undefined give purple. Once none is
    // open, Win and Win give green, Loss and Loss red, Win and Loss green.
    if (anyUndefined) return purpleColor;
    if (all(WinStatus::Win)) return greenColor;
    if (all(WinStatus::Loss)) return redColor;
    // Won and lost mixed.
    return greenColor;
}

void SmallAdminLiveMatchDisplay::SetLights(Platform::Engine::Color32 colour)
{
    BrimwoodFramework::Utility::Rendering::PaintOutcomeLight(
        lightImage.Get(), lightShadow.Get(), lightShadowGradient.Get(), colour.ToColor());
}

void SmallAdminLiveMatchDisplay::FilterByString(const std::string& inputValue)
{
    MatchSearch(inputValue);
}

void SmallAdminLiveMatchDisplay::FilterByAddedStatus(bool showOnlyAddedMatches)
{
    // Published here means having predictions. With the filter on, a row without a record or
    // without predictions is hidden.
    _showIfAddedToClient = !showOnlyAddedMatches || (_data && _data->HasPredictions());
}

void SmallAdminLiveMatchDisplay::UpdateVisibility()
{
    gameObject()->SetActive(_isStringMatch && _showIfAddedToClient);
}

void SmallAdminLiveMatchDisplay::OnMatchUpdated(const MatchAdminDtoRef& matchAdminDto)
{
    if (!matchAdminDto || !_data) return;
    // Each enabled row receives each update, so both id and sport must agree before the row takes
    // over the new record.
    if (_data->Id() != matchAdminDto->Id() || _data->SportType() != matchAdminDto->SportType()) return;
    Initialise(matchAdminDto);
}

void SmallAdminLiveMatchDisplay::OnMatchDeleted(const std::string& id)
{
    if (id.empty() || !_data || _data->Id() != id) return;
    // The fixture itself stays in the list. Only its predictions are removed, on the record the
    // row holds, and showing that record again turns the light off.
    _data->ClearPredictions();
    Initialise(_data);
}

void SmallAdminLiveMatchDisplay::OnClickAction()
{
    AdminMatchRowBase::OnClickAction();
    // The base handles the click first; a row without a record raises no event.
    if (_data) OnMatchClicked.Invoke(_data);
}

void SmallAdminLiveMatchDisplay::OnEnable()
{
    AdminMatchRowBase::OnEnable();
    // The handlers capture the raw this pointer, so they are dropped in OnDisable and connected
    // afresh here, never twice.
    editorEvents.Clear();
    using MatchEditors::LiveMatchesEditor;
    editorEvents.Add(LiveMatchesEditor::OnMatchUpdated.Connect([this](const MatchAdminDtoRef& match) { OnMatchUpdated(match); }));
    editorEvents.Add(LiveMatchesEditor::OnMatchDeleted.Connect([this](const std::string& id) { OnMatchDeleted(id); }));
}

void SmallAdminLiveMatchDisplay::OnDisable()
{
    editorEvents.Clear();
    AdminMatchRowBase::OnDisable();
}

void SmallAdminLiveMatchDisplay::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    // The base visits its own references first; the three light parts belong to this class and are
    // added after them.
    AdminMatchRowBase::VisitReferences(visitor);
    visitor(lightImage);
    visitor(lightShadow);
    visitor(lightShadowGradient);
}

} // namespace AdminApp::Pages::LiveMatches
