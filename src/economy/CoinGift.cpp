/*
 * Pays out a coin gift first and animates it afterwards. The routine notes the old count, has
 * grantCoins add and store the whole gift, then pops one coin per step while its own counter
 * climbs from the old count, and finally has showCoins write the real one. A coin that cannot be
 * spawned is skipped without holding up the counter.
 */
#include "src/economy/CoinGift.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "src/economy/Payment.h"
#include "src/game/Gcont.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {

constexpr float kCoinSoundVolume = 0.7f;
constexpr float kGiftCoinLife = 1.0f;

void popCoin(Gcont& gc, eng::Transform* stage) {
  const eng::GameObject* spot = eng::find("itemObInstPo");
  eng::GameObject* cam = marble::mainCameraObject();
  if (!gc.rwdcoi || !spot || !cam) return;
  eng::GameObject* coin =
      marble::spawn(gc.rwdcoi.get(), spot->transform().position(), cam->transform().rotation(), stage);
  if (!coin) return;
  // A gift coin only shows the coins arriving: it must not knock the stage
  // about or be picked up a second time, and it is gone soon after.
  if (auto* body = coin->getComponent<eng::Collider>()) eng::destroy(body);
  coin->scene().destroy(*coin, kGiftCoinLife);
  if (eng::GameObject* face = coin->child("coinn"))
    if (auto* mesh = face->getComponent<eng::MeshRenderer>()) mesh->sortingLayerName = "Ui";
  if (auto* anim = coin->getComponent<eng::Animator>()) anim->setTrigger("get");
  const auto clip = scene::field(coin, "audioCl", "bt1");
  if (clip && clip->is_string() && !clip->get<std::string>().empty())
    if (auto* source = cam->getComponent<eng::AudioSource>())
      source->playOneShot(eng::Assets::get<eng::AudioClip>(clip->get<std::string>()), kCoinSoundVolume);
}

}  // namespace

eng::Routine coinGift(Gcont& gc, int n) {
  eventCon* ec = eventCon::instance();
  if (!ec) co_return;
  // Read before grantCoins raises coinN: with 20 coins and a gift of 3 the text runs 21, 22, 23.
  int shown = ec->coinN;
  economy::grantCoins(n);
  co_await eng::waitRealSeconds(kGiftStartDelay);
  gc.rwdcoi = eng::Templates::find("Coin");
  eng::GameObject* stage = eng::find("basic");
  eng::Ref<eng::GameObject> text = eng::find("coinN");
  // A gift of 0 or less pops no coin and goes straight to the final showCoins.
  while (n > 0) {
    popCoin(gc, stage ? &stage->transform() : nullptr);
    scene::setText(text.get(), std::to_string(++shown));
    // Here n still includes the coin just popped, so a gift of 8 waits 0.1 seconds after each of
    // the first three coins and 0.3 after each of the last five.
    gc.dly = n >= kGiftFastFrom ? kGiftFastDelay : kGiftSlowDelay;
    co_await eng::waitRealSeconds(gc.dly);
    --n;
  }
  // The counter can differ from coinN by now, for example after a payment made during the
  // animation or a gift cut at the largest count, so the text is set from the store.
  economy::showCoins();
}

}  // namespace game
