/*
 * Drives the button of a shop entry through preview, payment and wearing. start fills in price and
 * title and shows the owned look where the skin is already bought. coinMb then branches on
 * ownership: an unowned skin is first marked with "okk" and previewed, and a press while the mark
 * shows goes to economy::pay; an owned one is worn without payment. The "okk" mark itself holds
 * the state between presses.
 */
#include "src/economy/iapBojoCoinMb.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "src/economy/Payment.h"
#include "src/economy/SkinShop.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/StoredRange.h"
#include "src/game/eventCon.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {

constexpr int kOwnedSound = 2;
constexpr float kOwnedSoundVolume = 0.3f;

void hideAllMarks() {
  // The loop relies on a search by plain name passing over inactive objects: each hidden mark
  // drops out until none is found.
  for (eng::GameObject* okk = eng::find("okk"); okk; okk = eng::find("okk")) okk->setActive(false);
}

eng::GameObject* previewSpot() { return eng::find("uiObjPosi"); }

void previewHere(const std::string& skin, eng::Quat rotation) {
  eng::GameObject* spot = previewSpot();
  if (!spot) return;
  if (eng::GameObject* p = economy::showPreview(skin, spot->transform().position(), rotation,
                                                spot->transform().parent()))
    if (eng::GameObject* trail = p->child("trail")) eng::destroy(trail);
}

}  // namespace

const std::string& iapBojoCoinMb::skin() const {
  const eng::Transform* parent = transform().parent();
  return parent ? parent->gameObject().name() : gameObject().name();
}

void iapBojoCoinMb::showOwned() {
  if (auto* img = gameObject().getComponent<eng::Image>()) img->color = {1, 1, 1, 1};
  if (eng::GameObject* price = gameObject().child("Price")) price->setActive(false);
  if (eng::GameObject* icon = gameObject().child("Image")) icon->setActive(false);
}

void iapBojoCoinMb::start() {
  canvas = eng::find("Canvas");
  const eventCon* ec = eventCon::instance();
  const bool korean = ec && ec->loclang == "ko";
  // A price of 50 reads " x 50"; zero or less reads as free.
  scene::setText(gameObject().child("Price"),
                 reqCoin > 0 ? " x " + std::to_string(reqCoin) : (korean ? "무료!" : "Free!"));
  // For the skin "mb_pig" the text key is "^mb_pigNa".
  scene::setTextKey(gameObject().child("title"), "^" + skin() + "Na");
  if (economy::ownsSkin(skin())) showOwned();
}

void iapBojoCoinMb::coinMb() {
  const std::string s = skin();
  eng::GameObject* mark = gameObject().child("okk");
  eng::SettingsStore& st = eng::playerPrefs();
  if (!economy::ownsSkin(s)) {
    if (mark && !mark->activeSelf()) {
      if (canvas) scene::playUiSound(canvas.get(), "bt1");
      // Clearing the other marks first leaves one entry at a time awaiting its second press.
      hideAllMarks();
      mark->setActive(true);
      previewHere(s, transform().rotation());
      return;
    }
    eng::GameObject* panel = eng::find("Panel_marbles");
    // Nothing is granted unless pay returns true; ownership is recorded before the skin is put on
    // and the choice stored.
    if (economy::pay(reqCoin, canvas.get(), panel ? panel->child("nenghCoinT") : nullptr)) {
      showOwned();
      economy::recordOwned(s);
      eng::Transform* entry = transform().parent();
      economy::dressMarble(s, entry);
      st.setString(prefs::kMarbleN, s);
      st.setInt(prefs::kGotMarbles, saturatingAdd(st.getInt(prefs::kGotMarbles), 1));
      st.save();
    }
    // Paid or not, the mark goes, so the next press on a skin still unowned starts again with the
    // preview.
    if (eng::GameObject* shown = eng::find("okk")) shown->setActive(false);
    return;
  }
  if (canvas) marble::playListedClip(canvas.get(), "audioCl", "bts", kOwnedSound, canvas.get(), kOwnedSoundVolume);
  economy::dressMarble(s, transform().parent());
  st.setString(prefs::kMarbleN, s);
  hideAllMarks();
  previewHere(s, transform().rotation());
}

void iapBojoCoinMb::reflect(eng::TypeBuilder<iapBojoCoinMb>& b) {
  b.field("reqCoin", &iapBojoCoinMb::reqCoin).field("canvas", &iapBojoCoinMb::canvas).method("coinMb", &iapBojoCoinMb::coinMb);
}

}  // namespace game
