// The selectors: defaults, the entries they build (once), selection through entry clicks, the country search,
// and what a value without an entry shows.

#include "tests/admin/screens/AdminScreensTest.h"

#include "admin/controller/AdminController.h"
#include "admin/screens/selectors/SelectorPrefabs.h"
#include "admin/screens/theme/AdminTheme.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/UiSurface.h"
#include "platform/render/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIObject.h"

#include <filesystem>
#include <sstream>

using namespace AdminApp::Selectors;
using Common::Dtos::LockingType;
using Common::Dtos::SportType;
using Common::Dtos::WinStatus;

namespace {

// Loads the shared AdminController with a few named pictures before a test starts, so a value with
// a picture can be told from one without: two sports, two countries and two regions have one. The
// selectors under test are then made under the editor canvas.
class SelectorTest : public AdminScreensTest {
protected:
    void SetUp() override
    {
        AdminScreensTest::SetUp();
        auto* controller = AdminApp::Controller::AdminController::Instance();
        auto sprite = [](const std::string& name) {
            return Platform::UI::Sprite::FromImage(name, Platform::Render::Image(1, 1));
        };
        controller->iconsBySportType = { { SportType::Football, sprite("Football") },
            { SportType::Tennis, sprite("Tennis") } };
        // The names differ from what the selectors show: the country sprites are in lower case
        // while the entries hold codes such as RO, and NorthAmerica has no space while its label
        // is "North America". The tests below still expect a picture for gb and for North America.
        controller->countryImages = { sprite("gb"), sprite("ro") };
        controller->regionImages = { sprite("Europe"), sprite("NorthAmerica") };
        editor = Platform::UI::CreateCanvas("Canvas", { 1920, 1080 })->gameObject();
    }

    template <class Entry>
    static std::vector<Entry*> Entries(Platform::Engine::Component* selector)
    {
        // The true takes in inactive objects as well, because the tests count entries while the
        // list is closed.
        return selector->gameObject()->GetComponentsInChildren<Entry>(true);
    }
    // Walks the entries in child order and returns the first that the predicate accepts, or null
    // when there is none. The tests click the result straight away, so the predicate has to name a
    // value the selector lists.
    template <class Entry, class Pick>
    static Entry* EntryWhere(Platform::Engine::Component* selector, Pick pick)
    {
        for (auto* entry : Entries<Entry>(selector))
            if (pick(*entry)) return entry;
        return nullptr;
    }

    Platform::Engine::GameObject* editor { nullptr };
};

} // namespace

TEST_F(SelectorTest, TheSportSelectorStartsOnItsDefaultAndOnlyTheLatestCallbackHearsChanges)
{
    auto* selector = MakeSportTypeSelector(editor, "Sport");
    selector->defaultValue = SportType::Hockey;
    std::vector<std::string> heard;
    selector->Initialise(
        std::nullopt, [&](SportType sport) { heard.push_back("first " + SportTypeSelector::Label(sport)); });
    Frame();
    EXPECT_EQ(selector->SportType().Value(), SportType::Hockey);
    EXPECT_EQ(selector->selectedSportNameText->text(), "Hockey");
    EXPECT_FALSE(selector->selectedSportImage->gameObject()->activeSelf()) << "no hockey icon in the scene";
    auto entries = Entries<SportTypeSelectableEntry>(selector);
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries[1]->LabelText(), "Table Tennis");
    EXPECT_EQ(entries[9]->LabelText(), "NFL");

    // A second call on the same selector has to replace the value and the callback but keep the
    // ten entry objects. Football has an icon in the fixture, so the image that stayed hidden for
    // Hockey comes on.
    selector->Initialise(
        SportType::Football, [&](SportType sport) { heard.push_back("second " + SportTypeSelector::Label(sport)); });
    EXPECT_EQ(Entries<SportTypeSelectableEntry>(selector).size(), 10u) << "entries are re-bound, not rebuilt";
    EXPECT_TRUE(selector->selectedSportImage->gameObject()->activeSelf());

    selector->TriggerClickEvent();
    EXPECT_TRUE(selector->IsListShown());
    // Picking an entry does three things in one click: it sets the value, updates the caption and
    // closes the list.
    EntryWhere<SportTypeSelectableEntry>(selector, [](auto& e) {
        return e.SportType() == SportType::Tennis;
    })->TriggerClickEvent();
    EXPECT_EQ(selector->SportType().Value(), SportType::Tennis);
    EXPECT_EQ(selector->selectedSportNameText->text(), "Tennis");
    EXPECT_FALSE(selector->IsListShown());
    // One element proves two rules: neither Initialise call reported the value it set, and the
    // first callback was dropped when the second was given.
    EXPECT_EQ(heard, std::vector<std::string> { "second Tennis" });
}

TEST_F(SelectorTest, TheTierDefaultDependsOnTheSportAndTheEntriesAreMadeOnce)
{
    auto* selector = MakeLockingTypeSelector(editor, "Tier");
    // In the cases below this default applies to football; Tennis and an absent sport fall back on
    // LockedWithVip, and an explicit initial value wins over both.
    selector->defaultValue = LockingType::LockedWithAd;
    struct Case {
        std::optional<SportType> sport;
        std::optional<LockingType> initial;
        LockingType expected;
    };
    const Case cases[] = {
        { SportType::Football, std::nullopt, LockingType::LockedWithAd },
        { SportType::Tennis, std::nullopt, LockingType::LockedWithVip },
        { std::nullopt, std::nullopt, LockingType::LockedWithVip },
        { std::nullopt, LockingType::Free, LockingType::Free },
        { SportType::Football, LockingType::LockedWithVip, LockingType::LockedWithVip },
    };
    // One selector goes through all five cases, so a value left from the case before would show up
    // here, and the entry count after the loop covers five Initialise calls.
    for (const Case& c : cases) {
        selector->Initialise(c.sport, c.initial);
        EXPECT_EQ(selector->LockingType(), c.expected);
        EXPECT_EQ(selector->selectedValueText->text(), LockingTypeSelector::Label(c.expected));
    }
    EXPECT_EQ(Entries<LockingTypeSelectableEntry>(selector).size(), 3u);

    auto* ad = EntryWhere<LockingTypeSelectableEntry>(
        selector, [](auto& e) { return e.LockingType() == LockingType::LockedWithAd; });
    EXPECT_EQ(ad->LabelText(), "<color=#FA2229FF>Rewarded Ad</color>");
    // The colour is the same value as the hex in the label's markup, split by byte: FA2229FF gives
    // FA, 22, 29 and FF for red, green, blue and alpha.
    auto colour = ad->Color();
    EXPECT_EQ(std::tuple(colour.r, colour.g, colour.b, colour.a), std::tuple(0xFA, 0x22, 0x29, 0xFF));
    ad->TriggerClickEvent();
    EXPECT_EQ(selector->LockingType(), LockingType::LockedWithAd);
    auto tint = selector->image->color().ToColor32();
    EXPECT_EQ(std::tuple(tint.r, tint.g, tint.b), std::tuple(0xFA, 0x22, 0x29));
    EXPECT_EQ(selector->selectedValueText->color().ToColor32().r, 0xFA);
}

TEST_F(SelectorTest, TheOutcomeSelectorShowsItsColouredLabels)
{
    auto* selector = MakeWinStatusSelector(editor, "Outcome");
    // No value is a real choice here: it selects the Undefined status, where the country and
    // region selectors report nullopt for their N/A entry.
    selector->Initialise(std::nullopt);
    EXPECT_EQ(selector->Status(), WinStatus::Undefined);
    EXPECT_EQ(selector->selectedValueText->text(), "<color=#AA5FFFFF>Undefined</color>");
    selector->Initialise(WinStatus::Loss);
    EXPECT_EQ(selector->selectedValueText->text(), "<color=#FA2229FF>Loss</color>");
    EXPECT_EQ(Entries<WinStatusSelectableEntry>(selector).size(), 3u);
    EntryWhere<WinStatusSelectableEntry>(selector, [](auto& e) {
        return e.Status() == WinStatus::Win;
    })->TriggerClickEvent();
    EXPECT_EQ(selector->Status(), WinStatus::Win);
    EXPECT_EQ(selector->selectedValueText->text(), "<color=#05E200FF>Win</color>");
}

TEST_F(SelectorTest, CountryCodesMatchIgnoringCaseAndEmptyOrUnknownCodesHoldNA)
{
    auto* selector = MakeCountryAdminSelector(editor, "Country");
    // The code is kept in the caller's spelling, gb, although the entry holds GB; the lookup of
    // the name is what ignores case.
    selector->Initialise(std::string("gb"));
    EXPECT_EQ(selector->CountryCode(), "gb");
    EXPECT_EQ(selector->Country(), "United Kingdom");
    EXPECT_TRUE(selector->image->gameObject()->activeSelf());
    selector->Initialise(std::string("GB"));
    EXPECT_EQ(selector->Country(), "United Kingdom");

    auto entries = Entries<CountryAdminSelectableEntry>(selector);
    ASSERT_EQ(entries.size(), 251u);
    // N/A stands first, outside the alphabetical order, which begins with AD. The loop therefore
    // starts at 2 and compares entry 1 with entry 2 first; the strict less-than also rules out a
    // code listed twice.
    EXPECT_EQ(entries[0]->CountryCode(), "N/A");
    EXPECT_EQ(entries[1]->CountryCode(), "AD");
    for (std::size_t i = 2; i < entries.size(); ++i)
        EXPECT_LT(entries[i - 1]->CountryCode(), entries[i]->CountryCode());

    for (std::optional<std::string> code :
        { std::optional<std::string>(""), std::optional<std::string>(), std::optional<std::string>("ZZ") }) {
        selector->Initialise(code);
        EXPECT_EQ(selector->CountryCode(), std::nullopt);
        EXPECT_EQ(selector->Country(), std::nullopt);
        // The field keeps the text N/A while the CountryCode and Country accessors turn it into
        // nullopt, so callers do not have to know the special text.
        EXPECT_EQ(selector->countryCode, "N/A");
        EXPECT_EQ(selector->selectedValueText->text(), "N/A");
        EXPECT_FALSE(selector->image->gameObject()->activeSelf());
    }
    EXPECT_EQ(Entries<CountryAdminSelectableEntry>(selector).size(), 251u);

    EntryWhere<CountryAdminSelectableEntry>(selector, [](auto& e) {
        return e.CountryCode() == "RO";
    })->TriggerClickEvent();
    EXPECT_EQ(selector->CountryCode(), "RO");
    EXPECT_EQ(selector->selectedValueText->text(), "Romania");
}

TEST_F(SelectorTest, TheCountrySearchKeepsEntriesHoldingEveryTermAndInitialiseClearsIt)
{
    auto* selector = MakeCountryAdminSelector(editor, "Country");
    selector->Initialise(std::nullopt);
    // Reads the entry's own active switch, which the search sets. It does not depend on the list
    // being open, and this test never opens it.
    auto visible = [&] {
        std::vector<std::string> codes;
        for (auto& entry : selector->entries)
            if (entry->gameObject()->activeSelf()) codes.push_back(entry->CountryCode());
        return codes;
    };
    auto* field = selector->gameObject()->GetComponentInChildren<Platform::UI::InputField>(true);
    ASSERT_NE(field, nullptr);
    // Terms are split at blanks and each must be found, so other names with United drop out for
    // want of "king".
    field->SetText("united king");
    EXPECT_EQ(visible(), std::vector<std::string> { "GB" });
    // Neither case nor the order of the terms counts: Papua New Guinea holds both, while Guinea
    // alone lacks "new".
    field->SetText("GUINEA new");
    EXPECT_EQ(visible(), std::vector<std::string> { "PG" });
    field->SetText("   ");
    EXPECT_EQ(visible().size(), 251u);
    field->SetText("ro");
    EXPECT_LT(visible().size(), 251u);
    selector->Initialise(std::string("ro"));
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(visible().size(), 251u);

    // Terms may be found in different places: "de" is in the code and "germ" in the name. In the
    // next line "france" is in neither, and one missing term is enough to reject.
    EXPECT_TRUE(CountryAdminSelector::Matches("DE", "Germany", "de germ"));
    EXPECT_FALSE(CountryAdminSelector::Matches("DE", "Germany", "de france"));
}

TEST_F(SelectorTest, ACountrySelectorWithoutASearchFieldBuildsItsEntriesOnce)
{
    // The false leaves out the search field, so Initialise has no field to clear and must still
    // work. Both the child objects and the entries list are counted, over three calls.
    auto* selector = MakeCountryAdminSelector(editor, "Country", false);
    selector->Initialise(std::string("ro"));
    selector->Initialise(std::string("gb"));
    selector->Initialise(std::nullopt);
    EXPECT_EQ(Entries<CountryAdminSelectableEntry>(selector).size(), 251u);
    EXPECT_EQ(selector->entries.size(), 251u);
}

TEST_F(SelectorTest, TheRegionSelectorMatchesLabelsExactly)
{
    auto* selector = MakeRegionAdminSelector(editor, "Region");
    selector->Initialise(std::string("Europe"));
    EXPECT_EQ(selector->Region(), "Europe");
    EXPECT_TRUE(selector->image->gameObject()->activeSelf());
    auto entries = Entries<RegionAdminSelectableEntry>(selector);
    ASSERT_EQ(entries.size(), 9u);
    EXPECT_EQ(entries[0]->LabelText(), "N/A");
    EXPECT_EQ(entries[8]->LabelText(), "World");

    selector->Initialise(std::string("europe"));
    EXPECT_EQ(selector->Region(), std::nullopt) << "region labels compare exactly";
    EXPECT_EQ(selector->selectedValueText->text(), "N/A");
    selector->Initialise(std::string(""));
    EXPECT_EQ(selector->regionName, "N/A");

    // The entry pointers fetched before the last two Initialise calls are still good, because
    // those calls keep the entry objects.
    entries[6]->TriggerClickEvent();
    EXPECT_EQ(selector->Region(), "North America");
    EXPECT_TRUE(selector->image->gameObject()->activeSelf());
    EXPECT_EQ(Entries<RegionAdminSelectableEntry>(selector).size(), 9u);
}

TEST_F(SelectorTest, ClickingTheSelectorTogglesItsList)
{
    auto* selector = MakeWinStatusSelector(editor, "Outcome");
    selector->Initialise(std::nullopt);
    EXPECT_FALSE(selector->IsListShown());
    selector->TriggerClickEvent();
    EXPECT_TRUE(selector->IsListShown());
    selector->TriggerClickEvent();
    EXPECT_FALSE(selector->IsListShown());
}

TEST_F(SelectorTest, TheSelectorsInAnEditorCardWithTheCountryListOpen)
{
    using namespace AdminApp;
    namespace Theme = AdminApp::Theme;
    // The scene's own pictures, so the screenshot shows what an editor sees.
    auto* controller = AdminApp::Controller::AdminController::Instance();
    // Replaces the 1 by 1 pictures of SetUp. Tennis and Europe are the values chosen below, so
    // they are the ones that need a picture; the country list is emptied.
    controller->iconsBySportType = { { SportType::Tennis, Platform::UI::Sprites::Get("Tennis") } };
    controller->regionImages = { Platform::UI::Sprites::Get("Europe") };
    controller->countryImages.clear();
    Theme::Fill(Theme::AddPanel(editor, "Background", Theme::ColorToken::Background)->gameObject());
    auto* card = Theme::AddPanel(editor, "Card", Theme::ColorToken::Surface, Theme::CardSprite)->gameObject();
    Theme::Place(card, { 0.5f, 0.5f }, { 0, 0 }, { 880, 640 });
    auto* heading = Theme::AddText(
        card, "Heading", "Competition and prediction", Theme::TypeRole::Section, Theme::ColorToken::Text);
    // The last inset is what remains under the heading: the card is 640 high, less 36 above and 32
    // for the text, which gives 572.
    Theme::Fill(heading->gameObject(), 40, 36, 40, 640 - 36 - 32);
    struct Field {
        const char* caption;
        Platform::Engine::GameObject* object;
    };
    auto* sport = MakeSportTypeSelector(card, "Sport");
    auto* tier = MakeLockingTypeSelector(card, "Tier");
    auto* outcome = MakeWinStatusSelector(card, "Outcome");
    auto* region = MakeRegionAdminSelector(card, "Region");
    auto* country = MakeCountryAdminSelector(card, "Country");
    sport->Initialise(SportType::Tennis);
    tier->Initialise(SportType::Tennis);
    outcome->Initialise(WinStatus::Win);
    region->Initialise(std::string("Europe"));
    country->Initialise(std::string("ro"));
    const Field fields[] = { { "Sport", sport->gameObject() }, { "Tier", tier->gameObject() },
        { "Outcome", outcome->gameObject() }, { "Region", region->gameObject() },
        { "Country", country->gameObject() } };
    // Lays the five fields out in two columns, row by row. For i = 3, Region, x is 480 and i / 2
    // is 1 in whole numbers, so y is -110 - 110 = -220; y falls because positions are measured
    // from the card's top left corner.
    for (int i = 0; i < 5; ++i) {
        float x = i % 2 == 0 ? 40 : 480;
        float y = -110 - float(i / 2) * 110;
        auto* label = Theme::AddText(card, std::string(fields[i].caption) + "Label", fields[i].caption,
            Theme::TypeRole::Caption, Theme::ColorToken::TextMuted);
        Theme::Place(label->gameObject(), { 0, 1 }, { x, y }, { 360, 24 });
        Theme::Place(fields[i].object, { 0, 1 }, { x, y - 30 }, { 360, 52 });
    }
    Frame(2);
    country->TriggerClickEvent();
    auto* field = country->gameObject()->GetComponentInChildren<Platform::UI::InputField>(true);
    field->SetText("an");
    Frame(2);

    const std::filesystem::path folder(ZENTOR_ADMIN_TEST_OUTPUT);
    std::filesystem::create_directories(folder);
    Platform::Host::UiSurface surface;
    Platform::Host::HeadlessHost host(surface);
    auto parsed = Platform::Host::ParseScript("wait 0.2\nscreenshot " + (folder / "selectors_01_editor.png").string());
    std::ostringstream out;
    ASSERT_TRUE(host.Run(std::get<std::vector<Platform::Host::ScriptCommand>>(parsed), out)) << out.str();
    EXPECT_TRUE(country->IsListShown());
}
