/*
 * Checks spending and granting of coins on a small scene built by hand. pay() either takes the
 * price, saves the count and plays one sound, or refuses, shows a notice and plays another;
 * grantCoins() adds a gift and saves it. Both must keep the count within the range of an int, and
 * the table cases sit on those edges.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "src/audio/audioCl.h"
#include "src/economy/Payment.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"
#include "tests/game/GameRuntime.h"

namespace {

// A progress store, the coin text and a canvas with the shared clip list.
class PaymentTest : public ::testing::Test {
protected:
  std::unique_ptr<eng::Scene> scene = std::make_unique<eng::Scene>("payment");
  eng::GameObject* canvas = nullptr;
  eng::GameObject* notice = nullptr;

  void SetUp() override {
    gametest::resetGameRuntime();
    eng::Scene::setActive(scene.get());
    scene->createObject("eventCon")->addComponent<game::eventCon>();
    scene->createObject("coinN")->addComponent<eng::Text>();
    canvas = scene->createObject("Canvas");
    canvas->addComponent<eng::AudioSource>()->playOnAwake = false;
    auto* clips = canvas->addComponent<game::audioCl>();
    // The order matters to the tests: a paid price is heard as pay, the first entry, and a refused
    // one as nocoin, the second.
    clips->bts = {eng::Assets::get<eng::AudioClip>("pay"), eng::Assets::get<eng::AudioClip>("nocoin")};
    notice = scene->createObject("nenghCoinT", &canvas->transform());
    // Hidden from the start, so that its being active later means a payment was refused.
    notice->setActive(false);
  }
  void TearDown() override { gametest::unloadGameScene(scene); }

  static game::eventCon& ec() { return *game::eventCon::instance(); }
  void owns(int coins) {
    ec().coinN = coins;
    // Forgets earlier sounds, so that heard() reports what the next payment played.
    canvas->getComponent<eng::AudioSource>()->lastOneShot.clear();
  }
  std::string heard() const { return canvas->getComponent<eng::AudioSource>()->lastOneShot; }
  static std::string coinText() { return game::scene::textOf(eng::find("coinN")).value_or("<none>"); }
};

struct PriceCase {
  int coins;
  int price;
  bool paid;
  int left;
};

class Price : public PaymentTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(Price, PaysOnlyWhatIsOwnedAndStoresTheCountAtOnce) {
  const PriceCase c = GetParam();
  owns(c.coins);
  // Store and count agree and are saved before the call. A refusal then has nothing to write,
  // while a payment that forgot to save would leave the old number or unsaved changes behind.
  eng::playerPrefs().setInt("coinNb", c.coins);
  eng::playerPrefs().save();

  EXPECT_EQ(game::economy::pay(c.price, canvas, notice), c.paid);

  EXPECT_EQ(ec().coinN, c.left);
  // The fallback of -1 keeps a missing entry from passing for a count of 0, as in the case of 30
  // coins and a price of 30.
  EXPECT_EQ(eng::playerPrefs().getInt("coinNb", -1), c.left);
  EXPECT_FALSE(eng::playerPrefs().hasUnsavedChanges());
  EXPECT_EQ(notice->activeSelf(), !c.paid);
  EXPECT_EQ(heard(), c.paid ? "pay" : "nocoin");
  // A refusal need not write the text, and nothing has been shown in this scene before.
  if (c.paid) {
    EXPECT_EQ(coinText(), std::to_string(c.left));
  }
}

INSTANTIATE_TEST_SUITE_P(Payment, Price,
                         ::testing::Values(PriceCase{29, 30, false, 29},  // one short
                                           PriceCase{30, 30, true, 0},    // exactly enough
                                           PriceCase{100, 50, true, 50},
                                           PriceCase{0, 0, true, 0},      // free
                                           PriceCase{0, 1, false, 0},
                                           PriceCase{3, -4, true, 7},     // a price below 0 gives coins
                                           PriceCase{std::numeric_limits<int>::max(), -4, true,
                                                     std::numeric_limits<int>::max()}));

TEST_F(PaymentTest, RefusedPaymentLeavesTheShownCountAlone) {
  owns(5);
  game::economy::showCoins();
  ASSERT_EQ(coinText(), "5");
  ec().coinN = 5;
  // The notice is optional: without one a refusal still returns false and plays its sound.
  EXPECT_FALSE(game::economy::pay(6, canvas, nullptr));
  EXPECT_EQ(coinText(), "5");
  EXPECT_EQ(heard(), "nocoin");
}

struct GrantCase {
  int coins;
  int gift;
  // The sum held between 0 and the largest int: 3 - 10 would be -7 and becomes 0, and the largest
  // int less 1, plus 10, stays at the largest int.
  int after;
};

class Grant : public PaymentTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(Grant, AddsStoresAndNeitherWrapsNorGoesBelowZero) {
  const GrantCase c = GetParam();
  owns(c.coins);
  // The returned value must be the count after limiting, not the raw sum.
  EXPECT_EQ(game::economy::grantCoins(c.gift), c.after);
  EXPECT_EQ(ec().coinN, c.after);
  EXPECT_EQ(eng::playerPrefs().getInt("coinNb", -1), c.after);
  EXPECT_FALSE(eng::playerPrefs().hasUnsavedChanges());
}

INSTANTIATE_TEST_SUITE_P(Payment, Grant,
                         ::testing::Values(GrantCase{0, 5, 5}, GrantCase{12, 30, 42},
                                           GrantCase{std::numeric_limits<int>::max() - 1, 10,
                                                     std::numeric_limits<int>::max()},
                                           GrantCase{3, -10, 0}));

}  // namespace
