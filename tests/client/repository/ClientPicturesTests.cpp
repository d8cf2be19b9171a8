// The picture tables the client scene uses, over the real data folder: our sport and region SVGs, the
// installed flags for every ISO 3166-1 code, and the code badge where a flag is missing.

#include "client/repository/pictures/ClientPictures.h"
#include "client/repository/pictures/RoundBadge.h"
#include "common/database/utility/RegionsData.h"
#include "framework/utility/EnumText.h"
#include "platform/ui/Sprite.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

using namespace ClientApp::Repository::Pictures;
using Platform::UI::Sprites;

namespace {

class ClientPicturesTest : public EngineFixture { };

bool FlagsInstalled()
{
    return std::filesystem::exists(std::filesystem::path(Sprites::Folder()) / ClientPictures::FlagsFolder / "gb.svg");
}

} // namespace

TEST_F(ClientPicturesTest, EverySportAndRegionHasOneOfOurIcons)
{
    auto icons = ClientPictures::SportIcons();
    ASSERT_EQ(icons.size(), BrimwoodFramework::Utility::EnumCount<Common::Dtos::SportType>());
    for (auto& icon : icons) {
        const auto& sprite = icon.Sprite();
        ASSERT_NE(sprite, nullptr) << BrimwoodFramework::Utility::EnumToString(icon.SportType());
        EXPECT_EQ(sprite->name(), BrimwoodFramework::Utility::EnumToString(icon.SportType()));
        EXPECT_TRUE(sprite->isVector());
        EXPECT_EQ(sprite->size().x, 48);
    }
    auto regions = ClientPictures::RegionImages();
    ASSERT_EQ(regions.size(), Common::Database::Utility::RegionsData::Regions().size());
    for (auto& region : regions) EXPECT_NE(region.Sprite(), nullptr) << region.Name();
}

TEST_F(ClientPicturesTest, EveryIsoCountryHasAnEntryAndEveryEntryAPicture)
{
    auto codes = ClientPictures::IsoCountryCodes();
    ASSERT_EQ(codes.size(), 249u);
    auto images = ClientPictures::CountryImages();
    std::set<std::string> names;
    for (auto& image : images) names.insert(image.Name());
    for (auto& code : codes) EXPECT_TRUE(names.contains(code)) << code;

    if (!FlagsInstalled()) GTEST_SKIP() << "flag-icons is not installed (./zentor installs it)";
    // With the flags installed, every ISO code has its own flag, not a badge.
    for (auto& code : codes) {
        std::string path = std::string(ClientPictures::FlagsFolder) + "/" + code;
        EXPECT_TRUE(Sprites::Has(path)) << code;
    }
    auto gb = std::find_if(images.begin(), images.end(), [](auto& image) { return image.Name() == "gb"; });
    ASSERT_NE(gb, images.end());
    auto sprite = gb->Sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "flags/gb");
}

TEST_F(ClientPicturesTest, MissingFlagShowsTheCodeBadge)
{
    auto empty = std::filesystem::temp_directory_path() / ("zentor-no-flags-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    Sprites::SetFolder(empty.string());

    NamedPicture flag("gb", "flags/gb", NamedPicture::WhenMissing::CodeBadge);
    auto sprite = flag.Sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "badges/GB");
    EXPECT_EQ(sprite->size().x, 48);
    // The badge is made once and then shared.
    EXPECT_EQ(flag.Sprite(), sprite);
    EXPECT_EQ(RoundBadge::For("g-b!"), sprite);
    // Without the badge option a missing sprite is no picture.
    EXPECT_EQ(NamedPicture("gb", "flags/gb").Sprite(), nullptr);
    std::filesystem::remove_all(empty);
}
