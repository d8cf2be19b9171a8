/*
 * Tests one text field from focus to the end of an edit: typing, caret movement, filtering,
 * submitting, cancelling and losing focus. SetUp builds the field with its label and placeholder
 * and records the change, end and submit events in three vectors. A test usually calls Focus
 * first, because injected text reaches the field only while it is being edited, and then runs a
 * frame so the input is handled. Lengths and caret positions count characters, not bytes.
 */
#include "UITestSupport.h"

#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace Platform::UI;
using namespace Platform::UI::Testing;

namespace {

class InputFieldTest : public UITest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as everything below builds on what the base fixture
        // provides.
        UITest::SetUp();
        RectTransform* rect = Box("Field", root(), 100, 100, 600, 100);
        rect->gameObject()->AddComponent<Image>();
        field = rect->gameObject()->AddComponent<InputField>();
        label = CreateUIObject<Text>("Text", rect->gameObject());
        label->rectTransform()->StretchToParent();
        hint = CreateUIObject<Text>("Placeholder", rect->gameObject());
        hint->rectTransform()->StretchToParent();
        hint->SetText("Search");
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        field->onValueChanged.AddListener([this](const std::string& v) { changes.push_back(v); });
        field->onEndEdit.AddListener([this](const std::string& v) { ends.push_back(v); });
        field->onSubmit.AddListener([this](const std::string& v) { submits.push_back(v); });
        // Gives a tap outside the field something to hit. It covers x 100 to 400 and y 600 to 900,
        // well clear of the field.
        Box("Elsewhere", root(), 100, 600, 300, 300)->gameObject()->AddComponent<Image>();
    }

    // The point lies inside the field, which covers x 100 to 700 and y 100 to 200.
    void Focus() { Tap({ 300, 150 }); }

    InputField* field { nullptr };
    Text* label { nullptr };
    Text* hint { nullptr };
    std::vector<std::string> changes, ends, submits;
};

TEST_F(InputFieldTest, ATapFocusesAndTypingGoesInAtTheCaret)
{
    EXPECT_TRUE(hint->enabled());
    Focus();
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(events->currentSelectedGameObject(), field->gameObject());
    Input::InjectText("héllo");
    Frame();
    EXPECT_EQ(field->text(), "héllo");
    EXPECT_EQ(label->text(), "héllo");
    EXPECT_FALSE(hint->enabled());
    // Five characters but six bytes, since the accented letter takes two in UTF-8. The caret
    // counts the characters.
    EXPECT_EQ(field->caretPosition(), 5);
    // Moves the caret from 5 to 4, between the second l and the o, so the Backspace that follows
    // removes that l and not the last letter.
    Input::InjectKeyPress(KeyCode::LeftArrow);
    Frame();
    Input::InjectKeyPress(KeyCode::Backspace);
    Frame();
    EXPECT_EQ(field->text(), "hélo");
    // Key and text arrive in the same frame and are handled in the order injected, so the
    // character lands at the front.
    Input::InjectKeyPress(KeyCode::Home);
    Input::InjectText("¡");
    Frame();
    EXPECT_EQ(field->text(), "¡hélo");
    // Moving the caret raises no change, so the five inputs leave three entries.
    EXPECT_EQ(changes, (std::vector<std::string> { "héllo", "hélo", "¡hélo" }));
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharacters)
{
    field->SetCharacterLimit(4);
    Focus();
    Input::InjectText("ab");
    Input::InjectText("çdef");
    Frame();
    // The limit holds across separate inputs: "ab" leaves room for two more characters, so "ef" is
    // dropped. The result is four characters in five bytes. SetText is cut in the same way.
    EXPECT_EQ(field->text(), "abçd");
    field->SetText("123456");
    EXPECT_EQ(field->text(), "1234");
}

TEST_F(InputFieldTest, PasswordsShowOneStarPerCharacter)
{
    field->SetContentType(InputField::ContentType::Password);
    Focus();
    Input::InjectText("sécret");
    Frame();
    EXPECT_EQ(field->text(), "sécret");
    // Only the display is masked: six stars for six characters, though the text takes seven bytes.
    // The field's text stays readable to the program.
    EXPECT_EQ(label->text(), "******");
    EXPECT_EQ(field->DisplayText(), "******");
}

TEST_F(InputFieldTest, ContentTypesFilterWhatIsTyped)
{
    // Characters that break a rule are dropped one by one and the rest is kept. A minus counts
    // only at the front, a number keeps its first point, and an address keeps one @ and no two
    // dots in a row.
    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* kept;
    } cases[] = {
        { InputField::ContentType::IntegerNumber, "-12a-3", "-123" },
        { InputField::ContentType::DecimalNumber, "1.5.2x", "1.52" },
        { InputField::ContentType::Alphanumeric, "a b_c9!", "abc9" },
        { InputField::ContentType::EmailAddress, "ann..lee@@x.io ", "ann.lee@x.io" },
        { InputField::ContentType::Standard, "tab\there", "tabhere" },
    };
    for (const auto& c : cases) {
        field->SetTextWithoutNotify("");
        field->SetContentType(c.type);
        Focus();
        Input::InjectText(c.typed);
        Frame();
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        // Ends the edit so that the next case starts with a fresh focus.
        field->DeactivateInputField();
    }
}

// Text typed in the middle goes in at once but is checked against the whole text around it, as if typed one
// character after another.
TEST_F(InputFieldTest, TextTypedAtTheCaretFollowsTheRulesOfTheWholeText)
{
    // Each character is judged against the text as it stands at that moment. Typing "-5-" at the
    // front of "12" gives "-12", then "-512", and the second minus is refused, leaving the caret
    // at 2. A 7 before the minus of "-12" is refused and the caret stays at 0, but after the minus
    // it gives "-712". In "ann.lee" at 3, the dot would touch the existing one and is dropped,
    // while b and @ go in and move the caret to 5.
    struct Case {
        InputField::ContentType type;
        const char* before;
        int caret;
        const char* typed;
        const char* kept;
        int caretAfter;
    } cases[] = {
        { InputField::ContentType::IntegerNumber, "12", 0, "-5-", "-512", 2 },
        { InputField::ContentType::IntegerNumber, "-12", 0, "7", "-12", 0 },
        { InputField::ContentType::IntegerNumber, "-12", 1, "7", "-712", 2 },
        { InputField::ContentType::DecimalNumber, "1.5", 1, ",3.", "13.5", 2 },
        { InputField::ContentType::EmailAddress, "ann.lee", 3, ".b@", "annb@.lee", 5 },
        { InputField::ContentType::EmailAddress, "ann.lee", 4, ".x", "ann.xlee", 5 },
        { InputField::ContentType::EmailAddress, "a@b", 1, "@c", "ac@b", 2 },
        { InputField::ContentType::Standard, "día", 2, "\xC3\xB1\xF0\x9F\x98\x80",
            "dí\xC3\xB1\xF0\x9F\x98\x80"
            "a",
            4 },
    };
    for (const auto& c : cases) {
        // Back to Standard before the starting text is set, so that it is not placed under the
        // previous case's content type.
        field->SetContentType(InputField::ContentType::Standard);
        field->SetTextWithoutNotify(c.before);
        field->SetContentType(c.type);
        Focus();
        // Set after the tap, so that this is the caret in force when the text arrives.
        field->SetCaretPosition(c.caret);
        Input::InjectText(c.typed);
        Frame();
        EXPECT_EQ(field->text(), c.kept) << c.before << " + " << c.typed;
        EXPECT_EQ(field->caretPosition(), c.caretAfter) << c.before << " + " << c.typed;
        field->DeactivateInputField();
    }
    // Erasing takes whole characters on either side of the caret.
    field->SetContentType(InputField::ContentType::Standard);
    // Four characters: a, one of four bytes, one of two bytes, and z. With the caret at 2, Delete
    // takes the two-byte one after it and Backspace the four-byte one before it, so the caret ends
    // at 1. Removing single bytes would leave broken UTF-8.
    field->SetTextWithoutNotify("a\xF0\x9F\x98\x80\xC3\xA9z");
    Focus();
    field->SetCaretPosition(2);
    Input::InjectKeyPress(KeyCode::Delete);
    Input::InjectKeyPress(KeyCode::Backspace);
    Frame();
    EXPECT_EQ(field->text(), "az");
    EXPECT_EQ(field->caretPosition(), 1);
}

TEST_F(InputFieldTest, ReturnSubmitsAndEndsTheEdit)
{
    Focus();
    Input::InjectText("abc");
    Input::InjectKeyPress(KeyCode::Return);
    Frame();
    EXPECT_FALSE(field->isFocused());
    // Return raises both events with the same text, submit as well as end of edit, and also clears
    // the selection.
    EXPECT_EQ(submits, (std::vector<std::string> { "abc" }));
    EXPECT_EQ(ends, (std::vector<std::string> { "abc" }));
    EXPECT_EQ(field->keyboardStatus(), InputField::KeyboardStatus::Done);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    // A later tap starts editing again.
    Focus();
    EXPECT_TRUE(field->isFocused());
}

TEST_F(InputFieldTest, EscapeRestoresTheTextAndKeepsTheBackKeyFromThePage)
{
    int backs = 0;
    auto connection = Input::BackKeyPressed().Connect([&] { ++backs; });
    field->SetText("old");
    // SetText has just raised a change of its own, which would otherwise come first in the list
    // checked below.
    changes.clear();
    Focus();
    Input::InjectText("er");
    Input::InjectKeyPress(KeyCode::Escape);
    Frame();
    // The field uses up the Escape, so neither the key query nor the back signal sees it while an
    // edit is running.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(field->text(), "old");
    EXPECT_TRUE(field->wasCanceled());
    // Restoring counts as a change: "older" from typing, then "old" from the cancel. The end event
    // carries the restored text.
    EXPECT_EQ(changes, (std::vector<std::string> { "older", "old" }));
    EXPECT_EQ(ends, (std::vector<std::string> { "old" }));
    // Not editing: Escape is the back key again.
    Input::InjectKeyPress(KeyCode::Escape);
    Frame();
    EXPECT_EQ(backs, 1);
}

TEST_F(InputFieldTest, ATapElsewhereEndsTheEdit)
{
    Focus();
    Input::InjectText("x");
    Frame();
    Tap({ 200, 700 });
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string> { "x" }));
    // Losing focus keeps what was typed, unlike Escape, and the status tells the two endings apart
    // from a submit.
    EXPECT_EQ(field->keyboardStatus(), InputField::KeyboardStatus::LostFocus);
    // Typing now goes nowhere.
    Input::InjectText("y");
    Frame();
    EXPECT_EQ(field->text(), "x");
}

TEST_F(InputFieldTest, SetTextRaisesValueChangedAndWithoutNotifyDoesNot)
{
    field->SetText("a");
    // Setting the same text again raises nothing, so one entry remains. The silent setter skips
    // the event too, but still updates the label.
    field->SetText("a");
    field->SetTextWithoutNotify("b");
    EXPECT_EQ(changes, (std::vector<std::string> { "a" }));
    EXPECT_EQ(label->text(), "b");
}

TEST_F(InputFieldTest, ANonInteractableFieldDoesNotFocus)
{
    field->SetInteractable(false);
    Focus();
    EXPECT_FALSE(field->isFocused());
    // The tap gave no focus, so the typed text is dropped and not kept for later.
    Input::InjectText("x");
    Frame();
    EXPECT_EQ(field->text(), "");
}

} // namespace
