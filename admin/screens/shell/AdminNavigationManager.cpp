/*
 * Turns a rail click into a page change and sends the result back to the rail. An entry's click
 * calls OpenPage, which swaps the active page objects, records the new page and raises
 * onPageOpened; the entries listen to that event and recolour themselves by comparing names. Start
 * must have filled the page list before OpenPage can find a target.
 */
#include "admin/screens/shell/AdminNavigationManager.h"

#include "admin/screens/theme/AdminTheme.h"
#include "platform/engine/GameObject.h"

namespace AdminApp::Shell {

std::string_view PageCaption(AdminPageName name)
{
    switch (name) {
    case AdminPageName::Notifications:
        return "Notifications";
    case AdminPageName::LiveMatches:
        return "Live matches";
    case AdminPageName::ClientMatches:
        return "Client matches";
    case AdminPageName::Tickets:
        return "Tickets";
    case AdminPageName::Statistics:
        return "Statistics";
    case AdminPageName::SocialMedia:
        return "Social media";
    case AdminPageName::ClientUsers:
        return "Client users";
    }
    // Reached only for a value outside the listed names, which gets an empty caption.
    return "";
}

void AdminNavigationManager::Start()
{
    _activePageList.clear();
    _lastOpenedPage = nullptr;
    for (auto* page : Platform::Engine::FindObjectsOfType<BaseAdminPage>(true)) {
        _activePageList.emplace_back(page);
        bool isDefault = page->PageName() == defaultPageName;
        page->gameObject()->SetActive(isDefault);
        // If several pages carry the default name, they are all active here, but the first one
        // found is remembered.
        if (isDefault && !_lastOpenedPage) _lastOpenedPage = page;
    }
    if (_lastOpenedPage) onPageOpened.Invoke(defaultPageName);
}

void AdminNavigationManager::OpenPage(AdminPageName name)
{
    BaseAdminPage* target = nullptr;
    for (auto& page : _activePageList)
        if (page && page->PageName() == name) {
            target = page.Get();
            break;
        }
    if (!target) return;
    // Hiding comes before showing, so when the target is also the last page it still ends up
    // active.
    if (auto* last = _lastOpenedPage.Get()) last->gameObject()->SetActive(false);
    target->gameObject()->SetActive(true);
    target->gameObject()->SetAsLastSibling();
    // Stored before the event is raised, so a handler that asks for LastOpenedPage gets the new
    // page.
    _lastOpenedPage = target;
    onPageOpened.Invoke(name);
}

void AdminNavigationManager::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    for (auto& page : _activePageList) visitor(page);
    visitor(_lastOpenedPage);
}

void AdminPageOpenButton::Start()
{
    CustomButton::Start();
    // The rail reflects the shown page, whoever opened it (a button, a page's own link, the start).
    opened = AdminNavigationManager::Instance()->onPageOpened.Connect(
        [this](AdminPageName shown) { ShowSelected(shown == pageName); });
    // The manager may have opened its default page before this entry connected; reading the
    // present page here makes up for that missed event.
    if (auto* shown = AdminNavigationManager::Instance()->LastOpenedPage()) ShowSelected(shown->PageName() == pageName);
}

void AdminPageOpenButton::OnClickAction()
{
    CustomButton::OnClickAction();
    AdminNavigationManager::Instance()->OpenPage(pageName);
}

void AdminPageOpenButton::ShowSelected(bool selected)
{
    using Theme::ColorToken;
    if (auto* image = fill.Get())
        image->SetColor(selected ? Theme::Colour(ColorToken::OnRail, 0.1f) : Theme::Colour(ColorToken::Rail, 0));
    if (auto* image = marker.Get()) image->gameObject()->SetActive(selected);
    auto tint = Theme::Colour(selected ? ColorToken::OnRail : ColorToken::OnRailMuted);
    if (auto* image = icon.Get()) image->SetColor(selected ? Theme::Colour(ColorToken::Accent) : tint);
    if (auto* text = caption.Get()) {
        text->SetColor(tint);
        text->SetFontStyle(selected ? Platform::UI::FontStyle::Bold : Platform::UI::FontStyle::Normal);
    }
}

void AdminPageOpenButton::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    CustomButton::VisitReferences(visitor);
    visitor(fill);
    visitor(marker);
    visitor(icon);
    visitor(caption);
}

} // namespace AdminApp::Shell
