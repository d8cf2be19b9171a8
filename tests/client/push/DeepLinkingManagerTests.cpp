// The deep-link intake in a running client: system links held until Firebase reports (only the newest
// handled), links checked before anything is read, navigation (modals closed first, an open page refreshed
// in place), the error lines of missing records, and the "DeepLinking" events.

#include "PushTestSupport.h"

#include "client/repository/dtos/MatchClientDto.h"
#include "common/database/domain/Ticket.h"
#include "common/ui/deeplinking/DeepLinkingUrls.h"
#include "platform/native/AppLinks.h"

using namespace PushTesting;
using ClientApp::Repository::Dtos::MatchClientDto;
using Common::DeepLinkingUtils::DeepLinkingUrls;
using Common::DeepLinkingUtils::Domain::DeepLinkingSource;
using Platform::Engine::LogCapture;
using Platform::Native::AppLinks;

namespace {

constexpr const char* kOtherMatch = "11111111-2222-4333-8444-555555555555";
constexpr const char* kThirdMatch = "99999999-2222-4333-8444-555555555555";

// Gives the deep-link tests their stored matches, a link builder and a wait on the match page. The
// tests read match->received, which grows by one for each match handed to the page, whether the
// page is opened or only refreshed.
class DeepLinkTest : public PushTest {
protected:
    // Run this before a link is handled: without a stored record the lookup ends in the "Match is
    // null" log line and no page opens. The three matches lie on different days, so an event's
    // Date also tells which match it belongs to.
    void SeedMatches()
    {
        Seed<Common::Database::Domain::Match>("matches",
            { StoredMatch(kMatchId, Utc(2026, 3, 20, 19)), StoredMatch(kOtherMatch, Utc(2026, 3, 21, 15)),
                StoredMatch(kThirdMatch, Utc(2026, 3, 22, 15)) });
    }
    static std::string Link(const std::string& id) { return "zentor://open/zentor/events/" + id; }
    // A missing or differently typed first parameter gives an empty id, so the comparison in the
    // test fails instead of a null pointer being read.
    static std::string ShownId(const Parameters& parameters)
    {
        const auto* shown = ClientApp::ParameterAt<MatchClientDto>(parameters, 0);
        return shown ? shown->Id() : "";
    }
    // Waits until the match page has been given `count` matches.
    void WaitForMatches(std::size_t count)
    {
        // The count is a running total since the test began, so a test's second link waits for 2.
        // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper, not
        // the calling test.
        ASSERT_TRUE(ZentorTests::PumpUntil([&] { return match->received.size() >= count; }, 10));
        // The extra half second gives a surplus page opening time to show up, so a later check for
        // exactly one match means something.
        Run(0.5);
    }
};

} // namespace

TEST_F(DeepLinkTest, SystemLinksWaitForFirebaseAndOnlyTheNewestIsHandled)
{
    SeedMatches();
    // With false, Firebase stays unstarted and the test chooses the moment of its report.
    StartServices(false);
    LogCapture log;
    for (const char* id : { kMatchId, kOtherMatch, kThirdMatch }) AppLinks::Open(Link(id));
    Run(0.2);
    // All three links are held; the choice of the newest is made at release, not on arrival.
    EXPECT_EQ(links->WaitingLinks().size(), 3u);
    EXPECT_TRUE(log.Contains("Handle custom scheme url: " + Link(kMatchId)));
    EXPECT_TRUE(match->received.empty());

    firebase->Initialize();
    WaitForMatches(1);
    // kThirdMatch was opened last, so it alone reaches the page. The two older links are dropped,
    // not kept for later, which is why the waiting list must also be empty.
    ASSERT_EQ(match->received.size(), 1u);
    EXPECT_EQ(ShownId(match->received[0]), kThirdMatch);
    EXPECT_TRUE(links->WaitingLinks().empty());

    // From now on a link is handled as it arrives.
    AppLinks::Open("https://zentor.app/zentor/events/" + std::string(kOtherMatch));
    WaitForMatches(2);
    EXPECT_TRUE(
        log.Contains("Handle universal link open: https://zentor.app/zentor/events/" + std::string(kOtherMatch)));
    EXPECT_EQ(ShownId(match->received.back()), kOtherMatch);
    auto events = SentEvents("DeepLinking");
    // Two links were handled out of four opened: the newest of the waiting three and the universal
    // link. The dropped ones send no event.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].parameters["MatchId"], kThirdMatch);
    EXPECT_EQ(events[0].parameters["Date"], "2026-03-22");
    EXPECT_EQ(events[0].parameters["DeepLinkingSource"], "SocialLinks");
}

TEST_F(DeepLinkTest, AFailedFirebaseStartStillReleasesTheWaitingLink)
{
    SeedMatches();
    StartServices(false);
    AppLinks::Open(Link(kMatchId));
    Run(0.1);
    // Raises the report by hand with a failed result. The waiting link depends on the report
    // having come, not on its success, or it would be held for the whole run.
    BrimwoodFramework::Services::FirebaseSDK::FirebaseServices::OnInitialized().Invoke(false);
    WaitForMatches(1);
    EXPECT_EQ(ShownId(match->received[0]), kMatchId);
}

TEST_F(DeepLinkTest, ALinkClosesTheOpenModalAndRefreshesAPageThatIsAlreadyOpen)
{
    SeedMatches();
    StartServices();
    shell->Modals()->ShowModal(ModalName::RequestNotifications);
    Run(0.5);
    AppLinks::Open(Link(kMatchId));
    WaitForMatches(1);
    EXPECT_FALSE(permissionModal->gameObject()->activeSelf());
    EXPECT_EQ(pages()->CurrentOpenedPage(), FullScreen::MatchPredictions);
    // The modal leaves no entry in the page history; the match page is the only one.
    EXPECT_EQ(pages()->History().size(), 1u);

    AppLinks::Open(Link(kOtherMatch));
    WaitForMatches(2);
    EXPECT_EQ(ShownId(match->received.back()), kOtherMatch);
    // The second match went to the page that was already open. Had it been opened again, the
    // history would hold MatchPredictions twice.
    EXPECT_EQ(pages()->History(), (std::vector<FullScreen> { FullScreen::MatchPredictions }));
}

TEST_F(DeepLinkTest, TicketAndFilterLinksOpenTheirPagesWithTheirEvents)
{
    StartServices();
    // The link writes the day first and the event writes the year first: 21-03-2026 becomes
    // 2026-03-21. In the same way vip=1 becomes a filter with VIP predictions and the event value
    // "True".
    DeepLinkingUrls::OpenUrl("https://zentor.app/zentor/events/filters?date=21-03-2026&vip=1&sports=football",
        DeepLinkingSource::LocalNotifications);
    ASSERT_TRUE(ZentorTests::PumpUntil([&] { return !matches->received.empty(); }, 10));
    const auto* filter = ClientApp::ParameterAt<Common::Database::Utility::MatchesFilterInfo>(matches->received[0], 0);
    ASSERT_TRUE(filter);
    EXPECT_TRUE(filter->HasVipPredictions());
    auto events = SentEvents("DeepLinking");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters["Date"], "2026-03-21");
    EXPECT_EQ(events[0].parameters["VipOnly"], "True");
    EXPECT_EQ(events[0].parameters["DeepLinkingSource"], "LocalNotifications");
}

TEST_F(DeepLinkTest, MissingRecordsOnlyLogAndBadLinksAreIgnoredBeforeAnyRead)
{
    StartServices();
    LogCapture log;
    // Nothing is seeded here, so both links pass the address check and fail only at the lookup,
    // one for a match and one for a ticket.
    AppLinks::Open(Link(kMatchId));
    AppLinks::Open("zentor://open/zentor/strategies/" + std::string(kOtherMatch));
    Run(1);
    EXPECT_TRUE(log.Contains("Match is null"));
    EXPECT_TRUE(log.Contains("Ticket is null"));
    EXPECT_FALSE(pages()->CurrentOpenedPage().has_value());

    // Another host, another scheme or another custom-scheme host: ignored with a warning, nothing read.
    RecordOperations();
    // Clearing the log makes the count of three below cover just the rejected links.
    log.Clear();
    // Each address differs from an accepted one in a single part: the web host, the web scheme,
    // then the host of the custom scheme. The path and id are good, so nothing else can cause the
    // rejection.
    for (std::string bad : { "https://evil.example/zentor/events/" + std::string(kMatchId),
             "http://zentor.app/zentor/events/" + std::string(kMatchId),
             "zentor://elsewhere/zentor/events/" + std::string(kMatchId) })
        AppLinks::Open(bad);
    Run(1);
    EXPECT_EQ(AllOperations(), 0);
    EXPECT_EQ(log.Count("Deep link ignored: its scheme or host is not the app's own."), 3);
    // This also covers the two links with missing records above: a link that finds no record sends
    // no event.
    EXPECT_TRUE(SentEvents("DeepLinking").empty());
}

TEST_F(DeepLinkTest, TheLaunchLinkWaitsForTheRepositoryStartedAfterFirebase)
{
    SeedMatches();
    LogCapture log;
    // The parts are started one by one instead of through StartServices, so that Firebase can be
    // ready while the repository is not.
    links->Initialize();
    AppLinks::Open(Link(kMatchId));
    firebase->Initialize();
    ASSERT_TRUE(ZentorTests::PumpUntil(
        [] { return BrimwoodFramework::Services::FirebaseSDK::FirebaseServices::CanSendEvents(); }, 30));
    Run(1);
    // The link has left the waiting list but has opened nothing: it is now held back by the
    // repository, which has not been started.
    EXPECT_TRUE(links->WaitingLinks().empty());
    EXPECT_TRUE(match->received.empty());

    repository->Initialize();
    WaitForMatches(1);
    EXPECT_EQ(ShownId(match->received[0]), kMatchId);
    // The log has been captured since before the link was opened, so this shows that no lookup was
    // tried too early and failed.
    EXPECT_FALSE(log.Contains("Match failed with error: GetMatchByIdAsync had an exception."));
}
