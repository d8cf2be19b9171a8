// The share sheet stand-in: each share is one whole set of files in the app's outbox, never replacing an
// earlier one; file names cannot leave the outbox; a share that cannot be written leaves nothing behind.

#include "platform/native/NativeShare.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using Platform::Native::NativeShare;
using Platform::Native::ShareResult;
namespace fs = std::filesystem;

namespace {

class NativeShareTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        home = std::make_unique<ZentorTests::TempHome>();
        Platform::Engine::Application::SetAppName("client");
    }
    void TearDown() override
    {
        home.reset();
        EngineFixture::TearDown();
    }

    static std::set<std::string> Outbox()
    {
        std::set<std::string> names;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(NativeShare::OutboxFolder(), error))
            names.insert(entry.path().filename().string());
        return names;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::unique_ptr<ZentorTests::TempHome> home;
};

} // namespace

TEST_F(NativeShareTest, EachShareIsOneWholePairInTheOutboxAndNeverReplacesAnother)
{
    Platform::Engine::LogCapture log;
    std::vector<std::pair<ShareResult, std::string>> heard;
    auto first =
        NativeShare()
            .SetText("Look at this\nhttps://example.com/t/1")
            .AddFile({ 0xFF, 0xD8, 0xFF }, "ticket.JPG")
            .SetCallback([&](ShareResult result, const std::string& target) { heard.emplace_back(result, target); })
            .Share();
    ASSERT_TRUE(first.ok()) << *first.error;
    ASSERT_EQ(first.paths.size(), 2u);
    EXPECT_EQ(fs::path(first.paths[0]).extension(), ".txt");
    EXPECT_EQ(fs::path(first.paths[1]).extension(), ".jpg");
    EXPECT_EQ(Read(first.paths[0]), "Look at this\nhttps://example.com/t/1");
    EXPECT_EQ(Read(first.paths[1]), std::string("\xFF\xD8\xFF"));
    EXPECT_EQ(heard, (std::vector<std::pair<ShareResult, std::string>> { { ShareResult::Shared, "outbox" } }));
    EXPECT_TRUE(log.Contains("Share: written to the outbox " + NativeShare::OutboxFolder() + " as " +
        fs::path(first.paths[0]).stem().string()));

    // The same second, the same texts: a second pair beside the first. A name cannot steer the file out of
    // the outbox; only its extension is kept, cleaned.
    auto second = NativeShare().SetText("Look at this").AddFile({ 1, 2 }, "../../evil.p/n..g").Share();
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(Outbox().size(), 4u);
    EXPECT_EQ(fs::path(second.paths[1]).parent_path(), fs::path(NativeShare::OutboxFolder()));
    EXPECT_EQ(fs::path(second.paths[1]).extension(), ".g");
    EXPECT_NE(first.paths[0], second.paths[0]);
}

TEST_F(NativeShareTest, NothingToShareOrAnUnwritableOutboxLeavesNoFiles)
{
    std::vector<ShareResult> heard;
    auto empty =
        NativeShare().SetCallback([&](ShareResult result, const std::string&) { heard.push_back(result); }).Share();
    EXPECT_FALSE(empty.ok());
    EXPECT_EQ(heard, (std::vector<ShareResult> { ShareResult::NotShared }));
    EXPECT_TRUE(Outbox().empty());

    // A name already taken in this second is skipped: the share goes to the next free stem.
    fs::create_directories(NativeShare::OutboxFolder());
    Platform::Engine::Time::SetVirtualUtcNow(
        std::chrono::sys_days(std::chrono::year(2026) / 3 / 20) + std::chrono::hours(9));
    std::ofstream(NativeShare::OutboxFolder() + "/share-20260320-090000-1-1.jpg") << "older";
    auto next = NativeShare().SetText("x").AddFile({ 1 }, "a.jpg").Share();
    ASSERT_TRUE(next.ok());
    EXPECT_NE(next.paths[0].find("share-20260320-090000-2.txt"), std::string::npos);
    Platform::Engine::Time::ClearVirtualUtcNow();

    // An outbox that cannot be written (a file stands where the folder should be): nothing is shared.
    fs::remove_all(NativeShare::OutboxFolder());
    std::ofstream(NativeShare::OutboxFolder()) << "not a folder";
    Platform::Engine::LogCapture log;
    heard.clear();
    auto blocked = NativeShare()
                       .SetText("x")
                       .AddFile({ 1 }, "a.jpg")
                       .SetCallback([&](ShareResult result, const std::string&) { heard.push_back(result); })
                       .Share();
    EXPECT_FALSE(blocked.ok());
    EXPECT_TRUE(blocked.paths.empty());
    EXPECT_EQ(heard, (std::vector<ShareResult> { ShareResult::NotShared }));
    EXPECT_EQ(log.Messages(Platform::Engine::LogLevel::Error).size(), 1u);
}
