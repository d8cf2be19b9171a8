/*
 * Fills the page from the match passed as the first entry parameter: the share button and the
 * header get it first, then one row is created per prediction. Rows are rebuilt on each entry and
 * removed when the page is disabled. A missing match, header, parent or template ends the build at
 * that point, leaving the page without new rows.
 */
#include "client/fullscreen/custom/MatchPredictions.h"

#include "client/repository/dtos/MatchClientDto.h"

#include <algorithm>

namespace ClientApp::FullScreenElements::Custom {

using DisplayElements::Matches::LargeClientMatchDisplay;
using DisplayElements::Matches::PredictionClientDisplay;
using Platform::Engine::GameObject;
using Repository::Dtos::MatchClientDto;

void MatchPredictions::ProcessEntryParameters(const Parameters& parameters)
{
    DestroyRows();
    const MatchClientDto* given = ParameterAt<MatchClientDto>(parameters, 0);
    if (!given) return;
    MatchClientDto match = given->Clone();

    if (!shareButton) shareButton = gameObject()->GetComponentInChildren<ExternalLinks::Local::ShareButton>(true);
    if (auto* share = shareButton.Get()) share->Initialise(match);

    auto* header = gameObject()->GetComponentInChildren<LargeClientMatchDisplay>(true);
    if (!header) return;
    header->Initialise(match);

    auto predictions = match.Predictions();
    // The sort is stable, so predictions of equal locking type keep the match's order: B1, A1, B2
    // becomes A1, B1, B2 when A sorts before B.
    std::stable_sort(predictions.begin(), predictions.end(),
        [](const auto& left, const auto& right) { return left.LockingType() < right.LockingType(); });
    GameObject* parent = predictionSpawnTransform.Get();
    if (!parent || !predictionTemplate) return;
    for (std::size_t i = 0; i < predictions.size(); ++i) {
        GameObject* copy = GameObject::Instantiate(*predictionTemplate->gameObject(), parent);
        copy->SetActive(true);
        auto* row = copy->GetComponent<PredictionClientDisplay>();
        row->Initialise(predictions[i].Clone(), match);
        // The offset of 1 leaves the parent's first child in place: rows 0, 1 and 2 take positions
        // 1, 2 and 3.
        copy->SetSiblingIndex(int(i) + 1);
    }
}

// Closing deactivates the page, which brings control here, so the rows need no exit hook of their
// own.
void MatchPredictions::OnDisable()
{
    DestroyRows();
    FullScreenPage::OnDisable();
}

void MatchPredictions::DestroyRows()
{
    for (auto* row : gameObject()->GetComponentsInChildren<PredictionClientDisplay>(true))
        Platform::Engine::Object::Destroy(row->gameObject());
}

void MatchPredictions::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    FullScreenPage::VisitReferences(visitor);
    visitor(predictionSpawnTransform);
    visitor(predictionTemplate);
    visitor(shareButton);
}

} // namespace ClientApp::FullScreenElements::Custom
