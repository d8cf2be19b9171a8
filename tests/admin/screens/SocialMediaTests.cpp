// The social-media exports: page planning over a table of cases, the table's order and rows, the saves and
// their file names, folders and sizes, the failed save, and a look at both views and the exported images.

#include "tests/admin/screens/AdminScreensTest.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/controller/localmemory/LocalMemoryUtils.h"
#include "admin/screens/pages/socialmedia/SocialMediaPage.h"
#include "admin/screens/shell/AdminConnectivity.h"
#include "admin/controller/AdminController.h"
#include "common/database/WriteFirestoreRepository.h"
#include "framework/utility/EnumText.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/UiSurface.h"
#include "platform/render/Image.h"
#include "platform/ui/Sprite.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

using namespace AdminApp::Pages::SocialMedia;
using AdminApp::Controller::Dtos::CompetitionAdminDto;
using AdminApp::Controller::Dtos::LockingType;
using AdminApp::Controller::Dtos::MatchAdminDto;
using AdminApp::Controller::Dtos::MatchAdminDtoRef;
using AdminApp::Controller::Dtos::PredictionAdminDto;
using AdminApp::Controller::Dtos::PredictionAdminDtoRef;
using AdminApp::Controller::Dtos::TeamAdminDto;
using AdminApp::Controller::Dtos::WinStatus;
using AdminApp::Controller::LocalMemory::LocalMemoryUtils;
using AdminApp::Shell::AdminAlertType;
using AdminApp::Shell::AdminPageName;
using Common::Dtos::SportType;
namespace fs = std::filesystem;

namespace {

// One prediction for Match, with defaults so that a test names just what it is about: a text alone
// is a free tip with no outcome yet.
struct Tip {
    const char* text;
    LockingType tier { LockingType::Free };
    WinStatus status { WinStatus::Undefined };
};

// Builds a match on 12 March 2025 at the given local hour, with ids derived from its own: "derby"
// gets fixture-derby, teams derby-1 and derby-2, and predictions derby-p0, derby-p1 and so on. The
// fixture id matters where two matches tie in the table order, and two calls with the same id
// stand for two states of one match.
MatchAdminDtoRef Match(const std::string& id, SportType sport, const std::string& competition, int hour,
    std::vector<Tip> tips, const std::string& teamOne = "Arsenal", const std::string& teamTwo = "Chelsea",
    Platform::UI::SpriteRef flag = nullptr)
{
    std::vector<PredictionAdminDtoRef> predictions;
    int n = 0;
    for (const Tip& tip : tips)
        predictions.push_back(
            std::make_shared<PredictionAdminDto>(id + "-p" + std::to_string(n++), tip.text, tip.status, tip.tier));
    return std::make_shared<MatchAdminDto>(id, "fixture-" + id,
        AdminScreensTest::Local(2025, 3, 12, hour, 0),
        std::make_shared<CompetitionAdminDto>("c-" + competition, competition, "England", "GB", "Europe", flag),
        sport, std::make_shared<TeamAdminDto>(id + "-1", teamOne, 0), std::make_shared<TeamAdminDto>(id + "-2", teamTwo, 0),
        predictions.empty() ? AdminApp::Controller::Dtos::PredictionList {} : AdminApp::Controller::Dtos::PredictionList(predictions));
}

std::vector<std::size_t> Sizes(const std::vector<ExcelViewPage::MatchList>& pages)
{
    std::vector<std::size_t> sizes;
    for (const auto& page : pages) sizes.push_back(page.size());
    return sizes;
}

// Makes matches m0, m1 and so on, alike in sport, competition and hour, so the id shows a match's
// place in the input.
ExcelViewPage::MatchList Numbered(std::size_t count)
{
    ExcelViewPage::MatchList matches;
    for (std::size_t i = 0; i < count; ++i)
        matches.push_back(Match("m" + std::to_string(i), SportType::Football, "Premier League", 12, { { "Over 2.5" } }));
    return matches;
}

// Returns the folder's entries, or none when the path is missing or is a plain file. They are
// sorted because the order of directory_iterator is unspecified.
std::vector<fs::path> Files(const std::string& folder)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

TEST(SocialMediaPaging, GroupMatchesSmartCutsPagesOfSevenAndJoinsShortTails)
{
    struct Case {
        std::size_t matches;
        int pageSize;
        int orphanThreshold;
        std::vector<std::size_t> pages;
    };
    // The tail is what is left after full pages. With 18 matches it is 4, which is fewer than 5,
    // so it joins the second page: 7 and 7 + 4 = 11. With 19 it is 5 and stays a page of its own.
    // Three matches form a short page alone, as there is none before them to join.
    const Case cases[] = {
        // The defaults: pages of 7; a tail of fewer than 5 joins the page before it.
        { 0, 7, 5, {} },
        { 1, 7, 5, { 1 } },
        { 3, 7, 5, { 3 } },
        { 7, 7, 5, { 7 } },
        { 8, 7, 5, { 8 } },
        { 10, 7, 5, { 10 } },
        { 11, 7, 5, { 11 } },
        { 12, 7, 5, { 7, 5 } },
        { 14, 7, 5, { 7, 7 } },
        { 18, 7, 5, { 7, 11 } },
        { 19, 7, 5, { 7, 7, 5 } },
        { 25, 7, 5, { 7, 7, 11 } },
        // Other settings: a threshold of 0 never joins; a page size of 0 counts as 1 rather than looping.
        { 10, 7, 0, { 7, 3 } },
        { 7, 3, 2, { 3, 4 } },
        { 3, 0, 0, { 1, 1, 1 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sizes(ExcelViewPage::GroupMatchesSmart(Numbered(c.matches), c.pageSize, c.orphanThreshold)), c.pages)
            << c.matches << " matches, pages of " << c.pageSize << ", threshold " << c.orphanThreshold;

    // The first page takes m0 to m6, so the second has to begin at m7.
    auto pages = ExcelViewPage::GroupMatchesSmart(Numbered(12), 7, 5);
    EXPECT_EQ(pages[1].front()->Id(), "m7") << "pages keep the sorted order";
}

TEST(SocialMediaPaging, TheTableOrderDropsUnnamedCompetitionsAndSortsBySportNameTimeAndFixture)
{
    // The keys are set against one another: Bundesliga at 21 comes before Serie A at 18 because
    // the name outranks the time, and basketball at 8 comes last because the sport outranks both.
    // The null entry must be skipped without being read.
    ExcelViewPage::MatchList matches {
        Match("tennis", SportType::Tennis, "ATP Miami", 10, {}),
        Match("late", SportType::Football, "Serie A", 20, {}),
        Match("unnamed", SportType::Football, "", 9, {}),
        Match("early", SportType::Football, "Serie A", 18, {}),
        Match("bundesliga", SportType::Football, "Bundesliga", 21, {}),
        Match("basketball", SportType::Basketball, "EuroLeague", 8, {}),
        nullptr,
    };
    std::vector<std::string> ids;
    for (const auto& match : ExcelViewPage::OrderForTable(matches)) ids.push_back(match->Id());
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(ids, (std::vector<std::string> { "bundesliga", "early", "late", "tennis", "basketball" }))
        << "sports in declaration order (Football, TableTennis, Tennis, Basketball)";

    // Equal sport, name and time: the fixture id decides.
    auto b = Match("b", SportType::Football, "Serie A", 18, {});
    auto a = Match("a", SportType::Football, "Serie A", 18, {});
    // Passed in the wrong order, so leaving equal keys as they came would fail.
    auto ordered = ExcelViewPage::OrderForTable({ b, a });
    EXPECT_EQ(ordered.front()->Id(), "a");
}

TEST(SocialMediaPaging, EachPredictionSetKeepsOnlyItsOwnPredictionsAsCopies)
{
    // Holds all three tiers. NonVip takes the free and the ad tier, Vip the remaining one, so this
    // match appears in both sets with different predictions.
    auto both = Match("both", SportType::Football, "Serie A", 18,
        { { "Home win", LockingType::Free }, { "Both score", LockingType::LockedWithVip },
            { "Over 2.5", LockingType::LockedWithAd } });
    auto vipOnly = Match("vip", SportType::Football, "Serie A", 19, { { "Draw", LockingType::LockedWithVip } });
    auto none = Match("none", SportType::Football, "Serie A", 20, {});

    // A match left without predictions drops out of the set: vipOnly has nothing free, and none
    // has nothing at all.
    auto free = ExcelViewPage::SplitBySet({ both, vipOnly, none }, ExcelViewPage::PredictionSet::NonVip);
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0]->Id(), "both");
    ASSERT_EQ(free[0]->Predictions()->size(), 2u);
    EXPECT_EQ((*free[0]->Predictions())[0]->Text(), "Home win");
    EXPECT_EQ((*free[0]->Predictions())[1]->Text(), "Over 2.5");
    // Compares addresses for the match, a prediction and the competition: the set narrows its own
    // copies, and a shared prediction list would lose the VIP tip from the downloaded match too.
    EXPECT_NE(free[0].get(), both.get());
    EXPECT_NE((*free[0]->Predictions())[0].get(), (*both->Predictions())[0].get()) << "copies, not the originals";
    EXPECT_NE(free[0]->Competition().get(), both->Competition().get());
    EXPECT_EQ(both->Predictions()->size(), 3u) << "the downloaded match is untouched";

    auto vip = ExcelViewPage::SplitBySet({ both, vipOnly, none }, ExcelViewPage::PredictionSet::Vip);
    ASSERT_EQ(vip.size(), 2u);
    EXPECT_EQ((*vip[0]->Predictions())[0]->Text(), "Both score");
    EXPECT_EQ(vip[1]->Id(), "vip");
}

TEST(SocialMediaPaging, APredictionLineIsABulletAndTheTextWithTheOutcomeMark)
{
    struct Case {
        WinStatus status;
        const char* line;
    };
    // The outcome mark is a sprite tag, index 0 for a win and 1 for a loss. Without an outcome the
    // line ends at the text, with no blank after it.
    const Case cases[] = { { WinStatus::Win, "• Over 2.5 <sprite=0>" }, { WinStatus::Loss, "• Over 2.5 <sprite=1>" },
        { WinStatus::Undefined, "• Over 2.5" } };
    for (const Case& c : cases)
        EXPECT_EQ(ExcelMatchRow::FormatPrediction(PredictionAdminDto("p", "Over 2.5", c.status, LockingType::Free)),
            c.line);
}

// The page in the admin scene ----------------------------------------------------------------------------------

namespace {

class SocialMediaTest : public AdminScreensTest {
protected:
    void SetUp() override
    {
        AdminScreensTest::SetUp();
        Build();
        // Skips the sign-in by swapping the login page for the main UI, the state a successful
        // sign-in leaves.
        scene.login->gameObject()->SetActive(false);
        scene.mainUI->SetActive(true);
        Frame(2);
        page = scene.socialMedia;
        ASSERT_NE(page, nullptr);
        excel = page->excelView.Get();
        single = page->oneVsOneView.Get();
    }

    void ShowPage()
    {
        scene.navigation->OpenPage(AdminPageName::SocialMedia);
        WaitForFetch();
    }
    void WaitForFetch()
    {
        // Runs a frame before watching the overlay; a download that has not begun yet would
        // otherwise pass for one that has ended.
        Frame();
        ASSERT_TRUE(Pump([&] { return !scene.loading->IsLoading(); }));
        Frame();
    }

    // The table below its two fixed children: "line", "row" or another object's name, in order.
    std::vector<std::string> TableBody() const
    {
        std::vector<std::string> body;
        auto* table = excel->excelDisplayTransform->gameObject();
        // Starts at 2 to pass over the fixed header. A child that is neither a row nor a Separator
        // is listed by its name, so a stray object shows up in a failed comparison.
        for (std::size_t i = 2; i < table->childCount(); ++i) {
            auto* child = table->GetChild(i);
            body.push_back(child->GetComponent<ExcelMatchRow>() ? "row" : child->name() == "Separator" ? "line" : child->name());
        }
        return body;
    }
    std::vector<ExcelMatchRow*> Rows() const
    {
        return excel->excelDisplayTransform->gameObject()->GetComponentsInChildren<ExcelMatchRow>(true);
    }
    // Reads the lines through the parent of predictionText, since the lines of a row are siblings
    // there. Each of them has to carry a Text.
    static std::vector<std::string> Lines(ExcelMatchRow& row)
    {
        std::vector<std::string> lines;
        auto* parent = row.predictionText->gameObject()->parent();
        for (std::size_t i = 0; i < parent->childCount(); ++i)
            lines.push_back(parent->GetChild(i)->GetComponent<Platform::UI::Text>()->text());
        return lines;
    }

    SocialMediaPage* page { nullptr };
    ExcelViewPage* excel { nullptr };
    OneVsOneViewPage* single { nullptr };
};

} // namespace

TEST_F(SocialMediaTest, TicksDrawOneRowPerMatchBetweenLinesAndUntickingTheLastLeavesTheFixedHeader)
{
    ShowPage();
    ASSERT_TRUE(excel->gameObject()->activeInHierarchy()) << "the table export is the first view";
    auto derby = Match("derby", SportType::Football, "Premier League", 18,
        { { "Home win", LockingType::Free, WinStatus::Win }, { "Both score", LockingType::Free } });
    // The flag is the tick: true adds the match or replaces the one with its id, false removes it.
    excel->OnMatchUpdated(derby, true);
    EXPECT_EQ(TableBody(), (std::vector<std::string> { "line", "row", "line" }));
    ASSERT_EQ(Rows().size(), 1u);
    ExcelMatchRow& row = *Rows()[0];
    EXPECT_EQ(Lines(row), (std::vector<std::string> { "• Home win <sprite=0>", "• Both score" }));
    EXPECT_EQ(row.matchesText->text(), "Arsenal - Chelsea");
    EXPECT_EQ(row.competitionText->text(), "Premier League");
    EXPECT_FALSE(row.flagImage->gameObject()->activeSelf()) << "no flag sprite, no flag";

    // The tree reports a new state of the same match: it replaces the old entry, so still one row.
    auto fewer = Match("derby", SportType::Football, "Premier League", 18, { { "Both score" } });
    auto other = Match("other", SportType::Basketball, "EuroLeague", 20, { { "Over 160.5" } });
    auto unnamed = Match("unnamed", SportType::Football, "", 20, { { "Draw" } });
    // Three ticks, two rows: unnamed counts in ExcelMatches but the table leaves it out, and n
    // rows come with n + 1 lines.
    excel->OnMatchesUpdated({ fewer, other, unnamed }, true);
    EXPECT_EQ(excel->ExcelMatches().size(), 3u);
    EXPECT_EQ(TableBody(), (std::vector<std::string> { "line", "row", "line", "row", "line" }))
        << "the match without a competition name is kept as a tick but not drawn";
    EXPECT_EQ(Lines(*Rows()[0]), (std::vector<std::string> { "• Both score" }));

    excel->OnMatchesUpdated({ fewer, other, unnamed }, false);
    EXPECT_TRUE(excel->ExcelMatches().empty());
    EXPECT_TRUE(TableBody().empty()) << "no closing line without rows";
    EXPECT_EQ(excel->excelDisplayTransform->gameObject()->childCount(), 2u);
}

TEST_F(SocialMediaTest, TheSingleSaveWritesTheTableAsShownIntoTheExcelFolderAndDoesNothingWithoutTicks)
{
    ShowPage();
    const std::string folder = LocalMemoryUtils::LocalExcelImagesFolder();
    EXPECT_EQ(fs::path(folder), fs::path(home->Root()) / "Images" / "SocialMedia" / "Excel");
    // Nothing is ticked, so the click must write no file; Files also gives an empty list when the
    // folder has not been made.
    excel->saveExcelImage->TriggerClickEvent();
    EXPECT_TRUE(Files(folder).empty());

    excel->OnMatchUpdated(Match("derby", SportType::Football, "Premier League", 18, { { "Home win" } }), true);
    Frame();
    // The name carries the local time of the save.
    SetNow(DateTime(2025, 3, 12, 15, 0, 0, DateTimeKind::Utc));
    // SetNow gave 15:00 UTC and the name below reads 15-00-00, so the expected name relies on a
    // local zone that has no offset on that day.
    excel->saveExcelImage->TriggerClickEvent();
    auto files = Files(folder);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename().string(), "12-Mar-2025-15-00-00-Table.png");
    auto image = Platform::Render::Image::LoadPng(files[0].string());
    ASSERT_TRUE(image);
    auto size = excel->excelDisplayTransform->rect().size();
    EXPECT_EQ(image->Width(), 1000);
    // Rounded up, so that a part of a pixel at the bottom still gets its row: a height of 412.3
    // would make 413.
    EXPECT_EQ(image->Height(), int(std::ceil(size.y)));
    EXPECT_GT(image->Height(), 300) << "header, captions and one row";
    // Other pages may have warned before (the live matches page without providers); the save adds none.
    EXPECT_NE(ToastOf(AdminAlertType::Warning).title, "SaveObjectAsImage had an exception.");
}

TEST_F(SocialMediaTest, AFailedSaveIsAWarningAndTheTableStays)
{
    ShowPage();
    // A file where the export folder should be: the folder cannot be made.
    fs::create_directories(fs::path(LocalMemoryUtils::LocalExcelImagesFolder()).parent_path());
    // The stream is a temporary and closes at the end of the statement, so the file is on disk
    // before the save. It does not create folders, which is why the parent is made first.
    std::ofstream(LocalMemoryUtils::LocalExcelImagesFolder()) << "in the way";
    excel->OnMatchUpdated(Match("derby", SportType::Football, "Premier League", 18, { { "Home win" } }), true);
    excel->saveExcelImage->TriggerClickEvent();
    Toast warning = ToastOf(AdminAlertType::Warning);
    EXPECT_TRUE(warning.showing);
    EXPECT_EQ(warning.title, "SaveObjectAsImage had an exception.");
    EXPECT_EQ(TableBody(), (std::vector<std::string> { "line", "row", "line" }));
}

TEST_F(SocialMediaTest, TheOneVersusOneSaveWritesTheFirstActiveTemplateAtFullSize)
{
    ShowPage();
    // Changing the view starts a download of its own, so the test waits again before it looks at
    // the view and its templates.
    page->oneVsOneButton->TriggerClickEvent();
    WaitForFetch();
    ASSERT_TRUE(single->gameObject()->activeInHierarchy());
    EXPECT_FALSE(excel->gameObject()->activeInHierarchy());
    ASSERT_EQ(single->ImageComposers().size(), 2u);

    auto derby = Match("derby", SportType::Football, "Premier League", 18, { { "Home win" } }, "Real Madrid", "Inter");
    single->OnMatchUpdated(derby, true);
    ASSERT_TRUE(single->SelectedMatch());
    EXPECT_NE(single->SelectedMatch().get(), derby.get()) << "a private copy";
    // Both templates take the match, not just the active one, so either can be saved later. The
    // initials come from the words of the name: Real Madrid gives RM.
    for (auto& composer : single->ImageComposers()) {
        EXPECT_EQ(composer->teamOneText->text(), "Real Madrid");
        EXPECT_EQ(composer->teamTwoText->text(), "Inter");
        EXPECT_EQ(composer->teamOneInitials->text(), "RM");
        EXPECT_TRUE(composer->teamOneInitials->gameObject()->activeSelf()) << "no logo: the initials show";
    }
    // A removal, or the selected match again, changes nothing.
    single->OnMatchUpdated(Match("other", SportType::Football, "Serie A", 19, {}, "Milan", "Roma"), false);
    // The id decides: derby is already selected, so its changed name is not taken over.
    single->OnMatchUpdated(Match("derby", SportType::Football, "Premier League", 18, {}, "Renamed", "Inter"), true);
    EXPECT_EQ(single->ImageComposers()[0]->teamOneText->text(), "Real Madrid");
    // A whole competition: its last match.
    single->OnMatchesUpdated({ Match("a", SportType::Football, "Serie A", 18, {}, "Milan", "Roma"),
                                 Match("b", SportType::Football, "Serie A", 20, {}, "Lazio", "Napoli") },
        true);
    EXPECT_EQ(single->SelectedMatch()->Id(), "b");

    const std::string folder = LocalMemoryUtils::Local1v1ImagesFolder();
    EXPECT_EQ(fs::path(folder), fs::path(home->Root()) / "Images" / "SocialMedia" / "1vs1");
    SetNow(DateTime(2025, 3, 12, 15, 0, 0, DateTimeKind::Utc));
    // SaveImage returns the path it wrote, and an empty string when the save failed, as the end of
    // this test shows.
    std::string path = single->SaveImage();
    auto files = Files(folder);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].string(), path);
    EXPECT_EQ(files[0].filename().string(), "12-Mar-2025-15-00-00-Matchday.png");
    auto image = Platform::Render::Image::LoadPng(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 1080) << "the template's own size, not its scaled preview";
    EXPECT_EQ(image->Height(), 1080);

    // The wide template when it is the active one; nothing when none is.
    SetNow(DateTime(2025, 3, 12, 15, 0, 5, DateTimeKind::Utc));
    // The first active template in the list is saved, so the square one has to be switched off for
    // the wide one to be reached. The clock was moved on by five seconds, which shows in the name.
    single->ImageComposers()[0]->gameObject()->SetActive(false);
    single->ImageComposers()[1]->gameObject()->SetActive(true);
    path = single->SaveImage();
    EXPECT_EQ(fs::path(path).filename().string(), "12-Mar-2025-15-00-05-MatchdayWide.png");
    image = Platform::Render::Image::LoadPng(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 1200);
    EXPECT_EQ(image->Height(), 675);
    single->ImageComposers()[1]->gameObject()->SetActive(false);
    single->saveImage->TriggerClickEvent();
    EXPECT_EQ(Files(folder).size(), 2u);

    // A failed save is a warning.
    single->ImageComposers()[0]->gameObject()->SetActive(true);
    fs::remove_all(folder);
    std::ofstream(folder) << "in the way";
    EXPECT_EQ(single->SaveImage(), "");
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).title, "SaveObjectAsImage had an exception.");
}

// With the day's matches published ------------------------------------------------------------------------------

namespace {

// Puts matches in the database, so the page gets them by its own download and the trees are built
// from that. Publishing has to come before the view is shown.
class PublishedDayTest : public SocialMediaTest {
protected:
    void Publish(const std::vector<MatchAdminDtoRef>& matches)
    {
        Common::Database::WriteFirestoreRepository writer;
        for (const auto& match : matches) {
            // Matches are written one after the other, each waited for, so the day is complete
            // when Publish returns. The result is read once the task has ended.
            auto task = writer.AddOrUpdateMatchAsync(match->ToDb(), {});
            ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
            ASSERT_TRUE(task.GetResult().IsSuccess());
        }
    }
    // 12 matches with a free prediction in four competitions, 4 of them also with a VIP one, and 3 matches of
    // an unnamed competition.
    void PublishTheDay()
    {
        std::vector<MatchAdminDtoRef> matches;
        const char* leagues[] = { "Bundesliga", "LaLiga", "Premier League", "Serie A" };
        // With four leagues, i % 4 gives three matches to each: Bundesliga has 0, 4 and 8. The VIP
        // tip goes to 0, 3, 6 and 9. The hours repeat after eight, so 0 and 8 are both at 12 and
        // tie. Ids start at m10 so that they have two digits and sort as text in number order.
        for (int i = 0; i < 12; ++i) {
            std::vector<Tip> tips { { "Home win" } };
            if (i % 3 == 0) tips.push_back({ "Both score", LockingType::LockedWithVip });
            matches.push_back(Match("m" + std::to_string(10 + i), SportType::Football, leagues[i % 4], 12 + i % 8, tips,
                "Home " + std::to_string(i), "Away " + std::to_string(i)));
        }
        // Their competition name is empty, so they count among the downloaded matches but get no
        // node, row or page.
        for (int i = 0; i < 3; ++i)
            matches.push_back(Match("u" + std::to_string(i), SportType::Football, "", 13, { { "Draw" } }));
        Publish(matches);
    }
    // The path of a view's tree content by object names; a competition's or a match's own name is
    // added to it.
    std::string TreePath(const std::string& view) const
    {
        return "Canvas/Main/Pages/Social media/Content/" + view + "/Picker/TreeArea/Tree/Viewport/Content/";
    }
    // Taps through the host's script instead of calling the click event on the object, so anything
    // lying over the target takes the tap. The export test needs this to show that the overlay
    // blocks the tree.
    void Tap(const std::string& path)
    {
        Platform::Host::UiSurface surface;
        Platform::Host::HeadlessHost host(surface);
        auto parsed = Platform::Host::ParseScript("tap " + path + "\n");
        ASSERT_TRUE(std::holds_alternative<std::vector<Platform::Host::ScriptCommand>>(parsed));
        std::ostringstream out;
        ASSERT_TRUE(host.Run(std::get<std::vector<Platform::Host::ScriptCommand>>(parsed), out)) << out.str();
    }
};

} // namespace

TEST_F(PublishedDayTest, ThePagedExportWritesEveryNamedMatchInPagesFirstFreeThenVipAndRestoresTheTicks)
{
    PublishTheDay();
    ShowPage();
    ASSERT_EQ(excel->DisplayedCompetitions().size(), 4u) << "the unnamed competition has no node";
    EXPECT_EQ(excel->DbMatches().size(), 15u);

    // A tap ticks a competition while nothing covers the tree.
    Tap(TreePath("Table") + "Bundesliga/Competition");
    ASSERT_EQ(excel->ExcelMatches().size(), 3u);
    // Kept for the end: the export draws its pages in the same table, so the ticked rows have to
    // be put back afterwards.
    const auto ticked = TableBody();

    excel->smartExcelSave->TriggerClickEvent();
    Frame();
    EXPECT_TRUE(excel->IsExporting());
    EXPECT_TRUE(scene.loading->IsLoading()) << "the overlay takes every click while pages are captured";
    Tap(TreePath("Table") + "LaLiga/Competition");
    EXPECT_EQ(excel->ExcelMatches().size(), 3u) << "the tap did not reach the tree";
    // The export runs over many frames: it is still busy 0.7 s on and done after 4 s more.
    Run(0.7);
    EXPECT_TRUE(scene.loading->IsLoading());
    Run(4);
    EXPECT_FALSE(excel->IsExporting());
    EXPECT_FALSE(scene.loading->IsLoading());

    std::vector<std::string> names;
    std::vector<std::size_t> rows;
    for (const auto& image : excel->LastExport()) {
        names.push_back(fs::path(image.path).filename().string());
        rows.push_back(image.rows);
        EXPECT_EQ(fs::path(image.path).parent_path(), fs::path(LocalMemoryUtils::LocalExcelImagesFolder()));
    }
    ASSERT_EQ(names.size(), 3u);
    // The test does not set the clock, so the day and time are matched by shape; the month and
    // year are fixed.
    const std::regex time("\\d\\d-Mar-2025-\\d\\d-\\d\\d-\\d\\d\\.png");
    // rfind from position 0 is a starts-with test. The prefix excel_nonVip_0_ is 15 characters
    // long and excel_Vip_0_ is 12, which gives the two substr offsets.
    EXPECT_TRUE(std::regex_match(names[0].substr(15), time) && names[0].rfind("excel_nonVip_0_", 0) == 0) << names[0];
    EXPECT_TRUE(std::regex_match(names[1].substr(15), time) && names[1].rfind("excel_nonVip_1_", 0) == 0) << names[1];
    EXPECT_TRUE(std::regex_match(names[2].substr(12), time) && names[2].rfind("excel_Vip_0_", 0) == 0) << names[2];
    // All 12 named matches have a free tip, which makes 7 and a tail of 5, just enough for its own
    // page. The VIP tips of matches 0, 3, 6 and 9 make one page of 4, with no page of their set
    // before it to join.
    EXPECT_EQ(rows, (std::vector<std::size_t> { 7, 5, 4 }))
        << "the unnamed competition's matches take no place on a page";
    auto seven = Platform::Render::Image::LoadPng(excel->LastExport()[0].path);
    auto five = Platform::Render::Image::LoadPng(excel->LastExport()[1].path);
    ASSERT_TRUE(seven && five);
    EXPECT_EQ(seven->Width(), 1000);
    EXPECT_GT(seven->Height(), five->Height());
    EXPECT_EQ(TableBody(), ticked) << "the ticked table is back";
}

TEST_F(PublishedDayTest, AFailedPageSaveIsAWarningStopsTheExportAndRestoresTheTickedTable)
{
    PublishTheDay();
    ShowPage();
    Tap(TreePath("Table") + "Bundesliga/Competition");
    const auto ticked = TableBody();
    // An empty table here would make the last comparison pass without proving anything.
    ASSERT_FALSE(ticked.empty());
    fs::create_directories(fs::path(LocalMemoryUtils::LocalExcelImagesFolder()).parent_path());
    std::ofstream(LocalMemoryUtils::LocalExcelImagesFolder()) << "in the way";

    excel->smartExcelSave->TriggerClickEvent();
    Run(5);
    EXPECT_FALSE(excel->IsExporting());
    EXPECT_FALSE(scene.loading->IsLoading());
    EXPECT_TRUE(excel->LastExport().empty());
    Toast warning = ToastOf(AdminAlertType::Warning);
    EXPECT_TRUE(warning.showing);
    EXPECT_EQ(warning.title, "SaveObjectAsImage had an exception.");
    EXPECT_EQ(TableBody(), ticked);
}

TEST_F(PublishedDayTest, ShowingTheTableAgainDropsTheTicksEvenWhenTheDownloadAnswersAtOnce)
{
    PublishTheDay();
    ShowPage();
    Tap(TreePath("Table") + "Bundesliga/Competition");
    ASSERT_EQ(excel->ExcelMatches().size(), 3u);

    // With the connection assumed and the day in the controller's memory, the download of the next showing
    // ends before the showing does.
    AdminApp::Shell::SetAssumeOnline(true);
    // The switch is global, so a destructor sets it back; it runs even when a failed ASSERT leaves
    // the test early.
    struct Restore {
        ~Restore() { AdminApp::Shell::SetAssumeOnline(false); }
    } restore;
    page->oneVsOneButton->TriggerClickEvent();
    WaitForFetch();
    // Coming back to the table is the showing under test: its clean-up must not wipe the tree that
    // the quick download has already built, and must still drop the old ticks.
    page->tableButton->TriggerClickEvent();
    WaitForFetch();
    ASSERT_EQ(excel->DisplayedCompetitions().size(), 4u);
    EXPECT_TRUE(excel->ExcelMatches().empty());
    EXPECT_TRUE(TableBody().empty());
    int ticked = 0;
    for (auto& node : excel->DisplayedCompetitions()) {
        ticked += node->IsChecked() ? 1 : 0;
        for (auto& row : node->Matches()) ticked += row->IsChecked() ? 1 : 0;
    }
    EXPECT_EQ(ticked, 0) << "the rebuilt tree shows nothing ticked";
}

TEST_F(PublishedDayTest, OneVersusOneKeepsOneMatchTickedAndShowsIt)
{
    PublishTheDay();
    ShowPage();
    page->oneVsOneButton->TriggerClickEvent();
    WaitForFetch();
    ASSERT_EQ(single->DisplayedCompetitions().size(), 4u);
    // Home 5 is in LaLiga because 5 % 4 = 1, and Home 8 in Bundesliga because 8 % 4 = 0. The
    // second tap has to clear the first, in another competition; its id is m18, as ids start at
    // 10.
    Tap(TreePath("OneVsOne") + "LaLiga/Home 5-Away 5/Home 5-Away 5");
    Tap(TreePath("OneVsOne") + "Bundesliga/Home 8-Away 8/Home 8-Away 8");
    ASSERT_TRUE(single->SelectedMatch());
    EXPECT_EQ(single->SelectedMatch()->Id(), "m18");
    EXPECT_EQ(single->ImageComposers()[0]->teamOneText->text(), "Home 8");
    int ticked = 0;
    for (auto& node : single->DisplayedCompetitions())
        for (auto& row : node->Matches()) ticked += row->IsChecked() ? 1 : 0;
    EXPECT_EQ(ticked, 1) << "only the last ticked match stays ticked";

    // A whole competition: its last match, the others unticked.
    Tap(TreePath("OneVsOne") + "LaLiga/Competition");
    // Last means last in the tree, not latest in the day: LaLiga holds m11 at 13, m15 at 17 and
    // m19 at 13 again, and m19 is the one chosen.
    const auto& rows = single->DisplayedCompetitions()[1]->Matches();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.back()->OriginalData()->Id(), "m19");
    EXPECT_EQ(single->SelectedMatch()->Id(), "m19");
    ticked = 0;
    for (auto& node : single->DisplayedCompetitions())
        for (auto& row : node->Matches()) ticked += row->IsChecked() ? 1 : 0;
    EXPECT_EQ(ticked, 1);
}

TEST_F(PublishedDayTest, TheScriptedLookAtBothViewsAndTheExportedImages)
{
    auto* controller = AdminApp::Controller::AdminController::Instance();
    for (auto sport : BrimwoodFramework::Utility::EnumValues<SportType>())
        controller->iconsBySportType.emplace_back(
            sport, Platform::UI::Sprites::Get(BrimwoodFramework::Utility::EnumToString(sport)));
    const fs::path folder(ZENTOR_ADMIN_TEST_OUTPUT);
    fs::create_directories(folder);
    Platform::Host::UiSurface surface;
    Platform::Host::HeadlessHost host(surface);
    auto run = [&](const std::string& script) {
        auto parsed = Platform::Host::ParseScript(script);
        ASSERT_TRUE(std::holds_alternative<std::vector<Platform::Host::ScriptCommand>>(parsed));
        std::ostringstream out;
        ASSERT_TRUE(host.Run(std::get<std::vector<Platform::Host::ScriptCommand>>(parsed), out)) << out.str();
    };
    auto shot = [&](const char* name) { return "screenshot " + (folder / name).string() + "\n"; };

    const std::vector<MatchAdminDtoRef> day {
        Match("derby", SportType::Football, "Premier League", 18,
              { { "Home win", LockingType::Free, WinStatus::Win }, { "Both teams to score" } }, "Arsenal",
              "Manchester United", Platform::UI::Sprites::Get("Europe")),
            Match("clasico", SportType::Football, "LaLiga", 21,
                { { "Over 2.5 goals", LockingType::Free, WinStatus::Loss } }, "Real Madrid", "Barcelona"),
            Match("final", SportType::Tennis, "ATP Miami", 19, { { "Sinner in straight sets" } }, "Jannik Sinner",
                "Carlos Alcaraz"),
            Match("euro", SportType::Basketball, "EuroLeague", 20,
                { { "Over 160.5 points", LockingType::LockedWithVip } }, "Olympiacos", "Real Madrid"),
    };
    Publish(day);
    run("tap Canvas/Main/Rail/Entries/Social media\n");
    WaitForFetch();
    // The view's start cleans up before it downloads; the tree is there once all four blocks are.
    ASSERT_TRUE(Pump([&] { return excel->DisplayedCompetitions().size() == 4 && !scene.loading->IsLoading(); }));
    Tap(TreePath("Table") + "Premier League/Competition");
    Tap(TreePath("Table") + "LaLiga/Competition");
    Tap(TreePath("Table") + "ATP Miami/Competition");
    // Below the fold of the list: ticked from code, as a tap after scrolling would.
    excel->DisplayedCompetitions().back()->TriggerClickEvent();
    run("wait 5\n" + shot("social_01_table_view.png"));
    excel->saveExcelImage->TriggerClickEvent();
    auto tables = Files(LocalMemoryUtils::LocalExcelImagesFolder());
    ASSERT_EQ(tables.size(), 1u);
    // The export's name changes with the time of the save, so the picture is copied to a fixed
    // name, and overwriting lets the test run again on the same folder.
    fs::copy_file(tables[0], folder / "social_02_table_image.png", fs::copy_options::overwrite_existing);

    run("tap Canvas/Main/Pages/Social media/Toolbar/Actions/Views/OneVsOne\n");
    WaitForFetch();
    ASSERT_TRUE(Pump([&] { return single->DisplayedCompetitions().size() == 4 && !scene.loading->IsLoading(); }));
    Tap(TreePath("OneVsOne") + "Premier League/Arsenal-Manchester United/Arsenal-Manchester United");
    ASSERT_TRUE(single->SelectedMatch());
    // A logo on one side, the initials on the other.
    auto match = single->SelectedMatch()->Clone();
    // The icon goes on a clone, which leaves the selected match as it is. The templates are filled
    // directly, because the view ignores a second tick of the match it already shows.
    match->TeamOne()->SetTeamIcon(Platform::UI::Sprites::Get("Shield"));
    for (auto& composer : single->ImageComposers()) composer->Initialise(*match);
    run("wait 5\n" + shot("social_03_one_vs_one_view.png"));
    // Saved after the templates were filled by hand, so the image has the logo as well.
    std::string saved = single->SaveImage();
    ASSERT_FALSE(saved.empty());
    fs::copy_file(saved, folder / "social_04_one_vs_one_image.png", fs::copy_options::overwrite_existing);
}

