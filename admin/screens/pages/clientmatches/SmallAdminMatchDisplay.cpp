/*
 * Keeps a stored yes or no for each filter of a row and combines them with the search result to
 * decide whether the row shows.
 */
#include "admin/screens/pages/clientmatches/SmallAdminMatchDisplay.h"

#include "admin/controller/dtos/PredictionAdminDto.h"

#include <algorithm>

namespace AdminApp::Pages::ClientMatches {

using Controller::Dtos::MatchAdminDto;
using Controller::Dtos::MatchAdminDtoRef;

namespace {

// A missing record or prediction list counts as no match, and null entries are skipped, so the
// predicate only sees real predictions.
template <class Predicate>
bool AnyPrediction(const MatchAdminDtoRef& match, Predicate predicate)
{
    if (!match || !match->Predictions()) return false;
    const auto& predictions = *match->Predictions();
    return std::any_of(predictions.begin(), predictions.end(),
        [&](const auto& prediction) { return prediction && predicate(*prediction); });
}

} // namespace

void SmallAdminMatchDisplay::Initialise(MatchAdminDtoRef data) { ShowMatch(std::move(data)); }

void SmallAdminMatchDisplay::FilterByString(const std::string& inputValue) { MatchSearch(inputValue); }

void SmallAdminMatchDisplay::FilterByUndefinedPredictions(bool showOnlyIfHasUndefinedPredictions)
{
    // With the filter off the flag is true whatever the data. With it on, statuses Win and
    // Undefined give true, Win and Loss false.
    _showIfHasUndefinedPredictions = !showOnlyIfHasUndefinedPredictions ||
        AnyPrediction(_data, [](const auto& p) { return p.Status() == Common::Dtos::WinStatus::Undefined; });
}

void SmallAdminMatchDisplay::FilterByVipPredictions(bool showOnlyIfHasVipPredictions)
{
    _showIfHasVipPredictions = !showOnlyIfHasVipPredictions ||
        AnyPrediction(_data, [](const auto& p) { return p.LockingType() == Common::Dtos::LockingType::LockedWithVip; });
}

void SmallAdminMatchDisplay::UpdateVisibility()
{
    // One false flag hides the row, so lifting one filter cannot reveal a row that another still
    // excludes.
    gameObject()->SetActive(_isStringMatch && _showIfHasUndefinedPredictions && _showIfHasVipPredictions);
}

void SmallAdminMatchDisplay::OnClickAction()
{
    AdminMatchRowBase::OnClickAction();
    if (_data) OnMatchClicked.Invoke(_data);
}

} // namespace AdminApp::Pages::ClientMatches
