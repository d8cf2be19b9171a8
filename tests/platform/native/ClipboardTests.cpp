// The clipboard stand-ins: the memory one, the file one (whole or nothing, in the app's data folder), and the
// installed choice.

#include "platform/engine/FileUtil.h"
#include "platform/native/Clipboard.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempHome.h"

#include <filesystem>

using Platform::Native::Clipboard;
using Platform::Native::FileClipboard;
using Platform::Native::MemoryClipboard;

TEST_F(EngineFixture, ClipboardsHoldTheLastTextAndTheFileOneSurvivesTheProcess)
{
    ZentorTests::TempHome home;
    MemoryClipboard memory;
    EXPECT_EQ(memory.GetText(), std::nullopt);
    EXPECT_EQ(memory.SetText("https://zentor.example/strategies/t1"), std::nullopt);
    EXPECT_EQ(memory.SetText("second"), std::nullopt);
    EXPECT_EQ(memory.GetText(), "second");

    const std::string path = home.Root() + "/admin/clipboard.txt";
    {
        FileClipboard file(path);
        EXPECT_EQ(file.GetText(), std::nullopt);
        EXPECT_EQ(file.SetText("line one\nline two"), std::nullopt);
    }
    FileClipboard again(path);
    EXPECT_EQ(again.GetText(), "line one\nline two");
    EXPECT_EQ(Platform::Engine::ReadFile(path), "line one\nline two");

    // A folder where the file should be: the write fails with a reason and the clipboard keeps nothing new.
    std::filesystem::create_directories(home.Root() + "/blocked/clipboard.txt");
    FileClipboard blocked(home.Root() + "/blocked/clipboard.txt");
    EXPECT_NE(blocked.SetText("lost"), std::nullopt);
}

TEST_F(EngineFixture, TheInstalledClipboardIsTheOneTheAppCopiesTo)
{
    auto owned = std::make_unique<MemoryClipboard>();
    MemoryClipboard* installed = owned.get();
    Clipboard::Install(std::move(owned));
    EXPECT_EQ(Clipboard::Current().SetText("copied"), std::nullopt);
    EXPECT_EQ(installed->GetText(), "copied");
    Clipboard::Install(nullptr);
    EXPECT_EQ(Clipboard::Current().GetText(), std::nullopt) << "back to a fresh memory clipboard";
}
