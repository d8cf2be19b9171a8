// ClientRepository against the embedded store and the authentication stand-in: the start sequence and its
// one report, the sign-in before every read, the five reads with their conversions, failures passed on,
// cancellation, reads before the start, and empty by-id results.

#include "ClientTest.h"

#include "common/database/ReadFirestoreRepository.h"
#include "common/database/domain/Match.h"
#include "common/database/domain/Notification.h"
#include "common/database/domain/Ticket.h"
#include "framework/services/common/ServicesInitializer.h"
#include "framework/utility/MessagesUtils.h"
#include "platform/engine/Log.h"
#include "platform/firebase/auth/AuthError.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Common::Database::Domain;
using ClientApp::Repository::Dtos::MatchClientDto;
using Common::Database::Utility::MatchesFilterInfo;
using Common::Database::Utility::NotificationsFilterInfo;
using Common::Dtos::LockingType;
using Common::Dtos::SportType;
using Platform::Engine::Engine;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using Platform::Firebase::Auth::AuthError;

namespace {

// Compared with the repository's log text, so both must change together. A check for a count of 0
// would go on passing after a change of wording; the checks for a count of 1 are the ones that
// would fail.
constexpr const char* kSignInLine = "No authenticated user found. Attempting to sign in anonymously...";

// The repository is in the scene but not started after SetUp, so a test can inject a fault, swap
// the factory or read too early before it calls Start itself.
class ClientRepositoryTest : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        // Today is 20 March 2026, 09:00 UTC; the device runs on UTC.
        SetUtcNow(Utc(2026, 3, 20, 9, 0));
        // The listener below is connected before any test can start the repository, so an early
        // report cannot be missed.
        repository = AddRepository();
        reports = std::make_shared<std::vector<bool>>();
        // The listener holds its own share of the vector and no pointer to the fixture, so the
        // vector lives as long as the callback does.
        auto seen = reports;
        connection =
            repository->OnServiceInitialized().Connect([seen](auto, bool success) { seen->push_back(success); });
    }
    void TearDown() override
    {
        // Given up before the base tear-down, so the listener is not kept through it.
        connection = {};
        ClientTest::TearDown();
    }

    // Runs the start sequence to its report, then a few more frames (a second report would show).
    void Start()
    {
        repository->Initialize();
        // An expectation, not an assertion: if no report comes, the test goes on and its own
        // comparison with the reports fails as well.
        EXPECT_TRUE(ZentorTests::PumpUntil([&] { return !reports->empty(); }));
        Engine::RunFor(1, kFrame);
    }

    // Builds a match in which just the id, time, predictions and competition vary. Without a
    // competition the match can be stored but not converted, which is how the tests get a
    // malformed document.
    static Match StoredMatch(
        std::string id, const DateTime& utc, std::vector<Prediction> predictions, bool withCompetition = true)
    {
        std::optional<Competition> competition;
        // The country code is stored in upper case while the fixture's picture table has "de", so
        // the flag check in the matches test also covers that difference.
        if (withCompetition)
            competition = Competition(
                "c1", std::string("Bundesliga"), std::string("Germany"), std::string("DE"), std::string("Europe"));
        return Match(id, "p-" + id, utc, competition, std::string("Football"),
            Team("1", std::string("Home"), 0, std::nullopt), Team("2", std::string("Away"), 0, std::nullopt), true,
            std::move(predictions));
    }

    // Three matches on 20 March at 12:00, 15:00 and 16:00 UTC, which is the same local day because
    // the device runs on UTC. A plain read of the day gives two of them, since "broken" has no
    // competition. Of the three predictions just "b" is VIP, so a VIP read gives m1 one prediction
    // and m2 none.
    void SeedDay()
    {
        Seed<Match>("matches",
            { StoredMatch("m1", Utc(2026, 3, 20, 12),
                  { Prediction("a", std::string("Tip a"), std::string("Free"), std::string("Win")),
                      Prediction("b", std::string("Tip b"), std::string("LockedWithVip"), std::string("Loss")) }),
                StoredMatch("m2", Utc(2026, 3, 20, 15),
                    { Prediction("c", std::string("Tip c"), std::string("LockedWithAd"), std::string("Undefined")) }),
                StoredMatch("broken", Utc(2026, 3, 20, 16), {}, false) });
    }

    MatchesFilterInfo Day(bool vip = false) const { return MatchesFilterInfo(Local(2026, 3, 20), vip, std::nullopt); }

    ClientRepository* repository { nullptr };
    // One entry for each report, in order: the size shows how often the repository reported, the
    // values with what outcome.
    std::shared_ptr<std::vector<bool>> reports;
    Platform::Engine::Connection connection;
};

} // namespace

TEST_F(ClientRepositoryTest, StartSignsInAnonymouslyStoresTheReaderAndReportsOnce)
{
    // Capturing begins before the start, otherwise the sign-in lines would be missed.
    LogCapture log;
    Start();
    EXPECT_EQ(*reports, (std::vector<bool> { true }));
    EXPECT_TRUE(repository->IsInitialized());
    EXPECT_EQ(log.Count(kSignInLine), 1);
    EXPECT_EQ(log.Count("User authenticated successfully."), 1);
    // An assertion, because the next line dereferences the optional user.
    ASSERT_TRUE(Auth::DefaultInstance().CurrentUser().has_value());
    EXPECT_TRUE(Auth::DefaultInstance().CurrentUser()->IsAnonymous());

    // Signed in now: a read says nothing about signing in and goes straight to the database.
    SeedDay();
    // Drops the lines of the start, so the count of 0 below speaks for the read alone.
    log.Clear();
    // Switched on after seeding, so that the writes of SeedDay are not taken for the read's
    // operations.
    RecordOperations();
    auto result = Await(repository->GetMatchesAsync(Day(), {}));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(log.Count(kSignInLine), 0);
    EXPECT_GT(AllOperations(), 0);
}

TEST_F(ClientRepositoryTest, FailedSignInReportsFailureYetKeepsTheReaderAndALaterReadSignsIn)
{
    // The fault is good for one call, which the sign-in during the start uses up.
    Auth::InjectFault(AuthError::NetworkRequestFailed, 1);
    LogCapture log;
    Start();
    EXPECT_EQ(*reports, (std::vector<bool> { false }));
    auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match just at the beginning, so a result of 0 means
    // "starts with". The rest of the text is left open.
    EXPECT_EQ(errors[0].rfind("Error during Firebase authentication: ", 0), 0u);

    // The next read signs in again (the fault is spent) and reads from the stored repository.
    SeedDay();
    log.Clear();
    auto result = Await(repository->GetMatchesAsync(Day(), {}));
    ASSERT_TRUE(result.IsSuccess());
    // Two of the three seeded matches: the one without a competition is left out.
    EXPECT_EQ(result.Value().size(), 2u);
    EXPECT_EQ(log.Count(kSignInLine), 1);
    EXPECT_EQ(log.Count("User authenticated successfully."), 1);
    // The successful sign-in of a read adds no second report; the failed one from the start
    // stands.
    EXPECT_EQ(*reports, (std::vector<bool> { false }));

    // A read whose sign-in fails passes the sign-in's error on and does not reach the database.
    Auth::DefaultInstance().SignOut();
    Auth::InjectFault(AuthError::NetworkRequestFailed, 1);
    RecordOperations();
    auto failed = OutcomeOf(Await(repository->GetTicketsByDateAsync(Local(2026, 3, 20), {})));
    EXPECT_FALSE(failed.success);
    // The title comes from the sign-in. A failure of the read itself would be titled
    // "GetTicketsByDateAsync had an exception."
    EXPECT_EQ(failed.title, "Authentication error.");
    EXPECT_TRUE(failed.message && !failed.message->empty());
    EXPECT_EQ(AllOperations(), 0);
}

TEST_F(ClientRepositoryTest, ExceptionWhileMakingTheReaderIsLoggedAndReportedOnceAsFailed)
{
    // Has to be replaced before Start, which is when the reader is made.
    repository->readRepositoryFactory =
        []() -> Platform::Tasks::Task<std::shared_ptr<const Common::Database::Abstractions::IReadFirestoreRepository>> {
        throw std::runtime_error("no database clients");
        // Not reached, yet needed: co_return makes the lambda a coroutine, so the exception is
        // raised inside the task. Without it the lambda would be a plain function that throws
        // straight out of the call.
        co_return nullptr;
    };
    LogCapture log;
    Start();
    EXPECT_EQ(*reports, (std::vector<bool> { false }));
    EXPECT_TRUE(log.Contains("Error creating the read repository: no database clients"));

    // No reader was stored: reads fail with their own title through the explicit check.
    log.Clear();
    auto outcome = OutcomeOf(Await(repository->GetMatchesAsync(Day(), {})));
    // The same title and message as for a read before the start, since in both cases there is no
    // reader to use.
    EXPECT_EQ(outcome.title, "GetMatchesAsync had an exception.");
    EXPECT_EQ(outcome.message, "ClientRepository: the read repository is not ready yet");
    EXPECT_TRUE(log.Contains("Error retrieving matches: ClientRepository: the read repository is not ready yet"));
}

TEST_F(ClientRepositoryTest, ReadsBeforeTheStartFailWithTheirOwnTitles)
{
    struct Case {
        std::string title;
        std::string logPrefix;
        // The five reads return results of different value types. Result<> keeps just success or
        // failure, so one table can hold them all.
        std::function<BrimwoodFramework::Utility::Functional::Result::Result<>()> read;
    };
    auto r = repository;
    const std::vector<Case> cases {
        { "GetNotificationsAsync had an exception.", "Error retrieving notifications: ",
            [&] { return Await(r->GetNotificationsAsync(NotificationsFilterInfo(10, std::nullopt), {})); } },
        { "GetMatchesAsync had an exception.",
            "Error retrieving matches: ", [&] { return Await(r->GetMatchesAsync(Day(), {})); } },
        { "GetMatchByIdAsync had an exception.",
            "Error retrieving match: ", [&] { return Await(r->GetMatchByIdAsync("m1", {})); } },
        { "GetTicketByIdAsync had an exception.",
            "Error retrieving ticket: ", [&] { return Await(r->GetTicketByIdAsync("k1", {})); } },
        { "GetTicketsByDateAsync had an exception.",
            "Error retrieving tickets: ", [&] { return Await(r->GetTicketsByDateAsync(Local(2026, 3, 20), {})); } },
    };
    for (auto& c : cases) {
        // A fresh capture for each case, so a line logged by an earlier read cannot satisfy this
        // one.
        LogCapture log;
        auto outcome = OutcomeOf(c.read());
        EXPECT_EQ(outcome.title, c.title);
        EXPECT_TRUE(log.Contains(c.logPrefix + "ClientRepository: the read repository is not ready yet")) << c.title;
    }
    // Failed reads do not count as a start: nothing is reported until Initialize has run.
    EXPECT_TRUE(reports->empty());
}

TEST_F(ClientRepositoryTest, CancelledTokenFailsWithTheReadsTitleWithoutTouchingTheDatabase)
{
    // Started first, so that a missing reader cannot be the cause of the failures below.
    Start();
    RecordOperations();
    LogCapture log;
    auto outcome = OutcomeOf(Await(repository->GetTicketsByDateAsync(Local(2026, 3, 20), Cancelled())));
    EXPECT_EQ(outcome.title, "GetTicketsByDateAsync had an exception.");
    EXPECT_EQ(outcome.message, "The operation was canceled.");
    EXPECT_TRUE(log.Contains("Error retrieving tickets: The operation was canceled."));
    // The same check for a read of a single document, which must not reach the database either.
    auto byId = OutcomeOf(Await(repository->GetMatchByIdAsync("m1", Cancelled())));
    EXPECT_EQ(byId.title, "GetMatchByIdAsync had an exception.");
    EXPECT_EQ(AllOperations(), 0);
}

TEST_F(ClientRepositoryTest, MatchesOfADayConvertSkipTheMalformedAndFilterVipPredictions)
{
    Start();
    SeedDay();
    LogCapture log;
    auto all = Await(repository->GetMatchesAsync(Day(), {}));
    ASSERT_TRUE(all.IsSuccess());
    ASSERT_EQ(all.Value().size(), 2u);
    EXPECT_EQ(all.Value()[0].Id(), "m1");
    EXPECT_EQ(all.Value()[0].Predictions().size(), 2u);
    // "DE" from the stored competition leads to the sprite registered for "de".
    EXPECT_EQ(all.Value()[0].Competition().FlagSprite(), flagDe);
    EXPECT_EQ(all.Value()[0].MatchSprite(), football);
    EXPECT_TRUE(log.Contains("Match broken has no competition and is left out."));

    // VIP: every match stays, with only its VIP predictions (m2 with none).
    auto vip = Await(repository->GetMatchesAsync(Day(true), {}));
    ASSERT_TRUE(vip.IsSuccess());
    ASSERT_EQ(vip.Value().size(), 2u);
    // From m1's two predictions the free one is dropped and the VIP one stays.
    ASSERT_EQ(vip.Value()[0].Predictions().size(), 1u);
    EXPECT_EQ(vip.Value()[0].Predictions()[0].LockingType(), LockingType::LockedWithVip);
    EXPECT_TRUE(vip.Value()[1].Predictions().empty());
    // The grouping then leaves the match without predictions out.
    EXPECT_EQ(MatchClientDto::GroupByCompetition(vip.Value()).size(), 1u);
    // The count of matches is the telling check. Both matches share competition c1, so there would
    // be one group even if m2 were kept, but it would then hold two matches.
    EXPECT_EQ(MatchClientDto::GroupByCompetition(vip.Value())[0].size(), 1u);
}

// Separates three outcomes of a by-id read: a value, no document, and a document that cannot be
// converted. The last two are successes with an empty value, not failures, so callers must check
// both levels.
TEST_F(ClientRepositoryTest, ByIdReadsGiveAnEmptyMaybeForNoDocument)
{
    Start();
    SeedDay();
    Seed<Ticket>("tickets",
        { Ticket("k1", std::string("Weekend"), std::string("LockedWithAd"),
            { TicketMatch("m1", Utc(2026, 3, 20, 12), std::nullopt, std::string("Tennis"), std::nullopt, std::nullopt,
                { TicketPrediction("a", std::string("Tip"), std::string("Win")) }) }) });

    auto found = Await(repository->GetMatchByIdAsync("m2", {}));
    ASSERT_TRUE(found.IsSuccess());
    ASSERT_TRUE(found.Value().HasValue());
    EXPECT_EQ(found.Value().Value().Id(), "m2");
    auto missing = Await(repository->GetMatchByIdAsync("nothing-here", {}));
    ASSERT_TRUE(missing.IsSuccess());
    EXPECT_TRUE(missing.Value().HasNoValue());
    auto malformed = Await(repository->GetMatchByIdAsync("broken", {}));
    ASSERT_TRUE(malformed.IsSuccess());
    EXPECT_TRUE(malformed.Value().HasNoValue());

    auto ticket = Await(repository->GetTicketByIdAsync("k1", {}));
    ASSERT_TRUE(ticket.IsSuccess());
    ASSERT_TRUE(ticket.Value().HasValue());
    EXPECT_EQ(ticket.Value().Value().Name(), "Weekend");
    EXPECT_EQ(ticket.Value().Value().LockingType(), LockingType::LockedWithAd);
    // Its one match has no competition: left out, the ticket stays.
    EXPECT_TRUE(ticket.Value().Value().TicketMatches().empty());
    EXPECT_TRUE(Await(repository->GetTicketByIdAsync("none", {})).Value().HasNoValue());

    auto day = Await(repository->GetTicketsByDateAsync(Local(2026, 3, 20), {}));
    ASSERT_TRUE(day.IsSuccess());
    ASSERT_EQ(day.Value().size(), 1u);
    // The period end is 12:00, the time of the ticket's one match, although that match was left
    // out of the converted list above.
    EXPECT_EQ(day.Value()[0].LocalPeriodEnd(), Local(2026, 3, 20, 12));
}

TEST_F(ClientRepositoryTest, DatabaseFailuresPassOnUnchangedAndNotificationsConvert)
{
    Start();
    Seed<Notification>("notifications",
        { Notification("n1", Utc(2026, 3, 19, 8), std::string("Hello"), std::string("Body"),
              Common::Dtos::NotificationAudience::General, std::vector<OptionalText> { std::string("zentor://x") },
              std::nullopt),
            Notification("n2", Utc(2026, 3, 19, 9), std::string("Later"), std::string("Body"),
                Common::Dtos::NotificationAudience::Vip, std::nullopt, std::nullopt) });
    auto notifications = Await(repository->GetNotificationsAsync(NotificationsFilterInfo(10, std::nullopt), {}));
    ASSERT_TRUE(notifications.IsSuccess());
    ASSERT_EQ(notifications.Value().size(), 2u);
    // n2 is from 09:00 and n1 from 08:00, and the later one is expected first although it was
    // seeded second.
    EXPECT_EQ(notifications.Value()[0].Id(), "n2");
    EXPECT_EQ(notifications.Value()[1].UrlPayloads(), (std::vector<std::string> { "zentor://x" }));

    // Injected after the first read, which has to succeed; the single fault then hits the second
    // read.
    Firestore::InjectFault(DbId(DatabaseRegion::Europe), ErrorCode::Unavailable, 1, "store offline");
    LogCapture log;
    auto outcome = OutcomeOf(Await(repository->GetNotificationsAsync(NotificationsFilterInfo(10, std::nullopt), {})));
    EXPECT_FALSE(outcome.success);
    // The repository uses this same title for its own failures, so the title cannot show which
    // layer failed. The message and the log count below do.
    EXPECT_EQ(outcome.title, "GetNotificationsAsync had an exception.");
    ASSERT_TRUE(outcome.message.has_value());
    EXPECT_NE(outcome.message->find("store offline"), std::string::npos);
    // The database layer's failure, logged once there: not turned into one of this repository's own.
    EXPECT_EQ(log.Count("Error retrieving notifications: " + *outcome.message), 1);
}

TEST_F(ClientRepositoryTest, InitializerSeesTheRepositoryReportOnceAsInitialised)
{
    using BrimwoodFramework::Services::Common::ServicesInitializer;
    using BrimwoodFramework::Services::Common::Domain::ServiceType;
    // Start is not called in this test: the initializer has to start the repository, which SetUp
    // has already put in the scene with the matching service type.
    auto* initializer =
        Platform::Engine::GameObject::Create("ServicesInitializer")->AddComponent<ServicesInitializer>();
    // Pending and mandatory both name just this service, so the final signal depends on nothing
    // else.
    initializer->pendingServices = { { ServiceType::ClientRepository, {} } };
    initializer->mandatoryServices = { ServiceType::ClientRepository };
    bool all = false;
    // Declared after the flag it refers to, so the connection is destroyed before the flag.
    auto done = initializer->onAllServicesInitialised.Connect([&] { all = true; });
    LogCapture log;
    EXPECT_TRUE(ZentorTests::PumpUntil([&] { return all; }));
    // More frames after the signal, so that a second report or a second log line would show in the
    // counts.
    Engine::RunFor(1, kFrame);
    EXPECT_EQ(*reports, (std::vector<bool> { true }));
    EXPECT_EQ(
        log.Count(BrimwoodFramework::Utility::Messages::MessagesUtils::SetColor("ClientRepository") + " initialised."),
        1);
}
