/*
 * Runs both providers' clients against the replay through successes, failures, time-outs and
 * cancelled calls, and gathers what they log and the errors they return. Those texts, and the
 * settings' own description, are then searched for the API key and the bets token. A second test
 * loads settings from the file with environment variables laid over it, then tries malformed
 * values and a malformed file. The environment belongs to the whole process, so variables a test
 * sets have to be removed again.
 */
#include "admin/providers/bets/BetsSportsApi.h"
#include "admin/providers/dashboard/DashboardSportsApi.h"
#include "admin/providers/support/ProviderSettings.h"
#include "tests/admin/providers/ProviderFixture.h"

#include <cstdlib>

using namespace ZentorTests;
using AdminApp::Controller::ExternalApis::ProviderSettings;
using AdminApp::Controller::ExternalApis::BetsApi::BetsSportsApi;
using AdminApp::Controller::ExternalApis::DashboardApi::DashboardSportsApi;
using Common::Dtos::SportType;

namespace {

class ProviderSecretsTest : public ProviderFixture {
protected:
    void TearDown() override
    {
        // Covers the five variables set in these tests. A failed ASSERT leaves a test body early
        // but TearDown still runs, so nothing leaks into the next test; unsetting a name that is
        // not set does no harm.
        for (const char* name : { "ZENTOR_SPORTS_API_KEY", "ZENTOR_SPORTS_HOCKEY_URL", "ZENTOR_BETS_URL", "ZENTOR_BETS_TOKEN",
                 "ZENTOR_PROVIDER_TIMEOUT" })
            ::unsetenv(name);
        ProviderFixture::TearDown();
    }
};

} // namespace

TEST_F(ProviderSecretsTest, NoKeyOrTokenReachesALogLineOrAnErrorText)
{
    auto settings = replay->Settings();
    settings.TimeoutSeconds = 0.3;
    DashboardSportsApi dashboard(settings);
    BetsSportsApi bets(settings);
    SetNow(2026, 6, 1);
    std::vector<std::string> errorTexts;
    // Title and message are joined so that one search covers both. A result without errors adds
    // nothing.
    auto keep = [&](const AdminApp::Controller::ExternalApis::Abstractions::MatchListResult& result) {
        for (auto& error : result.Errors()) errorTexts.push_back(error.TitleText() + " " + error.MessageText());
    };
    // Successes, every kind of failure, and time-outs of both providers.
    for (int day : { 7, 9, 10, 11, 13, 14, 15, 17 }) keep(Run(dashboard.GetLiveMatchesAsync(SportType::Hockey, Day(2026, 3, day), true, {})));
    keep(Run(dashboard.GetLiveMatchesAsync(SportType::Football, Day(2026, 3, 10), true, {})));
    for (auto [month, day] : { std::pair { 3, 7 }, { 4, 1 }, { 4, 13 }, { 4, 17 }, { 4, 21 }, { 5, 3 } })
        keep(Run(bets.GetLiveMatchesAsync(SportType::TableTennis, Day(2026, month, day), true, {})));
    Platform::Tasks::CancellationTokenSource cancel;
    cancel.Cancel();
    keep(Run(bets.GetLiveMatchesAsync(SportType::Tennis, Day(2026, 3, 20), true, cancel.Token())));
    keep(Run(dashboard.GetLiveMatchesAsync(SportType::NFL, Day(2026, 3, 20), true, cancel.Token())));

    auto entries = log.Entries();
    // The searches below would pass over empty lists without checking anything. These minimums
    // make sure that the 17 downloads left enough to look through.
    ASSERT_GT(entries.size(), 20u);
    ASSERT_GT(errorTexts.size(), 10u);
    for (const std::string& secret : { settings.SportsApiKey, settings.BetsToken }) {
        for (auto& entry : entries) EXPECT_EQ(entry.Message.find(secret), std::string::npos) << entry.Message;
        for (auto& text : errorTexts) EXPECT_EQ(text.find(secret), std::string::npos) << text;
        EXPECT_EQ(settings.Describe().find(secret), std::string::npos);
    }
    // The replay saw the credentials, so they did travel.
    EXPECT_FALSE(Requests("/bets/").empty());
}

TEST_F(ProviderSecretsTest, SettingsComeFromTheFileWithTheEnvironmentOverIt)
{
    // The file has no token and names its sports in mixed case: "football" still ends up under
    // SportType::Football. The environment replaces the hockey address and supplies the token,
    // while the key, the football address and the time-out stay as the file has them.
    home.Write(ProviderSettings::FilePath(), R"({"SportsApiKey": "00112233445566778899aabbccddeeff",
        "SportsBaseUrls": {"football": "https://football.example", "Hockey": "https://hockey.example"},
        "BetsBaseUrl": "https://bets.example", "TimeoutSeconds": 12})");
    ::setenv("ZENTOR_SPORTS_HOCKEY_URL", "http://127.0.0.1:8080/stats/hockey", 1);
    ::setenv("ZENTOR_BETS_TOKEN", "654321-abcdefABCDEF12", 1);
    auto loaded = ProviderSettings::Load();
    ASSERT_TRUE(loaded.IsSuccess()) << loaded.FirstError().MessageText();
    auto& settings = loaded.Value();
    EXPECT_EQ(settings.SportsApiKey, "00112233445566778899aabbccddeeff");
    EXPECT_EQ(settings.SportsBaseUrls.at(SportType::Football), "https://football.example");
    EXPECT_EQ(settings.SportsBaseUrls.at(SportType::Hockey), "http://127.0.0.1:8080/stats/hockey");
    EXPECT_EQ(settings.BetsToken, "654321-abcdefABCDEF12");
    EXPECT_EQ(settings.TimeoutSeconds, 12);
    EXPECT_TRUE(settings.HasSportsProvider());
    EXPECT_TRUE(settings.HasBetsProvider());
    EXPECT_EQ(settings.Describe().find("654321"), std::string::npos);

    // Malformed values fail by the setting's name, never showing the value.
    struct Case {
        const char* name;
        const char* value;
    };
    // Some values are near misses: the key is the file's key in upper case, and the hockey address
    // is the file's with a slash added. Each case unsets its variable again, which also drops the
    // token and hockey address set earlier, so both are set anew after the loop.
    for (const Case& c : std::initializer_list<Case> {
             { "ZENTOR_SPORTS_API_KEY", "00112233445566778899AABBCCDDEEFF" },
             { "ZENTOR_BETS_TOKEN", "secret-token-value" },
             { "ZENTOR_BETS_URL", "http://bets.example" },
             { "ZENTOR_BETS_URL", "https://user:pw@bets.example" },
             { "ZENTOR_SPORTS_HOCKEY_URL", "https://hockey.example/" },
             { "ZENTOR_PROVIDER_TIMEOUT", "soon" },
         }) {
        ::setenv(c.name, c.value, 1);
        auto refused = ProviderSettings::Load();
        ASSERT_TRUE(refused.IsFailure()) << c.name << "=" << c.value;
        EXPECT_EQ(refused.FirstError().TitleText(), "Provider settings are invalid.");
        EXPECT_EQ(refused.FirstError().MessageText().find(c.value), std::string::npos);
        ::unsetenv(c.name);
    }
    ::setenv("ZENTOR_SPORTS_HOCKEY_URL", "http://127.0.0.1:8080/stats/hockey", 1);
    ::setenv("ZENTOR_BETS_TOKEN", "654321-abcdefABCDEF12", 1);

    // A file that cannot be read as settings does not quote itself.
    home.Write(ProviderSettings::FilePath(), R"({"SportsApiKey": ["00112233445566778899aabbccddeeff"]})");
    // The JSON is well formed, but the key is a list where a string belongs. Looking for its first
    // four digits also catches an error that quotes just the start of it.
    auto broken = ProviderSettings::Load();
    ASSERT_TRUE(broken.IsFailure());
    EXPECT_EQ(broken.FirstError().MessageText().find("0011"), std::string::npos);
    // A provider built from settings it cannot read fails each download with their error.
    DashboardSportsApi unreadable;
    // The broken file is still in place, and this client was given no settings of its own. The
    // error arrives in the task's result, as for a failed download.
    auto day = Run(unreadable.GetLiveMatchesAsync(SportType::Hockey, Day(2026, 3, 7), false, {}));
    EXPECT_EQ(day.FirstError().TitleText(), "Provider settings are invalid.");
}
