/*
 * Builds the live matches page: toolbar, list column and editor area first, then the page
 * component that is given references to them. Rows and blocks exist here only as templates, found
 * by name or made once, with the row template attached to the block template. Compared with the
 * client matches page, the toolbar gains a sport selector and the row template a light.
 */
#include "admin/screens/pages/livematches/LiveMatchesPagePrefab.h"

#include "admin/screens/display/matches/MatchListPrefab.h"
#include "admin/screens/selectors/SelectorPrefabs.h"
#include "admin/screens/shell/AdminShell.h"
#include "admin/screens/theme/AdminTheme.h"
#include "platform/ui/UIObject.h"

namespace AdminApp::Pages::LiveMatches {

using namespace Display::Matches;
using Platform::Engine::GameObject;

namespace {

// Reuses the template if one of this name is found. The same name must be used for the lookup and
// the creation.
SmallAdminLiveMatchDisplay* RowTemplate()
{
    if (GameObject* made = TemplatesRoot()->Find("LiveMatchRow")) return made->GetComponent<SmallAdminLiveMatchDisplay>();
    GameObject* object = MakeRowObject("LiveMatchRow");
    auto* row = object->AddComponent<SmallAdminLiveMatchDisplay>();
    // Passing true asks for the light, whose three parts are stored on the row.
    // SmallAdminLiveMatchDisplay paints them together, so a row template lacking one would have
    // nothing to paint for that part.
    RowLight light = BuildRow(*row, true);
    row->lightImage = light.light;
    row->lightShadow = light.shadow;
    row->lightShadowGradient = light.glow;
    return row;
}

LiveCompetitionAdminContainer* BlockTemplate()
{
    if (GameObject* made = TemplatesRoot()->Find("LiveCompetitionBlock"))
        return made->GetComponent<LiveCompetitionAdminContainer>();
    GameObject* object = MakeBlockObject("LiveCompetitionBlock");
    auto* block = object->AddComponent<LiveCompetitionAdminContainer>();
    BindBlock(*block);
    // Needed on a new block only, as a found one was given its row template when it was made.
    block->matchTemplate = RowTemplate();
    return block;
}

} // namespace

LiveMatchesPagePrefab BuildLiveMatchesPage(GameObject* pages)
{
    Shell::AdminPageFrame frame = Shell::MakePageFrame(pages, std::string(Shell::PageCaption(Shell::AdminPageName::LiveMatches)), "Live matches");
    // Drawn over the content, so the sport list drops over the page.
    frame.toolbar->SetAsLastSibling();
    // The selector moves itself last among its siblings while its list shows; a holder of its own keeps it
    // first in the toolbar.
    GameObject* holder = Platform::UI::CreateUIObject("SportHolder", frame.actions);
    // The width of 230 is set on the holder, and the selector then fills it. Sizing the selector
    // itself would not reserve the space in the toolbar, because the holder is what sits there.
    Theme::Prefer(holder, 230, Theme::Metrics::ButtonHeight);
    auto* selector = Selectors::MakeSportTypeSelector(holder, "Sport");
    Theme::Fill(selector->gameObject());
    auto* picker = AddToolbarDatePicker(frame.actions);
    auto* download = Shell::AddToolbarButton(frame.actions, "Download", "Download", "ArrowDown", true);
    Theme::Prefer(download->gameObject(), 168, Theme::Metrics::ButtonHeight);

    MatchListLayout layout = BuildMatchListLayout(frame.content, "No fixtures for this day",
        "Pick another day or sport, or download the day again.");
    auto* published = AddFilterCheckbox(layout.filterBar, "PublishedOnly", "Published only");

    auto* page = frame.object->AddComponent<LiveMatchesContainer>();
    // These assignments supply what StartAsync later binds callbacks to; it skips a selector,
    // picker, search field or button that is not set.
    page->selector = selector;
    page->searchFilter = layout.searchFilter;
    page->datePicker = picker;
    page->clientMatchesOnly = published;
    page->predictionsSummary = layout.summary;
    page->scroll = layout.scroll;
    page->competitionTemplate = BlockTemplate();
    page->forceDownload = download;
    page->emptyState = layout.emptyState;
    // The values are matched to the struct by position, and two of them are plain GameObject
    // pointers, so their order matters.
    return { page, layout.editorArea, MatchEditors::BuildLiveMatchesEditor(layout.editorArea), layout.emptyState };
}

} // namespace AdminApp::Pages::LiveMatches
