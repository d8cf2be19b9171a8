/*
 * Builds the prediction rows of one match and derives the match's check state from them. A change
 * comes in by one of three ways: a click on this row, the callback of a prediction row, or a call
 * from the competition row. The first two raise OnMatchedUpdated and make the competition
 * recompute; the third only sets states, because the competition reports for all its matches
 * itself. A checked match is reported as a fresh copy holding part of its predictions, an
 * unchecked one as _data itself.
 */
#include "admin/screens/display/hierarchy/AdminHierarchyMatchDisplay.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"

#include <algorithm>

namespace AdminApp::Display::Hierarchy {

using Controller::Dtos::MatchAdminDto;
using Controller::Dtos::PredictionAdminDtoRef;
using Platform::Engine::GameObject;

namespace {

// A missing team leaves the template's name and picture as they are; a team without an icon still
// gets its name.
void ShowTeam(const Controller::Dtos::TeamAdminDtoRef& team, const Platform::Engine::Ref<Platform::UI::Text>& name,
    const Platform::Engine::Ref<Platform::UI::Image>& image)
{
    if (!team) return;
    if (auto* label = name.Get()) label->SetText(team->Name());
    if (auto* picture = image.Get(); picture && team->TeamIcon()) {
        // A logo shows in its own colours, where the default picture is tinted.
        picture->SetSprite(team->TeamIcon());
        picture->SetColor(Platform::Engine::Color::white);
    }
}

bool Listed(const AdminHierarchyMatchDisplay::SelectionRef& selection, const std::string& predictionId)
{
    if (!selection || !selection->PredictionIds()) return false;
    const auto& ids = *selection->PredictionIds();
    return std::find(ids.begin(), ids.end(), predictionId) != ids.end();
}

} // namespace

void AdminHierarchyMatchDisplay::Initialise(
    MatchRef match, std::function<void()> onMatchStatusUpdated, const SelectionRef& selection)
{
    _data = std::move(match);
    _onMatchStatusUpdated = std::move(onMatchStatusUpdated);
    // A row without a match keeps its callback but gets no prediction rows, and OnClickAction
    // ignores it.
    if (!_data) return;
    ShowTeam(_data->TeamOne(), teamOneName, teamOneImage);
    ShowTeam(_data->TeamTwo(), teamTwoName, teamTwoImage);
    if (auto* label = leftInfo.Get()) label->SetText(_data->LocalDateTime().ToString("HH:mm"));

    GameObject* item = predictionDisplayItem.Get();
    GameObject* parent = spawnPlace.Get();
    if (item && parent && _data->Predictions()) {
        Platform::Engine::Ref<AdminHierarchyMatchDisplay> self(this);
        for (const PredictionAdminDtoRef& prediction : *_data->Predictions()) {
            GameObject* copy = GameObject::Instantiate(*item, parent);
            copy->SetActive(true);
            auto* row = copy->GetComponent<AdminHierarchyPredictionDisplay>();
            if (!row) continue;
            // A null prediction still gets a row, unchecked, and that row ignores clicks.
            bool checked = prediction && Listed(selection, prediction->Id());
            row->Initialise(prediction, _data, checked, [self] {
                if (auto* owner = self.Get()) owner->OnPredictionStatusUpdated();
            });
            _predictions.emplace_back(row);
        }
    }
    // This has to follow the loop, as the state is read from the finished rows. The competition is
    // not called from here; it works out its own state after all its match rows are set up.
    UpdateStatus(AnyPredictionChecked());
}

bool AdminHierarchyMatchDisplay::AnyPredictionChecked() const
{
    return std::any_of(_predictions.begin(), _predictions.end(),
        [](const auto& row) { return row && row->IsChecked(); });
}

void AdminHierarchyMatchDisplay::SetPredictions(bool isChecked, bool visibleOnly)
{
    // UpdateStatus is used instead of a click, so the rows' click callbacks do not run and one
    // toggle does not turn into a report per prediction. With five rows, two of them hidden, a
    // visible-only call sets three and leaves the other two as they were.
    for (auto& row : _predictions)
        if (row && (!visibleOnly || row->IsVisible())) row->UpdateStatus(isChecked);
}

AdminHierarchyMatchDisplay::MatchRef AdminHierarchyMatchDisplay::CopyWith(
    const std::function<bool(const AdminHierarchyPredictionDisplay&)>& take) const
{
    if (!_data) return nullptr;
    std::vector<PredictionAdminDtoRef> predictions;
    // Rows without a prediction are left out before `take` is asked. Predictions, teams and
    // competition are cloned, so a receiver that changes the copy does not alter what the rows
    // hold.
    for (const auto& row : _predictions)
        if (row && row->Prediction() && take(*row)) predictions.push_back(row->Prediction()->Clone());
    const auto& competition = _data->Competition();
    const auto& teamOne = _data->TeamOne();
    const auto& teamTwo = _data->TeamTwo();
    return std::make_shared<MatchAdminDto>(_data->Id(), _data->MatchId(), _data->LocalDateTime(),
        competition ? competition->Clone() : nullptr, _data->SportType(), teamOne ? teamOne->Clone() : nullptr,
        teamTwo ? teamTwo->Clone() : nullptr, std::move(predictions));
}

AdminHierarchyMatchDisplay::MatchRef AdminHierarchyMatchDisplay::ActiveData() const
{
    // The test is visibility, not the check state. When the match was unchecked before a click,
    // none of its predictions was checked, so once SetPredictions has run the visible rows are
    // exactly the checked ones.
    return CopyWith([](const AdminHierarchyPredictionDisplay& row) { return row.IsVisible(); });
}

void AdminHierarchyMatchDisplay::CompetitionContainerUpdated(bool isChecked)
{
    UpdateStatus(isChecked);
    // The flag is passed twice on purpose: true means check the visible rows, false means uncheck
    // all rows, including those a filter hides.
    SetPredictions(isChecked, isChecked);
}

void AdminHierarchyMatchDisplay::OnPredictionStatusUpdated()
{
    // Unchecking one prediction need not uncheck the match. With A, B and C checked, a click on B
    // reports true with A and C; after A and C are unchecked too, the last click reports false
    // with the whole original match. The copy is chosen by check state, so a checked prediction
    // hidden by a filter stays in it.
    bool anyChecked = AnyPredictionChecked();
    UpdateStatus(anyChecked);
    if (_onMatchStatusUpdated) _onMatchStatusUpdated();
    if (!anyChecked)
        OnMatchedUpdated.Invoke(_data, false);
    else
        OnMatchedUpdated.Invoke(
            CopyWith([](const AdminHierarchyPredictionDisplay& row) { return row.IsChecked(); }), true);
}

void AdminHierarchyMatchDisplay::OnClickAction()
{
    if (!_data) return;
    InteractableCheckbox::OnClickAction();
    bool checked = IsChecked();
    SetPredictions(checked, checked);
    if (checked)
        OnMatchedUpdated.Invoke(ActiveData(), true);
    else
        OnMatchedUpdated.Invoke(_data, false);
    // The competition row recomputes last, after the subscribers have been told; a prediction
    // click does these two steps the other way round.
    if (_onMatchStatusUpdated) _onMatchStatusUpdated();
}

GameObject* AdminHierarchyMatchDisplay::Block() const { return gameObject()->parent(); }

bool AdminHierarchyMatchDisplay::IsBlockShown() const
{
    GameObject* block = Block();
    return block && block->activeSelf();
}

void AdminHierarchyMatchDisplay::UpdateBlockVisibility()
{
    // With no prediction rows this is false, so a match without predictions is hidden as soon as
    // either filter runs, even with an empty search text.
    bool anyVisible = std::any_of(_predictions.begin(), _predictions.end(),
        [](const auto& row) { return row && row->IsVisible(); });
    if (GameObject* block = Block()) block->SetActive(anyVisible);
}

void AdminHierarchyMatchDisplay::FilterByString(std::string_view text)
{
    for (auto& row : _predictions)
        if (row) row->FilterByString(text);
    UpdateBlockVisibility();
}

void AdminHierarchyMatchDisplay::FilterByFreePredictionsOnly(bool freeOnly)
{
    for (auto& row : _predictions)
        if (row) row->FilterByFreePredictionsOnly(freeOnly);
    UpdateBlockVisibility();
}

void AdminHierarchyMatchDisplay::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    InteractableCheckbox::VisitReferences(visitor);
    visitor(leftInfo);
    visitor(teamOneImage);
    visitor(teamOneName);
    visitor(teamTwoImage);
    visitor(teamTwoName);
    visitor(spawnPlace);
    visitor(predictionDisplayItem);
    visitor(_predictions);
}

} // namespace AdminApp::Display::Hierarchy
