// The sport filter: the button hands its sports to the modal, which ticks exactly those; Done hands the
// ticked sports back in row order; the close button discards the ticks; taps while anything animates do
// nothing.

#include "tests/client/matchlists/MatchListsTestSupport.h"

#include "client/modals/custom/SportFilterModalView.h"

using namespace MatchListsTesting;
using ClientApp::ModalsElements::Custom::SportTypeFilteringButton;
using ClientApp::ModalsElements::Custom::SportTypeFilteringSelection;

namespace {

// Tests append "Done" for the button or "Grid/" and a sport's name for a row, so these paths
// depend on the object names in the modal.
const std::string Body = "Canvas/Modals/Sports/Container/Sheet/Body/";

// The button under test sits in the first tab's header and reports through a callback that appends
// to `handed`. The size of `handed` therefore tells how many times sports were handed back, apart
// from what they were.
class SportFilterModalTest : public MatchListsTest {
protected:
    void SetUp() override
    {
        MatchListsTest::SetUp();
        button = ClientApp::ModalsElements::Custom::AddSportTypeFilteringButton(tabs[0].headerActions);
        // The second argument is the button's starting list, empty here. A test that needs other
        // sports calls Initialise again.
        button->Initialise([this](const std::vector<SportType>& sports) { handed.push_back(sports); }, {});
        shell->Bar()->OnServicesInitialised();
        Run(0.5);
    }
    // Goes through the real button, so the modal gets its sports from there. A failed assertion in
    // here leaves this helper but doesn't stop the calling test.
    void OpenFilter()
    {
        Tap("Canvas/Main/Pages/Sport events/Header/Actions/Sports");
        Run(0.5);
        ASSERT_TRUE(IsOpen(ModalName::SportTypeFiltering));
    }
    // Collects in row order, whatever order the sports were ticked or given in.
    std::vector<SportType> Ticked() const
    {
        std::vector<SportType> ticked;
        for (const auto& row : filter->AvailableData())
            if (row->IsSelected()) ticked.push_back(row->SportSelection());
        return ticked;
    }

    SportTypeFilteringButton* button { nullptr };
    std::vector<std::vector<SportType>> handed;
};

} // namespace

TEST_F(SportFilterModalTest, RowsAreMadeOnceInSportOrderWithTheirNames)
{
    OpenFilter();
    // The position in this list is the numeric value of the sport, from 0 for Football to 9 for
    // NFL, so a sport added to the enum needs its name at the matching place.
    const std::vector<std::string> names { "Football", "Table Tennis", "Tennis", "Basketball", "Volleyball",
        "Baseball", "Hockey", "Handball", "Box", "NFL" };
    ASSERT_EQ(filter->AvailableData().size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(filter->AvailableData()[i]->sportNameText->text(), names[i]);
        EXPECT_EQ(int(filter->AvailableData()[i]->SportSelection()), int(i));
        EXPECT_EQ(filter->AvailableData()[i]->logoIcon->sprite(), repository->SpriteBySportType(SportType(i)));
    }
    Tap(Body + "Done");
    Run(0.5);
    OpenFilter();
    EXPECT_EQ(filter->AvailableData().size(), names.size()) << "the rows are reused";
    // Counted on the parent as well, since a second set of rows could be spawned without showing
    // in AvailableData.
    EXPECT_EQ(filter->spawnPlace->childCount(), names.size());
}

TEST_F(SportFilterModalTest, OpeningTicksTheButtonsSportsAndDoneHandsThemBackInRowOrder)
{
    // Given with Tennis first on purpose: Football has to come back ahead of it, because the row
    // order decides.
    button->Initialise([this](const std::vector<SportType>& sports) { handed.push_back(sports); },
        { SportType::Tennis, SportType::Football });
    OpenFilter();
    EXPECT_EQ(Ticked(), (std::vector<SportType> { SportType::Football, SportType::Tennis }));
    EXPECT_TRUE(filter->AvailableData()[0]->checkbox->IsChecked());
    Tap(Body + "Done");
    Run(0.5);
    EXPECT_FALSE(IsOpen(ModalName::SportTypeFiltering));
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], (std::vector<SportType> { SportType::Football, SportType::Tennis }));
    EXPECT_EQ(button->SelectedSports(), handed[0]);

    // Untick both: Done hands back an empty list.
    OpenFilter();
    Tap(Body + "Grid/Football");
    Tap(Body + "Grid/Tennis");
    Tap(Body + "Done");
    Run(0.5);
    ASSERT_EQ(handed.size(), 2u);
    // The entry exists but is empty. Clearing the ticks is a real answer and must reach the
    // callback, unlike closing, which calls nothing.
    EXPECT_TRUE(handed[1].empty());
}

TEST_F(SportFilterModalTest, CloseDiscardsTheTicksAndTapsWhileAnimatingDoNothing)
{
    OpenFilter();
    Tap(Body + "Grid/Hockey");
    EXPECT_EQ(Ticked(), std::vector<SportType> { SportType::Hockey });
    Tap("Canvas/Modals/Sports/Container/Sheet/Close");
    Run(0.5);
    EXPECT_TRUE(handed.empty());
    OpenFilter();
    EXPECT_TRUE(Ticked().empty()) << "the next opening ticks the button's list again";

    // While the sheet slides down, neither a row nor Done does anything.
    ModalsManager::Instance()->CloseModal(ModalName::SportTypeFiltering);
    Frame();
    // Without this the checks below could pass after the animation has ended, when they would
    // prove nothing about blocked input.
    ASSERT_TRUE(ModalsManager::IsBusy());
    // The row and the modal are called directly, so it is their own guards that are tested and not
    // the hit testing of a tap.
    filter->AvailableData()[2]->TriggerClickEvent();
    filter->OnDoneClicked();
    EXPECT_TRUE(Ticked().empty());
    EXPECT_TRUE(handed.empty());
    Run(0.5);
}

TEST_F(SportFilterModalTest, DoneWithoutAFilterButtonOnlyClosesTheModal)
{
    // Passes a string where the filter button belongs, so Done has nobody to hand the sports to.
    ModalsManager::Instance()->ShowModal(ModalName::SportTypeFiltering, {}, { std::string("not a button") });
    Run(0.5);
    ASSERT_TRUE(IsOpen(ModalName::SportTypeFiltering));
    Tap(Body + "Grid/NFL");
    Tap(Body + "Done");
    Run(0.5);
    EXPECT_FALSE(IsOpen(ModalName::SportTypeFiltering));
    // The modal still gathers its ticks on Done; just the handing back is left out.
    EXPECT_EQ(filter->SelectedSports(), std::vector<SportType> { SportType::NFL });
    EXPECT_TRUE(handed.empty());
}
