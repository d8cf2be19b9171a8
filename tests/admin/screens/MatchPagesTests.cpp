// The live matches page and the client matches page: the rows (counts, light colours), the search and filter
// tables, the fetch matrix (forced or not, failing at each step), the force-download prompt, the editor
// events on the rows, the drop of a fetch overtaken by a newer one, and a scripted look at both pages.
// Fixtures come from a scripted sports-data provider; client matches are stored in the Firestore stand-in.

#include "tests/admin/screens/AdminScreensTest.h"

#include "admin/controller/AdminController.h"
#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/screens/display/matches/MatchListPrefab.h"
#include "common/database/WriteFirestoreRepository.h"
#include "platform/firebase/firestore/FirestoreException.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/UiSurface.h"
#include "platform/render/Image.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <filesystem>
#include <sstream>

using AdminApp::Controller::AdminController;
using AdminApp::Controller::Dtos::CompetitionAdminDto;
using AdminApp::Controller::Dtos::MatchAdminDto;
using AdminApp::Controller::Dtos::MatchAdminDtoRef;
using AdminApp::Controller::Dtos::PredictionAdminDto;
using AdminApp::Controller::Dtos::PredictionAdminDtoRef;
using AdminApp::Controller::Dtos::TeamAdminDto;
using AdminApp::Controller::ExternalApis::Abstractions::ISportsApi;
using AdminApp::Controller::ExternalApis::Abstractions::MatchList;
using AdminApp::Controller::ExternalApis::Abstractions::MatchListResult;
using AdminApp::Display::Matches::AdminMatchRowBase;
using AdminApp::Pages::ClientMatches::AdminClientMatchesContainer;
using AdminApp::Pages::ClientMatches::SmallAdminMatchDisplay;
using AdminApp::Pages::LiveMatches::LiveMatchesContainer;
using AdminApp::Pages::LiveMatches::SmallAdminLiveMatchDisplay;
using AdminApp::Shell::AdminAlertType;
using AdminApp::Shell::AdminPageName;
using Common::Dtos::LockingType;
using Common::Dtos::SportType;
using Common::Dtos::WinStatus;
using Platform::Engine::Color32;

namespace {

using Error = BrimwoodFramework::Utility::Functional::Primitives::Error;

// A flag drawn as three stripes, registered under the country code.
Platform::UI::SpriteRef Flag(const std::string& code, const char* a, const char* b, const char* c)
{
    // The canvas is 48 wide and cut into three stripes of 16. The first rect gives no x, which SVG
    // reads as 0, so the stripes start at 0, 16 and 32.
    std::string svg = std::string("<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'>") +
        "<rect width='16' height='48' fill='" + a + "'/><rect x='16' width='16' height='48' fill='" + b + "'/>" +
        "<rect x='32' width='16' height='48' fill='" + c + "'/></svg>";
    return Platform::UI::Sprite::FromSvg(code, svg);
}

// The predictions differ in status and tier, which decide the light and the counts. The text is a
// default because no test here reads it.
PredictionAdminDtoRef Prediction(WinStatus status, LockingType tier, std::string text = "Over 2.5 goals")
{
    // The counter is static, so ids run on (p1, p2, p3) through every test in the same process.
    // Two predictions never share an id, but the number one gets depends on what ran before, so
    // don't assert on it.
    static int next = 0;
    return std::make_shared<PredictionAdminDto>("p" + std::to_string(++next), std::move(text), status, tier);
}

// One row of provider data without a date. Match adds the day, so the same row serves the scripted
// provider and the stored matches. An empty code means no country. An empty league is still passed
// on as the competition name.
struct Fixture {
    std::string matchId;
    std::string one;
    std::string two;
    std::string league;
    std::string code;
    int hour;
    int minute;
};

// Builds the record from a row and a day. Row 101 on 2025-03-12 gives id fx-101, competition id
// "l-Premier League", team ids t-Arsenal and t-Chelsea, and a start at 20:00 local time. Leaving
// out the predictions gives a record with no list at all, which is not the same as an empty list.
MatchAdminDtoRef Match(const Fixture& f, const BrimwoodFramework::Utility::TimeUtils::DateTime& day,
    SportType sport = SportType::Football, std::optional<std::vector<PredictionAdminDtoRef>> predictions = {},
    std::string id = {}, Platform::UI::SpriteRef flag = {})
{
    // The country name and region are fixed words, and an empty code drops the country name along
    // with the code. The search test looks for both words and expects no hit, so they must not
    // turn up in a team or league name.
    auto competition = std::make_shared<CompetitionAdminDto>("l-" + f.league, f.league,
        f.code.empty() ? std::nullopt : std::optional<std::string>("Country"),
        f.code.empty() ? std::nullopt : std::optional<std::string>(f.code), std::optional<std::string>("Europe"), flag);
    // Just the date is taken from the day passed in. The time comes from the row, so a day that
    // carries a time of its own gives the same start.
    auto start = BrimwoodFramework::Utility::TimeUtils::DateTime(
        day.Year(), day.Month(), day.Day(), f.hour, f.minute, 0, BrimwoodFramework::Utility::TimeUtils::DateTimeKind::Local);
    // A given id replaces the fx- one, while the row's matchId is kept in both cases. A stored
    // match can therefore have its own id, such as client-roma, and still carry the matchId 103 of
    // the provider's fixture.
    return std::make_shared<MatchAdminDto>(id.empty() ? "fx-" + f.matchId : id, f.matchId, start, competition, sport,
        std::make_shared<TeamAdminDto>("t-" + f.one, f.one, 0), std::make_shared<TeamAdminDto>("t-" + f.two, f.two, 0),
        std::move(predictions));
}

// A scripted provider: fixtures per sport, a failure on demand, and a gate that holds answers back.
class ScriptedSportsApi : public ISportsApi {
public:
    // What a fetch asked for, noted as the call arrives. Calls that later wait at a gate or fail
    // are therefore counted too.
    struct Call {
        SportType sport;
        std::string day;
        bool force;
    };

    std::vector<SportType> SupportedSportTypes() const override { return { SportType::Football, SportType::Tennis }; }

    // A coroutine that notes the call, waits if answers are held, and only then looks at the
    // failure and the fixtures. A held call therefore answers with whatever is set when it is let
    // go, not when it was made. The cancellation token is ignored, so cancelling does not free a
    // waiting call.
    Platform::Tasks::Task<MatchListResult> GetLiveMatchesAsync(SportType sport,
        BrimwoodFramework::Utility::TimeUtils::DateTime localDate, bool forceUpdate,
        Platform::Tasks::CancellationToken) override
    {
        calls.push_back({ sport, localDate.ToString("yyyy-MM-dd"), forceUpdate });
        if (held) {
            // Every held call gets a gate of its own, so a test can let one go and keep another
            // waiting. The local copy keeps the gate alive across the wait even when the list of
            // gates is cleared meanwhile.
            gates.emplace_back(std::make_shared<Platform::Tasks::TaskCompletionSource<bool>>());
            auto gate = gates.back();
            co_await gate->GetTask();
        }
        // A set failure wins over the fixtures, and it stays in force for all later calls until a
        // test resets it.
        if (failure) co_return MatchListResult::Failure(*failure);
        MatchList list;
        // Indexing a map adds a missing key with an empty value. A sport without fixtures
        // therefore answers with an empty list, which is a success, and a code without a picture,
        // such as the empty one of row 105, gives a null flag.
        for (const auto& f : fixtures[sport]) list.push_back(Match(f, localDate, sport, {}, {}, flags[f.code]));
        co_return list;
    }
    // Lets the waiting calls answer and forgets their gates. It leaves held as it is, so a call
    // made afterwards waits again unless the test has also set held to false.
    void ReleaseAll()
    {
        for (auto& gate : gates) gate->TrySetResult(true);
        gates.clear();
    }

    std::map<SportType, std::vector<Fixture>> fixtures;
    std::map<std::string, Platform::UI::SpriteRef> flags;
    std::optional<Error> failure;
    // Read once, at the start of a call. Setting it to false does not free a call that already
    // waits at its gate.
    bool held { false };
    std::vector<std::shared_ptr<Platform::Tasks::TaskCompletionSource<bool>>> gates;
    std::vector<Call> calls;
};

// Tests pick rows by index (0 Arsenal, 2 Roma, 4 the nameless one) and rely on the totals: five
// matches, four listed rows, three competitions. The order here is deliberately not the order on
// the page, where Liga 1 comes first. A new or moved row changes many expectations.
const std::vector<Fixture> FootballDay = {
    { "101", "Arsenal", "Chelsea", "Premier League", "GB", 20, 0 },
    { "102", "Liverpool", "Everton", "Premier League", "GB", 17, 30 },
    { "103", "Roma", "Lazio", "Serie A", "IT", 19, 45 },
    { "104", "Dinamo", "Rapid", "Liga 1", "RO", 18, 0 },
    // No competition name: counted, never listed.
    { "105", "Nameless", "Nobody", "", "", 12, 0 },
};

// Flattens the blocks into one list in page order, skipping null blocks and rows. The pointers do
// not own the rows: take them again after a fetch or after the page was hidden, since both replace
// or destroy the rows.
template <class Row>
std::vector<Row*> RowsOf(const auto& blocks)
{
    std::vector<Row*> rows;
    for (auto& block : blocks)
        if (block)
            for (auto& row : block->Matches())
                if (row) rows.push_back(row.Get());
    return rows;
}

// A missing label and an empty one both give an empty string.
std::string TextOf(const Platform::Engine::Ref<Platform::UI::Text>& text) { return text ? text->text() : std::string(); }
bool Shown(const Platform::Engine::Ref<Platform::Engine::GameObject>& object)
{
    // Looks at the object's own switch and not at its parents, so an object inside a hidden parent
    // can still count as shown. Null counts as hidden.
    return object && object->activeSelf();
}

} // namespace

// Common ground for both pages. The order in a test is: change the scripted data or publish
// matches, call Open, then act and wait. Live, Client and the row helpers reach into the scene, so
// they are usable only after Open has built it.
class MatchPagesTest : public AdminScreensTest {
protected:
    void SetUp() override
    {
        AdminScreensTest::SetUp();
        // A new provider for each test, so recorded calls, gates and failures do not carry over.
        api = std::make_shared<ScriptedSportsApi>();
        api->fixtures[SportType::Football] = FootballDay;
        api->fixtures[SportType::Tennis] = { { "201", "Alcaraz", "Sinner", "ATP Miami", "US", 21, 0 } };
        api->flags["GB"] = Flag("gb", "#012169", "#FFFFFF", "#C8102E");
        api->flags["IT"] = Flag("it", "#009246", "#FFFFFF", "#CE2B37");
        api->flags["RO"] = Flag("ro", "#002B7F", "#FCD116", "#CE1126");
        api->flags["US"] = Flag("us", "#3C3B6E", "#FFFFFF", "#B22234");
        // The controller gets a pointer to the same object the test holds, so fixtures, failure
        // and held can still be changed after the page is open and the next fetch sees them.
        AdminController::Instance()->SetSportsApis({ api });
        // Stored matches take their flags from the controller's pictures.
        AdminController::Instance()->countryImages = { api->flags["GB"], api->flags["IT"], api->flags["RO"], api->flags["US"] };
    }

    // Stores a client match (every regional database) before the pages read.
    void Publish(const MatchAdminDtoRef& match)
    {
        Common::Database::WriteFirestoreRepository writer;
        auto task = writer.AddOrUpdateMatchAsync(match->ToDb(), {});
        ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
        ASSERT_TRUE(task.GetResult().IsSuccess());
    }

    // Builds the admin scene on `page`, signed in, and waits for the first fetch.
    void Open(AdminPageName page)
    {
        AdminApp::Shell::AdminSceneOptions options;
        options.defaultPage = page;
        Build(options);
        // The signed-in state is made by switching the two screens by hand; no sign-in takes
        // place.
        scene.login->gameObject()->SetActive(false);
        scene.mainUI->SetActive(true);
        // These frames let the shown page start its first fetch before the wait for idle begins.
        Frame(2);
        WaitIdle();
    }
    // Frames until the busy overlay has gone and stays gone for a few frames.
    void WaitIdle()
    {
        ASSERT_TRUE(Pump([&] {
            // The comma sets the count back to 0 and returns false. Four quiet checks in a row are
            // needed, so a second fetch that starts right after the first is waited for as well.
            if (scene.loading->IsLoading()) return quiet = 0, false;
            return ++quiet > 3;
        }));
        // Without this reset the next call would start at 4, reach 5 on its first quiet check and
        // return before a fetch just started has shown the overlay.
        quiet = 0;
    }
    // Waits for the task to complete but does not look at its result, since the tests judge a
    // fetch by what the page shows.
    template <class T>
    void Await(Platform::Tasks::Task<T>& task)
    {
        ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
    }

    LiveMatchesContainer& Live() { return *scene.liveMatches.page; }
    AdminClientMatchesContainer& Client() { return *scene.clientMatches.page; }
    std::vector<SmallAdminLiveMatchDisplay*> LiveRows() { return RowsOf<SmallAdminLiveMatchDisplay>(Live().Competitions()); }
    std::vector<SmallAdminMatchDisplay*> ClientRows() { return RowsOf<SmallAdminMatchDisplay>(Client().Competitions()); }
    // Asks for activity through the whole parent chain, so a row in a hidden block is left out.
    // Names come in page order, so comparing with a list checks the order too.
    std::vector<std::string> VisibleRowNames(const auto& rows)
    {
        std::vector<std::string> names;
        for (auto* row : rows)
            if (row->gameObject()->activeInHierarchy()) names.push_back(row->gameObject()->name());
        return names;
    }
    // Types into the input field that sits on the same object as the filter, as a user would. The
    // tests read the rows straight afterwards without running a frame, so the filtering has to
    // happen within SetText.
    static void Search(const std::string& text, const Platform::Engine::Ref<Common::Filtering::SearchFilter>& filter)
    {
        filter->gameObject()->GetComponent<Platform::UI::InputField>()->SetText(text);
    }

    std::shared_ptr<ScriptedSportsApi> api;
    // Quiet checks in a row, kept for WaitIdle. It has to be 0 whenever WaitIdle starts.
    int quiet { 0 };
};

// Rows ------------------------------------------------------------------------------------------------------

TEST_F(MatchPagesTest, ARowShowsItsCountsAndItsLightFollowsTheOutcomes)
{
    Open(AdminPageName::LiveMatches);
    // The page is opened just for its templates. The rows under test are cloned from the row
    // template into a separate holder, so no fetch touches them.
    auto* block = Live().competitionTemplate.Get();
    ASSERT_NE(block, nullptr);
    auto* holder = Platform::Engine::GameObject::Create("Holder");
    // What one set of predictions should show. A missing light means that the light and the whole
    // block of counts are hidden.
    struct Case {
        const char* name;
        std::vector<std::pair<WinStatus, LockingType>> predictions;
        std::optional<Color32> light;
        std::string undefined; // empty: hidden, like the separator
        // Per tier: empty for a hidden container, else "W: n L: n".
        std::string free, ads, vip;
    };
    const Color32 green { 5, 226, 0, 255 }, red { 250, 34, 41, 255 }, purple { 170, 95, 255, 255 };
    using enum WinStatus;
    using enum LockingType;
    // One undefined prediction makes the light purple whatever the others are. Without any, one
    // win makes it green, and losses alone make it red. A tier appears as soon as it holds a
    // prediction, even an undefined one: in the second case the VIP tier has a single undefined
    // prediction and reads W: 0 L: 0.
    const Case cases[] = {
        { "none", {}, std::nullopt, "", "", "", "" },
        { "win loss undefined", { { Win, Free }, { Loss, Free }, { Undefined, LockedWithVip } }, purple, "U: 1",
            "W: 1 L: 1", "", "W: 0 L: 0" },
        { "win and loss", { { Win, Free }, { Loss, LockedWithAd } }, green, "", "W: 1 L: 0", "W: 0 L: 1", "" },
        { "only losses", { { Loss, LockedWithAd }, { Loss, LockedWithAd } }, red, "", "", "W: 0 L: 2", "" },
        { "only wins", { { Win, LockedWithVip } }, green, "", "", "", "W: 1 L: 0" },
        { "all undefined", { { Undefined, Free }, { Undefined, Free } }, purple, "U: 2", "W: 0 L: 0", "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh clone for every case, so nothing shown by the previous case can be mistaken for
        // the result of this one.
        auto* object = Platform::Engine::GameObject::Instantiate(*block->matchTemplate->gameObject(), holder);
        auto* row = object->GetComponent<SmallAdminLiveMatchDisplay>();
        std::optional<std::vector<PredictionAdminDtoRef>> list;
        // The case without predictions passes no list at all, which is how the provider's fixtures
        // arrive.
        if (!c.predictions.empty()) {
            list.emplace();
            for (auto [status, tier] : c.predictions) list->push_back(Prediction(status, tier));
        }
        row->Initialise(Match(FootballDay[0], Local(2025, 3, 12), SportType::Football, list));
        EXPECT_EQ(TextOf(row->leftInfo), "20:00");
        EXPECT_EQ(TextOf(row->teamOneName), "Arsenal");
        EXPECT_EQ(row->lightImage->gameObject()->activeSelf(), c.light.has_value());
        EXPECT_EQ(Shown(row->predictionsInfo), c.light.has_value());
        if (c.light) {
            EXPECT_EQ(row->lightImage->color().ToColor32(), *c.light);
            // The glow has to follow the light in each colour key, while the alpha keys that make
            // it fade stay as the template set them.
            for (const auto& key : row->lightShadowGradient->EffectGradient().colorKeys())
                EXPECT_EQ(key.color.ToColor32(), *c.light);
            EXPECT_EQ(row->lightShadowGradient->EffectGradient().alphaKeys().size(), 3u) << "alpha keys stay";
            auto shadow = row->lightShadow->effectColor();
            // The expected colours are opaque, so the shadow's alpha is replaced by 255 and only
            // red, green and blue are compared. The alpha itself is checked on the next line.
            EXPECT_EQ(Color32({ shadow.ToColor32().r, shadow.ToColor32().g, shadow.ToColor32().b, 255 }), *c.light);
            EXPECT_LT(shadow.a, 1.0f) << "the shadow keeps its own alpha";
        }
        // Without a light the parent of the counts is hidden, so the texts inside it don't matter.
        if (!c.light) continue;
        EXPECT_EQ(row->undefinedPredictionsText->gameObject()->activeSelf(), !c.undefined.empty());
        EXPECT_EQ(Shown(row->line), !c.undefined.empty());
        if (!c.undefined.empty()) EXPECT_EQ(TextOf(row->undefinedPredictionsText), c.undefined);
        // Turns a tier into the form used in the table: a shown one with one win and no loss gives
        // "W: 1 L: 0", a hidden one gives an empty string whatever its labels hold.
        auto tier = [](const auto& container, const auto& won, const auto& lost) {
            return Shown(container) ? TextOf(won) + " " + TextOf(lost) : std::string();
        };
        EXPECT_EQ(tier(row->freePredictionsContainer, row->freePredictionsWonText, row->freePredictionsLostText), c.free);
        EXPECT_EQ(tier(row->adsPredictionsContainer, row->adsPredictionsWonText, row->adsPredictionsLostText), c.ads);
        EXPECT_EQ(tier(row->vipPredictionsContainer, row->vipPredictionsWonText, row->vipPredictionsLostText), c.vip);
    }
}

TEST_F(MatchPagesTest, SearchKeepsARowWhenEveryWordIsInOneOfItsFourTexts)
{
    auto match = Match(FootballDay[0], Local(2025, 3, 12));
    struct Case {
        const char* text;
        bool kept;
    };
    // The search splits at blanks, ignores case and wants every word as a part of the competition
    // name, the country code or a team name. For "  chel   arse " the words are chel, found in
    // Chelsea, and arse, found in Arsenal, so order and extra blanks don't matter. In "arsenal
    // liverpool" the second word is found nowhere, so the row goes.
    const Case cases[] = {
        { "", true },
        { "   ", true },
        { "arsenal", true },
        { "CHELSEA", true },
        { "premier", true },
        { "gb", true },
        { "arsenal gb", true }, // words in different fields
        { "  chel   arse ", true },
        { "arsenal liverpool", false },
        { "country", false }, // the country name is not searched
        { "europe", false }, // nor the region
        { "fx-101", false }, // nor the ids
    };
    for (const Case& c : cases) EXPECT_EQ(AdminMatchRowBase::MatchesSearch(*match, c.text), c.kept) << '"' << c.text << '"';
    // This row has an empty competition name and no code at all, so the search has to cope with a
    // missing text.
    auto nameless = Match(FootballDay[4], Local(2025, 3, 12));
    EXPECT_TRUE(AdminMatchRowBase::MatchesSearch(*nameless, "nobody"));
    EXPECT_FALSE(AdminMatchRowBase::MatchesSearch(*nameless, "gb")) << "no code, nothing to match";
}

// Live matches page ----------------------------------------------------------------------------------------------

TEST_F(MatchPagesTest, TheFirstStartListsTheDaysFixturesWithThePublishedMatchesInTheirPlaces)
{
    // The stored match is made from the Roma row, so it shares matchId 103 with the fixture but
    // has its own id. The test later looks for that id in the Roma row.
    auto published = Match(FootballDay[2], Local(2025, 3, 12), SportType::Football,
        std::vector { Prediction(WinStatus::Win, LockingType::Free), Prediction(WinStatus::Undefined, LockingType::LockedWithVip) },
        "client-roma");
    Publish(published);
    Open(AdminPageName::LiveMatches);

    // One call means that the first showing fetches once and asks for a single sport, although the
    // provider supports two.
    ASSERT_EQ(api->calls.size(), 1u);
    EXPECT_EQ(api->calls[0].day, "2025-03-12");
    EXPECT_FALSE(api->calls[0].force);
    EXPECT_FALSE(scene.loading->IsLoading());
    EXPECT_EQ(ToastOf(AdminAlertType::Success).title, "Live matches downloaded!");
    EXPECT_EQ(ToastOf(AdminAlertType::Success).description, "");
    EXPECT_TRUE(Live().IsInitialised());

    // The placeholder is handed out as a general type, so it is cast to Text to read it.
    auto* placeholder = Live().searchFilter->gameObject()->GetComponent<Platform::UI::InputField>()->placeholder();
    EXPECT_EQ(dynamic_cast<Platform::UI::Text*>(placeholder)->text(), "Search (5 matches)")
        << "the match without a competition name counts";
    std::vector<std::string> blocks;
    for (auto& block : Live().Competitions()) blocks.push_back(block->competitionName->text());
    // Blocks are ordered by name. The fixtures arrive with Premier League first and Liga 1 last,
    // so arrival order would fail here.
    EXPECT_EQ(blocks, (std::vector<std::string> { "Liga 1", "Premier League", "Serie A" }));
    EXPECT_TRUE(Live().Competitions()[0]->flag->activeSelf());
    auto rows = LiveRows();
    // Row 0 is Dinamo, 1 Arsenal, 2 Liverpool and 3 Roma. The fifth match has no competition name
    // and gets no row.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1]->gameObject()->name(), "Arsenal-Chelsea") << "latest start first inside a block";
    EXPECT_EQ(rows[3]->Data()->Id(), "client-roma") << "the stored match took the fixture's place";
    EXPECT_TRUE(rows[3]->lightImage->gameObject()->activeSelf());
    EXPECT_FALSE(rows[0]->lightImage->gameObject()->activeSelf());
    // The total is the two predictions of the stored Roma match, because the provider's fixtures
    // carry none. Only this part of the text is checked, so the rest of the summary may change.
    EXPECT_NE(Live().predictionsSummary->totalText->text().find("Total: 2"), std::string::npos)
        << Live().predictionsSummary->totalText->text();
    EXPECT_FALSE(scene.liveMatches.emptyState->activeSelf());
}

TEST_F(MatchPagesTest, TheFetchMatrixKeepsOrEmptiesTheRowsAndAlwaysHidesTheOverlay)
{
    struct Case {
        const char* name;
        bool force;
        enum { Nothing, Connection, Provider } failure;
        bool rowsKept;
        std::string warning;
    };
    // Rows are lost in one case only: a normal fetch that reaches the provider and fails. Offline
    // the old rows stay whether forced or not, and a failed forced fetch keeps them too.
    const Case cases[] = {
        { "normal, offline", false, Case::Connection, true, "No connection!" },
        { "forced, offline", true, Case::Connection, true, "No connection!" },
        { "forced, provider fails", true, Case::Provider, true, "Provider down" },
        { "normal, provider fails", false, Case::Provider, false, "Provider down" },
        { "forced, fine", true, Case::Nothing, true, "" },
    };
    Open(AdminPageName::LiveMatches);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both kinds of failure are undone before the refill, so each case starts with four rows
        // even when the one before it left the page empty.
        api->failure.reset();
        Platform::Http::Reachability::SetOverride(Platform::Http::NetworkReachability::ReachableViaLocalArea);
        auto refill = Live().FetchLiveMatchesAsync(false);
        Await(refill);
        ASSERT_EQ(LiveRows().size(), 4u);
        // Hides the warning of the previous case. Otherwise the last case, which expects none,
        // could still find one showing.
        scene.alerts->alerts[1]->gameObject()->SetActive(false);

        if (c.failure == Case::Connection) Offline();
        if (c.failure == Case::Provider) api->failure = Error("Provider down", "The provider did not answer.");
        // Counted after the refill, so that the difference is due to the fetch under test alone.
        auto calls = api->calls.size();
        auto fetch = Live().FetchLiveMatchesAsync(c.force);
        Await(fetch);
        EXPECT_FALSE(scene.loading->IsLoading());
        EXPECT_EQ(LiveRows().size(), c.rowsKept ? 4u : 0u);
        // Offline the provider must not be asked at all. In the other cases it is asked exactly
        // once.
        EXPECT_EQ(api->calls.size(), calls + (c.failure == Case::Connection ? 0 : 1));
        if (c.failure != Case::Connection) EXPECT_EQ(api->calls.back().force, c.force);
        Toast warning = ToastOf(AdminAlertType::Warning);
        EXPECT_EQ(warning.showing, !c.warning.empty());
        if (!c.warning.empty()) EXPECT_EQ(warning.title, c.warning);
    }
}

TEST_F(MatchPagesTest, ForceDownloadAsksOnlyWhenRowsAreShownAndTheSameSportFetchesNothing)
{
    // Emptied before the page opens, so the first fetch succeeds with nothing to list.
    api->fixtures[SportType::Football].clear();
    Open(AdminPageName::LiveMatches);
    ASSERT_TRUE(Live().Competitions().empty());
    EXPECT_TRUE(scene.liveMatches.emptyState->activeSelf());

    Live().forceDownload->TriggerClickEvent();
    EXPECT_FALSE(scene.popups->IsShowing()) << "an empty list fetches at once";
    WaitIdle();
    // One call from opening the page and one from the click. With no rows to lose, the click goes
    // ahead without a prompt and as a normal fetch, not a forced one.
    ASSERT_EQ(api->calls.size(), 2u);
    EXPECT_FALSE(api->calls.back().force);

    // Rows are needed from here on, since the prompt depends on them.
    api->fixtures[SportType::Football] = FootballDay;
    Live().FetchLiveMatches(false);
    WaitIdle();
    Live().forceDownload->TriggerClickEvent();
    ASSERT_TRUE(scene.popups->IsShowing());
    EXPECT_EQ(scene.popups->titleText->text(), "Are you sure?");
    EXPECT_EQ(scene.popups->descriptionText->text(), "You will download all the matches again.");
    EXPECT_EQ(scene.popups->confirmButtonText->text(), "Confirm");
    // Counted while the prompt is up, so both a cancel and a confirm are measured from here.
    auto calls = api->calls.size();
    scene.popups->cancelButton->TriggerClickEvent();
    // A few frames give a fetch started by mistake the time to reach the provider and be counted.
    Frame(3);
    EXPECT_EQ(api->calls.size(), calls) << "cancelling does nothing";
    Live().forceDownload->TriggerClickEvent();
    scene.popups->confirmButton->TriggerClickEvent();
    WaitIdle();
    ASSERT_EQ(api->calls.size(), calls + 1);
    EXPECT_TRUE(api->calls.back().force);

    Live().OnSportTypeChanged(SportType::Football);
    Frame(3);
    EXPECT_EQ(api->calls.size(), calls + 1) << "the same sport fetches nothing";
    // This is the day already shown. Unlike the sport, a reported day is not compared with the
    // current one, so the count rises to calls + 2.
    Live().OnDateChanged(Local(2025, 3, 12));
    WaitIdle();
    EXPECT_EQ(api->calls.size(), calls + 2) << "any reported day fetches";
}

TEST_F(MatchPagesTest, TheSearchAndThePublishedOnlyFilterHideRowsAndEmptyBlocks)
{
    Publish(Match(FootballDay[0], Local(2025, 3, 12), SportType::Football,
        std::vector { Prediction(WinStatus::Win, LockingType::Free) }, "client-arsenal"));
    Open(AdminPageName::LiveMatches);
    // A block that is missing counts as not shown, just like a hidden one.
    auto blockShown = [&](const std::string& name) {
        for (auto& block : Live().Competitions())
            if (block->competitionName->text() == name) return block->gameObject()->activeSelf();
        return false;
    };
    struct Case {
        const char* search;
        bool publishedOnly;
        std::vector<std::string> rows;
    };
    // The cases run in this order on one page, and each sets both the search and the filter, so
    // none depends on what the previous one left. Only the Arsenal match is stored, which is why
    // searching for liverpool among published matches finds nothing.
    const std::vector<Case> cases = {
        { "", false, { "Dinamo-Rapid", "Arsenal-Chelsea", "Liverpool-Everton", "Roma-Lazio" } },
        { "premier", false, { "Arsenal-Chelsea", "Liverpool-Everton" } },
        { "ro", false, { "Dinamo-Rapid", "Roma-Lazio" } }, // the code RO, and Roma
        { "", true, { "Arsenal-Chelsea" } },
        { "liverpool", true, {} },
        { "  ", false, { "Dinamo-Rapid", "Arsenal-Chelsea", "Liverpool-Everton", "Roma-Lazio" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.search) + (c.publishedOnly ? " published" : ""));
        // A click flips the box, so it is clicked only when its state differs. The fourth case
        // ticks it, the fifth leaves it and the sixth clears it again.
        if (Live().clientMatchesOnly->IsChecked() != c.publishedOnly) Live().clientMatchesOnly->TriggerClickEvent();
        Search(c.search, Live().searchFilter);
        EXPECT_EQ(VisibleRowNames(LiveRows()), c.rows);
        // Roma-Lazio is the only row of Serie A, so the block has to be shown exactly when that
        // row is.
        EXPECT_EQ(blockShown("Serie A"), std::find(c.rows.begin(), c.rows.end(), "Roma-Lazio") != c.rows.end());
    }
    // The search and the filter stay for the next fetch.
    Search("chelsea", Live().searchFilter);
    // The fetch builds new rows, which start out unfiltered, so the page has to apply the typed
    // search to them again.
    Live().FetchLiveMatches(false);
    WaitIdle();
    EXPECT_EQ(VisibleRowNames(LiveRows()), (std::vector<std::string> { "Arsenal-Chelsea" }));
}

TEST_F(MatchPagesTest, EditorEventsUpdateTheMatchingRowInPlaceWithoutFilteringAgain)
{
    Publish(Match(FootballDay[0], Local(2025, 3, 12), SportType::Football,
        std::vector { Prediction(WinStatus::Loss, LockingType::Free) }, "client-arsenal"));
    Open(AdminPageName::LiveMatches);
    // Leaves only the stored match visible. The delete further down can then show that the row
    // stays although it no longer fits the filter.
    Live().clientMatchesOnly->TriggerClickEvent();
    // Null when no row has the name. The cast gives both returns the same type, which the lambda
    // needs.
    auto find = [&](const std::string& name) {
        for (auto* row : LiveRows())
            if (row->gameObject()->name() == name) return row;
        return static_cast<SmallAdminLiveMatchDisplay*>(nullptr);
    };
    // The pointer is kept for the whole test. That works because the events change rows in place
    // and no fetch runs in between.
    auto* arsenal = find("Arsenal-Chelsea");
    ASSERT_TRUE(arsenal && arsenal->gameObject()->activeSelf());
    EXPECT_EQ(arsenal->lightImage->color().ToColor32(), arsenal->redColor);

    // A save of the same Id and sport shows the saved record; another sport or Id changes nothing.
    auto saved = Match(FootballDay[0], Local(2025, 3, 12), SportType::Football,
        std::vector { Prediction(WinStatus::Undefined, LockingType::Free) }, "client-arsenal");
    // Same id and same teams as the row but another sport, so a row that compared the id alone
    // would turn green here.
    auto otherSport = Match(FootballDay[0], Local(2025, 3, 12), SportType::Tennis,
        std::vector { Prediction(WinStatus::Win, LockingType::Free) }, "client-arsenal");
    // Every row gets the event, as it would from the editor, and has to decide for itself whether
    // it is meant.
    for (auto* row : LiveRows()) row->OnMatchUpdated(otherSport);
    EXPECT_EQ(arsenal->lightImage->color().ToColor32(), arsenal->redColor);
    for (auto* row : LiveRows()) row->OnMatchUpdated(saved);
    // The row now holds the saved record itself rather than its old record with changed values.
    EXPECT_EQ(arsenal->Data(), saved);
    EXPECT_EQ(arsenal->lightImage->color().ToColor32(), arsenal->purpleColor);
    auto* liverpool = find("Liverpool-Everton");
    EXPECT_NE(liverpool->Data(), saved);

    // A delete clears the lights and counts; the published-only filter is not applied again.
    for (auto* row : LiveRows()) row->OnMatchDeleted("");
    EXPECT_TRUE(arsenal->Data()->HasPredictions()) << "an empty id does nothing";
    for (auto* row : LiveRows()) row->OnMatchDeleted("client-arsenal");
    // After a delete the list exists but is empty. Code that reads it has to handle this as well
    // as a list that was never there.
    ASSERT_TRUE(arsenal->Data()->Predictions().has_value());
    EXPECT_TRUE(arsenal->Data()->Predictions()->empty());
    EXPECT_FALSE(arsenal->lightImage->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(arsenal->predictionsInfo));
    EXPECT_TRUE(arsenal->gameObject()->activeSelf()) << "stays until the filter changes";
    // Run by hand, the filter now hides the row, since without predictions it no longer counts as
    // published.
    Live().FilterByAddedStatus();
    EXPECT_FALSE(arsenal->gameObject()->activeSelf());

    // The page's handlers refresh the summary of the day's stored matches only.
    auto before = Live().predictionsSummary->totalText->text();
    // A marker text: as long as it stands, no summary read has finished since.
    Live().predictionsSummary->totalText->SetText("stale");
    Live().OnMatchDeleted("");
    Frame(5);
    EXPECT_EQ(Live().predictionsSummary->totalText->text(), "stale");
    Live().OnMatchUpdated(saved);
    ASSERT_TRUE(Pump([&] { return Live().predictionsSummary->totalText->text() != "stale"; }));
    EXPECT_EQ(Live().predictionsSummary->totalText->text(), before);
}

TEST_F(MatchPagesTest, AFetchOvertakenByANewerOneNeverAddsItsBlocks)
{
    Open(AdminPageName::LiveMatches);
    ASSERT_EQ(Live().Competitions().size(), 3u);
    api->held = true;
    // A showing of the page and the date picker's own report, both fetching.
    auto first = Live().FetchLiveMatchesAsync(false);
    // Started without a frame in between, so the two fetches overlap from the start.
    auto second = Live().FetchLiveMatchesAsync(false);
    // The earlier fetch is dropped as soon as it sees the newer one; without that both would wait here.
    ASSERT_TRUE(Pump([&] { return first.IsCompleted() || api->gates.size() == 2; }));
    // Both steps are needed. The second fetch may already wait at a gate, which ReleaseAll opens,
    // or may not have reached the provider yet, in which case held must be false to let it
    // through.
    api->held = false;
    api->ReleaseAll();
    Await(first);
    Await(second);
    WaitIdle();
    EXPECT_EQ(Live().Competitions().size(), 3u);
    EXPECT_EQ(LiveRows().size(), 4u);
    // Counts the objects in the scene and not the page's own list, so blocks built by a dropped
    // fetch would show up here even if the page had forgotten them.
    EXPECT_EQ(Live().scroll->content()->gameObject()->children().size(), 3u) << "no orphan blocks in the list";
    EXPECT_FALSE(scene.loading->IsLoading());

    // The other order: the older fetch answers after the newer one has finished.
    api->held = true;
    auto older = Live().FetchLiveMatchesAsync(false);
    // The older fetch must be waiting at its gate before held is cleared, or it would pass
    // straight through and answer first.
    ASSERT_TRUE(Pump([&] { return api->gates.size() == 1; }));
    auto olderGate = api->gates.back();
    // The older gate is now known to the test alone, so nothing else can open it while the newer
    // fetch runs.
    api->gates.clear();
    api->held = false;
    api->fixtures[SportType::Football].pop_back();
    // With the nameless match already removed, index 3 is Dinamo-Rapid. Three matches in two
    // competitions are left, so the newer list differs from the one on the page.
    api->fixtures[SportType::Football].erase(api->fixtures[SportType::Football].begin() + 3); // Liga 1 gone
    auto newer = Live().FetchLiveMatchesAsync(false);
    // WaitIdle would not end here, because the overlay stays up while the older fetch is held. The
    // task is awaited instead.
    Await(newer);
    EXPECT_TRUE(scene.loading->IsLoading()) << "the older fetch still runs";
    // The older fetch gets its answer only now, after the newer list is in place, and has to throw
    // it away.
    olderGate->TrySetResult(true);
    Await(older);
    WaitIdle();
    EXPECT_EQ(Live().Competitions().size(), 2u) << "the newer list stays";
    EXPECT_EQ(Live().scroll->content()->gameObject()->children().size(), 2u);
}

TEST_F(MatchPagesTest, HidingDestroysTheRowsAndShowingAgainFetchesTheSameDay)
{
    Open(AdminPageName::LiveMatches);
    ASSERT_FALSE(Live().Competitions().empty());
    // Taken before hiding, so the check below also covers a fetch started while the page is
    // hidden: one more call is allowed in all.
    auto calls = api->calls.size();
    scene.navigation->OpenPage(AdminPageName::Statistics);
    Frame(2);
    EXPECT_TRUE(Live().Competitions().empty());
    EXPECT_TRUE(Live().scroll->content()->gameObject()->children().empty());
    scene.navigation->OpenPage(AdminPageName::LiveMatches);
    WaitIdle();
    ASSERT_EQ(api->calls.size(), calls + 1);
    EXPECT_EQ(api->calls.back().day, "2025-03-12");
    EXPECT_EQ(Live().Competitions().size(), 3u);
}

// Client matches page -----------------------------------------------------------------------------------------------

class ClientMatchesPageTest : public MatchPagesTest {
protected:
    void SetUp() override
    {
        // Has to come first, since it makes the flags used below and prepares what Publish needs.
        MatchPagesTest::SetUp();
        auto day = Local(2025, 3, 12);
        using enum WinStatus;
        using enum LockingType;
        Publish(Match(FootballDay[0], day, SportType::Football,
            std::vector { Prediction(Win, Free), Prediction(Undefined, LockedWithVip) }, "c-arsenal", api->flags["GB"]));
        Publish(Match(FootballDay[1], day, SportType::Football, std::vector { Prediction(Loss, LockedWithAd) }, "c-liverpool"));
        Publish(Match(FootballDay[2], day, SportType::Football, std::vector { Prediction(Undefined, Free) }, "c-roma"));
        Publish(Match(FootballDay[3], day, SportType::Football, std::vector { Prediction(Win, LockedWithVip) }, "c-dinamo"));
        Publish(Match(FootballDay[4], day, SportType::Football, std::vector { Prediction(Win, Free) }, "c-nameless"));
        // The only match without predictions, so both prediction filters have to hide it.
        Publish(Match({ "201", "Alcaraz", "Sinner", "ATP Miami", "US", 21, 0 }, day, SportType::Tennis, {}, "c-tennis"));
    }
};

TEST_F(ClientMatchesPageTest, TheDaysClientMatchesOfEverySportAreListedWithTheirSummary)
{
    Open(AdminPageName::ClientMatches);
    EXPECT_FALSE(scene.loading->IsLoading());
    EXPECT_EQ(ToastOf(AdminAlertType::Success).title, "Client matches downloaded!");
    auto* placeholder = Client().searchFilter->gameObject()->GetComponent<Platform::UI::InputField>()->placeholder();
    EXPECT_EQ(dynamic_cast<Platform::UI::Text*>(placeholder)->text(), "Search (6 matches)");
    std::vector<std::string> blocks;
    for (auto& block : Client().Competitions()) blocks.push_back(block->competitionName->text());
    // Sport comes before name in the order. By name alone ATP Miami would be first.
    EXPECT_EQ(blocks, (std::vector<std::string> { "Liga 1", "Premier League", "Serie A", "ATP Miami" }))
        << "football before tennis";
    // Six matches are counted in the search field, but the nameless one gets no row.
    EXPECT_EQ(ClientRows().size(), 5u);
    EXPECT_NE(Client().predictionsSummary->totalText->text().find("Total: 6"), std::string::npos)
        << "the summary covers every returned match, the nameless one too";
    EXPECT_TRUE(api->calls.empty()) << "the client page never asks the providers";
}

TEST_F(ClientMatchesPageTest, TheUndefinedAndVipFiltersCombineWithTheSearch)
{
    Open(AdminPageName::ClientMatches);
    struct Case {
        bool undefinedOnly;
        bool vipOnly;
        const char* search;
        std::vector<std::string> rows;
    };
    // A row has to pass each ticked filter and the search. Arsenal's undefined prediction is also
    // its VIP one, so it passes both boxes. Roma's is free and fails the VIP box, and Dinamo's VIP
    // prediction is a win and fails the undefined box.
    const std::vector<Case> cases = {
        { false, false, "", { "Dinamo-Rapid", "Arsenal-Chelsea", "Liverpool-Everton", "Roma-Lazio", "Alcaraz-Sinner" } },
        { true, false, "", { "Arsenal-Chelsea", "Roma-Lazio" } },
        { false, true, "", { "Dinamo-Rapid", "Arsenal-Chelsea" } },
        { true, true, "", { "Arsenal-Chelsea" } },
        { false, true, "rapid", { "Dinamo-Rapid" } },
        { true, false, "us", {} }, // the tennis match has no predictions
        { false, false, "us", { "Alcaraz-Sinner" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.undefinedOnly) + std::to_string(c.vipOnly) + c.search);
        // Clicked only when the state has to change, because a click flips the box.
        if (Client().hasUndefinedPredictionsOnly->IsChecked() != c.undefinedOnly)
            Client().hasUndefinedPredictionsOnly->TriggerClickEvent();
        if (Client().hasAnyVipPredictions->IsChecked() != c.vipOnly) Client().hasAnyVipPredictions->TriggerClickEvent();
        Search(c.search, Client().searchFilter);
        EXPECT_EQ(VisibleRowNames(ClientRows()), c.rows);
    }
    auto* placeholder = Client().searchFilter->gameObject()->GetComponent<Platform::UI::InputField>()->placeholder();
    EXPECT_EQ(dynamic_cast<Platform::UI::Text*>(placeholder)->text(), "Search (6 matches)") << "filters never change it";
}

TEST_F(ClientMatchesPageTest, TheFetchMatrixKeepsOrEmptiesTheRowsAndAlwaysHidesTheOverlay)
{
    struct Case {
        const char* name;
        bool force;
        enum { Connection, Read } failure;
        bool rowsKept;
        std::string warning;
    };
    // The rule is the same as on the live page: just a normal fetch whose read fails empties the
    // list.
    const Case cases[] = {
        { "normal, offline", false, Case::Connection, true, "No connection!" },
        { "forced, offline", true, Case::Connection, true, "No connection!" },
        { "forced, read fails", true, Case::Read, true, "GetMatchesAsync had an exception." },
        { "normal, read fails", false, Case::Read, false, "GetMatchesAsync had an exception." },
    };
    Open(AdminPageName::ClientMatches);
    const std::string database(Platform::Firebase::Firestore::Firestore::kDefaultDatabaseId);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults and the offline state are lifted before the refill, which needs a working read to
        // bring back the five rows.
        Platform::Firebase::Firestore::Firestore::ClearFaults(database);
        Platform::Http::Reachability::SetOverride(Platform::Http::NetworkReachability::ReachableViaLocalArea);
        auto refill = Client().FetchClientMatchesAsync(false, true);
        Await(refill);
        ASSERT_EQ(ClientRows().size(), 5u);
        // Hides a warning left by the previous case, so the one checked below comes from this
        // case.
        scene.alerts->alerts[1]->gameObject()->SetActive(false);

        if (c.failure == Case::Connection) Offline();
        // The predicate accepts every operation, so any read of this database fails as unavailable
        // until the faults are cleared.
        if (c.failure == Case::Read)
            Platform::Firebase::Firestore::Firestore::InjectFault(database,
                Platform::Firebase::Firestore::ErrorCode::Unavailable, [](const auto&) { return true; });
        // A forced read skips the day kept in memory; a normal one is made to read by a new day first.
        if (c.failure == Case::Read && !c.force) Client().datePicker->MoveDays(1);
        WaitIdle();
        // The moved day has already done the fetch this case is about, so its result is checked
        // here and the direct fetch below is skipped.
        if (c.failure == Case::Read && !c.force) {
            EXPECT_EQ(ClientRows().size(), 0u);
            EXPECT_TRUE(ToastOf(AdminAlertType::Warning).showing);
            EXPECT_NE(ToastOf(AdminAlertType::Warning).title.find("had an exception"), std::string::npos)
                << ToastOf(AdminAlertType::Warning).title;
            // Goes back to the day that has the stored matches, so that the page ends the case
            // where it began.
            Client().datePicker->MoveDays(-1);
            Platform::Firebase::Firestore::Firestore::ClearFaults(database);
            WaitIdle();
            continue;
        }
        auto fetch = Client().FetchClientMatchesAsync(c.force, true);
        Await(fetch);
        EXPECT_FALSE(scene.loading->IsLoading());
        EXPECT_EQ(ClientRows().size(), c.rowsKept ? 5u : 0u);
        Toast warning = ToastOf(AdminAlertType::Warning);
        EXPECT_TRUE(warning.showing);
        // Offline the whole title is compared. For a failed read it is enough that the title
        // contains "had an exception".
        if (c.failure == Case::Connection) EXPECT_EQ(warning.title, c.warning);
        else EXPECT_NE(warning.title.find("had an exception"), std::string::npos) << warning.title;
    }
    // The faults are set through static calls and not on an object of this test, so they are
    // cleared here rather than left for whatever runs next.
    Platform::Firebase::Firestore::Firestore::ClearFaults(database);
}

TEST_F(ClientMatchesPageTest, AnEditorActionRebuildsTheListAtTheSameScrollPosition)
{
    // Enough rows to scroll.
    for (int i = 0; i < 16; ++i)
        Publish(Match({ std::to_string(300 + i), "Home " + std::to_string(i), "Away " + std::to_string(i), "Liga 2", "RO",
                          10, i },
            Local(2025, 3, 12), SportType::Football, std::vector { Prediction(WinStatus::Win, LockingType::Free) },
            "c-extra-" + std::to_string(i)));
    Open(AdminPageName::ClientMatches);
    // Lets the list be laid out before it is scrolled, as a position means little until the
    // content has its height.
    Frame(2);
    // 1 is the top and 0 the bottom. A quarter is neither, so a list that jumped to one of its
    // ends would be noticed.
    Client().scroll->SetNormalizedPosition({ 0, 0.25f });
    Client().OnMatchActionOccured();
    WaitIdle();
    Frame(2);
    // The 16 extra matches plus the five listed from the setup.
    EXPECT_EQ(ClientRows().size(), 21u);
    EXPECT_FLOAT_EQ(Client().scroll->normalizedPosition().y, 0.25f);
    // The same date as before, yet it counts as a change of day: the list is fetched again and the
    // position is not kept.
    Client().OnDateChanged(Local(2025, 3, 12));
    WaitIdle();
    Frame(2);
    EXPECT_FLOAT_EQ(Client().scroll->normalizedPosition().y, 1.0f) << "a new day starts at the top";

    int clicked = 0;
    // The signal is static and shared by all client rows, so the match it passes is the only way
    // to tell which row was clicked.
    auto connection = SmallAdminMatchDisplay::OnMatchClicked.Connect([&](const MatchAdminDtoRef& match) {
        ++clicked;
        EXPECT_EQ(match->Id(), ClientRows().front()->Data()->Id());
    });
    ClientRows().front()->TriggerClickEvent();
    EXPECT_EQ(clicked, 1);
}

// The look ------------------------------------------------------------------------------------------------------

TEST_F(ClientMatchesPageTest, TheScriptedLookAtBothPagesWritesScreenshots)
{
    // The setup has already stored a match with the id c-arsenal. Writing it again with one win,
    // one loss and one undefined prediction, each in another tier, fills every count in the row
    // for the pictures.
    Publish(Match(FootballDay[0], Local(2025, 3, 12), SportType::Football,
        std::vector { Prediction(WinStatus::Win, LockingType::Free), Prediction(WinStatus::Loss, LockingType::LockedWithAd),
            Prediction(WinStatus::Undefined, LockingType::LockedWithVip) },
        "c-arsenal"));
    const std::filesystem::path folder(ZENTOR_ADMIN_TEST_OUTPUT);
    // Does nothing when the folder is already there, so repeated runs write into the same one.
    std::filesystem::create_directories(folder);
    Open(AdminPageName::LiveMatches);
    Platform::Host::UiSurface surface;
    // The host works on the surface it is given, so the surface is declared first and is destroyed
    // after it.
    Platform::Host::HeadlessHost host(surface);
    // Parses a script and runs it. Parsing gives either the commands or something else, and only
    // the commands are accepted. When a run fails, its output goes into the test message.
    auto run = [&](const std::string& script) {
        auto parsed = Platform::Host::ParseScript(script);
        ASSERT_TRUE(std::holds_alternative<std::vector<Platform::Host::ScriptCommand>>(parsed));
        std::ostringstream out;
        ASSERT_TRUE(host.Run(std::get<std::vector<Platform::Host::ScriptCommand>>(parsed), out)) << out.str();
    };
    // Gives a whole script line with its line break, so it can be joined with other commands.
    auto shot = [&](const char* name) { return "screenshot " + (folder / name).string() + "\n"; };
    run("wait 5\n" + shot("matches_01_live.png"));
    // The first tap opens the sport list for the picture and the second closes it again, so it
    // does not cover what later scripts tap. Objects are addressed by their names in the scene, so
    // renaming one breaks the script.
    run("tap Canvas/Main/Pages/Live matches/Toolbar/Actions/SportHolder/Sport\nwait 0.3\n" + shot("matches_02_live_sports.png") +
        "tap Canvas/Main/Pages/Live matches/Toolbar/Actions/SportHolder/Sport\n");
    run("tap Canvas/Main/Rail/Entries/Client matches\n");
    // The script can wait only a fixed time, so the wait for the client matches is done here.
    WaitIdle();
    run("wait 5\n" + shot("matches_03_client.png"));
    Client().hasUndefinedPredictionsOnly->TriggerClickEvent();
    run("wait 0.2\n" + shot("matches_04_client_undefined.png"));

    // Loading the first picture back shows that a readable PNG of the expected width was written.
    // The other pictures are checked only by their scripts running through.
    auto picture = Platform::Render::Image::LoadPng((folder / "matches_01_live.png").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 1920);
}

// The editors beside the lists ----------------------------------------------------------------------------------

TEST_F(MatchPagesTest, TheLiveEditorOpensAClickedRowAndItsEventsReachTheRowsAndThePage)
{
    Open(AdminPageName::LiveMatches);
    auto* editor = scene.liveMatches.editor;
    ASSERT_NE(editor, nullptr);
    ASSERT_FALSE(editor->matchEditorObject->activeSelf());
    // The same pointers are used up to the delete, so nothing before that may fetch the list
    // again.
    auto rows = LiveRows();
    rows[1]->TriggerClickEvent();
    EXPECT_TRUE(editor->matchEditorObject->activeSelf()) << "a row click opens the match in the editor";

    // Takes the id from the row, which is fx-101 as nothing was published. With any other id the
    // row would ignore the event.
    auto saved = Match(FootballDay[0], Local(2025, 3, 12), SportType::Football,
        std::vector { Prediction(WinStatus::Win, LockingType::LockedWithVip) }, rows[1]->Data()->Id());
    // The event is static, so invoking it reaches whoever is subscribed, just as a save in the
    // editor would. The row is checked at once, without a frame in between.
    AdminApp::Pages::MatchEditors::LiveMatchesEditor::OnMatchUpdated.Invoke(saved);
    EXPECT_EQ(rows[1]->Data(), saved);
    EXPECT_TRUE(rows[1]->lightImage->gameObject()->activeSelf());
    AdminApp::Pages::MatchEditors::LiveMatchesEditor::OnMatchDeleted.Invoke(saved->Id());
    EXPECT_FALSE(rows[1]->lightImage->gameObject()->activeSelf());
    // The two summary reads those events started end before this one, which goes the same way.
    auto settled = Live().UpdatePredictionsDisplay();
    ASSERT_TRUE(Pump([&] { return settled.IsCompleted(); }));

    // Hidden, neither the page nor its rows listen.
    scene.navigation->OpenPage(AdminPageName::Statistics);
    Frame(2);
    // A marker again: if the hidden page still listened, its summary read would replace this text
    // within the frames below.
    Live().predictionsSummary->totalText->SetText("hidden");
    AdminApp::Pages::MatchEditors::LiveMatchesEditor::OnMatchUpdated.Invoke(saved);
    Frame(10);
    EXPECT_EQ(Live().predictionsSummary->totalText->text(), "hidden");
    // Zero covers the rows as well as the page, so destroyed rows have left no subscription
    // behind.
    EXPECT_EQ(AdminApp::Pages::MatchEditors::LiveMatchesEditor::OnMatchUpdated.ListenerCount(), 0u);
}

TEST_F(ClientMatchesPageTest, AfterSeveralShowingsAnEditorActionStillRebuildsTheListOnce)
{
    Open(AdminPageName::ClientMatches);
    // Each showing subscribes again, so hiding has to unsubscribe. If it did not, the first
    // showing and these three would leave four listeners, and one editor action would rebuild the
    // list four times.
    for (int i = 0; i < 3; ++i) {
        scene.navigation->OpenPage(AdminPageName::Statistics);
        Frame(2);
        scene.navigation->OpenPage(AdminPageName::ClientMatches);
        WaitIdle();
    }
    using AdminApp::Pages::MatchEditors::AdminClientMatchesEditor;
    EXPECT_EQ(AdminClientMatchesEditor::OnMatchActionOccured.ListenerCount(), 1u) << "one subscription while shown";
    // The addresses are kept for comparison only. The blocks are gone after the rebuild, so they
    // must not be used as objects.
    std::vector<const void*> before;
    for (auto& block : Client().Competitions()) before.push_back(block.Get());
    AdminClientMatchesEditor::OnMatchActionOccured.Invoke();
    WaitIdle();
    EXPECT_EQ(ClientRows().size(), 5u);
    EXPECT_NE(static_cast<const void*>(Client().Competitions().front().Get()), before.front()) << "rebuilt";
}
