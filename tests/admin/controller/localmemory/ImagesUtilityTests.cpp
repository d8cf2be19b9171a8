/*
 * Checks how sports images get from a web address to a file on disk and from there to a team's
 * icon. A local replay server serves logos out of a temporary home folder, the bulk download
 * stores them under the sport's image folder, and the icon loaders read them back by team id. The
 * fixture runs each asynchronous call to its end before a test looks at files, captured log lines
 * or the server's request count. The path and file name rules are tested apart, without a server.
 */
#include "admin/controller/AdminController.h"
#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/controller/localmemory/ImagesUtility.h"
#include "admin/controller/localmemory/LocalMemoryUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/http/replay/ReplayServer.h"
#include "platform/render/ImageCodec.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace AdminApp::Controller::LocalMemory;
using AdminApp::Controller::AdminController;
using BrimwoodFramework::Utility::TimeUtils::DateTime;
using Common::Dtos::SportType;
using Platform::Engine::LogCapture;
using ZentorTests::PumpUntil;
using ZentorTests::TempHome;

namespace {

class ImagesUtilityTest : public EngineFixture {
protected:
    // Prepares two valid 4x4 logos and one file with a picture's extension but no picture data.
    // The application name is set because it is part of the data path that the image folders are
    // built from.
    void SetUp() override
    {
        EngineFixture::SetUp();
        Platform::Engine::Application::SetAppName("admin");
        Platform::Render::Image logo(4, 4);
        ASSERT_TRUE(Platform::Render::WritePngFile(logo, home.Root() + "/served/logos/33.png").IsOk());
        ASSERT_TRUE(Platform::Render::WritePngFile(logo, home.Root() + "/served/logos/34.png").IsOk());
        home.Write(home.Root() + "/served/logos/broken.png", "this is no picture");
        Platform::Http::ReplayServer::Options options;
        options.Root = home.Root() + "/served";
        server = std::make_unique<Platform::Http::ReplayServer>(options);
    }
    void TearDown() override
    {
        // The server is stopped while the engine is still up, before the base class tears it down.
        server.reset();
        EngineFixture::TearDown();
    }

    // Pumps until the task reports completion and then takes its result. The task is held by
    // value, so it outlives the lambda that refers to it.
    template <class T>
    T Run(Platform::Tasks::Task<T> task)
    {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    // For Task<void> this overload wins over the template, because a non-template function is
    // preferred when both fit equally well.
    void Run(Platform::Tasks::Task<void> task)
    {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        task.GetResult();
    }
    std::string Url(const std::string& path) const { return server->BaseUrl() + path; }
    std::string Logo(const std::string& name) const { return LocalMemoryUtils::ImagesFolder(SportType::Football) + "/" + name; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Logo(name)); }

    // Members are destroyed in reverse order, so the temporary folder declared first outlives the
    // server that reads from it.
    TempHome home;
    LogCapture log;
    std::unique_ptr<Platform::Http::ReplayServer> server;
};

} // namespace

TEST(LocalMemoryUtilsTest, PathsAndFileNamesFromOutsideInput)
{
    TempHome home;
    Platform::Engine::Application::SetAppName("admin");
    std::string data = home.Root() + "/admin";
    // The sport folders lie below the application's own folder, while the ticket and social media
    // folders further down lie directly below the home root.
    EXPECT_EQ(LocalMemoryUtils::ImagesFolder(SportType::TableTennis), data + "/Sports/TableTennis/Images");
    // Only the date enters the file name, so one minute before midnight still belongs to
    // 2026-03-07.
    EXPECT_EQ(LocalMemoryUtils::LiveMatchesFile(SportType::NFL, DateTime(2026, 3, 7, 23, 59, 0)),
        data + "/Sports/NFL/LiveMatches/2026-03-07.json");
    EXPECT_EQ(LocalMemoryUtils::LocalTicketImagesFolder(), home.Root() + "/Images/Tickets");
    EXPECT_EQ(LocalMemoryUtils::LocalExcelImagesFolder(), home.Root() + "/Images/SocialMedia/Excel");
    EXPECT_EQ(LocalMemoryUtils::Local1v1ImagesFolder(), home.Root() + "/Images/SocialMedia/1vs1");

    // Two outcomes without a name are kept apart: a valid address with no usable file name gives
    // neither name nor error, while text that is not an absolute address with a host gives an
    // error.
    struct Case {
        const char* url;
        std::optional<std::string> name;
        bool error;
    };
    // Query and fragment are cut off, and "." and ".." do not count as names. An encoded "%2F" is
    // not decoded, so it stays literal text within one name, whereas a real backslash makes the
    // name unusable.
    for (const Case& c : std::initializer_list<Case> {
             { "https://media.example/teams/33.png", "33.png", false },
             { "https://media.example/teams/33.png?size=64#top", "33.png", false },
             { "https://media.example/teams/", std::nullopt, false },
             { "https://media.example", std::nullopt, false },
             { "https://media.example/teams/..", std::nullopt, false },
             { "https://media.example/teams/.", std::nullopt, false },
             { "https://media.example/a/..%2F..%2Fsecret.png", "..%2F..%2Fsecret.png", false },
             { "https://media.example/a\\..\\x.png", std::nullopt, false },
             { "teams/33.png", std::nullopt, true },
             { "https:///33.png", std::nullopt, true },
         }) {
        auto result = LocalMemoryUtils::FileNameOf(c.url);
        EXPECT_EQ(result.FileName, c.name) << c.url;
        EXPECT_EQ(result.Error.has_value(), c.error) << c.url;
    }
    // A stem is refused when it is empty, is "..", or contains either kind of slash, since it
    // would otherwise point outside its folder.
    for (const char* id : { "", "..", "a/b", "a\\b", "../33" }) EXPECT_FALSE(LocalMemoryUtils::IsSafeFileStem(id)) << id;
    EXPECT_TRUE(LocalMemoryUtils::IsSafeFileStem("33"));
}

TEST_F(ImagesUtilityTest, BulkDownloadStoresEachLogoOnceAndSkipsWhatItCannotStore)
{
    // Of the seven entries only the 33.png, missing.png and broken.png addresses lead to a
    // request. The blank entry is at index 2, counted from zero, which is the index the log names.
    Run(ImagesUtility::DownloadBulkImagesAsync(SportType::Football,
        { Url("/logos/33.png"), Url("/logos/33.png"), " ", Url("/logos/"), Url("/logos/missing.png"),
            Url("/logos/broken.png"), "not an address" }));
    EXPECT_TRUE(log.Contains("Directory created at: " + LocalMemoryUtils::ImagesFolder(SportType::Football)));
    EXPECT_TRUE(Exists("33.png"));
    EXPECT_EQ(server->RequestCount(), 3) << "the second 33.png finds its file";
    EXPECT_TRUE(log.Contains("Skipped empty or invalid URL at index 2."));
    EXPECT_TRUE(log.Contains("Skipped URL with no valid file name: " + Url("/logos/")));
    EXPECT_FALSE(Exists("missing.png"));
    EXPECT_FALSE(Exists("broken.png")) << "a body that is no picture leaves no file";
    auto errors = log.Messages(Platform::Engine::LogLevel::Error);
    // The two failures are the missing file and the body that is no picture. The malformed address
    // is reported with its own message, checked next.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(), [](auto& m) { return m.rfind("Image failed. Url: ", 0) == 0; }), 2);
    EXPECT_TRUE(log.Contains("Error in image processing: Invalid URI: The format of the URI could not be determined."));
    // Nothing half-written stays behind, and the next download tries the failed addresses again.
    for (auto& entry : std::filesystem::directory_iterator(LocalMemoryUtils::ImagesFolder(SportType::Football)))
        EXPECT_EQ(entry.path().filename(), "33.png");
    // Clearing the count limits the next check to the second download: 33.png is already on disk,
    // so only missing.png is requested.
    server->ClearRequests();
    Run(ImagesUtility::DownloadBulkImagesAsync(SportType::Football, { Url("/logos/33.png"), Url("/logos/missing.png") }));
    EXPECT_EQ(server->RequestCount(), 1);
}

// The server does offer 34.png, so its absence on disk comes from the cancelled token. The
// cancellation is reported as that image's failure in the log.
TEST_F(ImagesUtilityTest, ACancelledDownloadLeavesNoLogo)
{
    Platform::Tasks::CancellationTokenSource cancel;
    cancel.Cancel();
    Run(ImagesUtility::DownloadBulkImagesAsync(SportType::Football, { Url("/logos/34.png") }, cancel.Token()));
    EXPECT_FALSE(Exists("34.png"));
    EXPECT_TRUE(log.Contains("Image failed. Url: " + Url("/logos/34.png") + ". The operation was canceled."));
}

TEST_F(ImagesUtilityTest, TeamIconsAreReadFromStoredLogosOnlyByPlainIds)
{
    Run(ImagesUtility::DownloadBulkImagesAsync(SportType::Football, { Url("/logos/33.png") }));
    home.Write(Logo("77.png"), "corrupt");
    // The id "../LiveMatches/2026-03-07" would lead to this file. Because it exists, the expected
    // failure must come from the check of the id and not from a missing file.
    home.Write(LocalMemoryUtils::LiveMatchesDownloadFolder(SportType::Football) + "/2026-03-07.png", "outside");
    struct Case {
        std::string id;
        std::string failure;
    };
    // Each stage has its own failure title: empty id, id that is no file name, no stored file, and
    // a file that cannot be decoded. Only "77" gets as far as decoding.
    for (const Case& c : std::initializer_list<Case> { { "", "Team id is empty" }, { "../LiveMatches/2026-03-07", "Team id is not a file name" },
             { "12", "File does not exists" }, { "77", "Fail to load image" } }) {
        auto icon = Run(ImagesUtility::GetTeamIcon(SportType::Football, c.id));
        ASSERT_TRUE(icon.IsFailure()) << c.id;
        EXPECT_EQ(icon.FirstError().TitleText(), c.failure) << c.id;
    }
    EXPECT_TRUE(log.Contains("Failed to load texture from image data."));
    auto icon = Run(ImagesUtility::GetTeamIcon(SportType::Football, "33"));
    ASSERT_TRUE(icon.IsSuccess());
    // A width of 4 shows that the icon was decoded from the stored logo.
    EXPECT_EQ(icon.Value()->size().x, 4);
}

TEST_F(ImagesUtilityTest, MatchIconsFallBackToTheSportsIconAndKeepLoadedOnesUnlessForced)
{
    Run(ImagesUtility::DownloadBulkImagesAsync(SportType::Football, { Url("/logos/33.png") }));
    // The sport icon is the fallback for a team without a stored logo. The checks below compare
    // against this very sprite.
    auto sportIcon = Platform::UI::Sprite::FromImage("Football", Platform::Render::Image(2, 2));
    AdminController::Instance()->iconsBySportType = { Common::Dtos::SportTypeIcon { SportType::Football, sportIcon } };
    auto team = [](const char* id) { return std::make_shared<AdminApp::Controller::Dtos::TeamAdminDto>(id, id, 0); };
    // Team 33 has a stored logo and team 99 has none, so one load covers both the normal case and
    // the fallback.
    auto match = std::make_shared<AdminApp::Controller::Dtos::MatchAdminDto>("m", "1", DateTime(2026, 3, 7, 12, 0, 0),
        nullptr, SportType::Football, team("33"), team("99"), std::nullopt);
    Run(ImagesUtility::LoadMatchImagesAsync(SportType::Football, match, false));
    ASSERT_TRUE(match->TeamOne()->TeamIcon());
    EXPECT_EQ(match->TeamOne()->TeamIcon()->name(), "33");
    EXPECT_EQ(match->TeamTwo()->TeamIcon(), sportIcon);

    // A stored logo that appears later is taken only when forced.
    Run(ImagesUtility::DownloadBulkImagesAsync(SportType::Football, { Url("/logos/34.png") }));
    // The server has no 99.png, so the downloaded 34.png is renamed to become the late logo of
    // team 99.
    std::filesystem::rename(Logo("34.png"), Logo("99.png"));
    // An unforced load keeps whatever icon is set, and the fallback counts as set, so the new file
    // is not picked up yet.
    Run(ImagesUtility::LoadMatchImagesAsync(SportType::Football, match, false));
    EXPECT_EQ(match->TeamTwo()->TeamIcon(), sportIcon);
    Run(ImagesUtility::LoadMatchImagesAsync(SportType::Football, match, true));
    EXPECT_EQ(match->TeamTwo()->TeamIcon()->name(), "99");
    // A null match is accepted, even when forced, and the task still completes.
    Run(ImagesUtility::LoadMatchImagesAsync(SportType::Football, nullptr, true));
}
