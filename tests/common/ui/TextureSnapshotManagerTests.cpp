/*
 * Takes snapshots of UI objects through TextureSnapshotManager and checks the resulting files and
 * textures by size, by single pixels and by name. The first two tests call static helpers and need
 * no scene. The others use a fixture with a fixed clock, a manager and an export folder below a
 * temporary home. The manager holds on to its camera and canvas between snapshots, so several
 * tests finish by checking that both were left empty and switched off.
 */
#include "common/ui/snapshot/TextureSnapshotManager.h"
#include "common/ui/tickets/TicketDisplayPrefab.h"

#include "CommonUiTest.h"
#include "platform/engine/FileUtil.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/Image.h"
#include "platform/ui/Masks.h"
#include "platform/ui/Text.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Common::TextureSnapshot;
using Common::TextureSnapshot::Domain::SnapshotParams;
using Platform::Engine::Color;
using Platform::Engine::Color32;
using Platform::Engine::GameObject;
using Platform::Engine::LogCapture;
using Platform::Render::Image;
namespace fs = std::filesystem;

namespace {

constexpr Color32 Red { 255, 0, 0, 255 };
constexpr Color32 Green { 0, 255, 0, 255 };
constexpr Color32 Blue { 0, 0, 255, 255 };

// A file that can't be read or decoded gives an empty Image, so a caller that asserts the size
// first fails there instead of on a pixel.
Image DecodeFile(const std::string& path, bool jpeg = false)
{
    auto bytes = Platform::Engine::ReadFile(path);
    if (!bytes) return {};
    std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    auto decoded = jpeg ? Platform::Render::DecodeJpeg(data) : Platform::Render::DecodePng(data);
    return decoded ? std::move(decoded.Value()) : Image {};
}

// Compares channel by channel, alpha included, so a transparent pixel doesn't pass for an opaque
// one of the same colour. The default tolerance of 0 asks for an exact match; the JPEG test allows
// 6, since that format is lossy.
bool Near(Color32 a, Color32 b, int tolerance = 0)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
        std::abs(a.a - b.a) <= tolerance;
}

class TextureSnapshotTest : public CommonUiSceneTest {
protected:
    void SetUp() override
    {
        CommonUiSceneTest::SetUp();
        // Ticket file names start with the day, so the clock must stand still. Noon UTC is 5 March
        // in time zones from twelve hours behind to just under twelve hours ahead.
        Platform::Engine::Time::SetVirtualUtcNow(
            std::chrono::sys_days(std::chrono::year(2024) / 3 / 5) + std::chrono::hours(12));
        manager = TextureSnapshotManager::Instance();
        // Only the path is set; the folder isn't created. Saving has to create it, and one test
        // relies on it not existing yet.
        folder = home.Root() + "/exports";
    }
    void TearDown() override
    {
        // The virtual time is set through a static call and would outlive this fixture, so it is
        // cleared before the scene goes.
        Platform::Engine::Time::ClearVirtualUtcNow();
        CommonUiSceneTest::TearDown();
    }

    // A plain coloured box on the screen's canvas.
    GameObject* ColourBox(const std::string& name, Color32 colour, float w, float h)
    {
        auto* rect = Box(name, root(), 100, 300, w, h);
        rect->gameObject()->AddComponent<Platform::UI::Image>()->SetColor(colour.ToColor());
        return rect->gameObject();
    }

    // A card that clips a child hanging 30 units out of its right edge (as a scroll area would).
    Common::Tickets::TicketDisplay* ClippedCard()
    {
        // The card is 200 wide and its child starts at 150 with a width of 80, so it ends at 230.
        // The mask hides the last 30 units on screen.
        GameObject* card = ColourBox("Card", Red, 200, 100);
        card->AddComponent<Platform::UI::RectMask2D>();
        Box("Overflow", card, 150, 0, 80, 100)
            ->gameObject()
            ->AddComponent<Platform::UI::Image>()
            ->SetColor(Green.ToColor());
        return card->AddComponent<Common::Tickets::TicketDisplay>();
    }

    // What every snapshot must leave behind, whatever happened in it.
    void ExpectCleanState() const
    {
        // These two must hold before the pointers are used below. A failed ASSERT leaves only this
        // helper, and the calling test runs on.
        ASSERT_TRUE(manager->screenshotCamera);
        ASSERT_TRUE(manager->screenshotCanvas);
        EXPECT_FALSE(manager->screenshotCamera->gameObject()->activeSelf());
        EXPECT_FALSE(manager->screenshotCanvas->gameObject()->activeSelf());
        // Callers run no frame between the snapshot and this check, so the copy has to be off the
        // canvas by the time the manager returns.
        EXPECT_EQ(manager->screenshotCanvas->gameObject()->childCount(), 0u);
        EXPECT_EQ(manager->screenshotCamera->targetTexture, nullptr);
        EXPECT_EQ(RenderTexture::active(), nullptr);
    }

    ZentorTests::TempHome home;
    TextureSnapshotManager* manager { nullptr };
    std::string folder;
};

TEST(TextureSnapshotSizeTest, AddsMarginsAndScalesLargeImagesToTheDeviceLimit)
{
    struct Case {
        Platform::Engine::Vector2 object, margins;
        int max;
        float width, height;
    };
    // Margins count twice, once for each side. In the first case 1000 x 3000 becomes 1040 x 3080,
    // and the factor 2048 / 3080 gives 691.5, rounded to 692, by 2048. The second case fits its
    // limit and stays 1040 x 2080. The third is limited by its width: 1000 * 2048 / 3000 rounds to
    // 683. A size that fits isn't rounded, so 200.5 stays, and a zero width stays zero.
    for (const Case& c : std::vector<Case> {
             { { 1000, 3000 }, { 20, 40 }, 2048, 692, 2048 },
             { { 1000, 2000 }, { 20, 40 }, 4096, 1040, 2080 },
             { { 3000, 1000 }, { 0, 0 }, 2048, 2048, 683 },
             { { 200.5f, 100 }, { 0, 0 }, 2048, 200.5f, 100 },
             { { 0, 100 }, { 0, 0 }, 2048, 0, 100 },
         }) {
        auto size = TextureSnapshotManager::TextureSize(c.object, c.margins, c.max);
        EXPECT_EQ(size.Width, c.width) << c.object.x << " x " << c.object.y;
        EXPECT_EQ(size.Height, c.height) << c.object.x << " x " << c.object.y;
    }
}

TEST(TextureSnapshotFileNameTest, KeepsOnlyCharactersSafeInAFileName)
{
    struct Case {
        const char* name;
        const char* safe;
    };
    // A pair of dots becomes one underscore and so does each separator, which makes four before
    // "etc" in the second case. A single dot within a name stays, as in "v1.2", and so do
    // characters outside ASCII.
    for (const Case& c : std::vector<Case> {
             { "Weekend 1/2", "Weekend 1_2" },
             { "../../etc/passwd", "____etc_passwd" },
             { "..", "_" },
             { "a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i" },
             { "tab\there", "tab_here" },
             { "v1.2 Ünïcode ⚽", "v1.2 Ünïcode ⚽" },
         })
        EXPECT_EQ(TextureSnapshotManager::SafeFileNamePart(c.name), c.safe) << c.name;

    using BrimwoodFramework::Utility::TimeUtils::DateTime;
    DateTime now(2024, 3, 5, 21, 7, 9, BrimwoodFramework::Utility::TimeUtils::DateTimeKind::Local);
    // A ticket name holds the day, the name and the id but no time, so saving the same ticket
    // twice on one day gives the same name. Object names without a given file name carry the time
    // as well.
    EXPECT_EQ(
        TextureSnapshotManager::TicketFileName(now, "Evening/Combo", "id-7"), "05-Mar-2024-Evening_Combo-id-7.png");
    EXPECT_EQ(TextureSnapshotManager::ObjectFileName(now, "Table", ""), "05-Mar-2024-21-07-09-Table.png");
    // A given file name replaces the built one entirely. ".png" is added unless the name already
    // ends in it, and the comparison is case-sensitive: "export.PNG" gets a second ending.
    EXPECT_EQ(TextureSnapshotManager::ObjectFileName(now, "Table", "export"), "export.png");
    EXPECT_EQ(TextureSnapshotManager::ObjectFileName(now, "Table", "export.png"), "export.png");
    EXPECT_EQ(TextureSnapshotManager::ObjectFileName(now, "Table", "export.PNG"), "export.PNG.png");
    EXPECT_EQ(TextureSnapshotManager::ObjectFileName(now, "Table", "../up.png"), "__up.png");
    // A dot on its own is replaced too, although single dots inside longer names are kept.
    EXPECT_EQ(TextureSnapshotManager::ObjectFileName(now, "Table", "."), "_.png");
}

TEST_F(TextureSnapshotTest, SavedObjectIsItsSizePlusMarginsOverTheBackground)
{
    GameObject* box = ColourBox("Box", Red, 200, 100);
    // The capture has to exist before the snapshot, because the log lines checked at the end are
    // written during it.
    LogCapture log;

    auto saved =
        manager->SaveObjectAsImage(box, SnapshotParams(folder, Blue, Platform::Engine::Vector2 { 20, 10 }, "box"));

    ASSERT_TRUE(saved.IsSuccess()) << saved.FirstError().MessageText();
    EXPECT_EQ(saved.Value(), folder + "/box.png");
    Image png = DecodeFile(saved.Value());
    ASSERT_EQ(png.Width(), 240);
    ASSERT_EQ(png.Height(), 120);
    // With margins of 20 and 10 the box fills columns 20 to 219 and rows 10 to 109 of a 240 x 120
    // image. The samples sit on both sides of those edges, so a shift by one pixel to the right
    // shows at column 20. The box's place on the screen plays no part.
    EXPECT_TRUE(Near(png.PixelAt(2, 2), Blue));
    EXPECT_TRUE(Near(png.PixelAt(19, 60), Blue));
    EXPECT_TRUE(Near(png.PixelAt(20, 60), Red));
    EXPECT_TRUE(Near(png.PixelAt(219, 10), Red));
    EXPECT_TRUE(Near(png.PixelAt(120, 9), Blue));
    EXPECT_TRUE(Near(png.PixelAt(239, 119), Blue));
    EXPECT_TRUE(log.Contains("Adjusted RenderTexture dimensions: Width=240, Height=120"));
    EXPECT_TRUE(log.Contains("Screenshot saved to: " + folder));
    ExpectCleanState();
}

TEST_F(TextureSnapshotTest, WithoutBackgroundTheSavedFileIsTransparentAndTheTicketTextureBlack)
{
    auto* card = ClippedCard();
    // The same parameters serve both calls below, so the difference in the margin comes from the
    // output alone: the PNG keeps an alpha of 0, while the RGB24 texture has no alpha channel and
    // reads as opaque black.
    SnapshotParams params(folder, std::nullopt, Platform::Engine::Vector2 { 10, 10 });

    auto saved = manager->SaveTicketLocally(*card, params);
    ASSERT_TRUE(saved.IsSuccess()) << saved.FirstError().MessageText();
    Image png = DecodeFile(saved.Value());
    ASSERT_EQ(png.Width(), 220);
    EXPECT_EQ(png.PixelAt(2, 2).a, 0);
    EXPECT_TRUE(Near(png.PixelAt(50, 50), Red));

    auto texture = manager->GetTicketTexture(*card, params);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->format(), TextureFormat::RGB24);
    EXPECT_EQ(texture->width(), 220);
    EXPECT_EQ(texture->height(), 120);
    EXPECT_TRUE(Near(texture->GetPixel(2, 2), { 0, 0, 0, 255 }));
    EXPECT_TRUE(Near(texture->GetPixel(50, 50), Red));
    ExpectCleanState();
}

TEST_F(TextureSnapshotTest, TicketSnapshotsDrawWhatMasksClipAndObjectSnapshotsKeepTheMasks)
{
    auto* card = ClippedCard();
    SnapshotParams params(folder, Blue, Platform::Engine::Vector2 { 40, 0 });
    // The overflowing child covers x 150..230 of the card, 30 units past its right edge (x 240..270 of the image).

    auto texture = manager->GetTicketTexture(*card, params);
    ASSERT_TRUE(texture);
    // With a margin of 40 the card covers columns 40 to 239 of the image. Column 255 is therefore
    // in the margin, where green can only show if the mask was off for the snapshot.
    EXPECT_TRUE(Near(texture->GetPixel(255, 50), Green));

    params.FileName = "clipped";
    auto saved = manager->SaveObjectAsImage(card->gameObject(), params);
    ASSERT_TRUE(saved.IsSuccess());
    Image png = DecodeFile(saved.Value());
    EXPECT_TRUE(Near(png.PixelAt(255, 50), Blue));
    // Column 220 lies inside the card, where the child is visible even with the mask. It shows
    // that the blue at 255 comes from clipping and not from a child that wasn't drawn.
    EXPECT_TRUE(Near(png.PixelAt(220, 50), Green));
    // The card itself keeps its mask: only the copy's was switched off.
    EXPECT_TRUE(card->gameObject()->GetComponent<Platform::UI::RectMask2D>()->enabled());
}

TEST_F(TextureSnapshotTest, ALargeCardIsScaledDownWholeToTheMaximumTextureSize)
{
    // Sets the limit before the snapshot so that the result doesn't depend on the machine. With
    // margins the card needs 1040 x 3080, well above 2048 in height.
    SystemInfo::SetMaxTextureSize(2048);
    auto* card = ColourBox("Tall", Red, 1000, 3000)->AddComponent<Common::Tickets::TicketDisplay>();
    LogCapture log;

    auto texture = manager->GetTicketTexture(*card, SnapshotParams(folder, Blue, Platform::Engine::Vector2 { 20, 40 }));

    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 692);
    EXPECT_EQ(texture->height(), 2048);
    EXPECT_TRUE(log.Contains("Adjusted RenderTexture dimensions: Width=692, Height=2048"));
    // Margins scale with the card: 40 of 3080 units at the top is about 27 pixels.
    EXPECT_TRUE(Near(texture->GetPixel(346, 20), Blue));
    EXPECT_TRUE(Near(texture->GetPixel(346, 40), Red));
    // The card's 3000 units shrink to about 1995 pixels and end near row 2021, so row 2020 is
    // still red. A card cut off instead of scaled would miss the lower margin. The side margin is
    // about 13 pixels, which puts column 5 in the background.
    EXPECT_TRUE(Near(texture->GetPixel(346, 2020), Red));
    EXPECT_TRUE(Near(texture->GetPixel(5, 1024), Blue));
}

TEST_F(TextureSnapshotTest, TicketFileIsNamedAfterTheDayTheNameAndTheIdAndStaysInsideTheFolder)
{
    auto* card = Common::Tickets::TicketDisplayPrefab::Create(root());
    card->Initialise(
        Common::Tickets::Domain::TicketDisplayData("id/../7", "../Weekend 1/2", DateTime::Now(), DateTime::Now(), {}),
        false);
    Frame();

    auto saved = manager->SaveTicketLocally(*card, SnapshotParams(folder));

    ASSERT_TRUE(saved.IsSuccess()) << saved.FirstError().MessageText();
    // Name and id are cleaned separately: "../Weekend 1/2" turns into "__Weekend 1_2" and
    // "id/../7" into "id___7". The separators are gone, so neither can lead out of the folder.
    EXPECT_EQ(fs::path(saved.Value()), fs::path(folder) / "05-Mar-2024-__Weekend 1_2-id___7.png");
    EXPECT_TRUE(fs::exists(saved.Value()));
    std::vector<fs::path> written;
    // Searches the whole temporary home and not just the export folder, because a "../" that got
    // through would put the file one level up.
    for (auto& entry : fs::recursive_directory_iterator(home.Root()))
        if (entry.is_regular_file()) written.push_back(entry.path());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].parent_path(), fs::path(folder));
    Image png = DecodeFile(saved.Value());
    // No margins are given, so the PNG has the card's own size, with fractions cut off by the int
    // conversion.
    auto size = card->gameObject()->GetComponent<Platform::UI::RectTransform>()->rect().size();
    EXPECT_EQ(png.Width(), int(size.x));
    EXPECT_EQ(png.Height(), int(size.y));
}

TEST_F(TextureSnapshotTest, TheTicketTextureEncodesAsJpegOverItsBackground)
{
    auto* card = ColourBox("Card", Red, 200, 100)->AddComponent<Common::Tickets::TicketDisplay>();
    // JPEG has no alpha, so the margin needs a real background colour. Margins of 16 make the 200
    // x 100 card 232 x 132.
    auto texture = manager->GetTicketTexture(
        *card, SnapshotParams(folder, Color32 { 255, 255, 255, 255 }, Platform::Engine::Vector2 { 16, 16 }));
    ASSERT_TRUE(texture);

    auto jpeg = texture->EncodeToJPG(90);
    ASSERT_TRUE(jpeg);
    std::string path = folder + "/share.jpg";
    // WriteFileAtomic gives back something that is true on failure, hence ASSERT_FALSE for a good
    // write.
    ASSERT_FALSE(Platform::Engine::WriteFileAtomic(
        path, std::string_view(reinterpret_cast<const char*>(jpeg.Value().data()), jpeg.Value().size())));

    Image decoded = DecodeFile(path, true);
    ASSERT_EQ(decoded.Width(), 232);
    ASSERT_EQ(decoded.Height(), 132);
    // Both samples lie well inside a flat area, 12 pixels or more from the card's edge, where
    // compression changes the colours least.
    EXPECT_TRUE(Near(decoded.PixelAt(4, 4), { 255, 255, 255, 255 }, 6));
    EXPECT_TRUE(Near(decoded.PixelAt(116, 66), Red, 6));
}

// A failed write (a folder where the file should go, or a folder path through a file) is a failed result, and
// leaves nothing behind: the next snapshot shows only its own object.
TEST_F(TextureSnapshotTest, AFailedWriteCleansUpAndTheNextImageIsClean)
{
    GameObject* red = ColourBox("Red", Red, 200, 100);
    fs::create_directories(folder + "/blocked.png");
    home.Write(home.Root() + "/plain-file", "x");

    // Both failures run on the same manager, so the second also has to cope with whatever the
    // first left behind.
    for (const auto& params : { SnapshotParams(folder, Blue, std::nullopt, "blocked"),
             SnapshotParams(home.Root() + "/plain-file/sub", Blue) }) {
        // A new capture for each round keeps the error logged in the first from satisfying the
        // check in the second.
        LogCapture log;
        auto failed = manager->SaveObjectAsImage(red, params);
        ASSERT_TRUE(failed.IsFailure()) << params.FolderPath;
        EXPECT_EQ(failed.FirstError().TitleText(), "SaveObjectAsImage had an exception.");
        EXPECT_FALSE(failed.FirstError().MessageText().empty());
        EXPECT_FALSE(log.Messages(Platform::Engine::LogLevel::Error).empty());
        EXPECT_FALSE(log.Contains("Screenshot saved to: " + params.FolderPath));
        ExpectCleanState();
    }

    // Red is hidden and Green is created at the same position on the screen, so red in the next
    // image could only be a leftover from the failed snapshots.
    red->SetActive(false);
    GameObject* green = ColourBox("Green", Green, 100, 50);
    auto saved =
        manager->SaveObjectAsImage(green, SnapshotParams(folder, Blue, Platform::Engine::Vector2 { 50, 25 }, "after"));
    ASSERT_TRUE(saved.IsSuccess());
    Image png = DecodeFile(saved.Value());
    ASSERT_EQ(png.Width(), 200);
    ASSERT_EQ(png.Height(), 100);
    // Samples every fifth pixel in both directions, 800 points in all. Margins of 50 and 25 put
    // the green box at columns 50 to 149 and rows 25 to 74. The ASSERT stops at the first wrong
    // pixel instead of printing hundreds.
    for (int y = 0; y < 100; y += 5)
        for (int x = 0; x < 200; x += 5) {
            bool inside = x >= 50 && x < 150 && y >= 25 && y < 75;
            ASSERT_TRUE(Near(png.PixelAt(x, y), inside ? Green : Blue)) << x << "," << y;
        }
    ExpectCleanState();
}

TEST_F(TextureSnapshotTest, SavingNothingDoesNothingAndAnEmptyFolderPathFails)
{
    // A null object counts as success with nothing to do, and the missing folder proves that the
    // manager stopped before touching the disk.
    auto none = manager->SaveObjectAsImage(nullptr, SnapshotParams(folder));
    EXPECT_TRUE(none.IsSuccess());
    EXPECT_FALSE(fs::exists(folder));

    auto* card = ColourBox("Card", Red, 20, 20)->AddComponent<Common::Tickets::TicketDisplay>();
    // An empty folder path comes back as a failed result, not as an exception in the caller. The
    // title names the method called, so it differs from the one in the failed write test.
    auto failed = manager->SaveTicketLocally(*card, SnapshotParams(""));
    ASSERT_TRUE(failed.IsFailure());
    EXPECT_EQ(failed.FirstError().TitleText(), "SaveTicketLocally had an exception.");
    ExpectCleanState();
}

} // namespace
