/*
 * Runs a SearchFilter against a real InputField and collects the text of each callback in
 * `reported`. Some tests go through injected keys and frames; others call the filter's handlers
 * directly, in the order status change then end of editing, to reach one state exactly. Tests
 * clear `reported` after their setup steps, so that only the step under test is compared.
 */
#include "common/ui/filtering/SearchFilter.h"

#include "CommonUiTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

using Common::Filtering::SearchFilter;
using namespace Platform::UI;

namespace {

class SearchFilterTest : public CommonUiSceneTest {
protected:
    void SetUp() override
    {
        CommonUiSceneTest::SetUp();
        RectTransform* rect = Box("SearchField", root(), 100, 100, 800, 100);
        rect->gameObject()->AddComponent<Image>();
        field = rect->gameObject()->AddComponent<InputField>();
        auto* label = CreateUIObject<Text>("Text", rect->gameObject());
        placeholder = CreateUIObject<Text>("Placeholder", rect->gameObject());
        placeholder->SetText("Search");
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        filter = rect->gameObject()->AddComponent<SearchFilter>();
        // Appends instead of keeping the last text, so the tests also see the order of reports and
        // any extra one.
        filter->Initialise([this](const std::string& text) { reported.push_back(text); });
    }

    void Type(const std::string& text)
    {
        // One frame per character makes each keystroke a change of its own: "ab" gives the reports
        // "a" and "ab". The text is split by byte, so pass ASCII only.
        for (char c : text) {
            Input::InjectText(std::string(1, c));
            Frame();
        }
    }

    InputField* field { nullptr };
    Text* placeholder { nullptr };
    SearchFilter* filter { nullptr };
    std::vector<std::string> reported;
};

TEST_F(SearchFilterTest, ReportsEveryChangeAndGivesTheTerm)
{
    filter->Focus();
    ASSERT_TRUE(field->isFocused());
    Type("ab");
    EXPECT_EQ(reported, (std::vector<std::string> { "a", "ab" }));
    EXPECT_EQ(filter->SearchTerm(), "ab");
}

// The field throws a cancelled edit away (back to the text it had when editing began); the filter puts the
// user's search back and reports it, so the list stays filtered by what is in the field.
TEST_F(SearchFilterTest, AKeyboardCancelKeepsTheTypedSearch)
{
    filter->Focus();
    Type("ab");
    Input::InjectKeyPress(KeyCode::Escape);
    Frame(2);
    EXPECT_TRUE(field->wasCanceled());
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(filter->SearchTerm(), "ab");
    // "a" and "ab" come from typing, "" from the field going back to its text before the edit, and
    // the last "ab" from the filter's restore.
    EXPECT_EQ(reported, (std::vector<std::string> { "a", "ab", "", "ab" }));

    // A later end of editing without a new cancel changes nothing.
    reported.clear();
    filter->Focus();
    field->DeactivateInputField();
    Frame();
    EXPECT_EQ(field->text(), "ab");
    EXPECT_TRUE(reported.empty());
}

TEST_F(SearchFilterTest, TheRestoreBringsBackTheTextBeforeTheLatestChange)
{
    field->SetText("x");
    field->SetText("xy");
    reported.clear();
    // Done is no cancel, so the end of editing leaves "xy" alone. Only the Canceled status below
    // makes it go back one change, to "x".
    filter->OnKeyboardStatusChanged(InputField::KeyboardStatus::Done);
    filter->OnEditingEnded();
    EXPECT_EQ(field->text(), "xy");

    filter->OnKeyboardStatusChanged(InputField::KeyboardStatus::Canceled);
    filter->OnEditingEnded();
    EXPECT_EQ(field->text(), "x");
    EXPECT_EQ(reported, (std::vector<std::string> { "x" }));
    // The first end of editing used up the cancel, so a second one neither restores nor reports
    // again.
    filter->OnEditingEnded();
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(SearchFilterTest, ResetEmptiesTheFieldAndReportsTheEmptyText)
{
    field->SetText("abc");
    filter->OnKeyboardStatusChanged(InputField::KeyboardStatus::Canceled);
    reported.clear();
    filter->Reset();
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(reported, (std::vector<std::string> { "" }));
    // The pending cancel went with the reset.
    filter->OnEditingEnded();
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(SearchFilterTest, EditingKeepsTheBookkeepingWithoutReporting)
{
    // Nothing sets the field's text here, so the "q" found in it later can only come from the
    // restore.
    filter->Editing("q");
    filter->Editing("qu");
    filter->OnKeyboardStatusChanged(InputField::KeyboardStatus::Canceled);
    filter->OnEditingEnded();
    EXPECT_EQ(field->text(), "q");
    EXPECT_EQ(reported, (std::vector<std::string> { "q" }));
}

TEST_F(SearchFilterTest, PlaceholderAndMissingField)
{
    filter->UpdatePlaceholderText("Search teams");
    EXPECT_EQ(placeholder->text(), "Search teams");

    // This object has no InputField. The term is then unset, and each call must return without
    // reporting, even Reset, which otherwise reports "".
    auto* bare = CreateUIObject<SearchFilter>("NoField", root());
    bare->Initialise([this](const std::string& text) { reported.push_back(text); });
    EXPECT_FALSE(bare->SearchTerm());
    bare->Reset();
    bare->Focus();
    bare->UpdatePlaceholderText("x");
    EXPECT_TRUE(reported.empty());
}

} // namespace
