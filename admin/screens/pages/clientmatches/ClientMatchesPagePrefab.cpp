/*
 * Builds the client matches page as a tree of UI objects and hands the finished pieces to its page
 * component. The page clones nothing itself here: it receives a block template, and that block
 * template holds the row template. Both templates are looked up by name under the shared templates
 * root before being made.
 */
#include "admin/screens/pages/clientmatches/ClientMatchesPagePrefab.h"

#include "admin/screens/display/matches/MatchListPrefab.h"
#include "admin/screens/shell/AdminShell.h"
#include "admin/screens/theme/AdminTheme.h"

namespace AdminApp::Pages::ClientMatches {

using namespace Display::Matches;
using Platform::Engine::GameObject;

namespace {

// The name passed to Find and to MakeRowObject has to stay the same, or the lookup misses the
// template made earlier. A template that is found comes back as it is, without BuildRow running on
// it again.
SmallAdminMatchDisplay* RowTemplate()
{
    if (GameObject* made = TemplatesRoot()->Find("ClientMatchRow")) return made->GetComponent<SmallAdminMatchDisplay>();
    GameObject* object = MakeRowObject("ClientMatchRow");
    auto* row = object->AddComponent<SmallAdminMatchDisplay>();
    BuildRow(*row, false);
    return row;
}

CompetitionAdminContainer* BlockTemplate()
{
    if (GameObject* made = TemplatesRoot()->Find("ClientCompetitionBlock"))
        return made->GetComponent<CompetitionAdminContainer>();
    GameObject* object = MakeBlockObject("ClientCompetitionBlock");
    auto* block = object->AddComponent<CompetitionAdminContainer>();
    BindBlock(*block);
    // Set only when the block is new; a block found by name returns above with the row template it
    // already holds.
    block->matchTemplate = RowTemplate();
    return block;
}

} // namespace

ClientMatchesPagePrefab BuildClientMatchesPage(GameObject* pages)
{
    Shell::AdminPageFrame frame = Shell::MakePageFrame(pages, std::string(Shell::PageCaption(Shell::AdminPageName::ClientMatches)), "Client matches");
    frame.toolbar->SetAsLastSibling();
    auto* picker = AddToolbarDatePicker(frame.actions);
    auto* download = Shell::AddToolbarButton(frame.actions, "Download", "Download", "ArrowDown", true);
    Theme::Prefer(download->gameObject(), 168, Theme::Metrics::ButtonHeight);

    MatchListLayout layout = BuildMatchListLayout(frame.content, "No client matches on this day",
        "Matches published for this day show here, grouped by competition.");
    auto* undefinedOnly = AddFilterCheckbox(layout.filterBar, "UndefinedOnly", "Undefined only");
    auto* vipOnly = AddFilterCheckbox(layout.filterBar, "VipOnly", "VIP only");

    auto* page = frame.object->AddComponent<AdminClientMatchesContainer>();
    page->searchFilter = layout.searchFilter;
    page->datePicker = picker;
    page->hasUndefinedPredictionsOnly = undefinedOnly;
    page->hasAnyVipPredictions = vipOnly;
    page->predictionsSummary = layout.summary;
    page->scroll = layout.scroll;
    page->competitionTemplate = BlockTemplate();
    page->forceDownload = download;
    page->emptyState = layout.emptyState;
    // The order follows the fields of ClientMatchesPagePrefab. editorArea and emptyState have the
    // same pointer type, so swapping them would still compile.
    return { page, layout.editorArea, MatchEditors::BuildClientMatchesEditor(layout.editorArea), layout.emptyState };
}

} // namespace AdminApp::Pages::ClientMatches
