// The client's local files: the seen notifications, the unlocked predictions and tickets with their
// scrambled ids and day keys, and the pruning of old days at start.

#include "ClientTest.h"

#include "client/repository/extensions/XorEncriptionUtils.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

using ClientApp::Repository::Dtos::PredictionClientDto;
using ClientApp::Repository::Dtos::TicketClientDto;
using ClientApp::Repository::Extensions::XorEncriptionUtils;
using Common::Dtos::LockingType;
using Common::Dtos::WinStatus;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using Platform::Engine::ReadFile;

namespace {

// Leaves the repository unstarted, so a test can first put files in place or change the age limit.
// A restart of the app is played by resetting the engine, adding a new repository and calling
// Start again; the files stay in the temporary home in between.
class LocalFilesTest : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        // Today is 20 March 2026 (UTC).
        SetUtcNow(Utc(2026, 3, 20, 9, 0));
        repository = AddRepository();
    }

    // Runs the start sequence to its report.
    void Start()
    {
        bool reported = false;
        // Connected before Initialize, so the report cannot slip by. Flag and connection are
        // local, so each start waits for its own report.
        auto connection = repository->OnServiceInitialized().Connect([&](auto, bool) { reported = true; });
        repository->Initialize();
        EXPECT_TRUE(ZentorTests::PumpUntil([&] { return reported; }));
    }

    // Just the id and the local match time vary, the two values the unlock tests depend on: the id
    // is what gets looked up, the time decides the day it is filed under.
    static PredictionClientDto Prediction(std::string id, const DateTime& matchLocal)
    {
        return PredictionClientDto(
            std::move(id), "Over 2.5", matchLocal, WinStatus::Undefined, LockingType::LockedWithAd);
    }
    // The period begins three hours before its end, so an end of 00:15 on 21 March gives a start
    // of 21:15 on 20 March.
    static TicketClientDto Ticket(std::string id, const DateTime& localEnd)
    {
        return TicketClientDto(
            std::move(id), "T", localEnd.AddHours(-3), localEnd, LockingType::LockedWithAd, WinStatus::Undefined, {});
    }
    static void Write(std::string_view file, const std::string& text)
    {
        // The returned optional holds an error, so empty means written. A failed assertion leaves
        // this helper but not the test that called it.
        ASSERT_FALSE(Platform::Engine::WriteFileAtomic(LocalFile(file), text).has_value());
    }

    ClientRepository* repository { nullptr };
};

} // namespace

// Pins the exact output, because saved files hold ids in this form: with a different result,
// unlocks saved earlier would no longer be found.
TEST(XorEncriptionUtilsTest, ScramblesUtf16UnitsIntoBase64)
{
    struct Case {
        std::string input;
        std::string expected;
    };
    // Computed independently: UTF-16 units XOR "Zn4q8Wc1", as UTF-8, in padded Base64.
    const std::vector<Case> cases {
        { "", "" },
        { "a", "Ow==" },
        { "3f2504e0-4f89-11d3-9a0c-0305e82c3301", "aQgGRAhjBgF3WlJJAXpSAD5dGUhZZwAcal0ERF1vUVJpXQRA" },
        // The key itself gives eight zero units, kept as bytes.
        { "Zn4q8Wc1", "AAAAAAAAAAA=" },
        { "é", "wrM=" },
        { "日本", "5pa/5p2C" },
        // A surrogate pair stays a pair after the XOR here: one four-byte character.
        { "\xF0\x9F\x98\x80", "8Km5rg==" },
    };
    // "a" stays one byte after the XOR and needs two padding signs, while "é" gives a unit above
    // 0x7F, which UTF-8 writes as two bytes, so one sign is enough.
    for (auto& c : cases) EXPECT_EQ(XorEncriptionUtils::XorEncrypt(c.input), c.expected) << c.input;
    // The id has 36 ASCII characters, which stay one byte each after the XOR. 36 bytes are 12
    // groups of three, and 12 times four characters is 48, without padding.
    EXPECT_EQ(XorEncriptionUtils::XorEncrypt("3f2504e0-4f89-11d3-9a0c-0305e82c3301").size(), 48u);
}

TEST_F(LocalFilesTest, SeenNotificationsRoundTripAndKeepTheFileOnEmptyOrDamage)
{
    // No file exists yet, which reads as an empty list.
    EXPECT_TRUE(repository->GetSeenNotificationIds().empty());

    LogCapture log;
    repository->SaveSeenNotificationIds({ "n2", "n1" });
    EXPECT_TRUE(log.Contains("Notifications saved successfully."));
    // Compared as text, so the indented layout and the order given by the caller are both fixed
    // here.
    EXPECT_EQ(ReadFile(LocalFile(ClientRepository::NOTIFICATIONS_FILE)), "[\n  \"n2\",\n  \"n1\"\n]");
    EXPECT_EQ(repository->GetSeenNotificationIds(), (std::vector<std::string> { "n2", "n1" }));

    // Saving an empty list leaves the file alone, so the ids saved before are still read.
    repository->SaveSeenNotificationIds({});
    EXPECT_EQ(repository->GetSeenNotificationIds(), (std::vector<std::string> { "n2", "n1" }));

    // Three kinds of damage: JSON that breaks off, valid JSON that is not an array, and an array
    // whose elements are not strings.
    for (std::string damaged : { "[\"n1\", ", "{\"n1\": true}", "[1, 2]" }) {
        log.Clear();
        Write(ClientRepository::NOTIFICATIONS_FILE, damaged);
        EXPECT_TRUE(repository->GetSeenNotificationIds().empty()) << damaged;
        EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u) << damaged;
        EXPECT_EQ(log.Messages(LogLevel::Warning).front().rfind("Fail to load notification ids: ", 0), 0u);
        // Reading never repairs the file; only the next save replaces it.
        EXPECT_EQ(ReadFile(LocalFile(ClientRepository::NOTIFICATIONS_FILE)), damaged);
    }
    Write(ClientRepository::NOTIFICATIONS_FILE, "null");
    EXPECT_TRUE(repository->GetSeenNotificationIds().empty());
}

TEST_F(LocalFilesTest, UnlocksAreFiledByUtcDayAndFoundUnderAnyDay)
{
    // 00:30 in Berlin (UTC+1 in March) is the previous UTC day.
    SetZone("Europe/Berlin");
    Start();
    LogCapture log;
    // 00:30 in Berlin is 23:30 UTC on 19 March, so this id is expected under the 19th.
    auto early = Prediction("p-early", Local(2026, 3, 20, 0, 30));
    EXPECT_FALSE(repository->IsPredictionUnlocked(early));
    repository->SavePredictionUnlocked(early);
    EXPECT_TRUE(log.Contains("Prediction with id p-early saved successfully."));
    // 23:00 in Berlin is 22:00 UTC, still 20 March, so the two predictions land under different
    // days.
    repository->SavePredictionUnlocked(Prediction("p-late", Local(2026, 3, 20, 23, 0)));
    // The end at 00:15 on 21 March is 23:15 UTC on the 20th, the one day key expected in the
    // ticket file.
    repository->SaveTicketUnlocked(Ticket("k1", Local(2026, 3, 21, 0, 15)));
    EXPECT_TRUE(log.Contains("Ticket with id k1 saved successfully."));

    // Parsed before comparing, so spacing and key order in the file do not matter.
    auto predictions = nlohmann::json::parse(*ReadFile(LocalFile(ClientRepository::PREDICTIONS_FILE)));
    EXPECT_EQ(predictions,
        nlohmann::json::parse(R"({
        "2026-03-19T00:00:00Z": [")" +
            XorEncriptionUtils::XorEncrypt("p-early") + R"("],
        "2026-03-20T00:00:00Z": [")" +
            XorEncriptionUtils::XorEncrypt("p-late") + R"("] })"));
    auto tickets = nlohmann::json::parse(*ReadFile(LocalFile(ClientRepository::TICKETS_FILE)));
    EXPECT_EQ(tickets,
        nlohmann::json::parse(R"({ "2026-03-20T00:00:00Z": [")" + XorEncriptionUtils::XorEncrypt("k1") + R"("] })"));

    // The match moved two days on: still unlocked, and saving again writes and logs nothing.
    auto moved = Prediction("p-early", Local(2026, 3, 22, 18, 0));
    EXPECT_TRUE(repository->IsPredictionUnlocked(moved));
    auto before = ReadFile(LocalFile(ClientRepository::PREDICTIONS_FILE));
    log.Clear();
    repository->SavePredictionUnlocked(moved);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(ReadFile(LocalFile(ClientRepository::PREDICTIONS_FILE)), before);
    EXPECT_TRUE(repository->IsTicketUnlocked(Ticket("k1", Local(2026, 1, 1))));
    // The same period as the saved k1 but another id: what counts is the id, not the day.
    EXPECT_FALSE(repository->IsTicketUnlocked(Ticket("k2", Local(2026, 3, 21, 0, 15))));

    // A later start loads what was saved.
    Platform::Engine::Engine::Reset();
    // The pointer from before the reset belongs to the old scene and must be replaced before it is
    // used again.
    repository = AddRepository();
    Start();
    EXPECT_TRUE(repository->IsPredictionUnlocked(early));
    EXPECT_TRUE(repository->IsTicketUnlocked(Ticket("k1", Local(2026, 3, 21))));
}

TEST_F(LocalFilesTest, StartPrunesDaysOlderThanTheLimitAndRewritesOnlyThen)
{
    const std::string scrambled = XorEncriptionUtils::XorEncrypt("p1");
    // The same id is stored under both days, so that it can lose one day and still be unlocked
    // through the other.
    const std::string stored = R"({"2026-03-11T00:00:00Z":[")" + scrambled + R"("],"2026-03-12T00:00:00Z":[")" +
        scrambled + R"("],"not a date":["x"]})";
    Write(ClientRepository::PREDICTIONS_FILE, stored);
    Write(ClientRepository::TICKETS_FILE, R"({"2026-03-12T00:00:00Z":["y"]})");

    LogCapture log;
    Start();
    // Seen from 20 March, the 11th is nine days back and goes, the 12th is eight days back and
    // stays. The default limit has to fall between the two.
    EXPECT_EQ(log.Count("Predictions from 2026-03-11T00:00:00Z deleted!"), 1);
    EXPECT_EQ(log.Count("Predictions from 2026-03-12T00:00:00Z deleted!"), 0);
    EXPECT_EQ(nlohmann::json::parse(*ReadFile(LocalFile(ClientRepository::PREDICTIONS_FILE))),
        nlohmann::json::parse(R"({"2026-03-12T00:00:00Z":[")" + scrambled + R"("],"not a date":["x"]})"));
    // Nothing old among the tickets: the file is not rewritten (it keeps its compact form).
    EXPECT_EQ(ReadFile(LocalFile(ClientRepository::TICKETS_FILE)), R"({"2026-03-12T00:00:00Z":["y"]})");
    EXPECT_TRUE(repository->IsPredictionUnlocked(Prediction("p1", Local(2026, 3, 12))));

    // A shorter limit at the next start, a day later: 12 March goes too, the text key stays.
    Platform::Engine::Engine::Reset();
    SetUtcNow(Utc(2026, 3, 21, 9, 0));
    repository = AddRepository();
    // Set before Start, because the pruning is part of the start sequence.
    repository->cleanupDays = 1;
    log.Clear();
    Start();
    EXPECT_TRUE(log.Contains("Predictions from 2026-03-12T00:00:00Z deleted!"));
    EXPECT_TRUE(log.Contains("Tickets from 2026-03-12T00:00:00Z deleted!"));
    // A key that is not a date has no age, so it outlives both prunings, even when it is the last
    // one left.
    EXPECT_EQ(nlohmann::json::parse(*ReadFile(LocalFile(ClientRepository::PREDICTIONS_FILE))),
        nlohmann::json::parse(R"({"not a date":["x"]})"));
}

TEST_F(LocalFilesTest, DamagedUnlockFileReadsAsEmptyAndStaysUntilTheNextSave)
{
    Write(ClientRepository::PREDICTIONS_FILE, R"({"2026-03-19T00:00:00Z": "not a list"})");
    LogCapture log;
    Start();
    auto warnings = log.Messages(LogLevel::Warning);
    // Counts just the warnings with this prefix. The ticket file does not exist and must not add a
    // second one.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                  [](const std::string& m) { return m.rfind("Fail to retrieve data: ", 0) == 0; }),
        1);
    EXPECT_EQ(ReadFile(LocalFile(ClientRepository::PREDICTIONS_FILE)), R"({"2026-03-19T00:00:00Z": "not a list"})");
    // The damaged entry stands under this very day, yet nothing is unlocked by it.
    EXPECT_FALSE(repository->IsPredictionUnlocked(Prediction("p1", Local(2026, 3, 19))));

    // The save starts from the empty state that was loaded, so the new file holds this one id and
    // nothing of the damaged text.
    repository->SavePredictionUnlocked(Prediction("p1", Local(2026, 3, 19, 12)));
    EXPECT_EQ(nlohmann::json::parse(*ReadFile(LocalFile(ClientRepository::PREDICTIONS_FILE))),
        nlohmann::json::parse(R"({"2026-03-19T00:00:00Z":[")" + XorEncriptionUtils::XorEncrypt("p1") + R"("]})"));
}

TEST_F(LocalFilesTest, FailedWriteIsLoggedAndTheUnlockHoldsForThisRun)
{
    // Started before the folders are made, so loading does not meet them and just the two saves
    // fail.
    Start();
    // A folder where the file belongs: the write cannot replace it.
    std::filesystem::create_directories(LocalFile(ClientRepository::PREDICTIONS_FILE));
    std::filesystem::create_directories(LocalFile(ClientRepository::TICKETS_FILE));
    LogCapture log;
    auto prediction = Prediction("p1", Local(2026, 3, 20, 12));
    repository->SavePredictionUnlocked(prediction);
    repository->SaveTicketUnlocked(Ticket("k1", Local(2026, 3, 20, 12)));
    auto errors = log.Messages(LogLevel::Error);
    // An assertion, since the next lines index both errors; they come in the order of the saves,
    // prediction first.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("Fail to save a prediction: ", 0), 0u);
    EXPECT_FALSE(errors[1].empty());
    EXPECT_FALSE(log.Contains("Prediction with id p1 saved successfully."));
    // The unlock is kept in memory even though it was not written, so the user keeps it until the
    // app ends.
    EXPECT_TRUE(repository->IsPredictionUnlocked(prediction));
    EXPECT_TRUE(std::filesystem::is_directory(LocalFile(ClientRepository::PREDICTIONS_FILE)));
}

TEST_F(LocalFilesTest, AgeLimitBeyondTheCalendarKeepsEveryDayAndStillReports)
{
    Write(ClientRepository::TICKETS_FILE, R"({"2001-01-01T00:00:00Z":["y"]})");
    // Over two thousand million days, or nearly six million years: counting back that far from
    // 2026 ends long before the year 1. The start must cope with this and still send its report.
    repository->cleanupDays = std::numeric_limits<std::int32_t>::max();
    Start();
    EXPECT_TRUE(repository->IsInitialized());
    // The text is unchanged down to its compact form, so the old day was kept and the file was not
    // rewritten.
    EXPECT_EQ(ReadFile(LocalFile(ClientRepository::TICKETS_FILE)), R"({"2001-01-01T00:00:00Z":["y"]})");
}
