/*
 * Builds the VIP tab in code. AddVipPage first has the shell make the tab, then creates the list
 * object with its VipEventsPage, and last adds the buttons, picker, panels and block template that
 * the page refers to. The references must be in place before the page's Start runs, since that
 * wires the buttons and triggers and loads the first day.
 */
#include "client/navigation/custom/VipPageScene.h"

#include "client/datapages/DataPageScene.h"
#include "client/displayelements/matches/MatchListScene.h"
#include "client/modals/custom/SportFilterModalView.h"
#include "client/views/ViewLayout.h"
#include "platform/ui/UIObject.h"

namespace ClientApp::Navigation::Custom::VipPageScene {

using Platform::Engine::GameObject;
namespace Scene = DataPages::DataPageScene;

VipTab AddVipPage(Shell::ClientShell& shell, int index, std::string title)
{
    VipTab tab;
    // Only the base part is assigned; events stays null until the list's page exists.
    static_cast<Shell::TabPage<VipPage>&>(tab) = shell.AddTabPage<VipPage>(index, std::move(title));

    GameObject* list = Platform::UI::CreateUIObject("VipEvents", tab.content);
    Views::Stretch(list);
    tab.page->vipEvents = list;
    auto* page = list->AddComponent<Local::VipEventsPage>();
    tab.events = page;

    // Search first, the sport filter at the edge, as on the matches preview.
    page->searchFilter = Shell::AddIconButton(tab.headerActions, "Search", "Search");
    page->sportTypeFilter = ModalsElements::Custom::AddSportTypeFilteringButton(tab.headerActions, "Sports");

    GameObject* templates = Platform::UI::CreateUIObject("Templates", tab.object);
    // Whatever is made below this object stays hidden and serves as a source for copies.
    templates->SetActive(false);
    auto* picker = Scene::AddDatePicker(list, templates);
    auto panels = Scene::AddPanels(list,
        { "Loading the day's VIP picks…", "No VIP picks for this day", "VIP events could not be loaded",
            "TabVipEmpty" });
    Scene::Wire(*page, picker, panels);
    page->contentTransform = panels.listContent;
    page->competitionContainer = DisplayElements::Matches::MatchListScene::MakeCompetitionContainer(templates);
    return tab;
}

} // namespace ClientApp::Navigation::Custom::VipPageScene
