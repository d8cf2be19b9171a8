/*
 * Checks that booleans are kept in the player preferences as the integers 1 and 0. The fixture
 * empties the store before and after each test, so a key written by one test cannot answer a
 * lookup in another.
 */
#include "framework/utility/PlayerPrefsExtensions.h"

#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace {

using BrimwoodFramework::Utility::Extensions::PlayerPrefsExtensions;
using Platform::Engine::PlayerPrefs;

class PlayerPrefsExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::Engine::Engine::Reset();
        PlayerPrefs::Open("");
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override { PlayerPrefs::DeleteAll(); }
};

TEST_F(PlayerPrefsExtensionsTest, GetBoolIsTrueOnlyForOne)
{
    EXPECT_TRUE(PlayerPrefsExtensions::GetBool("absent", true));
    EXPECT_FALSE(PlayerPrefsExtensions::GetBool("absent", false));
    EXPECT_FALSE(PlayerPrefsExtensions::GetBool("absent"));

    // A stored value beats the default, whichever it is: 2 and -1 read as false even when the
    // default is true.
    const std::pair<int, bool> stored[] = { { 1, true }, { 0, false }, { 2, false }, { -1, false } };
    for (const auto& [value, expected] : stored) {
        PlayerPrefs::SetInt("key", value);
        EXPECT_EQ(PlayerPrefsExtensions::GetBool("key", true), expected) << value;
        EXPECT_EQ(PlayerPrefsExtensions::GetBool("key", false), expected) << value;
    }
}

TEST_F(PlayerPrefsExtensionsTest, SetBoolStoresOneOrZero)
{
    PlayerPrefsExtensions::SetBool("NotificationPopupRequested", true);
    // Reads the raw integer. The default -5 is neither 1 nor 0, so a key that was never written
    // would fail here.
    EXPECT_EQ(PlayerPrefs::GetInt("NotificationPopupRequested", -5), 1);
    EXPECT_TRUE(PlayerPrefsExtensions::GetBool("NotificationPopupRequested"));
    PlayerPrefsExtensions::SetBool("NotificationPopupRequested", false);
    EXPECT_EQ(PlayerPrefs::GetInt("NotificationPopupRequested", -5), 0);
    EXPECT_FALSE(PlayerPrefsExtensions::GetBool("NotificationPopupRequested", true));
}

} // namespace
