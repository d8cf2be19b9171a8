// The country names table: its size and order, the rows whose spelling the product fixes, and lookups.

#include "admin/controller/utils/AdminCountriesData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using AdminApp::Controller::Utils::AdminCountriesData;

// Checks a fixed table of two-letter codes and names, first by walking its rows, where size and
// position matter, and then through TryGetName, which gives no value for a code it does not hold.
// The tests share no state and can run in any order.
TEST(AdminCountriesDataTest, HoldsTheStandardCodesInOrderThenFourMore)
{
    auto rows = AdminCountriesData::CountryCodeToName();
    ASSERT_EQ(rows.size(), 250u);
    std::set<std::string> codes;
    for (const auto& row : rows) {
        EXPECT_EQ(row.Code.size(), 2u);
        EXPECT_FALSE(row.Name.empty()) << row.Code;
        codes.insert(std::string(row.Code));
    }
    // A set drops repeats, so 250 distinct codes from 250 rows means that no code occurs twice.
    EXPECT_EQ(codes.size(), 250u) << "no code twice";

    EXPECT_EQ(rows.front().Code, "AD");
    EXPECT_EQ(rows[245].Code, "ZW");
    // The end of the range is exclusive, so rows 0 to 245, AD to ZW, must be sorted. The four rows
    // after them keep an order of their own: PS follows XK.
    EXPECT_TRUE(std::is_sorted(
        rows.begin(), rows.begin() + 246, [](const auto& left, const auto& right) { return left.Code < right.Code; }));
    std::vector<std::string> tail;
    for (std::size_t i = 246; i < rows.size(); ++i) tail.emplace_back(rows[i].Code);
    EXPECT_EQ(tail, (std::vector<std::string> { "XK", "PS", "TW", "GS" }));
    EXPECT_EQ(rows[246].Name, "Kosovo");
    EXPECT_EQ(rows[247].Name, "Palestine");
    EXPECT_EQ(rows[248].Name, "Taiwan");
    EXPECT_EQ(rows[249].Name, "South Georgia and the South Sandwich Islands");
}

TEST(AdminCountriesDataTest, FixedSpellings)
{
    const std::pair<const char*, const char*> rows[] = { { "AX", "Åland Islands" }, { "BL", "Saint Barthélemy" },
        { "CD", "Congo (Democratic Republic of the)" }, { "CG", "Congo" }, { "CI", "Côte d'Ivoire" },
        { "CV", "Cabo Verde" }, { "CW", "Curaçao" }, { "CZ", "Czechia" }, { "FK", "Falkland Islands" },
        { "FM", "Micronesia" }, { "GB", "United Kingdom" }, { "IR", "Iran" },
        { "KP", "Korea (Democratic People's Republic of)" }, { "KR", "Korea (Republic of)" },
        { "LA", "Lao People's Democratic Republic" }, { "MD", "Moldova" }, { "MK", "North Macedonia" },
        { "RE", "Réunion" }, { "RU", "Russian Federation" }, { "SH", "Saint Helena, Ascension and Tristan da Cunha" },
        { "SY", "Syrian Arab Republic" }, { "SZ", "Eswatini" }, { "TR", "Türkiye" }, { "TZ", "Tanzania" },
        { "US", "United States" }, { "VA", "Holy See" }, { "VE", "Venezuela" }, { "VG", "Virgin Islands (British)" },
        { "VI", "Virgin Islands (U.S.)" }, { "VN", "Viet Nam" }, { "XK", "Kosovo" }, { "DE", "Germany" },
        { "BO", "Bolivia" } };
    // Names are compared exactly, so accents, brackets and apostrophes count as part of the
    // expected spelling.
    for (const auto& [code, name] : rows) EXPECT_EQ(AdminCountriesData::TryGetName(code), name) << code;
}

TEST(AdminCountriesDataTest, LookupIgnoresCaseAndKnowsNoPseudoCountries)
{
    EXPECT_EQ(AdminCountriesData::TryGetName("xk"), "Kosovo");
    EXPECT_EQ(AdminCountriesData::TryGetName("gB"), "United Kingdom");
    // Only a whole code matches: "G" is merely the start of GB, "GBR" is one letter too long, and
    // " gb" shows that spaces are not trimmed although case is ignored.
    for (const char* missing : { "EU", "World", "", "G", "GBR", " gb" })
        EXPECT_EQ(AdminCountriesData::TryGetName(missing), std::nullopt) << missing;
}
