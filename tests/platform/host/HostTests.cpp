#include "platform/engine/Time.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/HostMain.h"
#include "platform/host/Script.h"
#include "platform/render/ImageCodec.h"
#include "tests/platform/host/FakeSurface.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <sstream>

using namespace Platform::Host;

TEST(Script, ParsesEveryCommandAndReportsTheFirstBadLine)
{
    auto parsed =
        ParseScript("# demo\nwait 0.5\n\ntap Canvas/Button\ndrag Canvas/List 0 -300\nscroll Canvas/List -2\n"
                    "type hello world\nkey Escape\nscreenshot out.png\ndump\nexpect-text Canvas/Title Today is here\n"
                    "background 2\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
    auto& commands = std::get<std::vector<ScriptCommand>>(parsed);
    ASSERT_EQ(commands.size(), 10u);
    EXPECT_EQ(commands[0].seconds, 0.5);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[2].dy, -300);
    EXPECT_EQ(commands[3].dx, -2);
    EXPECT_EQ(commands[4].text, "hello world");
    EXPECT_EQ(commands[8].path, "Canvas/Title");
    EXPECT_EQ(commands[8].text, "Today is here");

    struct Bad {
        const char* script;
        int line;
    };
    for (Bad bad : { Bad { "wait\n", 1 }, Bad { "wait -1\n", 1 }, Bad { "dump\ntap\n", 2 }, Bad { "drag A 1\n", 1 },
             Bad { "key Space\n", 1 }, Bad { "fly away\n", 1 }, Bad { "wait nan\n", 1 } }) {
        auto result = ParseScript(bad.script);
        ASSERT_TRUE(std::holds_alternative<ScriptParseError>(result)) << bad.script;
        EXPECT_EQ(std::get<ScriptParseError>(result).line, bad.line) << bad.script;
    }
}

using HeadlessHostTest = EngineFixture;

TEST_F(HeadlessHostTest, DrivesTheSurfaceAndStopsAtTheFirstFailure)
{
    FakeSurface surface;
    HeadlessHost host(surface);
    auto folder = std::filesystem::temp_directory_path() / ("zentor-host-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto shot = (folder / "shot.png").string();
    auto commands = std::get<std::vector<ScriptCommand>>(
        ParseScript("tap Canvas/Button\ndrag Canvas/Button 0 -100\ntype abc\nkey Escape\nbackground 1\nscreenshot " +
            shot + "\nexpect-text Canvas/Title Today\nexpect-text Canvas/Title Tomorrow\ntap Canvas/Button\n"));
    std::ostringstream out;
    EXPECT_FALSE(host.Run(commands, out));
    EXPECT_EQ(
        out.str(), "screenshot " + shot + "\nscript line 8: expected \"Tomorrow\" at Canvas/Title, found \"Today\"\n");

    ASSERT_GE(surface.events.size(), 16u);
    EXPECT_EQ(surface.events[0], "down 100,200");
    EXPECT_EQ(surface.events[1], "up 100,200");
    EXPECT_EQ(surface.events[2], "down 100,200");
    EXPECT_EQ(surface.events[12], "move 100,100");
    EXPECT_EQ(surface.events[13], "up 100,100");
    EXPECT_EQ(surface.events[14], "type abc");
    EXPECT_EQ(surface.events[16], "background");
    EXPECT_EQ(surface.events[17], "foreground");
    EXPECT_GT(Platform::Engine::Time::realtimeSinceStartup(), 1.0);

    auto decoded = Platform::Render::Image::LoadPng(shot);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 360);
    std::filesystem::remove_all(folder);

    std::ostringstream missing;
    EXPECT_FALSE(host.Run(std::get<std::vector<ScriptCommand>>(ParseScript("tap Canvas/Nothing\n")), missing));
    EXPECT_EQ(missing.str(), "script line 1: no active element at Canvas/Nothing\n");
}

TEST(HostOptions, ReadTheFacesAndRefuseUnknownOptions)
{
    const char* args[] = { "app", "--script", "demo.txt", "--seconds", "2" };
    auto parsed = ParseHostOptions(5, const_cast<char**>(args));
    ASSERT_TRUE(std::holds_alternative<HostOptions>(parsed));
    EXPECT_TRUE(std::get<HostOptions>(parsed).headless);
    EXPECT_EQ(std::get<HostOptions>(parsed).script, "demo.txt");
    const char* bad[] = { "app", "--fly" };
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseHostOptions(2, const_cast<char**>(bad))));
}
