#pragma once

// AdminRepositoryTest: the admin repository over the embedded store (seven regional databases on a cloud folder
// of the case's own), a fixed clock at 10 May 2026 12:00 UTC in the UTC zone unless a case sets another, the
// real push service, and a team-logo loader that records each load. Helpers build stored and admin records,
// run the repository's operations to their end, and read back what the store holds.

#include "tests/common/database/RepositoryTest.h"

#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/controller/dtos/NotificationAdminDto.h"
#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/controller/dtos/TicketAdminDto.h"
#include "admin/controller/dtos/TicketMatchAdminDto.h"
#include "admin/controller/dtos/TicketPredictionAdminDto.h"
#include "admin/controller/repository/AdminRepository.h"
#include "admin/controller/services/CloudServices.h"
#include "common/database/domain/DailyStats.h"
#include "common/database/domain/DailyTicketStats.h"
#include "common/database/domain/Match.h"
#include "common/database/domain/Notification.h"
#include "common/database/domain/StatsDocumentId.h"
#include "common/database/domain/Ticket.h"
#include "common/database/utility/DatabaseUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AdminRepositoryTest : public RepositoryTest {
protected:
    using AdminRepository = AdminApp::Controller::Repository::AdminRepository;
    using MatchAdminDto = AdminApp::Controller::Dtos::MatchAdminDto;
    using MatchAdminDtoRef = AdminApp::Controller::Dtos::MatchAdminDtoRef;
    using TicketAdminDtoRef = AdminApp::Controller::Dtos::TicketAdminDtoRef;
    using NotificationAdminDto = AdminApp::Controller::Dtos::NotificationAdminDto;
    using NotificationAdminDtoRef = AdminApp::Controller::Dtos::NotificationAdminDtoRef;
    using SportType = Common::Dtos::SportType;
    using Collections = Common::Database::Utility::DatabaseUtils::Collections;
    using Match = Common::Database::Domain::Match;
    using Ticket = Common::Database::Domain::Ticket;
    using TicketMatch = Common::Database::Domain::TicketMatch;
    using Notification = Common::Database::Domain::Notification;
    using Prediction = Common::Database::Domain::Prediction;
    using DailyStats = Common::Database::Domain::DailyStats;
    using DailyTicketStats = Common::Database::Domain::DailyTicketStats;

    // One team-logo load the repository asked for.
    struct ImageLoad {
        std::string matchId;
        bool forced { false };
    };

    void SetUp() override
    {
        RepositoryTest::SetUp();
        SetZone("UTC");
        SetUtcNow(Utc(2026, 5, 10, 12, 0));
        imageLoads = std::make_shared<std::vector<ImageLoad>>();
        Create();
    }
    void TearDown() override
    {
        repository.reset();
        RepositoryTest::TearDown();
    }

    // A new repository (empty caches), as after a restart of the admin app.
    void Create()
    {
        auto loads = imageLoads;
        repository = std::make_unique<AdminRepository>(
            std::make_shared<AdminApp::Controller::Services::CloudServices>(),
            [loads](SportType, MatchAdminDtoRef match, bool forced, CancellationToken) -> Platform::Tasks::Task<void> {
                loads->push_back({ match ? match->Id() : "", forced });
                co_return;
            });
    }

    // --- Records ---
    // A stored match at a UTC time; MatchId is "fixture-" + id unless given.
    static Match StoredMatch(const std::string& id, DateTime utc, std::string sport = "Football",
        std::vector<Prediction> predictions = { Prediction("p1", "Over 2.5", "Free", "Undefined") },
        std::optional<std::string> matchId = std::nullopt)
    {
        return Match(id, matchId.value_or("fixture-" + id), utc,
            Common::Database::Domain::Competition("39", "Premier League", "England", "GB", "Europe"), sport,
            Common::Database::Domain::Team("1", "Home", 0, std::nullopt),
            Common::Database::Domain::Team("2", "Away", 0, std::nullopt), false, predictions);
    }
    static MatchAdminDtoRef AdminMatch(const std::string& id, DateTime utc, std::string sport = "Football",
        std::vector<Prediction> predictions = { Prediction("p1", "Over 2.5", "Free", "Undefined") },
        std::optional<std::string> matchId = std::nullopt)
    {
        return MatchAdminDto::FromDb(StoredMatch(id, utc, std::move(sport), std::move(predictions), matchId));
    }
    // The same match with other prediction outcomes and, when given, another start (UTC).
    static MatchAdminDtoRef Edited(
        const MatchAdminDtoRef& match, std::vector<Prediction> predictions, std::optional<DateTime> utc = std::nullopt)
    {
        auto stored = match->ToDb();
        stored.Predictions = std::move(predictions);
        if (utc) stored.UniversalDateTime = *utc;
        return MatchAdminDto::FromDb(stored);
    }
    // A stored ticket holding every prediction of each match.
    static Ticket StoredTicket(
        const std::string& id, const std::vector<MatchAdminDtoRef>& matches, std::string tier = "Free")
    {
        AdminApp::Controller::Dtos::TicketAdminDto ticket(id, "Ticket " + id,
            Common::Dtos::ParseStoredName<Common::Dtos::LockingType>(tier),
            std::vector<AdminApp::Controller::Dtos::TicketMatchAdminDtoRef> {});
        for (const auto& match : matches) ticket.AddOrUpdateMatch(match->ToTicketMatch());
        return ticket.ToDb();
    }
    // A ticket match in its oldest stored form: id, time and prediction ids only.
    static TicketMatch LegacyTicketMatch(const std::string& id, DateTime utc, std::vector<std::string> predictionIds)
    {
        TicketMatch match;
        match.Id = id;
        match.UniversalDateTime = utc;
        for (auto& predictionId : predictionIds) match.PredictionIds.push_back(std::move(predictionId));
        return match;
    }
    static NotificationAdminDtoRef Announcement(
        const std::string& id, DateTime local, std::string sport, std::string day, std::string count)
    {
        return std::make_shared<NotificationAdminDto>(id, Common::Dtos::NotificationAudience::General, "Earlier", local,
            "Check the insights now!", std::vector<std::string> {},
            NotificationAdminDto::MetadataMap {
                { "MatchesUTCDate", day }, { "MatchesCount", count }, { "SportType", sport } });
    }

    // --- Seeding and reading the store ---
    static void SeedMatches(const std::vector<Match>& matches) { Seed(Collections::Matches, matches); }
    static void SeedTickets(const std::vector<Ticket>& tickets) { Seed(Collections::Tickets, tickets); }
    static void SeedNotifications(const std::vector<NotificationAdminDtoRef>& notifications)
    {
        std::vector<Notification> stored;
        for (const auto& notification : notifications) stored.push_back(notification->ToDb());
        Seed(Collections::Notifications, stored);
    }
    static std::optional<DailyStats> MatchStatsOf(DateTime localDay, DatabaseRegion region = DatabaseRegion::Europe)
    {
        return Stored<DailyStats>(
            region, Collections::MatchesStats, Common::Database::Domain::StatsDocumentId(localDay));
    }
    static std::optional<DailyTicketStats> TicketStatsOf(
        DateTime localDay, DatabaseRegion region = DatabaseRegion::Europe)
    {
        return Stored<DailyTicketStats>(
            region, Collections::TicketsStats, Common::Database::Domain::StatsDocumentId(localDay));
    }
    // The stored document in every region, in region order.
    template <class Record>
    static std::vector<std::optional<Record>> EveryRegion(std::string_view collection, const std::string& id)
    {
        std::vector<std::optional<Record>> stored;
        for (auto region : kRegions) stored.push_back(Stored<Record>(region, collection, id));
        return stored;
    }
    template <class Record>
    static bool InNoRegion(std::string_view collection, const std::string& id)
    {
        for (const auto& stored : EveryRegion<Record>(collection, id))
            if (stored) return false;
        return true;
    }
    template <class Record>
    static bool InEveryRegion(std::string_view collection, const std::string& id)
    {
        for (const auto& stored : EveryRegion<Record>(collection, id))
            if (!stored) return false;
        return true;
    }

    // Records every database operation from here on, from an empty record. Unlike RecordOperations it can be
    // called again: the recording is installed once (before any fault a case injects) and only emptied later.
    void RecordFromHere()
    {
        if (recording) {
            seen->clear();
            return;
        }
        RecordOperations();
        recording = true;
    }

    // --- Running operations ---
    Outcome Publish(const MatchAdminDtoRef& match)
    {
        return OutcomeOf(Await(repository->AddOrUpdateClientMatchAsync(match, {})));
    }
    Outcome DeleteMatch(const std::string& id) { return OutcomeOf(Await(repository->DeleteMatchAsync(id, {}))); }
    std::vector<MatchAdminDtoRef> Day(DateTime localDay, bool force = false)
    {
        auto read = Await(repository->GetMatchesByDateAsync(localDay, force, {}));
        EXPECT_TRUE(read.IsSuccess()) << read.FirstError().TitleText();
        return read.IsSuccess() ? read.Value() : std::vector<MatchAdminDtoRef> {};
    }
    std::vector<TicketAdminDtoRef> TicketsOf(DateTime localDay)
    {
        auto read = Await(repository->GetTicketsByDateAsync(localDay, {}));
        EXPECT_TRUE(read.IsSuccess()) << read.FirstError().TitleText();
        return read.IsSuccess() ? read.Value() : std::vector<TicketAdminDtoRef> {};
    }
    template <class Record>
    static std::vector<std::string> IdsOf(const std::vector<Record>& records)
    {
        std::vector<std::string> ids;
        for (const auto& record : records) ids.push_back(record->Id());
        return ids;
    }

    std::shared_ptr<std::vector<ImageLoad>> imageLoads;
    std::unique_ptr<AdminRepository> repository;
    bool recording { false };
};
