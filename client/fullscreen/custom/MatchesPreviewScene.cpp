/*
 * Builds the matches preview page inside a shell full-screen page and fills the page's scene
 * fields. The top bar gets the two action buttons, the content area gets the date picker and the
 * panels that data pages share, and an inactive object holds the templates.
 */
#include "client/fullscreen/custom/MatchesPreviewScene.h"

#include "client/datapages/DataPageScene.h"
#include "client/displayelements/matches/MatchListScene.h"
#include "client/modals/custom/SportFilterModalView.h"
#include "client/theme/ClientTheme.h"
#include "client/views/ViewLayout.h"
#include "platform/ui/UIObject.h"

namespace ClientApp::FullScreenElements::Custom {

using Platform::Engine::GameObject;
namespace Metrics = Theme::Metrics;
namespace Scene = DataPages::DataPageScene;

Shell::FullScreenPageFrame<MatchesPreview> AddMatchesPreviewPage(Shell::ClientShell& shell, std::string objectName)
{
    auto frame = shell.AddFullScreenPage<MatchesPreview>(
        Domain::FullScreen::MatchesPreview, std::move(objectName), MatchesPreview::Title);
    MatchesPreview* page = frame.page;
    page->pageTitleText = frame.title;

    // The two actions at the right end of the top bar: search, then the sport filter at the edge.
    auto* sports = ModalsElements::Custom::AddSportTypeFilteringButton(frame.topBar, "Sports");
    Views::Place(sports->gameObject(), { 1, 0.5f }, { -(Metrics::SpaceSmall + Metrics::MinTapSize / 2), 0 },
        { Metrics::MinTapSize, Metrics::MinTapSize });
    page->sportTypeFilter = sports;
    auto* search = Shell::AddIconButton(frame.topBar, "Search", "Search");
    // One and a half tap sizes in from the margin is one whole button further than the sport
    // filter's centre, so the two buttons touch without overlapping.
    Views::Place(search->gameObject(), { 1, 0.5f }, { -(Metrics::SpaceSmall + Metrics::MinTapSize * 1.5f), 0 },
        { Metrics::MinTapSize, Metrics::MinTapSize });
    page->searchFilter = search;
    auto* title = Platform::UI::RectTransform::Of(frame.title->gameObject());
    // Pulls the title's right edge in by the margin and two buttons, so that a long title ends
    // before the search button.
    title->SetOffsetMax({ -(Metrics::SpaceSmall + 2 * Metrics::MinTapSize), 0 });

    GameObject* templates = Platform::UI::CreateUIObject("Templates", frame.object);
    templates->SetActive(false);
    auto* picker = Scene::AddDatePicker(frame.content, templates);
    auto panels = Scene::AddPanels(frame.content,
        { "Loading the day's matches…", "No matches for this day and these sports", "Matches could not be loaded",
            "TabEventsEmpty" });
    // Needs the picker and the panels, so both are made first; the two fields specific to match
    // lists are set after it.
    Scene::Wire(*page, picker, panels);
    page->contentTransform = panels.listContent;
    page->competitionContainer = DisplayElements::Matches::MatchListScene::MakeCompetitionContainer(templates);
    return frame;
}

} // namespace ClientApp::FullScreenElements::Custom
