#pragma once

// The frame every client screen lives in, built in code: the main screen (tab pages above the bottom
// navigation bar), the full-screen pages, the modals, the toasts and the loading screen, in that drawing
// order, all in the client theme.
//
//   ClientShell shell(canvas->gameObject());           // layers, the bar with its four tabs, the toasts
//   auto events = shell.AddTabPage<SportTypeEventsPage>(0, "Sport events");
//   auto match = shell.AddFullScreenPage<MatchPredictions>(FullScreen::MatchPredictions, "Match");
//   auto filter = shell.AddModal<SportTypeFilteringModal>(ModalName::SportTypeFiltering, "Sports");
//   shell.Finish();                                      // the managers collect their pages
//   initializer->onAllServicesInitialised.Connect([&] { shell.Bar()->OnServicesInitialised(); });
//
// Pages and modals must be added before Finish: the managers collect their children when they are created.
// Each Add returns the frame's parts (the content area to fill, the title, the close button) so a screen
// only adds its own content. Paths for scripts: "Canvas/Main/NavigationBar/Tabs/<caption>",
// "Canvas/FullScreens/<page object>/SafeArea/TopBar/Close", "Canvas/Modals/<modal object>/Container/Sheet/Close".

#include "client/alerts/ClientAlertsManager.h"
#include "client/fullscreen/FullScreenCloseButton.h"
#include "client/fullscreen/FullScreenManager.h"
#include "client/loading/LoadingScreen.h"
#include "client/modals/ModalCloseButton.h"
#include "client/modals/ModalsManager.h"
#include "client/navigation/NavigationBar.h"
#include "client/theme/ClientTheme.h"
#include "common/ui/buttons/CustomButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace ClientApp::Shell {

// One tab of the bar: its caption and its icon when selected and not.
struct TabSpec {
    std::string caption;
    std::string fillSprite;
    std::string emptySprite;
};
// The client's four tabs, in index order.
std::vector<TabSpec> ClientTabs();

struct TabPageFrame {
    Platform::Engine::GameObject* object { nullptr };
    Platform::Engine::GameObject* header { nullptr };
    // Right-aligned row in the header for icon buttons (AddIconButton).
    Platform::Engine::GameObject* headerActions { nullptr };
    Platform::Engine::GameObject* content { nullptr };
    Platform::UI::Text* title { nullptr };
};
template <class Page>
struct TabPage : TabPageFrame {
    Page* page { nullptr };
};

struct FullScreenFrame {
    Platform::Engine::GameObject* object { nullptr };
    Platform::Engine::GameObject* safeArea { nullptr };
    Platform::Engine::GameObject* topBar { nullptr };
    Platform::Engine::GameObject* content { nullptr };
    Platform::UI::Text* title { nullptr };
    FullScreenElements::FullScreenCloseButton* close { nullptr };
};
template <class Page>
struct FullScreenPageFrame : FullScreenFrame {
    Page* page { nullptr };
};

struct ModalFrame {
    Platform::Engine::GameObject* object { nullptr };
    Platform::Engine::GameObject* sheet { nullptr };
    Platform::Engine::GameObject* body { nullptr };
    Platform::UI::Text* title { nullptr };
    ModalsElements::ModalCloseButton* close { nullptr };
};
template <class Page>
struct ModalPageFrame : ModalFrame {
    Page* page { nullptr };
};

// The empty, loading and failure panels of the data pages: an icon, one line and, for failures, a button.
struct StatePanel {
    Platform::Engine::GameObject* object { nullptr };
    Platform::UI::Text* line { nullptr };
    Common::Buttons::CustomButton* button { nullptr };
};

class ClientShell {
public:
    // Builds the layers on the root canvas object, the navigation bar with `tabs`, one toast view per alert
    // type, and the loading screen on its own canvas "Loading" above everything.
    explicit ClientShell(
        Platform::Engine::GameObject* canvas, std::vector<TabSpec> tabs = ClientTabs(), int startupIndex = 0);

    template <class Page>
    TabPage<Page> AddTabPage(int index, std::string title)
    {
        TabPage<Page> frame;
        static_cast<TabPageFrame&>(frame) = MakeTabPage(title);
        frame.page = frame.object->template AddComponent<Page>();
        frame.page->index = index;
        return frame;
    }
    template <class Page>
    FullScreenPageFrame<Page> AddFullScreenPage(
        FullScreenElements::Domain::FullScreen name, std::string objectName, std::string title)
    {
        FullScreenPageFrame<Page> frame;
        static_cast<FullScreenFrame&>(frame) = MakeFullScreenPage(std::move(objectName), std::move(title));
        frame.page = frame.object->template AddComponent<Page>();
        frame.page->pageName = name;
        return frame;
    }
    template <class Page>
    ModalPageFrame<Page> AddModal(
        ModalsElements::Domain::ModalName name, std::string objectName, std::string title, float sheetHeight = 1350)
    {
        ModalPageFrame<Page> frame;
        static_cast<ModalFrame&>(frame) = MakeModal(std::move(objectName), std::move(title), sheetHeight);
        frame.page = frame.object->template AddComponent<Page>();
        frame.page->modalName = name;
        frame.page->SetMaxOyValue(sheetHeight);
        return frame;
    }

    // Creates the full-screen, modal and alert managers over what was added.
    void Finish();

    Navigation::NavigationBar* Bar() const { return bar; }
    FullScreenElements::FullScreenManager* FullScreens() const { return fullScreens; }
    ModalsElements::ModalsManager* Modals() const { return modals; }
    Alerts::ClientAlertsManager* Alerts() const { return alerts; }
    Loading::LoadingScreen* LoadingScreen() const { return loading; }
    Platform::Engine::GameObject* Canvas() const { return canvas; }

private:
    void BuildNavigationBar(const std::vector<TabSpec>& tabs, int startupIndex);
    void BuildAlerts();
    void BuildLoadingScreen();
    TabPageFrame MakeTabPage(std::string title);
    FullScreenFrame MakeFullScreenPage(std::string objectName, std::string title);
    ModalFrame MakeModal(std::string objectName, std::string title, float sheetHeight);

    Platform::Engine::GameObject* canvas { nullptr };
    Platform::Engine::GameObject* pagesLayer { nullptr };
    Platform::Engine::GameObject* fullScreensLayer { nullptr };
    Platform::Engine::GameObject* modalsLayer { nullptr };
    Platform::Engine::GameObject* alertsLayer { nullptr };
    Navigation::NavigationBar* bar { nullptr };
    FullScreenElements::FullScreenManager* fullScreens { nullptr };
    ModalsElements::ModalsManager* modals { nullptr };
    Alerts::ClientAlertsManager* alerts { nullptr };
    Loading::LoadingScreen* loading { nullptr };
};

// Building blocks for the screens -------------------------------------------------------------------------
// A square icon button (at least the minimum tap size) at the end of a header row or a top bar.
template <class Button = Common::Buttons::CustomButton>
Button* AddIconButton(Platform::Engine::GameObject* parent, std::string name, std::string_view sprite,
    Theme::ColorToken colour = Theme::ColorToken::Text);
Platform::Engine::GameObject* MakeIconButtonObject(
    Platform::Engine::GameObject* parent, std::string name, std::string_view sprite, Theme::ColorToken colour);
template <class Button>
Button* AddIconButton(
    Platform::Engine::GameObject* parent, std::string name, std::string_view sprite, Theme::ColorToken colour)
{
    return MakeIconButtonObject(parent, std::move(name), sprite, colour)->AddComponent<Button>();
}
// A pill-shaped primary button in the accent colour with `caption`, `width` units wide.
template <class Button = Common::Buttons::CustomButton>
Button* AddPrimaryButton(
    Platform::Engine::GameObject* parent, std::string name, std::string caption, float width = 520);
Platform::Engine::GameObject* MakePrimaryButtonObject(
    Platform::Engine::GameObject* parent, std::string name, std::string caption, float width);
template <class Button>
Button* AddPrimaryButton(Platform::Engine::GameObject* parent, std::string name, std::string caption, float width)
{
    return MakePrimaryButtonObject(parent, std::move(name), std::move(caption), width)->AddComponent<Button>();
}
// A centred panel that fills `parent`: the icon, one line and, when `buttonCaption` is not empty, a button.
StatePanel AddStatePanel(Platform::Engine::GameObject* parent, std::string name, std::string_view icon,
    std::string line, std::string buttonCaption = {});

} // namespace ClientApp::Shell
