/*
 * Follows a coin gift from the store to the counter on screen. The gftCoin routine adds the whole
 * gift to the count and saves it at once, then lets the shown number climb a coin at a time in
 * real time. The cases step frames and compare the stored count with the text, and the last one
 * checks that the first-start gift is given once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "src/economy/CoinGift.h"
#include "src/economy/Payment.h"
#include "src/economy/fstPopCoin.h"
#include "src/game/Gcont.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"
#include "tests/game/GameRuntime.h"

namespace {

class CoinGiftTest : public ::testing::Test {
protected:
  std::unique_ptr<eng::Scene> scene;

  void SetUp() override {
    gametest::resetGameRuntime();
    // The shipped scene gives a new player's gift; these cases start their own.
    eng::playerPrefs().setInt("fstPop", 1);
    scene = gametest::startShippedGame();
  }
  void TearDown() override { gametest::unloadGameScene(scene); }

  static game::Gcont& gc() { return *game::Gcont::instance(); }
  static game::eventCon& ec() { return *game::eventCon::instance(); }
  static std::string shown() { return game::scene::textOf(eng::find("coinN")).value_or("<none>"); }
  // The counter's text at each frame for `seconds` of frames.
  static std::vector<std::string> watch(double seconds) {
    std::vector<std::string> seen;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      gametest::runFrames(1);
      // Keeps changes only: a number that stays for 30 frames is listed once, and one that was
      // skipped is missing from the list.
      if (seen.empty() || seen.back() != shown()) seen.push_back(shown());
    }
    return seen;
  }
};

TEST_F(CoinGiftTest, StoresTheGiftAtOnceThenCountsUpOneCoinAtATime) {
  ec().coinN = 7;
  game::economy::showCoins();
  gc().startRoutine("gftCoin", gc().gftCoin(3));
  // No frame has run, so the count and the store already hold 7 + 3 while the text still says 7;
  // leaving during the animation loses no coins.
  EXPECT_EQ(ec().coinN, 10);
  EXPECT_EQ(eng::playerPrefs().getInt("coinNb"), 10);
  EXPECT_EQ(shown(), "7");
  EXPECT_EQ(watch(2.5), (std::vector<std::string>{"7", "8", "9", "10"}));
  EXPECT_FLOAT_EQ(gc().dly, game::kGiftSlowDelay);
}

TEST_F(CoinGiftTest, ManyCoinsComeFastUntilFiveAreLeftAndKeepComingWhilePaused) {
  ec().coinN = 0;
  eng::Time::setTimeScale(0);
  gc().startRoutine("gftCoin", gc().gftCoin(10));
  // 0.5 s before the first, five fast ones, then five slow: 2.5 s in all.
  gametest::runFrames(30 + 5 * 6 + 2);
  // The first coin shows at frame 30 and the fast ones follow every 6 frames, so the sixth shows
  // at frame 60 and this is frame 62. The other four take 18 frames each: 60 + 72 = 132, just
  // before the check at 134.
  EXPECT_EQ(shown(), "6");
  gametest::runFrames(4 * 18);
  EXPECT_EQ(shown(), "10");
}

TEST_F(CoinGiftTest, TheFirstStartGiftIsGivenOnce) {
  // Undoes what SetUp stored, so that this player counts as new.
  eng::playerPrefs().setInt("fstPop", 0);
  ec().coinN = 0;
  eng::GameObject* holder = scene->createObject("firstGift");
  holder->addComponent<game::fstPopCoin>();
  gametest::runFrames(1);
  EXPECT_EQ(ec().coinN, 5);
  EXPECT_EQ(eng::playerPrefs().getInt("fstPop"), 1);
  // A second component finds the flag already stored and must add nothing.
  scene->createObject("firstGiftAgain")->addComponent<game::fstPopCoin>();
  gametest::runFrames(1);
  EXPECT_EQ(ec().coinN, 5);
}

}  // namespace
