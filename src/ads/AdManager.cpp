/*
 * Keeps two rewarded ads loaded, shows one on request and pays out the offer it was shown for.
 * After the consent steps Sttart fills both slots; rewardShow stores the offer name in bName and
 * opens a ready ad. When that ad closes, bosang pays by bName and the spent slot is loaded again.
 * Ad callbacks can outlive this component, so they hold a Ref to it and check that before use.
 */
#include "src/ads/AdManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/AdConsent.h"
#include "engine/platform/RewardedAds.h"
#include "src/economy/Payment.h"
#include "src/economy/SkinShop.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {
// Stands in as the unit for slot numbers other than 1 and 2.
constexpr const char* kUnusedUnit = "unused";
constexpr const char* kCoinGem = "rr_gem_rwd";
constexpr const char* kPreviewName = "objitemui";
constexpr const char* kPreviewRoll = "rollobj";
constexpr const char* kDefaultSkin = "marble";
constexpr float kCoinDelay = 0.5f;
constexpr float kCoinStep = 0.2f;
constexpr float kAfterRewardDelay = 0.1f;
constexpr float kBarrierPreviewVolume = 0.3f;
constexpr int kPreviewLayer = 14;
const eng::Vec3 kNoCameraGemOffset{0, -0.5f, -3};

void activatePath(std::string_view path, bool on = true) {
  if (eng::GameObject* obj = eng::find(path)) obj->setActive(on);
}

void setLayerDeep(eng::GameObject& obj, int layer) {
  obj.setLayer(layer);
  for (eng::Transform* c : obj.transform().children()) setLayerDeep(c->gameObject(), layer);
}

// "barrierAd" shows "rr_barrier": "rr_" and the offer name up to its first capital A.
std::string previewResource(const std::string& offer) { return "rr_" + offer.substr(0, offer.find('A')); }
}  // namespace

void AdManager::start() {
  eng::Ref<AdManager> self(this);
  eng::AdConsent::requestInfoUpdate([self](std::optional<std::string> error) {
    if (self) self->OnConsentInfoUpdated(std::move(error));
  });
  startRoutine("Sttart", Sttart());
}

// A failed consent update or form still leads to Sttart. Without an error, Sttart runs from here
// only once ads may be requested and the ad service has finished initializing.
void AdManager::OnConsentInfoUpdated(std::optional<std::string> error) {
  if (error) {
    eng::log::error("{}", *error);
    startRoutine("Sttart", Sttart());
    return;
  }
  eng::Ref<AdManager> self(this);
  eng::AdConsent::loadAndShowFormIfRequired([self](std::optional<std::string> formError) {
    if (!self) return;
    if (formError) {
      eng::log::error("{}", *formError);
      self->startRoutine("Sttart", self->Sttart());
      return;
    }
    if (!eng::AdConsent::canRequestAds()) return;
    eng::AdService::initialize([self] {
      if (self) self->startRoutine("Sttart", self->Sttart());
    });
  });
}

// With an "omn" object in the scene only the scene references are looked up and no ad is
// requested. Otherwise the two requests are spread over separate frames.
eng::Routine AdManager::Sttart() {
  if (eng::find("omn")) {
    if (eng::GameObject* b = eng::find("basic")) basi = &b->transform();
    if (eng::GameObject* c = eng::find("Canvas")) cvs = &c->transform();
    co_return;
  }
  eng::AdService::initialize();
  co_await eng::waitEndOfFrame();
  RequestRewardedVideo(1);
  co_await eng::waitEndOfFrame();
  RequestRewardedVideo(2);
  if (eng::GameObject* b = eng::find("basic")) basi = &b->transform();
  if (eng::GameObject* c = eng::find("Canvas")) cvs = &c->transform();
}

// Gives null for any number but 1 and 2, which callers taking an outside number must check.
std::shared_ptr<eng::RewardedAd>* AdManager::slot(int rwdN) {
  if (rwdN == 1) return &rewardedAd1;
  if (rwdN == 2) return &rewardedAd2;
  return nullptr;
}

// Drops the ad held in the slot before asking for a new one, so the slot stays empty until the
// load succeeds. A failed load is logged and not retried here.
void AdManager::RequestRewardedVideo(int rwdN) {
  if (auto* s = slot(rwdN); s && *s) {
    (*s)->destroy();
    s->reset();
  }
  // The last choice makes the whole expression a temporary string, so unit is a copy that the
  // reference keeps alive to the end of the function.
  const std::string& unit = rwdN == 1 ? adUnit1 : rwdN == 2 ? adUnit2 : std::string(kUnusedUnit);
  eng::Ref<AdManager> self(this);
  eng::RewardedAd::load(unit, [self, rwdN](std::shared_ptr<eng::RewardedAd> ad, std::optional<std::string> error) {
    if (!self) return;
    if (error) {
      eng::log::error("Rewarded ad failed to load an ad with error : {}", *error);
      return;
    }
    if (!ad) {
      eng::log::error("Unexpected error: Rewarded load event fired with null ad and null error.");
      return;
    }
    eng::log::info("Rewarded ad loaded with response : {}", ad->responseInfo());
    self->keepLoaded(rwdN, std::move(ad));
  });
}

// Stores the ad and hooks up its events. The handlers capture the manager and not the ad, since an
// ad holding a shared pointer to itself would never be freed.
void AdManager::keepLoaded(int rwdN, std::shared_ptr<eng::RewardedAd> ad) {
  auto* s = slot(rwdN);
  if (!s) return;
  *s = ad;
  eng::Ref<AdManager> self(this);
  ad->onPaid = [](long long value, const std::string& currency) {
    eng::log::info("Rewarded ad paid {} {}.", value, currency);
  };
  ad->onImpression = [] { eng::log::info("Rewarded ad recorded an impression."); };
  ad->onClicked = [] { eng::log::info("Rewarded ad was clicked."); };
  ad->onOpened = [] { eng::log::info("Rewarded ad full screen content opened."); };
  ad->onClosed = [self] {
    eng::log::info("Rewarded ad full screen content closed.");
    if (!self) return;
    // The payout comes before the reload; bsang is set while bosang runs and blocks a second
    // payout from inside it.
    if (!self->bsang) self->bosang();
    self->reloadOpened();
  };
  ad->onFailedToOpen = [self](const std::string& error) {
    eng::log::error("Rewarded ad failed to open full screen content with error : {}", error);
    if (self) self->reloadOpened();
  };
}

// showSlot recorded which slot was opened, so only the used ad is replaced and the other stays
// ready.
void AdManager::reloadOpened() {
  if (rwdAdOpendN == 1 || rwdAdOpendN == 2) RequestRewardedVideo(rwdAdOpendN);
}

bool AdManager::anySlotReady() const {
  return (rewardedAd1 && rewardedAd1->canShowAd()) || (rewardedAd2 && rewardedAd2->canShowAd());
}

// rwdN must be 1 or 2, as the slot pointer is used unchecked. The local shared pointer keeps the
// ad alive during show even if its slot is cleared meanwhile.
bool AdManager::showSlot(int rwdN) {
  std::shared_ptr<eng::RewardedAd> ad = *slot(rwdN);
  if (!ad || !ad->canShowAd()) return false;
  // Set before show, because the close and failure handlers read it to choose the slot to reload.
  rwdAdOpendN = rwdN;
  ad->show([](const eng::AdReward& reward) {
    eng::log::info("Rewarded ad granted a reward: {} {}", reward.amount, reward.type);
  });
  return true;
}

// The name is stored first because bosang reads it only when the ad closes. Slot 2 is tried only
// if slot 1 cannot show; with neither ready, a notice appears instead.
void AdManager::rewardShow(std::string nm) {
  bName = std::move(nm);
  if (showSlot(1) || showSlot(2)) return;
  if (eng::GameObject* notice = eng::find("CanvasTop/message_sm")) {
    notice->setActive(true);
    scene::setTextKey(notice->child("messageText"), "^nreadyAd");
  }
}

// Pays the offer named in bName. An unknown name grants nothing, but the view is still counted and
// bsdly still runs.
void AdManager::bosang() {
  rwdAdLoaded = false;
  bsang = true;
  eventCon* ec = eventCon::instance();
  if (bName == kCoinOffer) {
    // The routine only plays the gems and counts the label up over time; the full amount is
    // granted at once below.
    startRoutine("rwdCoin", rwdCoin(ran));
    amoun = ran;
    economy::grantCoins(amoun);
    if (ec) ec->ardViewRwd = true;
  } else if (bName == kBarrierOffer) {
    eng::playerPrefs().setString(prefs::kBarrierkey, "1");
    if (ec) ec->ardViewRwd = true;
  } else if (bName == kContinueOffer) {
    grantContinue();
    if (ec) ec->ardViewRwd = true;
  }
  if (ec) ++ec->rwdView;
  startRoutine("bsdly", bsdly());
  bsang = false;
}

// Brings the marble back after a continue: hides the panels, spawns the saved skin, makes it
// invincible for a while and stops game time.
void AdManager::grantContinue() {
  for (eng::GameObject* panel : eng::findAllWithTag("uiAutoX")) panel->setActive(false);
  std::string skin = eng::playerPrefs().getString(prefs::kMarbleN);
  if (skin.empty()) skin = kDefaultSkin;
  eventCon* ec = eventCon::instance();
  // Uses the last recorded position, or the origin when there is none.
  const eng::Vec3 at = ec && !ec->contiMbPosi.empty() ? ec->contiMbPosi.back() : eng::Vec3{0, 0, 0};
  if (eng::GameObject* marble = marble::spawn(skin, at, transform().rotation(), basi.get(), true)) {
    scene::call(marble, "balls", "instInvin", nlohmann::json::array({kContinueInvincibleSeconds}));
  }
  eng::Time::setTimeScale(0);
  for (eng::GameObject* boss : eng::findAllWithTag("boss"))
    if (auto* animator = boss->getComponent<eng::Animator>()) animator->updateMode = eng::AnimationUpdateMode::Normal;
  if (eng::GameObject* vcam = eng::findWithTag("vcam_mode11")) {
    // The boss follow camera is tried first; if that call reports failure, the zone camera gets
    // it.
    if (!scene::call(vcam, "buildUp_cmFollowCam_omgBoss", "camSet")) scene::call(vcam, "zoneCam", "camSet");
  }
  // The size test must come first, since it guards the read of element 1. A zero vector there
  // counts as no second position.
  if (ec && ec->contiMbPosi.size() > 1 && !eng::approxEqual(ec->contiMbPosi[1], eng::Vec3{0, 0, 0}))
    activatePath("inGaUi/chanMbPosiBt");
}

eng::Routine AdManager::bsdly() {
  // Waits in real time because grantContinue may just have set the time scale to 0, where a scaled
  // wait would not end.
  co_await eng::waitRealSeconds(kAfterRewardDelay);
  if (bName != kBarrierOffer) co_return;
  // Only the barrier offer gets here. It restarts the run through the retry button and, when the
  // shop's "CanvasIapBack" is present, first turns the main camera on and hides the shop.
  if (eng::find("inGaUi") && eng::find("inGaUi/retry"))
    scene::call(eng::find("inGaUi/retry"), "reStart", "restart");
  if (eng::find("CanvasIapBack")) {
    if (eng::GameObject* cam = marble::mainCameraObject()) cam->setActive(true);
    activatePath("iap", false);
    scene::call(eng::find("Canvas/inGaUi/retry"), "reStart", "restart");
  }
}

// Flies n gems one after another: 3 gems take 0.5 + 3 * 0.2 = 1.1 seconds of real time. A count of
// 0 or less skips the gems and only refreshes the label.
eng::Routine AdManager::rwdCoin(int n) {
  co_await eng::waitRealSeconds(kCoinDelay);
  // The lookup returns a const object while the field is not const; here the template serves only
  // as a source for spawning.
  rwdcoi = const_cast<eng::GameObject*>(eng::Templates::find(kCoinGem));
  // Held as Refs because either object can be destroyed during the waits; each round tests them
  // again.
  eng::Ref<eng::GameObject> basic = eng::find("basic");
  eng::Ref<eng::GameObject> coinText = eng::find("coinN");
  for (; n > 0; --n) {
    eng::GameObject* gem = nullptr;
    eng::Transform* parent = basic ? &basic->transform() : nullptr;
    if (eng::GameObject* cam = marble::mainCameraObject()) {
      eng::GameObject* at = eng::find("itemObInstPo");
      gem = marble::spawn(rwdcoi.get(), at ? at->transform().position() : cam->transform().position(),
                          cam->transform().rotation(), parent);
    } else if (eng::GameObject* ui = eng::find("uiObjPosi")) {
      // Without a main camera the gem appears at the UI point, and its first child moves to the
      // preview layer.
      gem = marble::spawn(rwdcoi.get(), ui->transform().position() + kNoCameraGemOffset, transform().rotation(), parent);
      if (gem && gem->transform().childCount() > 0) gem->transform().child(0)->gameObject().setLayer(kPreviewLayer);
    }
    if (gem)
      if (eng::GameObject* inner = gem->child("gem"))
        if (auto* animator = inner->getComponent<eng::Animator>()) animator->setTrigger("get");
    if (coinText) {
      // The label itself is the counter: "12" becomes "13", and text that is not a number counts
      // as 0.
      const int shown = eng::parseInt(scene::textOf(coinText).value_or("")).value_or(0);
      scene::setText(coinText, std::to_string(shown + 1));
    }
    co_await eng::waitRealSeconds(kCoinStep);
  }
  if (coinText)
    if (eventCon* ec = eventCon::instance()) scene::setText(coinText, std::to_string(ec->coinN));
}

// Offers a reward only when an ad could be shown right now, so a button does not lead to an empty
// slot.
void AdManager::readyRwd(std::string rwds) {
  if (!anySlotReady()) return;
  if (rwds == "rwd_barrier") {
    activatePath("inGaUi/barrierAd");
    startRoutine("bosangEft", bosangEft(kBarrierOffer));
  } else if (rwds == "rwd_jam") {
    activatePath("inGaUi/rewardAd");
  }
  if (eventCon* ec = eventCon::instance()) ec->contiCountOne = false;
}

// Shows a preview of the offered item under a shared "rollobj" parent, which is created once with
// its animator and then reused. If the spawn fails, that parent stays without a preview.
eng::Routine AdManager::bosangEft(std::string nm) {
  const bool overUi = eng::find("overUiCamera") != nullptr;
  const char* pointName = overUi ? "uiObjPosi" : nm == kBarrierOffer ? "itemObInstPo_bra" : "itemObInstPo";
  // If the point is missing, uiobposi keeps its earlier value and the preview appears there.
  if (eng::GameObject* point = eng::find(pointName)) uiobposi = point->transform().position();
  co_await eng::waitEndOfFrame();
  if (eng::GameObject* old = eng::find(kPreviewName)) eng::destroy(old);
  eng::GameObject* roll = eng::find(kPreviewRoll);
  if (!roll) {
    roll = eng::Scene::active().createObject(kPreviewRoll, uiobposi, eng::Quat{1, 0, 0, 0}, basi.get());
    auto* animator = roll->addComponent<eng::Animator>();
    animator->controller = eng::Assets::get<eng::AnimatorController>(economy::kPreviewController);
  }
  eng::GameObject* preview = marble::spawn(previewResource(nm), uiobposi, transform().rotation(), &roll->transform());
  if (!preview) co_return;
  // The preview is for show only: without a body physics cannot move it, and without its tag,
  // searches by tag pass over it.
  if (auto* body = preview->getComponent<eng::Rigidbody>()) eng::Scene::active().destroy(*body);
  preview->setName(kPreviewName);
  preview->setTag("Untagged");
  if (nm == kBarrierOffer)
    if (auto* source = preview->getComponent<eng::AudioSource>()) source->volume = kBarrierPreviewVolume;
  if (overUi) setLayerDeep(*preview, kPreviewLayer);
  if (eng::GameObject* ptc = preview->child("ptc")) ptc->setActive(true);
}

void AdManager::reflect(eng::TypeBuilder<AdManager>& b) {
  // Each slot reads as whether it holds an ad. The setters ignore writes, as an ad can only come
  // from a load.
  b.property(
       "rewardedAd1", [](const AdManager& m) { return m.rewardedAd1 != nullptr; }, [](AdManager&, bool) {})
      .property(
          "rewardedAd2", [](const AdManager& m) { return m.rewardedAd2 != nullptr; }, [](AdManager&, bool) {})
      .field("rwdAdLoaded", &AdManager::rwdAdLoaded)
      .field("ran", &AdManager::ran)
      .field("amoun", &AdManager::amoun)
      .field("rwdAdOpendN", &AdManager::rwdAdOpendN)
      .field("bName", &AdManager::bName)
      .field("bsang", &AdManager::bsang)
      .field("basi", &AdManager::basi)
      .field("cvs", &AdManager::cvs)
      .field("rwdcoi", &AdManager::rwdcoi)
      .field("uiobposi", &AdManager::uiobposi)
      .field("adUnit1", &AdManager::adUnit1)
      .field("adUnit2", &AdManager::adUnit2)
      .method("rewardShow", &AdManager::rewardShow)
      .method("readyRwd", &AdManager::readyRwd)
      .method("RequestRewardedVideo", &AdManager::RequestRewardedVideo)
      .method("bosang", &AdManager::bosang)
      .method("Sttart", &AdManager::Sttart)
      .method("rwdCoin", &AdManager::rwdCoin)
      .method("bosangEft", &AdManager::bosangEft)
      .method("bsdly", &AdManager::bsdly);
}

}  // namespace game
