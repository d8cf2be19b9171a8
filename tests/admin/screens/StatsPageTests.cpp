// The statistics page: the date ranges over a fixed date table, the panels filled from the stored daily
// statistics (the Firestore stand-in on a temporary folder), the details view, ticket mode, failures, the
// mode buttons' single fetch listener, and a scripted look at the page with screenshots.

#include "tests/admin/screens/AdminScreensTest.h"

#include "admin/screens/pages/stats/AdminStatsPanels.h"
#include "admin/screens/pages/stats/DateRangeExtensions.h"
#include "common/database/WriteFirestoreRepository.h"
#include "common/database/utility/DatabaseUtils.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/UiSurface.h"
#include "platform/render/Image.h"

#include <filesystem>
#include <sstream>

using namespace AdminApp::Pages::Custom::Stats;
using AdminApp::Controller::Dtos::DailyStatsAdminDto;
using AdminApp::Controller::Dtos::DailyStatsAdminDtoRef;
using AdminApp::Controller::Dtos::TicketsStatsAdminDto;
using AdminApp::Controller::Dtos::TicketsStatsAdminDtoRef;
using AdminApp::Shell::AdminAlertType;
using AdminApp::Shell::AdminPageName;
using Common::Database::Domain::DailyStats;
using Common::Database::Domain::DailyTicketStats;
using Common::Database::Domain::LockingTypeStats;
using Common::Database::Domain::SportTypeStats;
using Domain::DateRange;
using Utils::DateRangeExtensions;

// Date ranges ---------------------------------------------------------------------------------------------------

namespace {

// Keeps the calendar date and drops the time of day, so two moments of the same day compare equal
// as text.
std::string Day(const BrimwoodFramework::Utility::TimeUtils::DateTime& day) { return day.ToString("yyyy-MM-dd"); }

// Joins both ends into one string, so a failed table row prints the whole period at once. The day
// is passed in, which keeps the table independent of the clock.
std::string Period(DateRange range, const BrimwoodFramework::Utility::TimeUtils::DateTime& today)
{
    auto [start, end] = DateRangeExtensions::GetDateRangePeriod(range, today);
    return Day(start) + ".." + Day(end);
}

} // namespace

// Periods named "current" end on the given day itself, while those named "last" end on the final
// day of the finished week, month or year.
TEST_F(AdminScreensTest, DateRangesRunFromTodayWithWeeksStartingOnMonday)
{
    // One row holds the day taken as today, the range asked for and the expected period in the
    // form that Period returns.
    struct Case {
        DateTime today;
        DateRange range;
        std::string period;
    };
    // For Wednesday 12 March the week's Monday is two days back, so CurrentWeek is 10 to 12 March
    // and LastWeek the seven days before it, 3 to 9 March. The first row also gives an hour, 15,
    // which must not change the dates.
    const Case cases[] = {
        // Wednesday, 12 March 2025.
        { Local(2025, 3, 12, 15), DateRange::CurrentWeek, "2025-03-10..2025-03-12" },
        { Local(2025, 3, 12), DateRange::LastWeek, "2025-03-03..2025-03-09" },
        { Local(2025, 3, 12), DateRange::LastMonth, "2025-02-01..2025-02-28" },
        { Local(2025, 3, 12), DateRange::CurrentMonth, "2025-03-01..2025-03-12" },
        { Local(2025, 3, 12), DateRange::LastYear, "2024-01-01..2024-12-31" },
        { Local(2025, 3, 12), DateRange::CurrentYear, "2025-01-01..2025-03-12" },
        // A Sunday's week began six days before; a Monday's week is that day alone.
        { Local(2025, 3, 16), DateRange::CurrentWeek, "2025-03-10..2025-03-16" },
        { Local(2025, 3, 16), DateRange::LastWeek, "2025-03-03..2025-03-09" },
        { Local(2025, 3, 10), DateRange::CurrentWeek, "2025-03-10..2025-03-10" },
        // On 31 March last month is all of February; across the year's turn last month is December.
        { Local(2025, 3, 31), DateRange::LastMonth, "2025-02-01..2025-02-28" },
        { Local(2024, 3, 31), DateRange::LastMonth, "2024-02-01..2024-02-29" },
        { Local(2025, 1, 2), DateRange::LastMonth, "2024-12-01..2024-12-31" },
        { Local(2025, 1, 2), DateRange::LastWeek, "2024-12-23..2024-12-29" },
    };
    // The streamed day tells which block of rows failed, since several rows share one range.
    for (const Case& c : cases) EXPECT_EQ(Period(c.range, c.today), c.period) << Day(c.today);

    // The overload without a day takes today from the clock set here. Whether 23:30 UTC falls on
    // 12 or 13 March in local time, the week still starts on Monday the 10th.
    SetNow(DateTime(2025, 3, 12, 23, 30, 0, DateTimeKind::Utc));
    auto [start, end] = DateRangeExtensions::GetDateRangePeriod(DateRange::CurrentWeek);
    EXPECT_EQ(Day(start), "2025-03-10");
    EXPECT_EQ(end.TimeOfDay().count(), 0) << "ranges end at midnight of their last day";
    // The end is 00:00 of the last day, so a plain comparison of moments would drop a record made
    // at 22:15 that day. Contains has to count the last day in full.
    EXPECT_TRUE(DateRangeExtensions::Contains({ start, end }, Local(2025, 3, 12, 22, 15)))
        << "a record of the last day counts though the end is at midnight";
    // The lower bound is exact: 23:59 on Sunday the 9th is one minute before the week starts and
    // stays out.
    EXPECT_FALSE(DateRangeExtensions::Contains({ start, end }, Local(2025, 3, 9, 23, 59)));
}

// A value with no matching range must raise an error that carries its number, not fall back to
// some default period.
TEST_F(AdminScreensTest, AnUnsupportedRangeThrowsAndNamesItAndLabelsSplitIntoWords)
{
    // The exception is caught by hand because its text is checked too. Another exception type
    // would not be caught here and would fail the test.
    try {
        (void)DateRangeExtensions::GetDateRangePeriod(DateRange(7), Local(2025, 3, 12));
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("dateRange"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("Unsupported DateRange: 7"), std::string::npos);
    }
    // The label is the enumerator's name with a space put before each capital after the first, so
    // CurrentMonth reads "Current Month".
    EXPECT_EQ(DateRangeExtensions::DisplayName(DateRange::CurrentMonth), "Current Month");
    EXPECT_EQ(DateRangeExtensions::DisplayName(DateRange::LastWeek), "Last Week");
    EXPECT_EQ(Utils::SplitIntoWords("TableTennis"), "Table Tennis");
    // Capitals are split one by one and a run of them is not kept together, so an abbreviation
    // comes apart.
    EXPECT_EQ(Utils::SplitIntoWords("NFL"), "N F L") << "the same rule as the label pattern";
}

// The page --------------------------------------------------------------------------------------------------------

namespace {

// The controller's reads (over the real repository and cloud stand-in), with every request's period written down.
class RecordingSource : public IAdminStatsSource {
public:
    // The request is noted before it is passed on, so a read that fails later still counts. Tests
    // can therefore compare the number of reads before and after an action.
    Platform::Tasks::Task<Result<std::vector<DailyStatsAdminDtoRef>>> GetMatchesStatsAsync(
        Common::Database::Utility::StatsFilterInfo filterInfo) override
    {
        requests.push_back("matches " + Period(filterInfo));
        return ControllerStatsSource::Shared().GetMatchesStatsAsync(filterInfo);
    }
    Platform::Tasks::Task<Result<std::vector<TicketsStatsAdminDtoRef>>> GetTicketStatsAsync(
        Common::Database::Utility::StatsFilterInfo filterInfo) override
    {
        requests.push_back("tickets " + Period(filterInfo));
        return ControllerStatsSource::Shared().GetTicketStatsAsync(filterInfo);
    }
    // Inside this class the name hides the free Period function above. Hours and minutes are kept
    // here because the tests check the exact moments a request covers, not just its dates.
    static std::string Period(const Common::Database::Utility::StatsFilterInfo& filter)
    {
        return filter.StartLocalDatePeriod().ToString("yyyy-MM-dd HH:mm") + ".." +
            filter.EndLocalDatePeriod().ToString("yyyy-MM-dd HH:mm");
    }
    // Kept in the order of the calls, so back() is the latest request and size() the number of
    // reads so far.
    std::vector<std::string> requests;
};

// Wins come before losses; a tier without undefined results can leave out the last number.
LockingTypeStats Tier(const char* tier, int wins, int losses, int undefined = 0)
{
    return LockingTypeStats(std::string(tier), wins, losses, undefined);
}
// Derives the event count from the tiers and passes it for both numbers, so the records stay
// consistent: tiers of 1 win, 1 loss and 1 undefined give 3. The sum has to be taken before the
// list is moved away.
SportTypeStats Sport(const char* sport, std::vector<LockingTypeStats> tiers)
{
    int events = 0;
    for (auto& tier : tiers) events += tier.Wins + tier.Losses + tier.Undefined;
    return SportTypeStats(std::string(sport), events, events, std::move(tiers));
}

// The stored days are kept as members so that tests can name them by index and work out the
// expected texts from the very records that were written.
class StatsPageTest : public AdminScreensTest {
protected:
    // The order matters: the records are stored first, then the scene is built with the recording
    // source, then the main UI opens. A page shown before the writes ended could read an
    // incomplete table.
    void SetUp() override
    {
        AdminScreensTest::SetUp();
        // The date table: today is Wednesday 12 March 2025. Each day lies on the last day of some range.
        matchDays = {
            DailyStats(Local(2025, 3, 12), 3, 5,
                { Sport("Football", { Tier("Free", 3, 1) }), Sport("Tennis", { Tier("LockedWithVip", 1, 0) }) }),
            DailyStats(Local(2025, 3, 9), 2, 2, { Sport("Football", { Tier("Free", 2, 0) }) }),
            DailyStats(Local(2025, 2, 28), 1, 1, { Sport("Basketball", { Tier("LockedWithAd", 0, 1) }) }),
            DailyStats(Local(2024, 12, 31), 3, 3, { Sport("Hockey", { Tier("Free", 1, 1, 1) }) }),
            DailyStats(Local(2023, 12, 31), 9, 9, { Sport("Football", { Tier("Free", 9, 0) }) }),
        };
        // 11 March lies in the current week, month and year, 15 January in the current year alone.
        // No ticket day falls in 2024, which leaves last year empty in ticket mode.
        ticketDays = {
            DailyTicketStats(Local(2025, 3, 11), 2, { Tier("Free", 1, 1), Tier("LockedWithVip", 0, 0, 1) }),
            DailyTicketStats(Local(2025, 1, 15), 1, { Tier("LockedWithAd", 1, 0) }),
        };
        // Each write is awaited before the next one starts, and a failed write marks the test as
        // failed at once.
        Common::Database::WriteFirestoreRepository writer;
        for (auto& day : matchDays) Await(writer.AddOrUpdateMatchesStatsAsync(day, {}));
        for (auto& day : ticketDays) Await(writer.AddOrUpdateTicketsStatsAsync(day, {}));

        AdminApp::Shell::AdminSceneOptions options;
        // The scene gets a pointer to the fixture's own source, so the requests the page makes can
        // be read from the test. It has to be set before Build receives the options.
        options.statsSource = &source;
        // The tickets page first: its day's download ends (in OpenMainUi) before the statistics page shows.
        options.defaultPage = AdminPageName::Tickets;
        Build(options);
        OpenMainUi();
    }

    // Accepts tasks of different result types, as long as the result can tell success. It waits
    // through Pump and checks completion first, because the result is read only once the task has
    // ended. The ASSERT macros need a function that returns void.
    template <class Task>
    void Await(Task task)
    {
        ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
        ASSERT_TRUE(task.GetResult().IsSuccess());
    }

    // Shows the page and waits until the fetch it starts has ended.
    void ShowPage()
    {
        scene.navigation->OpenPage(AdminPageName::Statistics);
        WaitForFetch();
    }
    // The first frame gives a click or page change the chance to raise the overlay; without it the
    // wait could end before the fetch had begun. The last frame lets the page settle before its
    // texts are read.
    void WaitForFetch()
    {
        Frame();
        ASSERT_TRUE(Pump([&] { return !scene.loading->IsLoading(); }));
        Frame();
    }
    // The search includes inactive objects, so a panel is found even while the details view hides
    // the periods grid. It returns null when no panel has the range, and callers use the result
    // without a check, so ask only for ranges the page has.
    Local::AdminPeriodStatsContainer* Panel(DateRange range) const
    {
        for (auto* panel :
            scene.statistics->gameObject()->GetComponentsInChildren<Local::AdminPeriodStatsContainer>(true))
            if (panel->DateRange() == range) return panel;
        return nullptr;
    }
    // Works like Panel, inactive objects included, but matches on the sport.
    Local::AdminSportStatsContainer* SportPanel(Common::Dtos::SportType sport) const
    {
        for (auto* panel :
            scene.statistics->gameObject()->GetComponentsInChildren<Local::AdminSportStatsContainer>(true))
            if (panel->SportType() == sport) return panel;
        return nullptr;
    }
    // Gives the labels in the order free, ads, vip, total. The overload for summaries uses the
    // same order, and the two must stay in step because their results are compared as whole lists.
    static std::vector<std::string> Texts(const AdminApp::Display::Stats::AdminStatsDisplayInfo& info)
    {
        return { info.freeTicketsText->text(), info.adsTicketsText->text(), info.vipTicketsText->text(),
            info.totalText->text() };
    }
    static std::vector<std::string> Texts(const AdminApp::Controller::Dtos::StatsSummaryDto& summary)
    {
        return { summary.FreeText(), summary.AdsText(), summary.VipText(), summary.TotalText() };
    }
    // The summary the page should show over the stored match days with these indexes.
    std::vector<std::string> MatchSummary(std::initializer_list<int> days) const
    {
        // The expected texts come from the same conversion and summary code as the records' own
        // types, so these comparisons prove which days a panel covers, not the arithmetic of the
        // summary.
        std::vector<DailyStatsAdminDtoRef> records;
        for (int i : days) records.push_back(DailyStatsAdminDto::FromDb(matchDays[std::size_t(i)]));
        return Texts(DailyStatsAdminDto::ToSummaryDto(records));
    }
    // An empty list is allowed and gives the texts of a summary over no records, which is what a
    // period without tickets should show.
    std::vector<std::string> TicketSummary(std::initializer_list<int> days) const
    {
        std::vector<TicketsStatsAdminDtoRef> records;
        for (int i : days) records.push_back(TicketsStatsAdminDto::FromDb(ticketDays[std::size_t(i)]));
        return Texts(TicketsStatsAdminDto::ToSummaryDto(records));
    }

    RecordingSource source;
    // Indexes used by the tests: 0 is 12 March 2025, 1 is 9 March, 2 is 28 February, 3 is 31
    // December 2024 and 4 is 31 December 2023.
    std::vector<DailyStats> matchDays;
    std::vector<DailyTicketStats> ticketDays;
};

} // namespace

TEST_F(StatsPageTest, ShowingThePageReadsOncePerShowFromTheEarliestRangeAndFillsEachPanelWithItsDays)
{
    ShowPage();
    // The request ends at a time of day, 15:00, while a panel's period ends at midnight of its
    // last day.
    EXPECT_EQ(source.requests, std::vector<std::string> { "matches 2024-01-01 00:00..2025-03-12 15:00" })
        << "one read from the start of last year, the earliest panel";
    Toast toast = ToastOf(AdminAlertType::Success);
    EXPECT_TRUE(toast.showing);
    EXPECT_EQ(toast.title, "Stats updated!");
    EXPECT_EQ(toast.description, "");
    // Five days are stored, but 31 December 2023 lies one day before the requested start, so four
    // arrive.
    EXPECT_EQ(scene.statistics->MatchesStats().size(), 4u);

    // The week of 10 to 12 March holds only the record of the 12th. The 9th is a Sunday and
    // belongs to last week, yet it counts for the current month as well, so one record can feed
    // several panels.
    EXPECT_EQ(Texts(*Panel(DateRange::CurrentWeek)->statusInfo), MatchSummary({ 0 }));
    EXPECT_EQ(Texts(*Panel(DateRange::LastWeek)->statusInfo), MatchSummary({ 1 }));
    EXPECT_EQ(Texts(*Panel(DateRange::CurrentMonth)->statusInfo), MatchSummary({ 0, 1 }));
    EXPECT_EQ(Texts(*Panel(DateRange::LastMonth)->statusInfo), MatchSummary({ 2 }));
    EXPECT_EQ(Texts(*Panel(DateRange::CurrentYear)->statusInfo), MatchSummary({ 0, 1, 2 }));
    // The nine wins of 2023 would change these texts if the older day slipped in.
    EXPECT_EQ(Texts(*Panel(DateRange::LastYear)->statusInfo), MatchSummary({ 3 }));
    // Checks a literal word, because the comparisons above would also pass if both sides were
    // blank.
    EXPECT_NE(Panel(DateRange::CurrentWeek)->statusInfo->freeTicketsText->text().find("Free"), std::string::npos);
    EXPECT_EQ(Panel(DateRange::LastMonth)->periodDisplayText->text(), "Last Month");
    for (auto range : { DateRange::CurrentWeek, DateRange::LastYear })
        EXPECT_TRUE(Panel(range)->detailsButton->gameObject()->activeSelf());

    scene.navigation->OpenPage(AdminPageName::Tickets);
    ShowPage();
    EXPECT_EQ(source.requests.size(), 2u) << "each showing fetches again";
}

TEST_F(StatsPageTest, TheDetailsViewShowsOnePanelPerSportAndClosingItFetchesNothing)
{
    ShowPage();
    // The current month is chosen because it holds two days with football, so the sport's panel
    // has to add up more than one record.
    Panel(DateRange::CurrentMonth)->detailsButton->TriggerClickEvent();
    auto* page = scene.statistics;
    EXPECT_EQ(page->title->text(), "Current Month");
    EXPECT_TRUE(page->sportTypeGridContainer->activeSelf());
    EXPECT_TRUE(page->closeButton->gameObject()->activeSelf());
    EXPECT_FALSE(page->forceDownload->gameObject()->activeSelf());
    EXPECT_FALSE(page->periodGridContainer->activeSelf());
    EXPECT_FALSE(page->selector->activeSelf());

    // Football over 9 and 12 March: only its own entries, both days' totals set to 0.
    auto football = std::make_shared<DailyStatsAdminDto>(
        Local(2025, 3, 12), 0, 0, std::vector { DailyStatsAdminDto::FromDb(matchDays[0])->Stats()[0] });
    // Football is the first sport on both days, hence index 0; the tennis entry of 12 March must
    // not reach this panel. Together the two days give 5 free wins and 1 loss.
    auto footballSunday = std::make_shared<DailyStatsAdminDto>(
        Local(2025, 3, 9), 0, 0, std::vector { DailyStatsAdminDto::FromDb(matchDays[1])->Stats()[0] });
    auto* panel = SportPanel(Common::Dtos::SportType::Football);
    EXPECT_EQ(
        Texts(*panel->gameObject()->GetComponentInChildren<AdminApp::Display::Stats::AdminStatsDisplayInfo>(true)),
        Texts(DailyStatsAdminDto::ToSummaryDto(std::vector<DailyStatsAdminDtoRef> { football, footballSunday })));

    // No stored day has handball, yet its panel must exist and show zeros.
    auto* handball = SportPanel(Common::Dtos::SportType::Handball)
                         ->gameObject()
                         ->GetComponentInChildren<AdminApp::Display::Stats::AdminStatsDisplayInfo>(true);
    EXPECT_EQ(handball->freeTicketsText->text(), "Free: 0");
    EXPECT_EQ(handball->adsTicketsText->text(), "Ads: 0");
    EXPECT_EQ(handball->vipTicketsText->text(), "Vip: 0");
    // Tests only how the text begins, so whatever follows the zero is left open.
    EXPECT_EQ(handball->totalText->text().rfind("Total: 0", 0), 0u);
    // Sport panels show the name unsplit, unlike the range labels, which get spaces between their
    // words.
    auto* tableTennis = SportPanel(Common::Dtos::SportType::TableTennis);
    EXPECT_EQ(tableTennis->gameObject()->GetChild(0)->GetComponentInChildren<Platform::UI::Text>(true)->text(),
        "TableTennis");

    // Read while the periods grid is still hidden, to compare with the texts after closing.
    auto periodTexts = Texts(*Panel(DateRange::CurrentWeek)->statusInfo);
    page->closeButton->TriggerClickEvent();
    EXPECT_EQ(page->title->text(), "Statistics");
    EXPECT_FALSE(page->sportTypeGridContainer->activeSelf());
    EXPECT_TRUE(page->periodGridContainer->activeSelf());
    EXPECT_TRUE(page->selector->activeSelf());
    EXPECT_TRUE(page->forceDownload->gameObject()->activeSelf());
    EXPECT_FALSE(page->closeButton->gameObject()->activeSelf());
    // Still the single read from showing the page: opening and closing the details works on the
    // records already loaded.
    EXPECT_EQ(source.requests.size(), 1u);
    EXPECT_EQ(Texts(*Panel(DateRange::CurrentWeek)->statusInfo), periodTexts);

    // Leaving the page from the details view and coming back starts again from the periods view.
    Panel(DateRange::LastWeek)->detailsButton->TriggerClickEvent();
    // The page is left with the details open on purpose, so the next showing has something to
    // reset.
    scene.navigation->OpenPage(AdminPageName::Tickets);
    ShowPage();
    EXPECT_EQ(page->title->text(), "Statistics");
    EXPECT_TRUE(page->periodGridContainer->activeSelf());
    EXPECT_TRUE(page->selector->activeSelf());
    EXPECT_FALSE(page->sportTypeGridContainer->activeSelf());
    EXPECT_FALSE(page->closeButton->gameObject()->activeSelf());
}

TEST_F(StatsPageTest, TicketModeReadsTicketStatisticsAndItsPanelsHaveNoDetailsButton)
{
    ShowPage();
    // The page opens in matches mode, so the switch to tickets is a click that starts a read of
    // its own over the same period.
    scene.statistics->ticketsButton->TriggerClickEvent();
    WaitForFetch();
    EXPECT_EQ(source.requests.back(), "tickets 2024-01-01 00:00..2025-03-12 15:00");
    EXPECT_EQ(Texts(*Panel(DateRange::CurrentWeek)->statusInfo), TicketSummary({ 0 }));
    EXPECT_EQ(Texts(*Panel(DateRange::CurrentYear)->statusInfo), TicketSummary({ 0, 1 }));
    // The panel must be overwritten with an empty summary; otherwise the match figures of 2024
    // would still stand there.
    EXPECT_EQ(Texts(*Panel(DateRange::LastYear)->statusInfo), TicketSummary({}));
    // One range with tickets and one without are checked, so the hidden button depends on the mode
    // and not on the data.
    for (auto range : { DateRange::CurrentWeek, DateRange::LastMonth })
        EXPECT_FALSE(Panel(range)->detailsButton->gameObject()->activeSelf());
    EXPECT_EQ(scene.statistics->TicketsStats().size(), 2u);
    EXPECT_EQ(scene.statistics->MatchesStats().size(), 4u) << "the other mode's list stays";

    // Switching back reads the matches again, although their list was kept, and brings the details
    // buttons back.
    scene.statistics->matchesButton->TriggerClickEvent();
    WaitForFetch();
    EXPECT_EQ(source.requests.back().rfind("matches", 0), 0u);
    EXPECT_TRUE(Panel(DateRange::LastMonth)->detailsButton->gameObject()->activeSelf());
}

TEST_F(StatsPageTest, AFailedReadOrConnectionShowsAWarningKeepsThePanelsAndHidesTheOverlay)
{
    ShowPage();
    // Taken after a successful read, so there are real figures that a failed one could wipe out.
    auto before = Texts(*Panel(DateRange::CurrentMonth)->statusInfo);
    auto europe = Common::Database::Utility::DatabaseUtils::Databases::Available()
                      [std::size_t(Common::Database::Utility::DatabaseRegion::Europe)]
                          .Firestore()
                          .DatabaseId();
    // The fault has to be in place before the click, since the read starts from it.
    Platform::Firebase::Firestore::Firestore::InjectFault(
        europe, Platform::Firebase::Firestore::ErrorCode::Unavailable, 1, "the service is unavailable");
    scene.statistics->forceDownload->TriggerClickEvent();
    WaitForFetch();
    Toast warning = ToastOf(AdminAlertType::Warning);
    EXPECT_TRUE(warning.showing);
    EXPECT_EQ(warning.title, "GetMatchesStatsAsync had an exception.");
    EXPECT_EQ(Texts(*Panel(DateRange::CurrentMonth)->statusInfo), before);
    EXPECT_FALSE(scene.loading->IsLoading());

    Offline();
    // Counted only now, because the failed read above was recorded too. From here on the number
    // must not change.
    std::size_t reads = source.requests.size();
    scene.statistics->forceDownload->TriggerClickEvent();
    WaitForFetch();
    // The title differs from the earlier warning, so a toast left over from the failed read cannot
    // satisfy this check.
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).title, "No connection!");
    EXPECT_EQ(source.requests.size(), reads) << "no read without a connection";
    EXPECT_EQ(Texts(*Panel(DateRange::CurrentMonth)->statusInfo), before);
    EXPECT_FALSE(scene.loading->IsLoading());
}

// If each showing added another listener to the mode buttons, one click after four showings would
// start several fetches.
TEST_F(StatsPageTest, AModeClickAfterSeveralShowingsStartsOneFetch)
{
    for (int i = 0; i < 3; ++i) {
        ShowPage();
        scene.navigation->OpenPage(AdminPageName::Tickets);
        // The tickets page downloads its day too; the shared overlay says when that ended.
        WaitForFetch();
    }
    ShowPage();
    std::size_t reads = source.requests.size();
    // Three rounds of the loop and the showing after it make four reads, one for each.
    EXPECT_EQ(reads, 4u);
    scene.statistics->ticketsButton->TriggerClickEvent();
    WaitForFetch();
    EXPECT_EQ(source.requests.size(), reads + 1);
    // The reload button is held to the same rule: one click adds exactly one read, now in ticket
    // mode.
    scene.statistics->forceDownload->TriggerClickEvent();
    WaitForFetch();
    EXPECT_EQ(source.requests.size(), reads + 2);
}

// Drives the page by taps on object paths, so renaming or moving an object on one of these paths
// breaks the script.
TEST_F(StatsPageTest, TheScriptedLookAtThePageWritesAScreenshotOfEachView)
{
    auto run = [](const std::string& script) { RunScript(script); };
    // Returns a piece of script text that takes the picture, which is why it can be joined to
    // waits and taps.
    auto shot = [](const char* name) { return Screenshot(name); };

    run("tap Canvas/Main/Rail/Entries/Statistics\n");
    // The wait for data stays outside the script, because a fixed pause could not tell when the
    // fetch has ended.
    WaitForFetch();
    run("wait 1\n" + shot("stats_01_matches.png"));
    // Back comes before the tap on the tickets mode, because the details view hides the selector.
    run("tap Canvas/Main/Pages/Statistics/Content/Periods/CurrentMonth/Details\nwait 0.3\n" +
        shot("stats_02_details.png") + "tap Canvas/Main/Pages/Statistics/Toolbar/Actions/Back\n" +
        "tap Canvas/Main/Pages/Statistics/Toolbar/Actions/Mode/Tickets\n");
    WaitForFetch();
    run("wait 1\n" + shot("stats_03_tickets.png"));
    scene.popups->Show("Reload the statistics?", {}, "Every period is read again from the cloud.");
    run("wait 4\n" + shot("stats_04_popup.png"));
    // The popup is closed first so that it does not cover the next picture.
    scene.popups->Hide();
    // The overlay is raised by hand with no fetch behind it, so nothing takes it down before the
    // screenshot.
    scene.loading->ShowLoading();
    run("wait 0.4\n" + shot("stats_05_busy_overlay.png"));

    // Reading one picture back shows that the file was written and decodes as a PNG of the
    // expected size. The check for a result must come before its width and height are used.
    auto picture = Platform::Render::Image::LoadPng(ScreenshotPath("stats_01_matches.png").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 1920);
    EXPECT_EQ(picture->Height(), 1080);
}
