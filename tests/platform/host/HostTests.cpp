#include "platform/engine/Time.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/HostMain.h"
#include "platform/host/Script.h"
#include "platform/render/ImageCodec.h"
#include "tests/platform/host/FakeSurface.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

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

// Paths with spaces in their names are quoted; a quoted text keeps its inner spaces.
TEST(Script, QuotedPathsHoldSpacesAndQuotedTextsKeepTheirEdges)
{
    auto parsed = ParseScript("tap \"Canvas/Pages/Sport events\"\ndrag \"Canvas/Pages/VIP events/List\" 0 -40\n"
                              "expect-text \"Canvas/Pages/Sport events/Title\" Sport events\n"
                              "expect-text Canvas/Title \" 3 / 4 \"\nscroll \"A B\" 2\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
    auto& commands = std::get<std::vector<ScriptCommand>>(parsed);
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].path, "Canvas/Pages/Sport events");
    EXPECT_EQ(commands[1].path, "Canvas/Pages/VIP events/List");
    EXPECT_EQ(commands[1].dy, -40);
    EXPECT_EQ(commands[2].path, "Canvas/Pages/Sport events/Title");
    EXPECT_EQ(commands[2].text, "Sport events");
    EXPECT_EQ(commands[3].text, " 3 / 4 ");
    EXPECT_EQ(commands[4].path, "A B");

    for (const char* bad : { "expect-text \"Canvas/Pages/Sport events Title\n", "drag \"A 0 1\n" }) {
        auto result = ParseScript(bad);
        ASSERT_TRUE(std::holds_alternative<ScriptParseError>(result)) << bad;
        EXPECT_EQ(std::get<ScriptParseError>(result).message, "the path's quote is not closed") << bad;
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

TEST(HostOptions, TableOfOptionsAndTheirErrors)
{
    struct Case {
        std::vector<const char*> args;
        const char* error; // empty: accepted
    };
    const Case cases[] = {
        { { "--help" }, "" },
        { { "--seconds", "0" }, "" },
        { { "--seconds", "2.5", "--headless" }, "" },
        { { "--script" }, "--script needs a file" },
        { { "--script", "" }, "--script needs a file" },
        { { "--seconds" }, "--seconds needs a number" },
        { { "--seconds", "inf" }, "--seconds needs a finite number of seconds, 0 or more (not 'inf')" },
        { { "--seconds", "nan" }, "--seconds needs a finite number of seconds, 0 or more (not 'nan')" },
        { { "--seconds", "-1" }, "--seconds needs a finite number of seconds, 0 or more (not '-1')" },
        { { "--seconds", "1e999" }, "--seconds needs a finite number of seconds, 0 or more (not '1e999')" },
        { { "--seconds", "3s" }, "--seconds needs a finite number of seconds, 0 or more (not '3s')" },
        { { "--window", "--script", "a.txt" }, "--window cannot go with --headless or --script" },
        { { "--fl\x1by" }, "unknown option --fl\\x1by (use --headless, --script FILE, --seconds N, --window, --help)" },
    };
    for (auto& c : cases) {
        std::vector<char*> argv { const_cast<char*>("app") };
        for (auto* arg : c.args) argv.push_back(const_cast<char*>(arg));
        auto parsed = ParseHostOptions(int(argv.size()), argv.data());
        std::string error = std::holds_alternative<std::string>(parsed) ? std::get<std::string>(parsed) : "";
        EXPECT_EQ(error, c.error) << c.args[0];
    }
    const char* help[] = { "app", "--help" };
    EXPECT_TRUE(std::get<HostOptions>(ParseHostOptions(2, const_cast<char**>(help))).help);
    EXPECT_NE(HostUsage("zentor-client").find("usage: zentor-client"), std::string::npos);
}

TEST(Script, TableOfRefusedLinesWithTheirNumberAndAReadableMessage)
{
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    const Case cases[] = {
        { "wait 3601\n", 1, "wait takes at most 3600 seconds (one hour)" },
        { "dump\nbackground 7200\n", 2, "background takes at most 3600 seconds (one hour)" },
        { "wait 1 2\n", 1, "unexpected '2' after the arguments of wait" },
        { "dump now\n", 1, "unexpected 'now' after the arguments of dump" },
        { "key Enter twice\n", 1, "unexpected 'twice' after the arguments of key" },
        { "\n\ndrag A 1 2 3\n", 3, "unexpected '3' after the arguments of drag" },
        { "scroll A 1 x\n", 1, "unexpected 'x' after the arguments of scroll" },
        { "drag A 0 -1e80\n", 1, "drag moves at most 100000 pixels" },
        { "scroll A 1e9\n", 1, "scroll moves at most 100000 pixels" },
        { "fl\x01y\n", 1, "unknown command 'fl\\x01y'" },
        { "key \xff\x1b[A\n", 1, "unknown key '\\xff\\x1b[A'" },
        { "caf\xc3\xa9\n", 1, "unknown command 'caf\xc3\xa9'" },
        { "\xEF\xBB\xBFwait x\n", 1, "wait needs a number of seconds" },
    };
    for (auto& c : cases) {
        auto parsed = ParseScript(c.script);
        ASSERT_TRUE(std::holds_alternative<ScriptParseError>(parsed)) << c.script;
        EXPECT_EQ(std::get<ScriptParseError>(parsed).line, c.line) << c.script;
        EXPECT_EQ(std::get<ScriptParseError>(parsed).message, c.message) << c.script;
    }
    // A byte-order mark is not part of the first command, and an hour is still a valid wait.
    auto parsed = ParseScript("\xEF\xBB\xBFwait 3600\r\ndrag A 100000 -100000\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
    EXPECT_EQ(std::get<std::vector<ScriptCommand>>(parsed)[0].seconds, 3600);
    EXPECT_EQ(std::get<std::vector<ScriptCommand>>(parsed)[1].dy, -100000);
}

TEST(Script, FilesThatAreFoldersMissingOrUnreadableAreErrors)
{
    auto folder = std::filesystem::temp_directory_path() / ("zentor-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto good = (folder / "good.txt").string();
    auto bad = (folder / "bad.txt").string();
    auto locked = (folder / "locked.txt").string();
    std::ofstream(good) << "\xEF\xBB\xBFwait 1\n";
    std::ofstream(bad) << "wait 1\nfly\n";
    std::ofstream(locked) << "wait 1\n";
    std::filesystem::permissions(locked, std::filesystem::perms::none);

    auto error = [](const std::string& path) {
        auto read = ReadScriptFile(path);
        return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : "";
    };
    EXPECT_EQ(error(good), "");
    EXPECT_EQ(error(bad), "script " + bad + " line 2: unknown command 'fly'");
    EXPECT_EQ(error(folder.string()), "cannot read script " + folder.string() + ": it is a folder");
    EXPECT_EQ(
        error((folder / "none.txt").string()).rfind("cannot read script " + (folder / "none.txt").string() + ": ", 0),
        0u);
    // Root reads every file whatever its permissions; the case only means something for other users.
    if (::geteuid() != 0) EXPECT_EQ(error(locked), "cannot read script " + locked + ": Permission denied");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
}

TEST(HostOptions, AProgramsCommandLineEndsOnHelpAndBadOptionsWithTheirTexts)
{
    struct Case {
        std::vector<const char*> args;
        int code; // -1: the program goes on with the options
        const char* out;
        const char* err;
    };
    const std::string usage = HostUsage("zentor-test");
    const Case cases[] = {
        { { "--headless" }, -1, "", "" },
        { { "--help" }, 0, "zentor-test: the test program.\n", "" },
        { { "-h" }, 0, "zentor-test: the test program.\n", "" },
        { { "--fly" }, 2, "",
            "zentor-test: unknown option --fly (use --headless, --script FILE, --seconds N, --window, --help)\n" },
    };
    for (const auto& c : cases) {
        std::vector<char*> argv { const_cast<char*>("zentor-test") };
        for (auto* arg : c.args) argv.push_back(const_cast<char*>(arg));
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        auto read = ReadProgramOptions("zentor-test", argv, "the test program.", "  --own          its own option\n");
        std::string out = testing::internal::GetCapturedStdout();
        std::string err = testing::internal::GetCapturedStderr();
        if (c.code < 0) {
            ASSERT_TRUE(std::holds_alternative<HostOptions>(read)) << c.args[0];
            EXPECT_TRUE(std::get<HostOptions>(read).headless);
            EXPECT_EQ(out + err, "");
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<int>(read)) << c.args[0];
        EXPECT_EQ(std::get<int>(read), c.code) << c.args[0];
        if (c.code == 0) {
            EXPECT_EQ(out, c.out + usage + "  --own          its own option\n") << c.args[0];
            EXPECT_EQ(err, "");
        } else {
            EXPECT_EQ(err, c.err + usage) << c.args[0];
            EXPECT_EQ(out, "");
        }
    }
}

TEST(HostOptions, AWindowIsWantedWhenAskedForOrWhenADisplayIsThereAndNoHeadlessRun)
{
    struct Case {
        bool window, headless;
        const char* display; // null: unset
        bool wanted;
    };
    const Case cases[] = {
        { false, false, nullptr, false },
        { false, false, "", false },
        { false, false, ":0", true },
        { false, true, ":0", false },
        { true, false, nullptr, true },
    };
    const char* saved = std::getenv("DISPLAY");
    const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
    for (const auto& c : cases) {
        if (c.display)
            setenv("DISPLAY", c.display, 1);
        else
            unsetenv("DISPLAY");
        HostOptions options;
        options.window = c.window;
        options.headless = c.headless;
        EXPECT_EQ(WantsWindow(options), c.wanted) << c.window << c.headless << (c.display ? c.display : "(unset)");
    }
    if (before)
        setenv("DISPLAY", before->c_str(), 1);
    else
        unsetenv("DISPLAY");
}
