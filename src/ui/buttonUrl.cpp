/*
 * Handles presses on interface buttons, with extra behaviour picked by the object's name. go, open
 * and rewardButton are the entry points registered for calls by name, and all three start with a
 * click sound played through the root object. Results leave through shared places: player prefs,
 * the Gcont and eventCon instances, and calls by name on scene objects. Renaming one of the
 * objects named in the constants below therefore switches its special behaviour off without an
 * error.
 */
#include "src/ui/buttonUrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "src/game/Gcont.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"

namespace game {
namespace {
constexpr const char* kCreditName = "Credit";
constexpr const char* kRateName = "rateMeClr";
constexpr const char* kBigBang = "eft_BigBang";
constexpr const char* kRatePromptName = "ratemepop";
constexpr const char* kRatePromptText = "ratemeText";
constexpr const char* kLikeKey = "^dyLike";
constexpr const char* kRateKey = "^ratemepop";
constexpr const char* kContinueOffer = "continueAd";

// Spawns the effect under the object "basic", or without a parent when the scene has none. A
// missing template is logged once and nothing is spawned.
void bigBang() {
  const eng::GameObject* source = eng::Templates::find(kBigBang);
  if (!source) {
    eng::log::errorOnce("template.eft_BigBang", "the resource template 'eft_BigBang' does not exist");
    return;
  }
  eng::GameObject* basic = eng::find("basic");
  eng::instantiate(*source, basic ? &basic->transform() : nullptr);
}
}  // namespace

void buttonUrl::onEnable() {
  if (!rewardBtAdCheck) return;
  // Offer buttons come back once a video is ready; they are never switched off here.
  const auto loaded = scene::field(eng::find("adManager"), "AdManager", "rwdAdLoaded");
  // The type is checked before the value is read, because get<bool>() throws on JSON that is not a
  // boolean.
  if (loaded && loaded->is_boolean() && loaded->get<bool>())
    if (auto* button = gameObject().getComponent<eng::Button>()) button->interactable = true;
}

void buttonUrl::go() {
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  const bool ratePrompt = gameObject().name() == kRatePromptName;
  // The first press on the rating prompt ends here, having changed just the question; the link and
  // the stored flag below wait for the next press.
  if (ratePrompt && rateStepTaken()) return;
  if (!url.empty()) {
    eng::Application::openUrl(url);
  } else if (nullUrlCloseParent) {
    // Reached when url is empty. Hiding the parent does not end the function, so goNcloseTg is
    // still handled.
    if (eng::Transform* parent = transform().parent()) parent->gameObject().setActive(false);
  }
  if (goNclose && goNcloseTg) goNcloseTg->setActive(false);
  if (ratePrompt) eng::playerPrefs().setInt(prefs::kReqreviw, 1);
}

bool buttonUrl::rateStepTaken() {
  eng::GameObject* text = gameObject().child(kRatePromptText);
  // The displayed key is the step's state: once it has been swapped for kRateKey this test fails,
  // and the next press goes through to the link.
  if (scene::textKeyOf(text) != kLikeKey) return false;
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  scene::setTextKey(text, kRateKey);
  return true;
}

void buttonUrl::rewardButton() {
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  // Switched off before the video is requested, so a second press cannot ask again. A button with
  // rewardBtAdCheck set can be switched on again by onEnable.
  if (auto* button = gameObject().getComponent<eng::Button>()) button->interactable = false;
  scene::call(eng::find("adManager"), "AdManager", "rewardShow", nlohmann::json::array({gameObject().name()}));
  eventCon* ec = eventCon::instance();
  if (!ec) return;
  if (gameObject().name() == kContinueOffer) ec->contiCountOne = true;
  ++ec->rwdClick;
}

void buttonUrl::open() {
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  if (uiTarget) uiTarget->setActive(true);
  if (gameObject().name() == kCreditName) creditPress();
  if (gameObject().name() == kRateName) ratePress();
  // Done last, after the target is shown and the press counted.
  if (uiOpenNcloseSelf) gameObject().setActive(false);
}

void buttonUrl::creditPress() {
  ++ni;
  // Compared for equality, so each gift comes once as ni climbs: press 30 sets recordMovie, press
  // 50 adds 300 coins, and presses 31 to 49 or past 50 do nothing more.
  if (ni != kMoviePress && ni != kCoinPress) return;
  scene::playUiSound(&transform().root()->gameObject(), "bt5");
  if (ni == kMoviePress) {
    if (Gcont* gc = Gcont::instance()) gc->recordMovie = true;
  } else if (eventCon* ec = eventCon::instance()) {
    // Stored with the next coin change, as every coin count is.
    ec->coinN += kCreditCoins;
  }
  bigBang();
}

void buttonUrl::ratePress() {
  eng::SettingsStore& store = eng::playerPrefs();
  // This count lives in player prefs, unlike ni, which belongs to the component. With 2 stored,
  // the press makes it 3 and asks for the 5 coins; the fourth press stores 4 and gives nothing.
  const int presses = store.getInt(prefs::kRateMeClrN) + 1;
  store.setInt(prefs::kRateMeClrN, presses);
  if (presses == kRatePressesForGift)
    scene::call(eng::find("Gcont"), "Gcont", "gftCoin", nlohmann::json::array({kRateGiftCoins}));
}

void buttonUrl::reflect(eng::TypeBuilder<buttonUrl>& b) {
  b.field("url", &buttonUrl::url)
      .field("nullUrlCloseParent", &buttonUrl::nullUrlCloseParent)
      .field("goNclose", &buttonUrl::goNclose)
      .field("goNcloseTg", &buttonUrl::goNcloseTg)
      .field("uiTarget", &buttonUrl::uiTarget)
      .field("uiOpenNcloseSelf", &buttonUrl::uiOpenNcloseSelf)
      .field("rewardBtAdCheck", &buttonUrl::rewardBtAdCheck)
      .field("ni", &buttonUrl::ni)
      .method("go", &buttonUrl::go)
      .method("open", &buttonUrl::open)
      .method("rewardButton", &buttonUrl::rewardButton);
}

}  // namespace game
