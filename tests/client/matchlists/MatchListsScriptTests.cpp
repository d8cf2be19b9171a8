// A person's way through the match lists in the headless host, on a published day in the embedded store:
// the sport events tab, a tap on its "All events" tile opens the matches preview, the sport filter narrows
// it to football and tennis, a tap on a row opens the match with its predictions. A screenshot at each step.

#include "tests/client/matchlists/MatchListsTestSupport.h"

#include "client/fullscreen/custom/MatchesPreviewScene.h"
#include "common/database/domain/Match.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Script.h"
#include "platform/host/UiSurface.h"
#include "platform/render/Image.h"

#include <filesystem>
#include <iostream>
#include <sstream>

using namespace MatchListsTesting;
using ClientApp::FullScreenElements::Custom::MatchesPreview;
namespace Domain = Common::Database::Domain;

namespace {

// Seeds seven matches of one day in four competitions, then drives the real pages with text
// scripts and checks their state between the scripts. SetUp starts the repository, stores the
// records and only then starts the navigation bar, because the sport events tab reads the
// repository from that moment. Shot turns a name into a screenshot command and remembers the
// picture's path, while RunScript parses and runs the assembled text. Pages keep their state from
// one script to the next, so the steps depend on their order.
class MatchListsScriptTest : public MatchListsTest {
protected:
    bool WithSportEventsTab() const override { return true; }
    // Runs inside the base SetUp, so preview is already filled when this class's own SetUp goes
    // on.
    void BuildMore() override { preview = ClientApp::FullScreenElements::Custom::AddMatchesPreviewPage(*shell); }
    void SetUp() override
    {
        MatchListsTest::SetUp();
        folder = std::filesystem::path(ZENTOR_CLIENT_TEST_OUTPUT) / "matchlists";
        std::filesystem::create_directories(folder);
        using Pictures = ClientApp::Repository::Pictures::ClientPictures;
        // The pictures are set before the repository starts, so that no read can come ahead of
        // them.
        repository->countryImages = Pictures::CountryImages();
        repository->regionImages = Pictures::RegionImages();
        StartRepository();
        Publish();
        shell->Bar()->OnServicesInitialised();
        Frame();
    }

    // The region is fixed to Europe, which is why Publish builds the two North American
    // competitions by hand.
    static Domain::Competition League(const char* id, const char* name, const char* country, const char* code)
    {
        return { std::string(id), std::string(name), std::string(country), std::string(code), std::string("Europe") };
    }
    // A stored match of today (14 March) at `hour`:`minute` UTC with one prediction per "tier:status".
    static Domain::Match Stored(std::string id, int hour, int minute, const char* sport, Domain::Competition competition,
        const char* one, const char* two, std::vector<std::pair<const char*, const char*>> tips, int scoreOne = 0,
        int scoreTwo = 0)
    {
        static const char* const football[] = { "Over 2.5 goals", "Both teams to score", "Home win or draw",
            "First half under 1.5 goals" };
        static const char* const other[] = { "Winner to take the first set", "Over 21.5 games", "Home win",
            "Total points over 221.5" };
        const char* const* texts = std::string(sport) == "Football" ? football : other;
        std::vector<Domain::Prediction> predictions;
        bool vip = false;
        for (std::size_t i = 0; i < tips.size(); ++i) {
            // The last character of the id picks the first text and i moves on from there, so up
            // to four predictions of a match get different texts. For "m1" the character '1' is 49
            // and 49 % 4 = 1, so its three predictions take the texts 1, 2 and 3. The id must not
            // be empty, as back() needs a character.
            predictions.emplace_back(id + "-" + std::to_string(i), std::string(texts[(id.back() + i) % 4]),
                std::string(tips[i].first), std::string(tips[i].second));
            // One VIP prediction marks the whole match, and later ones cannot unset it: m1 has its
            // VIP prediction first and two others after it.
            vip = vip || std::string(tips[i].first) == "LockedWithVip";
        }
        return Domain::Match(id, "p-" + id, Utc(2026, 3, 14, hour, minute), std::move(competition), std::string(sport),
            Domain::Team(std::string(one), std::string(one), scoreOne, std::nullopt),
            Domain::Team(std::string(two), std::string(two), scoreTwo, std::nullopt), vip, std::move(predictions));
    }
    void Publish()
    {
        auto laLiga = League("es1", "LaLiga", "Spain", "ES");
        auto premier = League("gb1", "Premier League", "England", "GB");
        auto nba = Domain::Competition(
            std::string("us1"), std::string("NBA"), std::string("USA"), std::string("US"), std::string("North America"));
        // An empty country and no code, which leaves the region as the only place given.
        auto atp = Domain::Competition(std::string("atp"), std::string("ATP Indian Wells"), std::string(), std::nullopt,
            std::string("North America"));
        // Against the clock of 18:30, m2 and m3 are decided, m4 kicked off at 17:30 with its
        // predictions still open, and the others start later. The NBA has a single match and is
        // the only competition outside football and tennis, so the sport filter takes away one
        // whole competition.
        Seed<Domain::Match>("matches",
            { Stored("m1", 20, 0, "Football", laLiga, "Real Madrid", "Barcelona",
                  { { "LockedWithVip", "Undefined" }, { "Free", "Undefined" }, { "LockedWithAd", "Undefined" } }),
                Stored("m2", 13, 0, "Football", laLiga, "Atletico Madrid", "Sevilla",
                    { { "Free", "Win" }, { "LockedWithAd", "Loss" }, { "Free", "Win" } }, 2, 1),
                Stored("m3", 15, 15, "Football", premier, "Arsenal", "Chelsea",
                    { { "Free", "Loss" }, { "LockedWithAd", "Loss" } }, 0, 2),
                Stored("m4", 17, 30, "Football", premier, "Liverpool", "Manchester City",
                    { { "Free", "Undefined" }, { "LockedWithVip", "Undefined" } }),
                Stored("m5", 19, 0, "Tennis", atp, "Carlos Alcaraz", "Jannik Sinner",
                    { { "Free", "Undefined" }, { "LockedWithVip", "Undefined" } }),
                Stored("m6", 22, 30, "Tennis", atp, "Iga Swiatek", "Coco Gauff", { { "Free", "Undefined" } }),
                Stored("m7", 23, 0, "Basketball", nba, "Los Angeles Lakers", "Boston Celtics",
                    { { "Free", "Undefined" }, { "LockedWithAd", "Undefined" } }) });
    }

    // Runs while the script text is being put together, so the path is recorded before the picture
    // exists. The order within shots does not matter, as the final loop checks each picture by
    // itself.
    std::string Shot(const std::string& name)
    {
        shots.push_back((folder / (name + ".png")).string());
        return "screenshot " + shots.back() + "\n";
    }
    void RunScript(const std::string& script)
    {
        auto parsed = Platform::Host::ParseScript(script);
        // Checked first because std::get below throws when the variant holds anything but the
        // commands.
        ASSERT_TRUE(std::holds_alternative<std::vector<Platform::Host::ScriptCommand>>(parsed));
        std::ostringstream out;
        bool ok = host.Run(std::get<std::vector<Platform::Host::ScriptCommand>>(parsed), out);
        ASSERT_TRUE(ok) << out.str();
    }

    // Must stay declared before host: members are constructed in the order of declaration, and
    // host is built from surface.
    Platform::Host::UiSurface surface;
    Platform::Host::HeadlessHost host { surface };
    std::filesystem::path folder;
    std::vector<std::string> shots;
    ClientApp::Shell::FullScreenPageFrame<MatchesPreview> preview;
};

// Object paths that the scripts complete with a name; each ends in a slash for that reason.
// Renaming an object along the way breaks the taps.
const std::string Events = "Canvas/Main/Pages/Sport events/Content/Data/List/Content/";
const std::string Preview = "Canvas/FullScreens/Matches/SafeArea/";
const std::string Filter = "Canvas/Modals/Sports/Container/Sheet/Body/";

} // namespace

TEST_F(MatchListsScriptTest, SportTileToPreviewToFilterToMatch)
{
    RunScript("wait 1.5\n" + Shot("01_sport_events") + "tap " + Events + "All events\nwait 1.5\n" +
        Shot("02_matches_preview"));
    ASSERT_TRUE(IsOpen(FullScreen::MatchesPreview));
    // One container for each competition: LaLiga, Premier League, NBA and ATP Indian Wells.
    EXPECT_EQ(preview.page->Containers().size(), 4u);

    RunScript("tap " + Preview + "TopBar/Sports\nwait 0.5\ntap " + Filter + "Grid/Football\ntap " + Filter +
        "Grid/Tennis\nwait 0.2\n" + Shot("03_sport_filter") + "tap " + Filter + "Done\nwait 1.5\n" +
        Shot("04_preview_football_tennis"));
    EXPECT_FALSE(IsOpen(ModalName::SportTypeFiltering));
    EXPECT_EQ(preview.page->FilterInfo()->SportTypes(), (std::vector { SportType::Football, SportType::Tennis }));
    // The NBA container is no longer counted after the filter: 4 - 1 = 3.
    EXPECT_EQ(preview.page->Containers().size(), 3u);

    // A row's object is named after its two teams and sits under the block named after its
    // competition. Escape has to close the first match before the second row is tapped, and the
    // header check afterwards proves that the page took over the new record.
    RunScript("tap " + Preview + "Content/Data/List/Content/LaLiga/Real Madrid-Barcelona\nwait 0.6\n" +
        Shot("05_match_predictions") + "key Escape\nwait 0.6\ntap " + Preview +
        "Content/Data/List/Content/LaLiga/Atletico Madrid-Sevilla\nwait 0.6\n" + Shot("06_match_decided"));
    EXPECT_EQ(match.header->teamOneName->text(), "Atletico Madrid");

    // Comes after the last script, since the pictures are written only as the scripts run. Each
    // must have the size of the fixture's screen.
    for (const auto& shot : shots) {
        auto picture = Platform::Render::Image::LoadPng(shot);
        ASSERT_TRUE(picture) << shot;
        EXPECT_EQ(picture->Width(), 1080);
        EXPECT_EQ(picture->Height(), 2340);
        std::cout << "screenshot: " << shot << "\n";
    }
}
