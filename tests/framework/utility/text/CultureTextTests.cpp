// Text rules of the current culture: ordering by the culture's collator and matching with Unicode case
// folding, and the UTF-8 / UTF-16 conversions under them.

#include "framework/utility/text/CultureText.h"
#include "framework/utility/text/TextEncoding.h"

#include <gtest/gtest.h>

using BrimwoodFramework::Utility::Text::CultureText;
using BrimwoodFramework::Utility::Text::TextEncoding;

namespace {

class CultureTextTest : public ::testing::Test {
protected:
    void TearDown() override { CultureText::SetCurrentCulture(""); }
};

} // namespace

TEST_F(CultureTextTest, NamesOrderByTheCulturesCollator)
{
    CultureText::SetCurrentCulture("en-US");
    EXPECT_EQ(CultureText::CurrentCulture(), "en_US");
    EXPECT_LT(CultureText::Compare("Ärzte Cup", "Bundesliga"), 0);
    EXPECT_LT(CultureText::Compare("liga", "Major League"), 0);
    EXPECT_LT(CultureText::Compare("a", "B"), 0);
    EXPECT_EQ(CultureText::Compare("Cup", "Cup"), 0);
    // The neutral order when the process has no culture: letter case does not come first.
    CultureText::SetCurrentCulture("root");
    EXPECT_LT(CultureText::Compare("ajax", "Bayern"), 0);
    // Swedish puts Ä after Z.
    CultureText::SetCurrentCulture("sv-SE");
    EXPECT_GT(CultureText::Compare("Ärzte Cup", "Zeta"), 0);
}

TEST_F(CultureTextTest, MatchingIgnoresCaseBeyondAscii)
{
    EXPECT_TRUE(CultureText::EqualsIgnoringCase("Straße", "STRASSE"));
    EXPECT_TRUE(CultureText::ContainsIgnoringCase("Österreich Bundesliga", "österREICH"));
    EXPECT_TRUE(CultureText::ContainsIgnoringCase("ΣΟΥΠΕΡ ΛΙΓΚ", "σουπερ"));
    EXPECT_TRUE(CultureText::ContainsIgnoringCase("anything", ""));
    EXPECT_FALSE(CultureText::ContainsIgnoringCase("Premier League", "liga"));
    EXPECT_EQ(CultureText::FoldCase(""), "");
}

TEST_F(CultureTextTest, Utf8AndUtf16ConvertBothWaysAndReplaceWhatIsMalformed)
{
    EXPECT_EQ(
        TextEncoding::Utf8ToUtf16("a\xC3\xA9\xF0\x9F\x98\x80"), (std::u16string { u'a', 0x00E9, 0xD83D, 0xDE00 }));
    EXPECT_EQ(TextEncoding::Utf16ToUtf8(std::u16string { u'a', 0x00E9, 0xD83D, 0xDE00 }), "a\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(TextEncoding::Utf16ToUtf8(std::u16string { 0xD800, u'x' }), "\xEF\xBF\xBDx");
    EXPECT_EQ(TextEncoding::Utf8ToUtf16("\xFF"), std::u16string(1, 0xFFFD));
    EXPECT_EQ(TextEncoding::Utf16ToUtf8(std::u16string(2, u'\0')), std::string(2, '\0'));
    EXPECT_EQ(TextEncoding::ToBase64(std::string_view("\x00\xFF", 2)), "AP8=");
}
