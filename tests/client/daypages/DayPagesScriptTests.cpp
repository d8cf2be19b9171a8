// The day pages as a person sees them: a headless script through the host shows each panel state of the
// sport events and tickets tabs (loading, data, no data, failure) and the ticket preview, with a screenshot of
// each. The repository answers from a realistic day (a fake with a delay, so the loading panel can be seen).

#include "tests/client/daypages/DayPagesTestSupport.h"

#include "platform/host/HeadlessHost.h"
#include "platform/host/UiSurface.h"
#include "platform/render/Image.h"

#include <filesystem>
#include <iostream>
#include <sstream>

using namespace DayPagesTesting;

namespace {

// Plays one long headless script over both tabs and takes a screenshot of each panel state and of
// the ticket preview. Fixture, ADay and TheDaysTickets build the content of the 20th, and the
// fixture class makes the 21st empty and other days fail, so one tap on Forward leads to the next
// state. Shot returns a script line and notes the file it will write; RunScript parses the joined
// lines and lets the host carry them out. The test changes the fake's delay between scripts, long
// to catch the loading panel and short otherwise, and at the end loads each noted picture again.
MatchClientDto Fixture(
    std::string id, SportType sport, std::string home, std::string away, std::vector<PredictionClientDto> tips)
{
    return MatchClientDto(id, Day(2026, 3, 20, 19),
        CompetitionClientDto("c-" + id, "League", std::string("GB"), std::string("Europe"), nullptr), sport, nullptr,
        TeamClientDto(std::move(home), 0), TeamClientDto(std::move(away), 0), std::move(tips));
}

FakeDayRepository::Matches ADay()
{
    using L = LockingType;
    auto tips = [](const std::string& id, std::vector<L> tiers) {
        std::vector<PredictionClientDto> list;
        // The position is added to the id to keep predictions apart: three tiers for "f1" give
        // f10, f11 and f12.
        for (std::size_t i = 0; i < tiers.size(); ++i) list.push_back(Tip(id + std::to_string(i), tiers[i]));
        return list;
    };
    // Nine matches with uneven numbers of predictions, so that the ranking of the tiles can be
    // seen: football 8, tennis and basketball 4 each, volleyball 2, hockey 1.
    return { Fixture("f1", SportType::Football, "Arsenal", "Chelsea",
                 tips("f1", { L::Free, L::LockedWithAd, L::LockedWithVip })),
        Fixture("f2", SportType::Football, "Real Madrid", "Barcelona", tips("f2", { L::Free, L::LockedWithVip })),
        Fixture("f3", SportType::Football, "Bayern", "Dortmund", tips("f3", { L::Free, L::Free })),
        Fixture("f4", SportType::Football, "Inter", "Milan", tips("f4", { L::LockedWithAd })),
        Fixture("t1", SportType::Tennis, "Alcaraz", "Sinner", tips("t1", { L::Free, L::LockedWithVip, L::Free })),
        Fixture("t2", SportType::Tennis, "Swiatek", "Gauff", tips("t2", { L::Free })),
        Fixture("b1", SportType::Basketball, "Lakers", "Celtics",
            tips("b1", { L::Free, L::LockedWithAd, L::Free, L::Free })),
        Fixture("h1", SportType::Hockey, "Rangers", "Bruins", tips("h1", { L::Free })),
        Fixture("v1", SportType::Volleyball, "Perugia", "Trento", tips("v1", { L::Free, L::LockedWithAd })) };
}

FakeDayRepository::Tickets TheDaysTickets()
{
    using W = WinStatus;
    // Covers each kind of card: lost (k1), partly decided (k2), won (k3, k5) and without results
    // (k4). They are listed in a different order from the one the page shows.
    return { Slip("k1", "Weekend treble", LockingType::Free, { W::Win, W::Win, W::Loss }),
        Slip("k2", "VIP double", LockingType::LockedWithVip, { W::Win, W::Undefined }),
        Slip("k3", "Safe single", LockingType::LockedWithAd, { W::Win }),
        Slip(
            "k4", "Evening accumulator", LockingType::Free, { W::Undefined, W::Undefined, W::Undefined, W::Undefined }),
        Slip("k5", "Goals galore", LockingType::Free, { W::Win, W::Win }) };
}

class DayPagesScriptTest : public DayPagesTest {
protected:
    void SetUp() override
    {
        DayPagesTest::SetUp();
        folder = std::filesystem::path(ZENTOR_CLIENT_TEST_OUTPUT);
        // Creating a folder that already exists is no error, so repeated runs write into the same
        // place.
        std::filesystem::create_directories(folder);
        fake = AddFakeRepository();
        fake->matches = [](const DateTime& day) {
            if (day == Day(2026, 3, 20)) return Result<FakeDayRepository::Matches>::Success(ADay());
            if (day == Day(2026, 3, 21)) return Result<FakeDayRepository::Matches>::Success({});
            return Result<FakeDayRepository::Matches>::Failure(FakeDayRepository::Failure("GetMatchesAsync"));
        };
        fake->tickets = [](const DateTime& day) {
            if (day == Day(2026, 3, 20)) return Result<FakeDayRepository::Tickets>::Success(TheDaysTickets());
            if (day == Day(2026, 3, 21)) return Result<FakeDayRepository::Tickets>::Success({});
            return Result<FakeDayRepository::Tickets>::Failure(FakeDayRepository::Failure("GetTicketsByDateAsync"));
        };
    }

    std::string Shot(const std::string& name)
    {
        // The path is noted when the script text is put together, before the picture exists, so
        // the files can be read only after RunScript. Nothing depends on the order of the list.
        shots.push_back((folder / (name + ".png")).string());
        return "screenshot " + shots.back() + "\n";
    }
    void RunScript(const std::string& script)
    {
        auto parsed = Platform::Host::ParseScript(script);
        // An ASSERT leaves only this helper, so after a failed script the calling test still goes
        // on to its next line.
        ASSERT_TRUE(std::holds_alternative<std::vector<Platform::Host::ScriptCommand>>(parsed));
        std::ostringstream out;
        // The host's output is collected and shown only when a command fails, where it helps to
        // find the step.
        bool ok = host.Run(std::get<std::vector<Platform::Host::ScriptCommand>>(parsed), out);
        ASSERT_TRUE(ok) << out.str();
    }

    // The surface has to be declared before the host: members are built in this order, and the
    // host is constructed from it.
    Platform::Host::UiSurface surface;
    Platform::Host::HeadlessHost host { surface };
    std::filesystem::path folder;
    std::vector<std::string> shots;
    FakeDayRepository* fake { nullptr };
};

// Both prefixes end with a slash, so the scripts can append the path of a child directly.
const std::string Sports = "Canvas/Main/Pages/Sport events/Content/";
const std::string Tickets = "Canvas/Main/Pages/Tickets/Content/";

} // namespace

TEST_F(DayPagesScriptTest, EveryPanelStateOfBothTabsAndTheTicketPreview)
{
    // A slow first answer, so the loading panel stays up after the loading screen has gone.
    fake->delay = 2;
    Begin();
    RunScript("wait 0.8\n" + Shot("day_sports_loading"));
    EXPECT_EQ(ActivePanels(*events.page), (std::vector<std::string> { "loading" }));
    fake->delay = 0.3;
    // The first answer needs 2, and 0.8 + 2 = 2.8 has passed when the data picture is taken.
    // Requests after the taps use the shorter delay of 0.3, which each wait of 1.2 covers together
    // with the fade.
    RunScript("wait 2\n" + Shot("day_sports_data") + "tap " + Sports + "DatePicker/Forward\nwait 1.2\n" +
        Shot("day_sports_no_data") + "tap " + Sports + "DatePicker/Forward\nwait 1.2\n" + Shot("day_sports_failure"));
    EXPECT_EQ(ActivePanels(*events.page), (std::vector<std::string> { "failure" }));

    // The delay is raised before the tab is tapped, because opening the tab is what starts its
    // first request.
    fake->delay = 2;
    RunScript("tap Canvas/Main/NavigationBar/Tabs/Tickets\nwait 0.6\n" + Shot("day_tickets_loading"));
    EXPECT_EQ(ActivePanels(*tickets.page), (std::vector<std::string> { "loading" }));
    fake->delay = 0.3;
    RunScript("wait 2.5\n" + Shot("day_tickets_data"));
    // The tickets tab shows the 20th although the other picker now stands on the 22nd, so each tab
    // keeps a day of its own.
    EXPECT_EQ(ActivePanels(*tickets.page), (std::vector<std::string> { "data" }));
    // A card's object is named after its ticket, spaces included. The preview is closed before the
    // script goes on, since the picker to be tapped next belongs to the page beneath it.
    RunScript("tap " + Tickets + "Data/List/Content/VIP double\nwait 0.6\n" + Shot("day_ticket_preview") +
        "tap Canvas/FullScreens/TicketPreview/SafeArea/TopBar/Close\nwait 0.6\n" + "tap " + Tickets +
        "DatePicker/Forward\nwait 1.2\n" + Shot("day_tickets_no_data") + "tap " + Tickets +
        "DatePicker/Forward\nwait 1.2\n" + Shot("day_tickets_failure"));
    EXPECT_EQ(ActivePanels(*tickets.page), (std::vector<std::string> { "failure" }));

    for (const auto& shot : shots) {
        // Loading the file again proves that it was written and is a readable picture of full
        // width. What it shows is not compared.
        auto picture = Platform::Render::Image::LoadPng(shot);
        ASSERT_TRUE(picture) << shot;
        EXPECT_EQ(picture->Width(), 1080);
        std::cout << "screenshot: " << shot << "\n";
    }
}
