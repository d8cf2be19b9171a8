/*
 * Controls what the statistics page shows and fills its panels from one read. A fetch picks the
 * mode from the active marker, reads from the earliest panel start up to now, keeps the records in
 * a member and gives each panel the slice for its own range. The details view makes no read of its
 * own: it regroups the match records kept by the last successful match fetch, so that fetch has to
 * come first. Opening and closing details only switch which containers are visible.
 */
#include "admin/screens/pages/stats/AdminStatsPage.h"

#include "admin/controller/dtos/SportTypeStatsAdminDto.h"
#include "admin/screens/pages/stats/AdminStatsPanels.h"
#include "admin/screens/pages/stats/DateRangeExtensions.h"
#include "admin/screens/shell/AdminAlertsManager.h"
#include "admin/screens/shell/AdminConnectivity.h"
#include "admin/screens/shell/AdminLoadingScreen.h"

namespace AdminApp::Pages::Custom::Stats {

using Controller::Dtos::DailyStatsAdminDto;
using Controller::Dtos::DailyStatsAdminDtoRef;
using Controller::Dtos::SportTypeStatsAdminDtoRef;
using Controller::Dtos::TicketsStatsAdminDto;
using Controller::Dtos::TicketsStatsAdminDtoRef;
using Local::AdminPeriodStatsContainer;
using Local::AdminSportStatsContainer;
using Utils::DateRangeExtensions;
using Utils::DateTime;

namespace {

// An unset or vanished reference is skipped, so callers need not check for partly wired scenes.
void SetActive(const Platform::Engine::Ref<Platform::Engine::GameObject>& object, bool active)
{
    if (auto* target = object.Get()) target->SetActive(active);
}

void SetActive(const Platform::Engine::Ref<Common::Buttons::CustomButton>& button, bool active)
{
    if (auto* target = button.Get()) target->gameObject()->SetActive(active);
}

// A missing marker counts as inactive, so that mode is simply not chosen.
bool ActiveInHierarchy(const Platform::Engine::Ref<Platform::Engine::GameObject>& object)
{
    auto* target = object.Get();
    return target && target->activeInHierarchy();
}

// Keeps the source order and drops null records, so callers can dereference every element of the
// result. Record has to be pointer-like; the result shares the pointed-to records rather than
// copying them.
template <class Record>
std::vector<Record> InRange(const std::vector<Record>& records, Domain::DateRange range)
{
    auto period = DateRangeExtensions::GetDateRangePeriod(range);
    std::vector<Record> selected;
    for (const auto& record : records)
        if (record && DateRangeExtensions::Contains(period, record->LocalDateTime())) selected.push_back(record);
    return selected;
}

} // namespace

IAdminStatsSource& AdminStatsPage::Source() const
{
    return statsSource ? *statsSource : ControllerStatsSource::Shared();
}

void AdminStatsPage::OnEnable()
{
    SetActive(closeButton, false);
    SetActive(sportTypeGridContainer, false);
    SetActive(forceDownload, true);
    // Showing the page always starts from the periods view.
    SetActive(periodGridContainer, true);
    SetActive(selector, true);
    if (auto* text = title.Get()) text->SetText(std::string(DefaultTitle));

    if (auto* button = forceDownload.Get())
        button->AssignClickEvent(
            this, [this] { Platform::Tasks::Forget(FetchAsync()); }, true);
    if (auto* button = closeButton.Get())
        button->AssignClickEvent(
            this, [this] { CloseDetails(); }, true);
    // These listeners are added beside the existing ones, so without the flag each showing would
    // add another and one click would start several fetches.
    if (!modeListenersAdded) {
        for (auto* button : { matchesButton.Get(), ticketsButton.Get() })
            if (button)
                button->AssignClickEvent(
                    this, [this] { Platform::Tasks::Forget(FetchAsync()); }, false);
        modeListenersAdded = true;
    }
    Platform::Tasks::Forget(FetchAsync());
}

Platform::Tasks::Task<> AdminStatsPage::FetchAsync()
{
    // The page may go away while the reads run; every step after a wait looks it up again.
    Platform::Engine::Ref<AdminStatsPage> self(this);
    std::vector<Platform::Engine::Ref<AdminPeriodStatsContainer>> panels;
    // Stays empty when there are no period panels, which skips the read below. With panels
    // starting on 1 March and 24 March it ends as 1 March, so a single read covers both.
    std::optional<DateTime> start;
    for (auto* panel : gameObject()->GetComponentsInChildren<AdminPeriodStatsContainer>(true)) {
        panels.emplace_back(panel);
        DateTime from = DateRangeExtensions::GetDateRangePeriod(panel->DateRange()).first;
        if (!start || from < *start) start = from;
    }
    // Both modes are settled before the first wait, so a switch during the read does not change
    // this fetch. If both markers are active, match mode wins.
    const bool matchMode = ActiveInHierarchy(matchesImage);
    const bool ticketMode = !matchMode && ActiveInHierarchy(ticketsImage);

    if (!co_await Shell::ShowLoadingAndCheckConnectionAsync()) co_return;
    if (!self) co_return;

    if ((matchMode || ticketMode) && start) {
        Common::Database::Utility::StatsFilterInfo filter(*start, DateTime::Now());
        if (matchMode) {
            auto read = co_await self->Source().GetMatchesStatsAsync(filter);
            // The overlay outlives the page, so it is taken down even when the page has gone. A
            // failed read leaves the records of the previous fetch in place.
            if (read.IsFailure() || !self) {
                Shell::AdminLoadingScreen::Instance()->DisableLoading();
                if (read.IsFailure()) Shell::AdminAlertsManager::Instance()->ShowAlert(read.FirstError());
                co_return;
            }
            // Kept on the page because the details view draws on these records later.
            self->_matchesStats = read.Value();
            for (auto& panel : panels) {
                // A panel can be destroyed during the read, even if the page is still there.
                if (!panel) continue;
                auto days = InRange(self->_matchesStats, panel->DateRange());
                AdminStatsPage* page = self.Get();
                // The callback holds a checked reference instead of a raw pointer, so calling it
                // after the page has gone does nothing.
                panel->Initialise(DailyStatsAdminDto::ToSummaryDto(days),
                    [page = Platform::Engine::Ref<AdminStatsPage>(page)](Domain::DateRange range) {
                        if (auto* target = page.Get()) target->OpenDetails(range);
                    });
            }
        } else {
            auto read = co_await self->Source().GetTicketStatsAsync(filter);
            if (read.IsFailure() || !self) {
                Shell::AdminLoadingScreen::Instance()->DisableLoading();
                if (read.IsFailure()) Shell::AdminAlertsManager::Instance()->ShowAlert(read.FirstError());
                co_return;
            }
            self->_ticketsStats = read.Value();
            for (auto& panel : panels)
                if (panel)
                    panel->Initialise(
                        TicketsStatsAdminDto::ToSummaryDto(InRange(self->_ticketsStats, panel->DateRange())), {});
        }
    }
    Shell::AdminLoadingScreen::Instance()->DisableLoading();
    Shell::AdminAlertsManager::Instance()->ShowAlert(Shell::AdminAlertType::Success, "Stats updated!", "");
}

void AdminStatsPage::OpenDetails(Domain::DateRange range)
{
    SetActive(forceDownload, false);
    if (auto* text = title.Get()) text->SetText(DateRangeExtensions::DisplayName(range));
    SetActive(sportTypeGridContainer, true);
    SetActive(closeButton, true);
    SetActive(periodGridContainer, false);
    SetActive(selector, false);

    // Filters with the same range rule as the period panel, so both views cover the same days.
    auto days = InRange(_matchesStats, range);
    for (auto* panel : gameObject()->GetComponentsInChildren<AdminSportStatsContainer>(true)) {
        std::vector<DailyStatsAdminDtoRef> copies;
        for (const auto& day : days) {
            std::vector<SportTypeStatsAdminDtoRef> entries;
            for (const auto& sport : day->Stats())
                if (sport && sport->SportType() == panel->SportType()) entries.push_back(sport->Clone());
            // Each day is rebuilt with this panel's sport alone, using cloned entries so the
            // stored records stay untouched. A day without that sport still yields a record: three
            // days with the sport on two give three copies, one with an empty list.
            copies.push_back(std::make_shared<DailyStatsAdminDto>(day->LocalDateTime(), 0, 0, std::move(entries)));
        }
        panel->Initialise(DailyStatsAdminDto::ToSummaryDto(copies));
    }
}

// Reverses each visibility and title change made by OpenDetails, so a change to one needs its
// counterpart in the other.
void AdminStatsPage::CloseDetails()
{
    SetActive(forceDownload, true);
    SetActive(closeButton, false);
    if (auto* text = title.Get()) text->SetText(std::string(DefaultTitle));
    SetActive(sportTypeGridContainer, false);
    SetActive(periodGridContainer, true);
    SetActive(selector, true);
}

void AdminStatsPage::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(title);
    visitor(forceDownload);
    visitor(closeButton);
    visitor(matchesButton);
    visitor(ticketsButton);
    visitor(sportTypeGridContainer);
    visitor(periodGridContainer);
    visitor(selector);
    visitor(matchesImage);
    visitor(ticketsImage);
}

} // namespace AdminApp::Pages::Custom::Stats
