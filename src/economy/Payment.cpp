/*
 * Both ways of changing the count end in storeCoins, which clamps it, puts it in eventCon and
 * saves it to the player prefs in one go. A payment checks the price first and refreshes the shown
 * text itself.
 */
#include "src/economy/Payment.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/StoredRange.h"
#include "src/game/eventCon.h"
#include "src/marble/MarbleScene.h"

namespace game::economy {
namespace {

void playPaymentSound(eng::GameObject* soundRoot, int index) {
  if (soundRoot) marble::playListedClip(soundRoot, "audioCl", "bts", index, soundRoot);
}

// Worked out wide so that no price or gift can wrap the count.
int storeCoins(eventCon& ec, long long coins) {
  // Clamped before the cast to int; taking 50 from 20 coins through a negative gift gives -30 and
  // is stored as 0.
  ec.coinN = static_cast<int>(std::clamp<long long>(coins, 0, kMaxCount));
  eng::playerPrefs().setInt(prefs::kCoinNb, ec.coinN);
  eng::playerPrefs().save();
  return ec.coinN;
}

}  // namespace

bool pay(int price, eng::GameObject* soundRoot, eng::GameObject* shortNotice) {
  eventCon* ec = eventCon::instance();
  if (!ec) return false;
  // A price equal to the count is accepted and leaves 0 coins.
  if (ec->coinN < price) {
    playPaymentSound(soundRoot, kCoinsShortSound);
    if (shortNotice) shortNotice->setActive(true);
    return false;
  }
  playPaymentSound(soundRoot, kPaidSound);
  storeCoins(*ec, static_cast<long long>(ec->coinN) - price);
  showCoins();
  return true;
}

int grantCoins(int n) {
  eventCon* ec = eventCon::instance();
  // This 0 means there is no eventCon, but a caller cannot tell it from an empty purse.
  if (!ec) return 0;
  return storeCoins(*ec, static_cast<long long>(ec->coinN) + n);
}

void showCoins() {
  if (eventCon* ec = eventCon::instance()) scene::setText(eng::find("coinN"), std::to_string(ec->coinN));
}

}  // namespace game::economy
