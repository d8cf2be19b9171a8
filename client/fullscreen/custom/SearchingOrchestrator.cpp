/*
 * Fills a search page with its own copies of the competition blocks it is given and narrows their
 * rows by text and by sport. Each entry destroys the old copies, builds new ones and prepares the
 * two filter controls, whose callbacks pass the choice to the live copies and then refresh the
 * no-results object and the scroll position. The list of copies is the shared state: entry fills
 * it, and CleanUp empties it at the next entry and on disable.
 */
#include "client/fullscreen/custom/SearchingOrchestrator.h"

#include "framework/utility/DateTime.h"

namespace ClientApp::FullScreenElements::Custom {

using Common::Database::Utility::MatchesFilterInfo;
using Platform::Engine::GameObject;

void SearchingOrchestrator::ProcessEntryParameters(const Parameters& parameters)
{
    const auto* given = ParameterAt<std::vector<CompetitionClientContainer*>>(parameters, 0);
    const auto* filter = ParameterAt<MatchesFilterInfo>(parameters, 1);
    // A named local rather than a temporary, because `sports` may refer into it until the end of
    // the entry.
    const MatchesFilterInfo fallback(BrimwoodFramework::Utility::TimeUtils::DateTime::Now(), false, std::nullopt);
    const std::vector<SportType>& sports = (filter ? *filter : fallback).SportTypes();

    if (auto* none = noResults.Get()) none->SetActive(false);
    CleanUp();
    GameObject* parent = spawnTransform.Get();
    if (given && parent && containerTemplate) {
        for (CompetitionClientContainer* source : *given) {
            if (!source) continue;
            GameObject* copy = GameObject::Instantiate(*containerTemplate->gameObject(), parent);
            // Places the copy after any children the parent still has, so the blocks keep the
            // order they were given in.
            copy->SetAsLastSibling();
            copy->SetName(source->gameObject()->name());
            copy->SetActive(true);
            auto* container = copy->GetComponent<CompetitionClientContainer>();
            container->Initialise(source->Matches());
            _leagueContainers.emplace_back(container);
        }
    }

    // The callbacks outlive this call, so they hold a Ref and test it, doing nothing once the page
    // is gone.
    Platform::Engine::Ref<SearchingOrchestrator> self = this;
    if (!_searchFilter) {
        _searchFilter = gameObject()->GetComponentInChildren<Common::Filtering::SearchFilter>(true);
        if (auto* search = _searchFilter.Get())
            search->Initialise([self](const std::string& text) {
                if (self) self->FilterBySearchTerms(text);
            });
    } else {
        _searchFilter->Reset();
    }

    if (!_sportFilteringButton)
        _sportFilteringButton = gameObject()->GetComponentInChildren<ModalsElements::Custom::SportTypeFilteringButton>(true);
    // Every opening: the button shows the opener's sports.
    if (auto* button = _sportFilteringButton.Get())
        button->Initialise(
            [self](const std::vector<SportType>& chosen) {
                if (self) self->FilterBySportTypes(chosen);
            },
            sports);

    if (!_scrollReset) _scrollReset = gameObject()->GetComponent<Common::ResetUtils::ScrollReset>();
}

void SearchingOrchestrator::AfterEntryCallback()
{
    if (auto* search = _searchFilter.Get()) search->Focus();
}

void SearchingOrchestrator::FilterBySearchTerms(const std::string& text)
{
    for (auto* copy : Copies()) copy->FilterByString(text);
    UpdateNoResultsDisplay();
}

void SearchingOrchestrator::FilterBySportTypes(const std::vector<SportType>& sports)
{
    for (auto* copy : Copies()) copy->FilterBySportTypes(sports);
    UpdateNoResultsDisplay();
}

void SearchingOrchestrator::UpdateNoResultsDisplay()
{
    // Reads each copy's own active flag: hidden, hidden, shown gives true and hides the panel.
    // With no copies it stays false and the panel shows.
    bool anyShown = false;
    for (auto* copy : Copies()) anyShown = anyShown || copy->gameObject()->activeSelf();
    if (auto* none = noResults.Get()) none->SetActive(!anyShown);
    if (auto* reset = _scrollReset.Get()) reset->ResetScroll();
}

void SearchingOrchestrator::CleanUp()
{
    _leagueContainers.clear();
    GameObject* parent = spawnTransform.Get();
    if (!parent) return;
    // Counts down so that removing a child cannot shift those still to come. With three children
    // it visits 2, 1, 0 and ends before the unsigned index could wrap.
    for (std::size_t i = parent->childCount(); i-- > 0;) Platform::Engine::Object::Destroy(parent->GetChild(i));
}

std::vector<SearchingOrchestrator::CompetitionClientContainer*> SearchingOrchestrator::Copies() const
{
    std::vector<CompetitionClientContainer*> copies;
    // Skips references that are empty or whose object is destroyed, so callers can use the
    // pointers without a null test.
    for (const auto& copy : _leagueContainers)
        if (copy && !copy->gameObject()->IsDestroyed()) copies.push_back(copy.Get());
    return copies;
}

void SearchingOrchestrator::OnDisable()
{
    CleanUp();
    FullScreenPage::OnDisable();
}

void SearchingOrchestrator::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    FullScreenPage::VisitReferences(visitor);
    visitor(spawnTransform);
    visitor(noResults);
    visitor(containerTemplate);
}

} // namespace ClientApp::FullScreenElements::Custom
