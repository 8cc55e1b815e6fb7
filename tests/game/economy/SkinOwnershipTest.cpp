/*
 * Checks which marble skins count as owned and which one is worn, all read from the saved
 * preferences. A bought skin is stored as text under its own name; the default marble needs no
 * entry.
 */
#include <gtest/gtest.h>

#include "engine/data/PlayerPrefs.h"
#include "src/economy/SkinShop.h"
#include "tests/game/GameRuntime.h"

namespace {

class SkinOwnershipTest : public ::testing::Test {
protected:
  void SetUp() override { gametest::resetGameRuntime(); }
};

TEST_F(SkinOwnershipTest, TheDefaultMarbleIsOwnedAndABoughtSkinIsStoredAtOnceUnderItsName) {
  EXPECT_TRUE(game::economy::ownsSkin("marble"));
  EXPECT_FALSE(game::economy::ownsSkin("mb_gold"));
  game::economy::recordOwned("mb_gold");
  EXPECT_TRUE(game::economy::ownsSkin("mb_gold"));
  EXPECT_FALSE(game::economy::ownsSkin("mb_lava"));
  EXPECT_FALSE(eng::playerPrefs().getString("mb_gold").empty());
  EXPECT_FALSE(eng::playerPrefs().hasUnsavedChanges());
}

TEST_F(SkinOwnershipTest, ANumberLeftUnderASkinsNameDoesNotMakeItOwned) {
  // The entry exists but holds a number, and ownership asks for a text. Testing merely for the key
  // would give the skin away.
  eng::playerPrefs().setInt("mb_gold", 1);
  EXPECT_FALSE(game::economy::ownsSkin("mb_gold"));
}

TEST_F(SkinOwnershipTest, TheSkinWornIsTheStoredChoiceOrTheDefaultMarble) {
  EXPECT_EQ(game::economy::wornSkin(), "marble");
  eng::playerPrefs().setString("marbleN", "mb_night");
  EXPECT_EQ(game::economy::wornSkin(), "mb_night");
}

}  // namespace
