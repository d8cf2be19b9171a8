// The controller's sprite lookups: letter case, blanks, empty names and the region-name rule.

#include "AdminTest.h"

#include <optional>
#include <string>

using AdminApp::Controller::AdminController;
using Common::Dtos::SportType;

// Adds nothing to AdminTest; the separate name groups the lookup cases.
class SpriteLookupTest : public AdminTest { };

TEST_F(SpriteLookupTest, CountryCodeIgnoresCaseAndSurroundingBlanks)
{
    auto& controller = Controller();
    // Held by value, because the push_back further down may move the list's elements.
    const auto gb = controller.countryImages[0];
    for (const char* code : { "gb", "GB", "Gb", "  gb ", "\tGB\n" })
        EXPECT_EQ(controller.SpriteByCountryCode(std::string(code)), gb) << code;

    // A flag named with blanks or capitals is found too: both sides are normalised.
    controller.countryImages.push_back(MakeSprite(" FR "));
    EXPECT_EQ(controller.SpriteByCountryCode(std::string("fr")), controller.countryImages.back());

    // Absent, empty and blank-only codes give null, as does a code with no flag. "g b" shows that
    // a blank inside the code is kept, so it does not match "gb".
    for (const std::optional<std::string>& missing :
        { std::optional<std::string> {}, std::optional<std::string> { "" }, std::optional<std::string> { "   " },
            std::optional<std::string> { "de" }, std::optional<std::string> { "g b" } })
        EXPECT_EQ(controller.SpriteByCountryCode(missing), nullptr) << missing.value_or("(none)");
}

TEST_F(SpriteLookupTest, RegionIgnoresCaseAndEveryBlank)
{
    auto& controller = Controller();
    const auto northAmerica = controller.regionImages[0];
    // Unlike country codes, regions lose their inner blanks too: " North  America " and the
    // picture's own "NorthAmerica" both come down to the same letters.
    for (const char* region : { "North America", "north america", "NORTHAMERICA", " North  America ", "NorthAmerica" })
        EXPECT_EQ(controller.SpriteByRegion(std::string(region)), northAmerica) << region;
    // This picture's name holds a blank itself, so the match works only if the stored name is
    // reduced like the request.
    controller.regionImages.push_back(MakeSprite("south america"));
    EXPECT_EQ(controller.SpriteByRegion(std::string("South America")), controller.regionImages.back());

    EXPECT_EQ(controller.SpriteByRegion(std::nullopt), nullptr);
    EXPECT_EQ(controller.SpriteByRegion(std::string("")), nullptr);
    EXPECT_EQ(controller.SpriteByRegion(std::string("Asia")), nullptr);
}

TEST_F(SpriteLookupTest, SportIconIsTheFirstEntryOfTheSport)
{
    auto& controller = Controller();
    const auto football = controller.iconsBySportType[0].Sprite();
    // A second football entry goes in at the end; the lookup must still return the one before it.
    controller.iconsBySportType.push_back({ SportType::Football, MakeSprite("FootballOld") });
    EXPECT_EQ(controller.SpriteBySportType(SportType::Football), football);
    EXPECT_EQ(controller.SpriteBySportType(SportType::Tennis)->name(), "Tennis");
    // A sport without an entry gives null, not some default icon.
    EXPECT_EQ(controller.SpriteBySportType(SportType::NFL), nullptr);
}

TEST_F(SpriteLookupTest, InstanceIsOneSharedController)
{
    auto* first = AdminController::Instance();
    // Instance() has already run by the time HasInstance() is asked below, so the order of these
    // lines matters.
    EXPECT_EQ(AdminController::Instance(), first);
    EXPECT_TRUE(AdminController::HasInstance());
}
