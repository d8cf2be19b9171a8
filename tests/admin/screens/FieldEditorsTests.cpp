// The record field editors: the date-part validators driven through their input fields (typed keys and set
// texts), the date-time editor, the team, prediction and competition check orders, the collapsible match
// section, the identifier generator and the notification block.

#include "tests/admin/screens/AdminScreensTest.h"

#include "admin/controller/AdminController.h"
#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/screens/editors/EditorPrefabs.h"
#include "admin/screens/editors/MatchAdminContainer.h"
#include "admin/screens/theme/AdminTheme.h"
#include "framework/utility/text/TextEncoding.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/UIObject.h"

#include <regex>

using namespace AdminApp::Editors;
using AdminApp::Controller::Dtos::CompetitionAdminDto;
using AdminApp::Controller::Dtos::PredictionAdminDto;
using AdminApp::Controller::Dtos::TeamAdminDto;
using Common::Dtos::LockingType;
using Common::Dtos::SportType;
using Common::Dtos::WinStatus;
using Platform::UI::InputField;

namespace {

// Builds the whole admin scene and, beside it, an empty canvas, form, on which each test makes the
// editor it needs. The controller gets a small known set of pictures, so a test can tell where an
// icon came from. Tests set the editors' fields or click their buttons and then read back values,
// errors and object states; the popups that ask before a removal belong to the scene.
class FieldEditorsTest : public AdminScreensTest {
protected:
    void SetUp() override
    {
        // The base resets the engine and fixes the clock, so it has to run before anything is
        // built.
        AdminScreensTest::SetUp();
        Build();
        auto* controller = AdminApp::Controller::AdminController::Instance();
        auto sprite = [](const std::string& name) {
            // Tests compare the sprites themselves, not their pixels, so one pixel is enough. The
            // names matter, though: a competition with country code GB finds the picture named gb,
            // and the region Europe finds the one named Europe.
            return Platform::UI::Sprite::FromImage(name, Platform::Render::Image(1, 1));
        };
        football = sprite("Football");
        tennis = sprite("Tennis");
        flag = sprite("gb");
        europe = sprite("Europe");
        controller->iconsBySportType = { { SportType::Football, football }, { SportType::Tennis, tennis } };
        controller->countryImages = { flag };
        controller->regionImages = { europe };
        form = Platform::UI::CreateCanvas("EditorCanvas", { 1920, 1080 })->gameObject();
    }

    // The first error of a failed result as "title / message", or "ok".
    template <class R>
    static std::string Outcome(const R& result)
    {
        if (result.IsSuccess()) return "ok";
        // Keeping just the first error is what shows the order of the checks: an input that breaks
        // several rules is reported under the rule tested first.
        auto error = result.FirstError();
        return error.TitleText() + " / " + error.MessageText();
    }
    template <class R>
    static std::vector<std::string> AllErrors(const R& result)
    {
        std::vector<std::string> texts;
        for (auto& error : result.Errors()) texts.push_back(error.TitleText() + " / " + error.MessageText());
        return texts;
    }

    // Keys typed into a focused field, one frame each.
    static void Type(InputField* field, const std::string& keys)
    {
        field->ActivateInputField();
        // Each key gets a frame of its own, so the field's check sees the text in between. Typing
        // "13" is judged first as "1" and then as "13".
        for (char key : keys) {
            Platform::UI::Input::InjectText(std::string(1, key));
            Frame();
        }
    }
    static void Backspace(InputField* field)
    {
        field->ActivateInputField();
        Platform::UI::Input::InjectKeyPress(Platform::UI::KeyCode::Backspace);
        Frame();
    }

    Platform::UI::SpriteRef football, tennis, flag, europe;
    Platform::Engine::GameObject* form { nullptr };
};

} // namespace

// Validators --------------------------------------------------------------------------------------------------

TEST_F(FieldEditorsTest, EachPartKeepsOnlyTextItsPatternAllowsWhateverTextTheFieldIsGiven)
{
    auto* editor = Prefabs::MakeDateTimeAdminEditor(form, "Kickoff", 0, 1, 0, 0, 0);
    editor->Initialise(Local(2025, 3, 12, 15, 0));
    Frame();
    InputField* fields[] = { editor->_year->Field(), editor->_month->Field(), editor->_day->Field(),
        editor->_hour->Field(), editor->_minutes->Field() };
    // These values index fields above, so both have to list the parts in the same order.
    enum Part { Year, Month, Day, Hour, Minutes };
    struct Case {
        Part part;
        std::string set;
        std::string kept;
    };
    // What stays is the longest beginning that is allowed: 32 for a day leaves 3, and 24 for an
    // hour leaves 2. A lone 0 is refused for month and day, although 07 and 09 are allowed.
    // Earlier text does not come back: month 13 leaves 1, and the 0 set after it leaves an empty
    // field, not 1.
    const Case cases[] = {
        // A year is typed from empty: every prefix of a year not starting with 0 stays.
        { Year, "2", "2" }, { Year, "20", "20" }, { Year, "202", "202" }, { Year, "2026", "2026" },
        { Year, "0", "" }, { Year, "02025", "" }, { Year, "20251", "2025" }, { Year, "19x", "19" },
        { Month, "1", "1" }, { Month, "13", "1" }, { Month, "0", "" }, { Month, "07", "07" }, { Month, "12", "12" },
        { Month, "99", "9" }, { Month, "20", "2" },
        { Day, "31", "31" }, { Day, "32", "3" }, { Day, "0", "" }, { Day, "40", "4" }, { Day, "0x", "" }, { Day, "09", "09" },
        { Hour, "0", "0" }, { Hour, "23", "23" }, { Hour, "24", "2" }, { Hour, "30", "3" }, { Hour, "-1", "" },
        { Minutes, "59", "59" }, { Minutes, "60", "6" }, { Minutes, "7", "7" }, { Minutes, "a", "" },
    };
    for (const Case& c : cases) {
        fields[c.part]->SetText(c.set);
        EXPECT_EQ(fields[c.part]->text(), c.kept) << "part " << int(c.part) << " given '" << c.set << "'";
    }
    EXPECT_EQ(fields[Year]->characterLimit(), 4);
    for (Part part : { Month, Day, Hour, Minutes }) EXPECT_EQ(fields[part]->characterLimit(), 2);
}

TEST_F(FieldEditorsTest, AYearCanBeTypedIntoAnEmptyFieldAndTwoDigitPartsPadAtTheEndOfAnEdit)
{
    auto* editor = Prefabs::MakeDateTimeAdminEditor(form, "Kickoff", 0, 1, 0, 0, 0);
    editor->Initialise(Local(2025, 3, 12, 15, 0));
    Frame();
    InputField* year = editor->_year->Field();
    // The editor was initialised with 2025, and a full year leaves no room for typing.
    year->SetText("");
    Type(year, "2026");
    EXPECT_EQ(year->text(), "2026");
    Backspace(year);
    EXPECT_EQ(year->text(), "202") << "deleting a digit keeps the rest";
    Type(year, "7");
    EXPECT_EQ(year->text(), "2027");
    // Leaving the field ends the edit, and that is when two-digit parts are padded. Padding during
    // typing would turn the 1 of 12 into 01 and leave no room for the 2.
    year->DeactivateInputField();
    EXPECT_EQ(year->text(), "2027") << "the year is never padded";

    InputField* month = editor->_month->Field();
    month->SetText("");
    Type(month, "13");
    EXPECT_EQ(month->text(), "1") << "typing 1 then 3 leaves 1";
    month->DeactivateInputField();
    EXPECT_EQ(month->text(), "01");
    month->SetText("");
    // Typed one key at a time, the 0 is refused and the 7 lands in an empty field, so the field
    // holds 7 until leaving it pads it to 07. Setting 07 in one go, as in the test above, keeps
    // both digits.
    Type(month, "0");
    EXPECT_EQ(month->text(), "");
    Type(month, "7");
    month->DeactivateInputField();
    EXPECT_EQ(month->text(), "07");
    InputField* minutes = editor->_minutes->Field();
    EXPECT_EQ(minutes->text(), "00") << "padded when initialised";
}

TEST_F(FieldEditorsTest, IntValuePadsAndNamesEmptyBadAndOutOfRangeParts)
{
    auto* editor = Prefabs::MakeDateTimeAdminEditor(form, "Kickoff", 0, 1, 0, 0, 0);
    editor->Initialise(Local(2025, 3, 12, 15, 0));
    struct Case {
        TimeValidator* validator;
        std::string text;
        bool bypassCheck; // written without the change check, as a value set by other means
        std::string outcome;
    };
    // IntValue has to cope with text that the change check would have altered. Month 13 set the
    // normal way would become 1 and be read as a valid month, so such cases go around the check.
    // The year 999 needs no detour: it could be the beginning of a longer year, so it stays in the
    // field and the range refuses it. Empty text has an error of its own and is not reported as a
    // bad number.
    const Case cases[] = {
        { editor->_year.Get(), "", false, "Invalid Year / Year input is empty." },
        { editor->_year.Get(), "999", false, "Invalid Year / Year must be between 1000 and 9999." },
        { editor->_year.Get(), "20x5", true, "Invalid Year / Year input is not a valid number." },
        { editor->_month.Get(), "", false, "Invalid Month / Month input is empty." },
        { editor->_month.Get(), "13", true, "Invalid Month / Month must be between 1 and 12." },
        { editor->_month.Get(), "ab", true, "Invalid Month / Month input is not a valid number." },
        { editor->_day.Get(), "", false, "Invalid Day / Day input is empty." },
        { editor->_day.Get(), "00", true, "Invalid Day / Day must be between 1 and 31." },
        { editor->_hour.Get(), "", false, "Invalid Hour / Hour input is empty." },
        { editor->_hour.Get(), "24", true, "Invalid Hour / Hour must be between 0 and 23." },
        { editor->_minutes.Get(), "", false, "Invalid Minute / Minute input is empty." },
        { editor->_minutes.Get(), "61", true, "Invalid Minute / Minute must be between 0 and 59." },
        { editor->_minutes.Get(), "5x", true, "Invalid Minute / Minute input is not a valid number." },
    };
    for (const Case& c : cases) {
        if (c.bypassCheck)
            c.validator->Field()->SetTextWithoutNotify(c.text);
        else
            c.validator->Field()->SetText(c.text);
        EXPECT_EQ(Outcome(c.validator->IntValue()), c.outcome) << c.text;
    }
    // Reading changes the field: IntValue leaves the padded text in it, so 7 is shown as 07
    // afterwards, while the value is still the number 7.
    editor->_month->Field()->SetText("7");
    auto month = editor->_month->IntValue();
    ASSERT_TRUE(month.IsSuccess());
    EXPECT_EQ(month.Value(), 7);
    EXPECT_EQ(editor->_month->Field()->text(), "07") << "read values are padded first";
}

TEST_F(FieldEditorsTest, TheDateTimeEditorReadsItsPartsInOrderAndRefusesImpossibleDates)
{
    auto* editor = Prefabs::MakeDateTimeAdminEditor(form, "Kickoff", 0, 1, 0, 0, 0);
    editor->Initialise(DateTime());
    // The zero date-time means now: 15:00 on 12 March 2025 (the fixture's clock, local time is UTC).
    auto now = editor->LocalDateTimeData();
    ASSERT_TRUE(now.IsSuccess()) << Outcome(now);
    EXPECT_EQ(now.Value().ToString("yyyy-MM-dd HH:mm:ss"), "2025-03-12 15:00:00");
    EXPECT_EQ(editor->_day->Field()->text(), "12");
    EXPECT_EQ(editor->_month->Field()->text(), "03");
    // Hour comes first and year last. Errors are reported in this order too, as the end of this
    // test shows.
    ASSERT_EQ(editor->TimeValidators().size(), 5u);
    EXPECT_EQ(editor->TimeValidators()[0].Get(), editor->_hour.Get());
    EXPECT_EQ(editor->TimeValidators()[4].Get(), editor->_year.Get());

    editor->Initialise(Local(2024, 2, 29, 7, 5));
    EXPECT_EQ(editor->TimeValidators().size(), 5u) << "initialising again adds nothing";
    auto leap = editor->LocalDateTimeData();
    ASSERT_TRUE(leap.IsSuccess());
    EXPECT_EQ(leap.Value().ToString("yyyy-MM-dd HH:mm"), "2024-02-29 07:05");
    EXPECT_EQ(editor->_hour->Field()->text(), "07");

    // Each part is in its own range, 31 for the day and 4 for the month, so both are read without
    // error. The failure comes from putting them together, as April has 30 days.
    editor->_day->Field()->SetText("31");
    editor->_month->Field()->SetText("4");
    auto april = editor->LocalDateTimeData();
    ASSERT_TRUE(april.IsFailure());
    EXPECT_EQ(april.FirstError().TitleText(), "Invalid DateTime");
    EXPECT_FALSE(april.FirstError().MessageText().empty());

    // The day is emptied before the hour, yet the hour's error comes first, following the list of
    // validators. Reading goes on after the first bad part so that both are named. No date is put
    // together from the rest, so there is no Invalid DateTime among the errors.
    editor->_day->Field()->SetText("");
    editor->_hour->Field()->SetText("");
    EXPECT_EQ(AllErrors(editor->LocalDateTimeData()),
        (std::vector<std::string> { "Invalid Hour / Hour input is empty.", "Invalid Day / Day input is empty." }));
}

// Team, prediction, competition ----------------------------------------------------------------------------------

TEST_F(FieldEditorsTest, TheTeamEditorChecksNameThenIdThenScoreAndCleansWhatItSaves)
{
    auto* editor = Prefabs::MakeTeamAdminEditor(form, "TeamOne", "Home team", 0, 1, 0, 0, 0);
    editor->Initialise(SportType::Tennis, nullptr);
    EXPECT_EQ(editor->teamName->text(), "");
    EXPECT_EQ(editor->teamId->text(), "");
    EXPECT_EQ(editor->teamScore->text(), "0");
    EXPECT_EQ(editor->teamImage->sprite(), tennis);

    struct Case {
        std::string name, id, score, outcome;
    };
    // The first rows break several rules at once, so the message shows which check comes first. An
    // empty score is not taken as 0, while a plus sign and spaces around the number are accepted.
    const Case cases[] = {
        // The name is checked first, then the id, then the score.
        { "", "", "x", "Invalid Team Name / The team name cannot be empty or whitespace." },
        { "   ", "", "x", "Invalid Team Name / The team name cannot be empty or whitespace." },
        { "a", "", "x", "Invalid Team Name / Team name must have at least 2 characters." },
        { " a", "", "x", "ok-name-length" },
        { "Ajax", "  ", "x", "Invalid Team ID / The team ID cannot be empty or whitespace." },
        { "Ajax", "7", "x", "Invalid Team Score / The team score must be a valid integer." },
        { "Ajax", "7", "", "Invalid Team Score / The team score must be a valid integer." },
        { "Ajax", "7", "1.5", "Invalid Team Score / The team score must be a valid integer." },
        { "Ajax", "7", "-1", "Invalid Team Score / The team score cannot be negative." },
        { "Ajax", "7", "+3", "ok" },
        { "Ajax", "7", " 4 ", "ok" },
    };
    for (const Case& c : cases) {
        editor->teamName->SetText(c.name);
        editor->teamId->SetText(c.id);
        editor->teamScore->SetText(c.score);
        std::string outcome = Outcome(editor->TeamData());
        // A marker in the table and not a real outcome: the name " a" passed, so the next check,
        // for the empty id, is the one that answers.
        if (c.outcome == "ok-name-length")
            EXPECT_EQ(outcome, "Invalid Team ID / The team ID cannot be empty or whitespace.")
                << "two characters before trimming pass the length check";
        else
            EXPECT_EQ(outcome, c.outcome) << c.name << "|" << c.id << "|" << c.score;
    }

    // Five characters pass the length check, yet the saved name is the single letter left after
    // trimming. The id loses the space and the tab inside it as well as the blanks around it,
    // which gives 12345.
    editor->teamName->SetText("  a  ");
    editor->teamId->SetText(" 12 34\t5 ");
    editor->teamScore->SetText(" +2 ");
    auto team = editor->TeamData();
    ASSERT_TRUE(team.IsSuccess());
    EXPECT_EQ(team.Value()->Name(), "a");
    EXPECT_EQ(team.Value()->Id(), "12345");
    EXPECT_EQ(team.Value()->Score(), 2);
    EXPECT_EQ(team.Value()->TeamIcon(), tennis) << "the picture shown becomes the icon";

    // An icon that comes with the team wins over the sport's picture. The last Initialise brings
    // none, and the logo from the one before must not linger.
    auto logo = Platform::UI::Sprite::FromImage("Logo", Platform::Render::Image(1, 1));
    editor->Initialise(SportType::Football, std::make_shared<TeamAdminDto>("9", "Porto", 3, logo));
    EXPECT_EQ(editor->teamScore->text(), "3");
    EXPECT_EQ(editor->teamImage->sprite(), logo);
    editor->Initialise(SportType::Football, std::make_shared<TeamAdminDto>("9", "Porto", 3));
    EXPECT_EQ(editor->teamImage->sprite(), football) << "a team without an icon shows the sport's picture";
}

TEST_F(FieldEditorsTest, ThePredictionEditorChecksTextThenStatusThenTierAndKeepsItsId)
{
    auto* made = Platform::Engine::GameObject::Instantiate(*Prefabs::PredictionEditorTemplate()->gameObject(), form);
    made->SetActive(true);
    auto* editor = made->GetComponent<PredictionAdminEditor>();
    editor->Initialise(SportType::Tennis, nullptr);
    EXPECT_EQ(editor->lockingType->LockingType(), LockingType::LockedWithVip);

    editor->predictionInputField->SetText("ab");
    EXPECT_EQ(Outcome(editor->Prediction()), "Invalid Prediction / Prediction text must be at least 3 characters long.");
    // Two spaces and a letter make three characters, which is enough, although a single letter is
    // saved. No id was given, so the editor makes one in GUID form.
    editor->predictionInputField->SetText("  a");
    auto first = editor->Prediction();
    ASSERT_TRUE(first.IsSuccess()) << "the length is counted before trimming";
    EXPECT_EQ(first.Value()->Text(), "a");
    EXPECT_TRUE(std::regex_match(first.Value()->Id(), std::regex("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")));
    // A changed text does not bring a new id. With a new one, the same prediction would look like
    // another each time it is saved.
    editor->predictionInputField->SetText("Over 2.5 goals");
    auto second = editor->Prediction();
    ASSERT_TRUE(second.IsSuccess());
    EXPECT_EQ(second.Value()->Id(), first.Value()->Id()) << "saving twice keeps the id";

    editor->Initialise(SportType::Football,
        std::make_shared<PredictionAdminDto>("p-1", "Home win", WinStatus::Win, LockingType::LockedWithAd));
    EXPECT_EQ(editor->predictionInputField->text(), "Home win");
    EXPECT_EQ(editor->winStatus->Status(), WinStatus::Win);
    auto kept = editor->Prediction();
    ASSERT_TRUE(kept.IsSuccess());
    EXPECT_EQ(kept.Value()->Id(), "p-1");
    EXPECT_EQ(kept.Value()->LockingType(), LockingType::LockedWithAd);

    // Without selectors the status is checked before the tier; a short text before both.
    auto* tier = editor->lockingType.Get();
    // Clearing the reference leaves the selector component on the object, which is how
    // GetComponentInChildren finds it again a few lines down.
    editor->winStatus = nullptr;
    EXPECT_EQ(Outcome(editor->Prediction()), "Invalid Status / Prediction status is not set.");
    editor->predictionInputField->SetText("no");
    EXPECT_EQ(Outcome(editor->Prediction()), "Invalid Prediction / Prediction text must be at least 3 characters long.");
    editor->predictionInputField->SetText("Draw");
    editor->winStatus = made->GetComponentInChildren<AdminApp::Selectors::WinStatusSelector>(true);
    editor->lockingType = nullptr;
    EXPECT_EQ(Outcome(editor->Prediction()), "Invalid Locking Type / Prediction locking type is not set.");
    editor->lockingType = tier;
}

TEST_F(FieldEditorsTest, RemovingAPredictionAsksOnlyWhenItHasText)
{
    auto make = [&] {
        auto* made = Platform::Engine::GameObject::Instantiate(*Prefabs::PredictionEditorTemplate()->gameObject(), form);
        made->SetActive(true);
        auto* editor = made->GetComponent<PredictionAdminEditor>();
        editor->Initialise(SportType::Football, nullptr);
        return editor;
    };
    auto* empty = make();
    // Checked with no frame in between: without text the click removes the editor at once, and no
    // popup opens.
    empty->removeButton->TriggerClickEvent();
    EXPECT_TRUE(empty->gameObject()->IsDestroyed());
    EXPECT_FALSE(scene.popups->IsShowing());

    auto* filled = make();
    filled->predictionInputField->SetText("Both teams score");
    // With text the click opens the popup and leaves the editor in place; the click on the confirm
    // button does the removal.
    filled->removeButton->TriggerClickEvent();
    EXPECT_FALSE(filled->gameObject()->IsDestroyed());
    ASSERT_TRUE(scene.popups->IsShowing());
    EXPECT_EQ(scene.popups->titleText->text(), "Are you sure?");
    EXPECT_EQ(scene.popups->descriptionText->text(), "Prediction data cannot be recovered");
    scene.popups->confirmButton->TriggerClickEvent();
    EXPECT_TRUE(filled->gameObject()->IsDestroyed());
}

TEST_F(FieldEditorsTest, TheCompetitionEditorRefusesBlankIdsAndNamesAndCleansWhatItSaves)
{
    auto* editor = Prefabs::MakeCompetitionAdminEditor(form, "Competition", 0);
    editor->Initialise(nullptr);
    struct Case {
        std::string id, name, outcome;
    };
    // The id is checked before the name, and an id of blanks counts as empty. " A" passes because
    // its two characters are counted before trimming, as in the team editor.
    const Case cases[] = {
        { "", "", "Invalid Competition ID / Competition ID cannot be empty." },
        { "   ", "Premier League", "Invalid Competition ID / Competition ID cannot be empty." },
        { "39", "", "Invalid Competition Name / Competition name cannot be empty." },
        { "39", "  \t ", "Invalid Competition Name / Competition name cannot be empty." },
        { "39", "A", "Invalid Competition Name / Competition name must have at least 2 characters." },
        { "39", " A", "ok" },
    };
    for (const Case& c : cases) {
        editor->competitionId->SetText(c.id);
        editor->competitionName->SetText(c.name);
        EXPECT_EQ(Outcome(editor->Competition()), c.outcome) << "'" << c.id << "' '" << c.name << "'";
    }

    // The competition brings no flag of its own. The one saved is found by the country code, so GB
    // gives the picture named gb from the controller. The blank inside the id goes too, so " 3 9 "
    // is saved as 39.
    editor->Initialise(std::make_shared<CompetitionAdminDto>(
        " 3 9 ", " Premier League ", "United Kingdom", "GB", "Europe", nullptr));
    EXPECT_EQ(editor->country->CountryCode(), std::optional<std::string>("GB"));
    auto saved = editor->Competition();
    ASSERT_TRUE(saved.IsSuccess());
    EXPECT_EQ(saved.Value()->Id(), "39");
    EXPECT_EQ(saved.Value()->Name(), "Premier League");
    EXPECT_EQ(saved.Value()->CountryCode(), std::optional<std::string>("GB"));
    EXPECT_EQ(saved.Value()->Region(), std::optional<std::string>("Europe"));
    EXPECT_EQ(saved.Value()->FlagSprite(), flag);

    // A competition of a whole region has neither country nor code, and both stay unset and do not
    // turn into empty strings.
    editor->Initialise(std::make_shared<CompetitionAdminDto>("2", "Champions League", std::nullopt, std::nullopt,
        "Europe", nullptr));
    auto regional = editor->Competition();
    ASSERT_TRUE(regional.IsSuccess());
    EXPECT_EQ(regional.Value()->Country(), std::nullopt);
    EXPECT_EQ(regional.Value()->CountryCode(), std::nullopt);
    EXPECT_EQ(regional.Value()->FlagSprite(), europe) << "without a country the region's picture is the flag";
}

// Section, generator, notification block ----------------------------------------------------------------------------

TEST_F(FieldEditorsTest, TheMatchSectionShowsItsFieldsOnlyWhenExpanded)
{
    // The section is put together by hand from the parts it switches: a layout element, one object
    // to show or hide and the two buttons. They have to be in place before Initialise, which
    // brings all of them into the collapsed state.
    auto* object = Platform::UI::CreateUIObject("Section", form);
    auto* section = object->AddComponent<MatchAdminContainer>();
    section->layoutElement = object->AddComponent<Platform::UI::LayoutElement>();
    auto* details = Platform::UI::CreateUIObject("Details", object);
    section->objectsForChange = { details };
    section->expandButton = Platform::UI::CreateUIObject("Expand", object)->AddComponent<Common::Buttons::CustomButton>();
    section->collapseButton =
        Platform::UI::CreateUIObject("Collapse", object)->AddComponent<Common::Buttons::CustomButton>();
    Frame();
    section->Initialise(false);
    EXPECT_FALSE(section->isExpanded);
    // The minimum height follows the state, 900 collapsed and 1980 expanded, so the layout around
    // the section makes room for the fields. One of the two buttons is shown at a time, the one
    // that leads to the other state.
    EXPECT_EQ(section->layoutElement->minHeight(), 900);
    EXPECT_FALSE(details->activeSelf());
    EXPECT_TRUE(section->expandButton->gameObject()->activeSelf());
    EXPECT_FALSE(section->collapseButton->gameObject()->activeSelf());
    section->expandButton->TriggerClickEvent();
    EXPECT_TRUE(section->isExpanded);
    EXPECT_EQ(section->layoutElement->minHeight(), 1980);
    EXPECT_TRUE(details->activeSelf());
    EXPECT_FALSE(section->expandButton->gameObject()->activeSelf());
    EXPECT_TRUE(section->collapseButton->gameObject()->activeSelf());
    section->collapseButton->TriggerClickEvent();
    EXPECT_FALSE(details->activeSelf());
}

TEST_F(FieldEditorsTest, TheGeneratorWritesTheBase64OfTheCleanedDependentTextOrANewGuid)
{
    auto* name = AdminApp::Theme::AddInputField(form, "Name", "");
    auto* id = AdminApp::Theme::AddInputField(form, "Id", "");
    auto* generator = Prefabs::AddGuidGenerator(id, name);
    Frame();
    // Cleaning drops the blanks, also the one inside, and lowers the case, which leaves
    // realmadrid. Other blanks or capitals in the same name thus give the same id.
    name->SetText("  Real Madrid ");
    generator->TriggerClickEvent();
    EXPECT_EQ(id->text(), BrimwoodFramework::Utility::Text::TextEncoding::ToBase64("realmadrid"));
    // The literal pins the result itself. The line before uses the project's own encoder and would
    // still pass if both changed together.
    EXPECT_EQ(id->text(), "cmVhbG1hZHJpZA==");

    // Version 4 of the GUID layout: the third group starts with 4 and the fourth with 8, 9, a or
    // b.
    const std::regex guid("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    // Blanks alone clean down to nothing, so they count as no text. Without the fallback to a
    // GUID, records without a name would share one id.
    for (const char* seed : { "", "   " }) {
        name->SetText(seed);
        generator->TriggerClickEvent();
        std::string first = id->text();
        generator->TriggerClickEvent();
        EXPECT_TRUE(std::regex_match(first, guid)) << first;
        EXPECT_NE(id->text(), first) << "a new GUID each time";
    }
    generator->dependentField = nullptr;
    generator->TriggerClickEvent();
    EXPECT_TRUE(std::regex_match(id->text(), guid));
}

TEST_F(FieldEditorsTest, TheNotificationBlockChecksIdTitleAndBodyAndLinksTheRecord)
{
    auto* block = Prefabs::MakeDeepLinkNotificationEditor(form, "Notification", 0);
    Frame();
    block->Initialise("Goal!", "Kick-off soon");
    EXPECT_TRUE(block->IsCloudSaved()) << "cloud saving is checked by default";
    using Type = Common::DeepLinkingUtils::Domain::DeepLinkingType;
    struct Case {
        std::string id, title, body, outcome;
    };
    // The first row has a short title and body too, but the missing id is named first. The last
    // row passes with two spaces and a letter, since spaces count towards the three characters.
    const Case cases[] = {
        { "", "ab", "ab", "Invalid id! / Complete the unique id field" },
        { "m1", "ab", "Body text", "Title is too short / The title must have at least 3 characters" },
        { "m1", "Title", "ab", "Body is too short / The body must have at least 3 characters" },
        { "m1", "  a", "  b", "ok" },
    };
    for (const Case& c : cases) {
        block->notificationTitle->SetText(c.title);
        block->notificationBody->SetText(c.body);
        EXPECT_EQ(Outcome(block->Value(c.id, Type::Matches)), c.outcome) << c.id << "|" << c.title << "|" << c.body;
    }
    // The fields still hold the last row of the cases, which is where the title "  a" comes from.
    // Unlike the team, prediction and competition editors, this block hands on its text as typed.
    auto first = block->Value("m1", Type::Matches);
    ASSERT_TRUE(first.IsSuccess());
    auto& [notification, link] = first.Value();
    EXPECT_EQ(notification->Title(), "  a") << "title and body are not trimmed";
    EXPECT_EQ(notification->Audience(), Common::Dtos::NotificationAudience::General);
    EXPECT_EQ(notification->LocalDateTime().ToString("yyyy-MM-dd HH:mm"), "2025-03-12 15:00");
    // The notification carries a single payload, the address of the link returned beside it, and
    // that address is the one built from type and id alone. This ties the message to its record.
    EXPECT_EQ(notification->UrlPayloads(), std::vector<std::string> { link.Url() });
    EXPECT_EQ(link.Url(), Common::DeepLinkingUtils::Domain::DeepLinkingData(Type::Matches, "m1").Url());
    EXPECT_FALSE(link.Url().empty());
    EXPECT_TRUE(notification->Metadata().empty());
    auto again = block->Value("m1", Type::Matches);
    EXPECT_NE(again.Value().first->Id(), notification->Id()) << "a new notification each call";

    // Each click flips a box from its default: VIP goes on and cloud saving goes off.
    block->vipMessagesOnly->TriggerClickEvent();
    block->cloudSaving->TriggerClickEvent();
    EXPECT_FALSE(block->IsCloudSaved());
    EXPECT_EQ(block->Value("t1", Type::Tickets).Value().first->Audience(), Common::Dtos::NotificationAudience::Vip);
    // Missing texts clear the fields, so nothing from the notification before is carried over.
    block->Initialise(std::nullopt, std::nullopt);
    EXPECT_TRUE(block->IsCloudSaved()) << "initialising resets the boxes";
    EXPECT_FALSE(block->vipMessagesOnly->IsChecked());
    EXPECT_EQ(block->notificationTitle->text(), "");
}

TEST_F(FieldEditorsTest, RemovingTheNotificationBlockAsksOnlyWhenItHoldsText)
{
    auto* add = AdminApp::Theme::AddSecondaryButton(form, "AddNotification", "Add notification");
    auto* block = Prefabs::MakeDeepLinkNotificationEditor(form, "Notification", 0);
    block->addNotificationButton = add;
    Frame();
    // Sets up the state in which the block is open: the add button is hidden while the block is
    // shown.
    add->gameObject()->SetActive(false);
    block->Initialise(std::nullopt, std::nullopt);
    // Removing hides the block and brings the add button back. Unlike the prediction editor, the
    // block is not destroyed, so it can be shown again, as happens next.
    block->removeButton->TriggerClickEvent();
    EXPECT_FALSE(block->gameObject()->activeSelf());
    EXPECT_TRUE(add->gameObject()->activeSelf());
    EXPECT_FALSE(scene.popups->IsShowing());

    block->gameObject()->SetActive(true);
    add->gameObject()->SetActive(false);
    // Text in one of the two fields is enough to ask first; the title is still empty.
    block->notificationBody->SetText("Soon");
    block->removeButton->TriggerClickEvent();
    EXPECT_TRUE(block->gameObject()->activeSelf());
    ASSERT_TRUE(scene.popups->IsShowing());
    EXPECT_EQ(scene.popups->descriptionText->text(), "Notification data cannot be recovered");
    // Confirming ends in the same state as removing an empty block. The body text remains, and
    // clearing it is left to the next Initialise.
    scene.popups->confirmButton->TriggerClickEvent();
    EXPECT_FALSE(block->gameObject()->activeSelf());
    EXPECT_TRUE(add->gameObject()->activeSelf());
    EXPECT_EQ(block->notificationBody->text(), "Soon") << "hiding keeps the fields";
}
