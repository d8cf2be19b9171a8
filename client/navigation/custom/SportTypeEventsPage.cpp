/*
 * Counts the day's matches and predictions into tiles that already exist in the scene.
 * RequestAsync fetches the matches; DisplayDataAsync and UpdateDataAsync both pass them through
 * UpdateVisualData to CountTiles. That fills the VIP tile, then the all-events tile, then the
 * sport tiles, which it also shows, hides and sorts. The sport tiles must have been gathered by
 * CollectTiles before they can be counted, while UpdateGridSize works apart from the counts.
 */
#include "client/navigation/custom/SportTypeEventsPage.h"

#include "client/repository/ClientRepository.h"
#include "common/database/utility/MatchesFilterInfo.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace ClientApp::Navigation::Custom {

using Common::Dtos::LockingType;
using Platform::Engine::Log;

namespace {

// A match with three predictions, two of them LockedWithVip, gives 2.
int VipPredictions(const Repository::Dtos::MatchClientDto& match)
{
    return int(std::count_if(match.Predictions().begin(), match.Predictions().end(),
        [](const auto& prediction) { return prediction.LockingType() == LockingType::LockedWithVip; }));
}

void SetActive(Platform::Engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

} // namespace

SportTypeEventsPage::Task<SportTypeEventsPage::ItemsResult> SportTypeEventsPage::RequestAsync(
    Date day, CancellationToken token)
{
    return Repository::ClientRepository::Instance()->GetMatchesAsync(
        Common::Database::Utility::MatchesFilterInfo(day, false, std::nullopt), token);
}

SportTypeEventsPage::Task<> SportTypeEventsPage::DisplayDataAsync(Items items, CancellationToken token)
{
    UpdateVisualData(items, token);
    co_return;
}

SportTypeEventsPage::Task<> SportTypeEventsPage::UpdateDataAsync(Items items, CancellationToken token)
{
    UpdateVisualData(items, token);
    co_return;
}

void SportTypeEventsPage::UpdateVisualData(const Items& matches, CancellationToken token)
{
    // Both handlers end the exception here, so the awaiting step finishes normally; tiles filled
    // before the throw keep their new numbers.
    try {
        CountTiles(matches, CurrentDate(), token);
    } catch (const Platform::Tasks::OperationCanceledException&) {
        Log::Info("UpdateVisualData canceled.");
    } catch (const std::exception& failure) {
        Log::Error(std::string("An error occurred while updating UI data: ") + failure.what());
    }
}

void SportTypeEventsPage::CountTiles(const Items& matches, const Date& day, CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    int vipEvents = 0;
    int vipInsights = 0;
    for (const auto& match : matches) {
        int count = VipPredictions(match);
        // Insights add up predictions, events add one per match: matches with 2, 0 and 1 VIP
        // predictions give 3 insights and 2 events.
        vipInsights += count;
        if (count > 0) ++vipEvents;
    }
    bool hasVip = vipEvents > 0;
    SetActive(vipEventsText.Get(), hasVip);
    SetActive(vipHorizontalContainer.Get(), hasVip);
    if (vipSportContainer) {
        vipSportContainer->gameObject()->SetActive(hasVip);
        if (hasVip) vipSportContainer->Initialise(day, vipEvents, vipInsights);
    }
    token.ThrowIfCancellationRequested();

    int allInsights = 0;
    for (const auto& match : matches) allInsights += int(match.Predictions().size());
    if (allEventsSportType) allEventsSportType->Initialise(day, int(matches.size()), allInsights);
    token.ThrowIfCancellationRequested();

    // The list stays empty when no tile was found, so the next count collects again.
    if (_sportTypeDisplayList.empty()) CollectTiles();
    struct Ranked {
        ClientSportTypeDisplay* tile;
        int insights;
    };
    std::vector<Ranked> ranking;
    for (auto& reference : _sportTypeDisplayList) {
        token.ThrowIfCancellationRequested();
        ClientSportTypeDisplay* tile = reference.Get();
        if (!tile) continue;
        int events = 0;
        int insights = 0;
        // A match counts once in each tile that lists its sport, so two tiles sharing a sport both
        // count it.
        for (const auto& match : matches)
            if (std::find(tile->sports.begin(), tile->sports.end(), match.SportType()) != tile->sports.end()) {
                ++events;
                insights += int(match.Predictions().size());
            }
        tile->gameObject()->SetActive(events > 0);
        if (events == 0) continue;
        tile->Initialise(day, events, insights);
        ranking.push_back({ tile, insights });
    }
    std::stable_sort(
        ranking.begin(), ranking.end(), [](const Ranked& a, const Ranked& b) { return a.insights > b.insights; });
    // Numbering the ranked tiles from 0 up moves the hidden ones behind them. Insights of 5, 9 and
    // 5 put the second tile first, followed by the first and the third.
    for (std::size_t i = 0; i < ranking.size(); ++i) ranking[i].tile->gameObject()->SetSiblingIndex(int(i));
    if (scrollReset) scrollReset->ResetScroll();
}

void SportTypeEventsPage::CollectTiles()
{
    _sportTypeDisplayList.clear();
    if (!allEventsGrid) return;
    // The argument true includes inactive tiles; without it, tiles hidden at this moment would be
    // missing from the list for good.
    for (auto* tile : allEventsGrid->gameObject()->GetComponentsInChildren<ClientSportTypeDisplay>(true))
        _sportTypeDisplayList.emplace_back(tile);
}

SportTypeEventsPage::Task<> SportTypeEventsPage::UpdateGridSize(CancellationToken token)
{
    // The flag is set in the last step, so a run that was cancelled or found no grid leaves the
    // width to a later call.
    if (gridUpdated) co_return;
    co_await Platform::Tasks::NextFrame(token);
    Platform::UI::GridLayoutGroup* grid = allEventsGrid.Get();
    if (!grid) co_return;
    auto* rect = Platform::UI::RectTransform::Of(grid->gameObject());
    // The layout is brought up to date first, because the width read below would otherwise be that
    // of the last layout pass.
    Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    const auto& padding = grid->padding();
    // A width of 1000, side paddings of 20 each and a spacing of 10 give (1000 - 40 - 10) * 0.5 =
    // 475; two cells have one gap between them.
    float width = (rect->rect().width - padding.left - padding.right - grid->spacing().x) * 0.5f;
    grid->SetCellSize({ width, grid->cellSize().y });
    gridUpdated = true;
}

void SportTypeEventsPage::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    DataPage::VisitReferences(visitor);
    visitor(vipEventsText);
    visitor(vipHorizontalContainer);
    visitor(vipSportContainer);
    visitor(allEventsGrid);
    visitor(allEventsSportType);
    for (auto& tile : _sportTypeDisplayList) visitor(tile);
}

} // namespace ClientApp::Navigation::Custom
