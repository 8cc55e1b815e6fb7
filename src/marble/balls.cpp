/*
 * Turns a marble's contacts into score, clear progress, retries and breakage. start() spawns the
 * launcher for waiting marbles and restores a stored barrier. The collision and trigger handlers
 * then pick an outcome from the stage mode, the layers, tags and names of both objects, and
 * whether this marble is invincible or has a barrier. Results gather in the eventCon and Gcont
 * singletons, where counted hits raise clrCond before crrst() compares it with the stage's target.
 * The routines near the end change invin, the barrier, the collider and the car speed over time,
 * so the same contact can end differently a moment later.
 */
#include "src/marble/balls.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vcam/VirtualCamera.h"
#include "engine/anim/Animator.h"
#include "src/camera/camChange.h"
#include "src/game/Gcont.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/StageChoice.h"
#include "src/game/SuperBack.h"
#include "src/game/eventCon.h"
#include "src/marble/GemRule.h"
#include "src/marble/MarbleScene.h"
#include "src/marble/velocitySound.h"

namespace game {
namespace {
using nlohmann::json;

// A spawned copy keeps "(Clone)" unless asked to strip it, so barrieron() must spawn without
// stripping for hasBarrier() to find this child.
constexpr const char* kBarrierChild = "rr_barrier(Clone)";
constexpr const char* kBlockDebris = "rr_particleExplosion_block";
constexpr float kGroundVolume = 0.2f;
constexpr float kRunFinishSpeed = 9;
constexpr float kCarSpeedCap = 17;
constexpr float kCarSpeedStep = 3;
constexpr float kCoinPassRadius = 0.3f;
constexpr const char* kInvinGlow = "rr_Eft_invin(Clone)";
constexpr const char* kSpeedInvinEffect = "eft_marbleApr_invin";
constexpr double kInvinWarningAfter = 25;
constexpr double kInvinEndAfterWarning = 5;
constexpr size_t kInvinWarningClip = 4;
constexpr size_t kInvinEndClip = 5;
constexpr float kCarSpeedAfterInvin = 6;
constexpr double kInstInvinSettle = 0.01;
constexpr int kBarrierBlinks = 30;
constexpr double kSlowdownHold = 0.5;
constexpr float kSlowdownRecoveryStep = 0.1f;
// Tenths added up in float land a hair below the speed they aim at.
constexpr float kSpeedTolerance = 1e-4f;
// Taken off once per frame: an outline at alpha 1 needs 34 frames to drop to zero or below.
constexpr float kOutlineFadeStep = 0.03f;

bool named(const eng::GameObject& obj, std::string_view name) { return obj.name() == name; }

void shakeCamera() {
  if (eventCon* ec = eventCon::instance()) scene::call(ec, "rigCamShake", json::array({1}));
}

void returnToMainCamera() {
  if (camChange* cc = camChange::instance()) cc->startRoutine("rtMainCam", cc->rtMainCam());
}

// Null covers a missing object, renderer and material alike, and tintDebris() then leaves the
// debris as it is.
eng::Material* rendererMaterial(const eng::GameObject* obj) {
  auto* r = obj ? obj->getComponent<eng::MeshRenderer>() : nullptr;
  return r ? r->sharedMaterial() : nullptr;
}

// Debris takes the colour of what broke.
void tintDebris(eng::GameObject* debris, eng::Material* material) {
  if (!debris || !material) return;
  for (auto* ps : debris->getComponentsInChildren<eng::ParticleSystem>(true)) ps->material = material;
}
}  // namespace

// cointxt stays null in a scene without a coin counter, so gemCollected() checks it before
// writing.
void balls::awake() {
  eng::GameObject* coins = eng::find("coinN");
  cointxt = coins ? coins->getComponent<eng::Text>() : nullptr;
  balltg = eng::Templates::find("ballTg");
}

// Objects without the "marble" tag, and all of them under projectRR, skip the launcher block; the
// ctc reference and the stored barrier are handled either way.
void balls::start() {
  bs = eng::find("basic");
  gcont = eng::find("Gcont");
  Gcont* gc = Gcont::instance();
  eng::GameObject& self = gameObject();
  if (self.compareTag("marble") && gc && !gc->projectRR) {
    // The copy has to lose "(Clone)", because the mode 11 branch of onCollisionEnter() looks the
    // launcher up as "ballTg".
    marble::spawn(balltg.get(), transform().position(), transform().rotation(), marble::stageRoot(), true);
    if (named(self, "mb_snow") && !eng::find("ETF_Snowfall")) {
      if (eng::GameObject* snow = eng::find("weather/ETF_Snowfall")) snow->setActive(true);
    }
    if (named(self, "mb_pig")) {
      if (eng::GameObject* cam = marble::mainCameraObject()) {
        // The height difference is dropped so that the right axis points towards the camera while
        // staying level.
        const eng::Vec3 to = cam->transform().position() - transform().position();
        transform().setRight({to.x, 0, to.z});
      }
    }
    if (gc->con_mode == 11) marble::startIfBound(*this, "velopow");
    // A marble without a took clip borrows tuk, so fireTookSnd() still has something to play.
    if (!took) took = tuk;
  }
  ctc = scene::instanceOf("camTouchCon");
  // Any stored text counts as a held barrier; an "objitemui" object gets none even then.
  if (!named(self, "objitemui") && !eng::playerPrefs().getString(prefs::kBarrierkey).empty()) barrieron();
}

// Plays through the main camera's audio source rather than the marble's own. tookSpecial wins over
// took when both are set.
void balls::fireTookSnd() {
  eng::GameObject* cam = marble::mainCameraObject();
  auto* source = cam ? cam->getComponent<eng::AudioSource>() : nullptr;
  eng::AudioClip* clip = tookSpecial ? tookSpecial.get() : took.get();
  if (source && clip) source->playOneShot(clip, sEftVol);
}

// There is no flag for play: it is on whenever no object named "title" can be found.
bool balls::inPlay() const { return eng::find("title") == nullptr; }

bool balls::hasBarrier() const { return gameObject().child(kBarrierChild) != nullptr; }

// The popup copies the camera's rotation so that its text faces the viewer; without a camera it
// gets the identity rotation, w first.
void balls::popup(int points) const {
  eng::GameObject* cam = marble::mainCameraObject();
  const eng::Quat facing = cam ? cam->transform().rotation() : eng::Quat{1, 0, 0, 0};
  eng::GameObject* pui = marble::spawn("pui", transform().position(), facing, marble::stageRoot());
  if (pui) scene::setText(pui->child("pi"), std::to_string(points));
}

// Scores the current value of p, which stays set from one call to the next, so a branch with its
// own value assigns it just before. The clip and the popup follow even without an eventCon.
void balls::scrup() {
  eventCon* ec = eventCon::instance();
  if (ec) {
    ec->score += p;
    ec->ptup();
    ec->totalScore += p;
  }
  eng::GameObject* cam = marble::mainCameraObject();
  marble::playListedClip(cam, "audioCl", "bts", 1, cam);
  popup(p);
}

// Leaves the score alone, so callers pair it with addScore() and run crrst() or rr_crrst() after
// it.
void balls::countedPopup(int points) {
  popup(points);
  if (eventCon* ec = eventCon::instance()) ++ec->clrCond;
}

// Unlike scrup(), this neither uses p nor plays the hit clip.
void balls::addScore(int points) const {
  eventCon* ec = eventCon::instance();
  if (!ec) return;
  ec->score += points;
  ec->ptup();
  ec->totalScore += points;
}

// Settles the stage after a contact. Meeting the target clears it unless mbCrack is set; failing
// that, having no marbles left starts rtt outside mode 10. The comparison is for equality: with
// con_clrNum at 3, counts of 1 and 2 do not clear and 3 does.
void balls::crrst() {
  eventCon* ec = eventCon::instance();
  Gcont* gc = Gcont::instance();
  if (!ec || !gc) return;
  if (ec->clrCond == gc->con_clrNum && !gc->mbCrack) {
    gc->clear();
    ec->clrr = true;
  } else if (gc->con_mbNum == 0 && gc->con_mode != 10) {
    // When rttt is set the earlier rtt is stopped first, so the start below does not run beside
    // it. A "clear" object keeps a new one from starting.
    if (gc->rttt) {
      gc->stopRoutine("rtt");
      gc->rttt = false;
    }
    if (!eng::find("clear")) gc->startRoutine("rtt", gc->rtt());
  }
  if (gc->con_mode != 5) {
    returnToMainCamera();
    return;
  }
  // Mode 5 goes without the rtMainCam routine and puts both cameras straight back to the pose
  // saved in eventCon.
  for (eng::GameObject* cam : {eng::find("vcamMain"), marble::mainCameraObject()}) {
    if (!cam) continue;
    cam->transform().setPosition(ec->mainCampo);
    cam->transform().setRotation(ec->mainCamQu);
  }
}

// Ends the run without comparing clrCond to a target, since reaching the end marker is itself the
// clear. Dropping the follow target leaves the run's camera no longer tied to the rider.
void balls::rr_crrst() {
  if (eventCon* ec = eventCon::instance()) ec->clrr = true;
  if (Gcont* gc = Gcont::instance()) gc->clear();
  if (eng::GameObject* lines = eng::find("rr_eft_speedLine(Clone)")) {
    if (eng::Component* c = scene::componentOf(lines, "speedLine")) c->stopAllRoutines();
  }
  scene::setField(eng::find("camTouchCon"), "camTouchCon", "rrCarSpd", kRunFinishSpeed);
  scene::setField(eng::find("vcamFollow_rr"), "VirtualCamera", "follow", nullptr);
}

// mbCrack makes crrst() refuse the clear. Once clrr is set the gauge also falls by bstugap but
// stops at 0: a count of 0.1 with a bstugap of 0.25 becomes 0, not -0.15.
void balls::markCrack() const {
  Gcont* gc = Gcont::instance();
  eventCon* ec = eventCon::instance();
  if (!gc) return;
  gc->mbCrack = true;
  if (ec && ec->clrr) {
    ec->bstgCount = std::max(0.0f, ec->bstgCount - gc->bstugap);
    scene::setImageFill(eng::find("BStgAch"), ec->bstgCount);
  }
}

// The checks run top to bottom and several can act on one contact: a hit may count, show the hit
// effect and still reach the boss or enemy part. Blocks and ground return early, so the place of a
// new case decides which contacts it sees.
void balls::onCollisionEnter(const eng::Collision& c) {
  eng::GameObject* otherPtr = c.gameObject.get();
  if (!otherPtr) return;
  eng::GameObject& other = *otherPtr;
  eng::GameObject& self = gameObject();
  Gcont* gc = Gcont::instance();
  eventCon* ec = eventCon::instance();
  const int mode = Gcont::currentMode();

  // With veloVol off a crash starts at full volume. Ground contacts then keep a fifth of the
  // result, so 1.0 becomes 0.2.
  vol = veloVol ? impactVolume(glm::length(c.relativeVelocity)) : 1.0f;
  if (other.compareTag("ground")) vol *= kGroundVolume;
  if (crashSound) {
    auto* source = self.getComponent<eng::AudioSource>();
    eng::AudioClip* clip = named(other, "boxfence") || named(other, "boxfenceMs") ? tuk.get() : tac.get();
    if (source && clip) source->playOneShot(clip, vol);
  }

  if (other.compareTag("rr_block")) {
    shakeCamera();
    // An invincible or heavy marble breaks the block without slowing the run.
    if (!invin && !heavy) marble::startIfBound(*this, "rrCarStNgo");
    p = 1;
    scrup();
    if (gc) {
      // Rubble() is handed the block itself, so it has to run before the block is destroyed.
      gc->Rubble(eng::Templates::find(kBlockDebris), &other, 1, c.point);
      ++gc->ybBreakN;
    }
    eng::destroy(&other);
    return;
  }
  // Ground contacts make a sound and nothing more; leaving here keeps them from sending the camera
  // home below.
  if (other.compareTag("ground")) return;

  if (ec && ec->vcamAct && mode != 5) {
    camChange::returnHomeUnlessReturning();
    // Cleared so that further contacts do not send the camera home again until something sets it
    // anew.
    ec->vcamAct = false;
  }

  const bool onMarbleLayer = self.layer() == kMarbleLayer;
  const bool otherOnMarbleLayer = other.layer() == kMarbleLayer;
  // What counts depends on the mode: a layer-8 piece in mode 1, a "dtw" in mode 2, a "spike" in
  // mode 4. The marble itself must be off layer 8, so two such pieces knocking together count
  // nothing.
  const bool counted = (mode == 1 && otherOnMarbleLayer) || (mode == 2 && named(other, "dtw")) ||
                       (mode == 4 && named(other, "spike"));
  if (inPlay() && ec && !ec->clrr && !onMarbleLayer && counted) {
    if (otherOnMarbleLayer) {
      // The first layer-8 piece uses up touchMb; while it stays false, further ones still score
      // but add nothing to clrCond.
      if (touchMb) {
        ++ec->clrCond;
        p = 5;
        touchMb = false;
      }
    } else if (named(other, "dtw") || !named(self, "marbleBlk")) {
      // A "dtw" counts whoever hits it, while a "spike" hit by a "marbleBlk" piece scores without
      // counting.
      ++ec->clrCond;
    }
    scrup();
    // Has to follow the increment above, or the last hit needed would not clear the stage.
    crrst();
  } else if (onMarbleLayer) {
    if (named(other, "Coin")) {
      // As a kinematic trigger the coin no longer blocks the marble, and the radius grown by 0.3
      // makes it easier to overlap. This reverses the solid form that loseAttemptCoins() gives
      // dropped coins.
      if (auto* sphere = other.getComponent<eng::SphereCollider>()) {
        sphere->setIsTrigger(true);
        sphere->radius += kCoinPassRadius;
      }
      if (auto* rb = other.getComponent<eng::Rigidbody>()) rb->setIsKinematic(true);
    } else if (inPlay() && other.compareTag("enemy") && mode != 5 && mode != 10) {
      if (invin) {
        p = 20;
        scrup();
        shakeCamera();
        // The debris is tinted from the enemy's material, so this comes before the enemy is
        // destroyed.
        eng::GameObject* debris =
            marble::spawn(kBlockDebris, transform().position(), transform().rotation(), nullptr);
        tintDebris(debris, rendererMaterial(&other));
        eng::destroy(&other);
      } else if (!hasBarrier()) {
        // Settles only the attempt. The marble itself breaks in the enemy check at the end of the
        // method, which is also where a barrier is spent.
        markCrack();
        if (gc) gc->retry();
      }
    } else if (inPlay() && ec && !ec->clrr && mode == 5 && named(other, "dtw")) {
      crrst();
    } else if (inPlay() && mode == 11 && named(other, "dtw")) {
      // The launcher's routines are stopped and the launcher removed before the retry, so it takes
      // no further steps meanwhile.
      if (eng::GameObject* launcher = eng::find("ballTg")) {
        for (const auto& comp : launcher->components()) comp->stopAllRoutines();
        eng::destroy(launcher);
      }
      if (gc) gc->retry();
    }
  }

  if (!self.compareTag("marble") && inPlay() && gc) {
    const bool dtw = named(other, "dtw");
    const bool spike = named(other, "spike");
    if (dtw || spike) {
      p = dtw ? 5 : 10;
      scrup();
      if (mode == 11) ++gc->pzonCnt;
    }
    // Counting from 0, the 16th hit adds one to clrCond and the count starts over.
    if (mode == 11 && gc->pzonCnt > 15) {
      if (ec) ++ec->clrCond;
      gc->pzonCnt = 0;
    }
  }

  if (!onMarbleLayer && otherOnMarbleLayer)
    marble::spawn("eft_marbleHit", c.point, transform().rotation(), marble::stageRoot());

  if (other.compareTag("boss") || (other.compareTag("enemy") && invin)) {
    if (!other.compareTag("boss")) return;
    bossContact(other, c.point);
    // bossContact() can call retry(), so the marble is checked again before it is broken. Mode 333
    // and invincibility both spare it.
    if (!self.destroyed() && gc && gc->con_mode != 333 && !invin) crack();
    return;
  }
  if (other.compareTag("enemy") && !invin) {
    // The barrier takes the hit in the marble's place: returning here is what skips crack().
    if (hasBarrier()) {
      marble::startIfBound(*this, "barrierEft");
      return;
    }
    crack();
  }
}

// A shot ball or an invincible marble damages the boss by dmgM, through whichever of the two boss
// components is present. An ordinary waiting marble loses its attempt coins and triggers a retry
// instead, unless a "clear" object exists.
void balls::bossContact(eng::GameObject& boss, eng::Vec3 point) {
  marble::spawn("eft_marbleHit", point, transform().rotation(), marble::stageRoot());
  Gcont* gc = Gcont::instance();
  eng::GameObject& self = gameObject();
  if (self.compareTag("ball") || invin) {
    eng::Component* target = scene::componentOf(&boss, "boss");
    if (!target) target = scene::componentOf(&boss, "buildUp_boss");
    scene::call(target, "hited", json::array({dmgM}));
    if (gc && gc->con_mode == 333) {
      if (auto* rb = self.getComponent<eng::Rigidbody>()) {
        const eng::Vec3 v = rb->velocity();
        // Sends the marble off again after the hit: a speed of 0.5 becomes 10 and a speed of 3
        // becomes 6, so one that has nearly stopped gets the stronger push.
        rb->setVelocity(v * (glm::length(v) < 0.7f ? 20.0f : 2.0f));
      }
    }
  } else if (self.compareTag("marble") && !eng::find("clear")) {
    loseAttemptCoins();
    if (gc) gc->retry();
  }
}

// Takes back the coins counted in imsicoinn, saves the lower total and throws out a coin for each.
// With 20 coins, 3 of them from this attempt, 17 are saved and 3 are thrown. Zeroing the counter
// at the end keeps a second boss contact from taking them again.
void balls::loseAttemptCoins() {
  Gcont* gc = Gcont::instance();
  eventCon* ec = eventCon::instance();
  if (!gc || !ec || gc->imsicoinn <= 0) return;
  ec->coinN -= gc->imsicoinn;
  eng::playerPrefs().setInt(prefs::kCoinNb, ec->coinN);
  if (eng::GameObject* text = eng::find("coinN")) scene::setText(text, std::to_string(ec->coinN));
  eng::Random& rng = eng::Random::global();
  eng::GameObject* cam = marble::mainCameraObject();
  for (int i = 0; i < gc->imsicoinn; ++i) {
    eng::GameObject* coin = marble::spawn("Coin", transform().position(), {1, 0, 0, 0}, marble::stageRoot(), true);
    // A null copy means the template is missing, so further turns of the loop would fail too.
    if (!coin) break;
    if (auto* sphere = coin->getComponent<eng::SphereCollider>()) sphere->setIsTrigger(false);
    // The body must not be kinematic, or the impulse would not move it.
    if (auto* rb = coin->getComponent<eng::Rigidbody>()) {
      rb->setIsKinematic(false);
      rb->addForce({rng.range(-0.02f, 0.02f), rng.range(0.03f, 0.05f), rng.range(-0.02f, 0.02f)},
                   eng::ForceMode::Impulse);
    }
    // The clip's name comes from the coin but the camera's source plays it, so the sound does not
    // depend on the coin staying around.
    if (auto name = scene::field(coin, "audioCl", "bt2"); name && name->is_string() && cam) {
      auto* source = cam->getComponent<eng::AudioSource>();
      auto* clip = eng::Assets::get<eng::AudioClip>(name->get<std::string>());
      if (source && clip) source->playOneShot(clip);
    }
  }
  gc->imsicoinn = 0;
}

// Settles at most one of end marker, gem, camera trigger or hole, then adds a lava or splash
// effect, then deals with enemies. These three parts do not exclude one another.
void balls::onTriggerEnter(eng::Collider& collider) {
  eng::GameObject& other = collider.gameObject();
  eng::GameObject& self = gameObject();
  Gcont* gc = Gcont::instance();
  const int mode = Gcont::currentMode();
  const bool onMarbleLayer = self.layer() == kMarbleLayer;

  if (named(other, "rr_endCheck")) {
    // The points go in before rr_crrst() calls clear(), so the score is complete by then.
    addScore(100);
    countedPopup(100);
    rr_crrst();
  } else if (onMarbleLayer && !named(self, "marbleBlk")) {
    if (named(other, "rr_gem")) {
      gemCollected(other);
    } else if (named(other, "evtcTrg_fallow")) {
      marble::startIfBound(*this, "evtcTrg_fallow");
    } else if (named(other, "evtcTrg_stayLook")) {
      if (camChange* cc = camChange::instance()) cc->startRoutine("evtcTrg_stayLook", cc->evtcTrg_stayLook());
    }
  } else if (mode == 3 && named(other, "holeCheck") && !named(self, "marbleBlk")) {
    addScore(10);
    countedPopup(10);
    crrst();
  }

  if (named(other, "buildUp_Magma_Plane")) {
    marble::spawn("particleExplosion_lavaDeath_ETF_Fire_02", transform().position(), transform().rotation(),
                  marble::stageRoot());
  } else if (other.layer() == kWaterLayer) {
    marble::spawn("kel_plop", transform().position(), transform().rotation(), marble::stageRoot());
  }

  // A marble already destroyed must not break or cause a retry a second time.
  if (!other.compareTag("enemy") || self.destroyed()) return;
  if (invin) {
    if (gc) {
      // A trigger event brings no contact point, so the point of the enemy's bounds nearest to the
      // marble is used.
      gc->Rubble(eng::Templates::find(kBlockDebris), &other, 1,
                 collider.closestPointOnBounds(transform().position()));
    }
    eng::destroy(&other);
  } else if (hasBarrier()) {
    marble::startIfBound(*this, "barrierEft");
  } else {
    // Unlike the collision path, this one marks the crack and retries whatever the marble's layer
    // or the stage mode.
    markCrack();
    crack();
    if (gc) gc->retry();
  }
}

// Removes the gem, books its coin and adds its points to invinGem, which starts the invincibility
// burst at kGemsForInvincibility. Whatever the gauge says, it ends by scoring 10 through scrup().
void balls::gemCollected(eng::GameObject& gem) {
  Gcont* gc = Gcont::instance();
  eventCon* ec = eventCon::instance();
  // Switched off first so that the same gem cannot be collected again before it is gone.
  if (auto* col = gem.getComponent<eng::Collider>()) col->setEnabled(false);
  marble::spawn("rr_gemEft", gem.transform().position(), gem.transform().rotation(), marble::stageRoot());
  eng::Transform* parent = gem.transform().parent();
  const bool inRunner = parent && (parent->gameObject().name() == "rr_GemBoxRunner" ||
                                   parent->gameObject().name() == "rr_GemBoxRunner_r");
  // A gem inside a runner box goes together with its parent, so no empty box is left behind.
  eng::destroy(inRunner ? &parent->gameObject() : &gem);
  // Coins are booked only while "inGaUi" exists. imsicoinn rises with coinN so that
  // loseAttemptCoins() knows how many to take back.
  if (eng::find("inGaUi") && ec && gc) {
    ++ec->coinN;
    ++gc->getgemN;
    eng::playerPrefs().setInt(prefs::kCoinNb, ec->coinN);
    if (cointxt) cointxt->text = std::to_string(ec->coinN);
    ++gc->imsicoinn;
  }
  if (ec) ++ec->gemVc;

  invinGem += gemPoints(ec ? ec->stgnTop : 0, gc ? gc->temaN : "0", eng::Random::global());
  if (invinGem >= kGemsForInvincibility) {
    invin = true;
    eng::GameObject* gauge = eng::find("superBack");
    auto* gaugeAnim = gauge ? gauge->getComponent<eng::Animator>() : nullptr;
    // invinGem is not reset here, so later gems enter this block as well. A disabled animator
    // marks the start of a burst, and only then are the glow and the music set going.
    if (gaugeAnim && !gaugeAnim->enabled()) {
      gaugeAnim->setEnabled(true);
      if (!gameObject().child("rr_Eft_invin(Clone)")) {
        eng::GameObject* at = gameObject().child("shildPosi");
        const eng::Vec3 pos = at ? at->transform().position() : transform().position();
        eng::GameObject* glow = marble::spawn("rr_Eft_invin", pos, transform().rotation(), &transform());
        if (glow && gc && gc->chelMode) {
          // Both particle systems get a single 30-second pass instead of a loop, matching the 25 +
          // 5 seconds after which invinOff() ends the burst.
          for (eng::GameObject* part : {glow, glow->child("CFX3 Stars")}) {
            auto* ps = part ? part->getComponent<eng::ParticleSystem>() : nullptr;
            if (!ps) continue;
            ps->stop(true, true);
            ps->loop = false;
            ps->duration = 30;
            ps->play(true);
          }
          marble::startIfBound(*this, "invinOff");
        }
      }
      scene::call(gcont.get(), "bgm", "play", json::array({"instantBgm"}));
    }
    if (auto speed = scene::field(ctc.get(), "rrCarSpd"); speed && speed->is_number()) {
      const float v = speed->get<float>();
      // The cap is tested before the step is added, so 17 still becomes 20 while 18 stays 18.
      if (v <= kCarSpeedCap) scene::setField(eng::find("camTouchCon"), "camTouchCon", "rrCarSpd", v + kCarSpeedStep);
    }
    shakeCamera();
    if (!eng::find("rr_eft_speedLine(Clone)"))
      marble::spawn("rr_eft_speedLine", transform().position(), transform().rotation(), marble::stageRoot());
  }
  sizeSuperBack(invinGem);
  p = 10;
  scrup();
}

// Breaks the marble. Its destruction comes last because the debris, the particles and the sound
// before it read its pose, materials and children.
void balls::crack() {
  Gcont* gc = Gcont::instance();
  eventCon* ec = eventCon::instance();
  eng::GameObject& self = gameObject();
  // With playTotalCount at 1 the difficulty is left alone; from 2 on crackRelief() supplies the
  // new value.
  if (gc && ec && ec->playTotalCount > 1) {
    gc->difficulty = crackRelief(gc->difficulty, ec->temaRotateN, gc->tryN, gc->lv_failDnN_fst, gc->lv_failDnN,
                                 gc->tsn.starts_with("999"));
  }
  shakeCamera();
  scene::setField(eng::find("camTouchCon"), "camTouchCon", "conOk", false);
  for (eng::GameObject* follower : eng::findAllWithTag("marbleFollower")) eng::destroy(follower);
  marble::startIfBound(*this, "rrCarStNgo");
  const eng::Vec3 pos = transform().position();
  const eng::Quat rot = transform().rotation();
  if (extraParticleExplosion) marble::spawn(extraParticleExplosion.get(), pos, rot, nullptr);
  eng::GameObject* sub = self.child("sub");
  // The "sub" child gives the debris its look when it has a material, otherwise the marble's own
  // renderer does.
  eng::Material* look = rendererMaterial(sub && rendererMaterial(sub) ? sub : &self);
  tintDebris(marble::spawn("particleExplosion_marble_piece", pos, rot, nullptr), look);
  // Moved to the stage root so that "ptc" outlives the marble: it emits nothing new, and its
  // cleanup component is switched on to deal with what remains.
  if (eng::GameObject* ptc = self.child("ptc")) {
    for (auto* ps : self.getComponentsInChildren<eng::ParticleSystem>(true)) ps->emissionEnabled = false;
    if (eng::Component* cleanup = scene::componentOf(ptc, "Destroyer_sky")) cleanup->setEnabled(true);
    ptc->transform().setParent(marble::stageRoot());
  }
  eng::GameObject* glow = marble::spawn("rr_glowEft", pos, rot, nullptr);
  // Played through the glow object, because a source on the marble would go with it.
  if (glow && named(self, "rr_car_lpp")) marble::playListedClip(&self, "oinks", "sounds", 2, glow);
  eng::destroy(&self);
}

// Finishes without waiting; being a routine is what lets the trigger start it by name.
eng::Routine balls::evtcTrg_fallow() {
  camChange::followMarble(gameObject());
  co_return;
}

// Empty when rrCarSpd cannot be read as a number, in which case rrCarStNgo() leaves the speed
// alone.
std::optional<float> balls::carSpeed() const {
  auto speed = scene::field(ctc.get(), "rrCarSpd");
  if (!speed || !speed->is_number()) return std::nullopt;
  return speed->get<float>();
}

void balls::setCarSpeed(float speed) const {
  if (ctc) scene::setField(&ctc->gameObject(), "camTouchCon", "rrCarSpd", speed);
}

void balls::playRootClip(size_t index) const {
  eng::GameObject& root = transform().root()->gameObject();
  marble::playListedClip(&root, "audioCl", "bts", index, &root);
}

// Rewrites invin from the speed every frame until the routine is stopped. A value set elsewhere
// would last a frame at most, which is why instInvin() lowers veloPowf rather than setting invin.
eng::Routine balls::velopow() {
  // An effect child left by an earlier start is reused, so restarting the routine does not stack a
  // second one.
  eng::GameObject* effect = gameObject().child(std::string(kSpeedInvinEffect) + "(Clone)");
  if (!effect) effect = marble::spawn(kSpeedInvinEffect, transform().position(), transform().rotation(), &transform());
  const eng::Ref<eng::GameObject> glow = effect;
  while (true) {
    co_await eng::waitEndOfFrame();
    auto* rb = gameObject().getComponent<eng::Rigidbody>();
    invin = rb && glm::length(rb->velocity()) > veloPowf;
    auto* ps = glow ? glow->getComponent<eng::ParticleSystem>() : nullptr;
    if (!ps) continue;
    // Play and stop are called only when the state changes, so the effect is not restarted every
    // frame.
    if (invin && !ps->isPlaying()) ps->play(true);
    if (!invin && ps->isPlaying()) ps->stop(true);
  }
}

eng::Routine balls::instInvin(float dtime) {
  const float normal = veloPowf;
  veloPowf = -1;
  // This short wait runs on game time and dtime on real time, so with the game frozen the
  // countdown does not begin until time moves again.
  co_await eng::waitSeconds(kInstInvinSettle);
  co_await eng::waitRealSeconds(dtime);
  veloPowf = normal;
}

eng::Routine balls::invinOff() {
  co_await eng::waitSeconds(kInvinWarningAfter);
  playRootClip(kInvinWarningClip);
  co_await eng::waitSeconds(kInvinEndAfterWarning);
  endGemInvincibility();
}

// Winds down the gem burst. The speed goes to a fixed 6 instead of being stepped back. invinGem
// returns to 0 so the gauge can fill again, and the animator must be disabled because
// gemCollected() takes an enabled one for a burst already under way.
void balls::endGemInvincibility() {
  setCarSpeed(kCarSpeedAfterInvin);
  playRootClip(kInvinEndClip);
  invin = false;
  if (eng::GameObject* glow = eng::find(kInvinGlow)) eng::destroy(glow);
  if (eng::GameObject* vcam = eng::findWithTag("vcam_mode11")) {
    if (auto* cam = vcam->getComponent<eng::VirtualCamera>()) cam->noise.enabled = false;
  }
  if (eng::GameObject* lines = eng::find("rr_eft_speedLine(Clone)")) eng::destroy(lines);
  marble::setAnimatorEnabled(eng::find("superBack"), false);
  invinGem = 0;
  sizeSuperBack(0);
}

void balls::barrieron() { marble::spawn("rr_barrier", transform().position(), transform().rotation(), &transform()); }

eng::Routine balls::barrierEft() {
  const eng::Ref<eng::Collider> collider = gameObject().getComponent<eng::Collider>();
  // Stays off through the whole blink, so the enemy that broke the barrier cannot hit again at
  // once.
  if (collider) collider->setEnabled(false);
  eng::playerPrefs().setString(prefs::kBarrierkey, "");
  marble::spawn("particleExplosion_barrierPeice", transform().position(), transform().rotation(), marble::stageRoot());
  if (eng::GameObject* barrier = gameObject().child(kBarrierChild)) eng::destroy(barrier);
  shakeCamera();
  // Only what was shown blinks, so a hidden part of a skin stays hidden.
  std::vector<eng::Ref<eng::MeshRenderer>> shown;
  for (auto* r : gameObject().getComponentsInChildren<eng::MeshRenderer>(true))
    if (r->enabled()) shown.emplace_back(r);
  // Each pass lasts two frames, one hidden and one shown, so 30 passes take 60 frames, about a
  // second at 60 frames per second.
  for (int i = 0; i < kBarrierBlinks; ++i) {
    for (auto& r : shown)
      if (r) r->setEnabled(false);
    co_await eng::waitEndOfFrame();
    for (auto& r : shown)
      if (r) r->setEnabled(true);
    co_await eng::waitEndOfFrame();
  }
  if (collider) collider->setEnabled(true);
}

// Cuts the car speed, holds it for half a real second, then climbs back by 0.1 per frame. From 10
// with slowdown at 0.5 it drops to 5 and needs about 50 frames to recover.
eng::Routine balls::rrCarStNgo() {
  const std::optional<float> before = carSpeed();
  if (!before) co_return;
  const float target = *before;
  // A missing mdz reads as 0, which is not below zero, so the slowdown factor applies instead of a
  // full stop.
  const bool draggingBack = scene::field(ctc.get(), "mdz").value_or(0).get<float>() < 0;
  setCarSpeed(draggingBack ? 0 : target * slowdown);
  co_await eng::waitRealSeconds(kSlowdownHold);
  while (carSpeed().value_or(target) < target - kSpeedTolerance) {
    co_await eng::waitEndOfFrame();
    setCarSpeed(carSpeed().value_or(target) + kSlowdownRecoveryStep);
  }
  // The last step can pass the target by almost 0.1, so the exact speed is written back.
  setCarSpeed(target);
}

eng::Routine balls::deoutl() {
  auto* outline = gameObject().getComponent<eng::Outline>();
  if (!outline) co_return;
  const eng::Ref<eng::Outline> fading = outline;
  do {
    co_await eng::waitEndOfFrame();
    // The outline may have been removed during the wait, so it is checked before each change.
    if (!fading) co_return;
    fading->outlineColor.a -= kOutlineFadeStep;
  } while (fading->outlineColor.a > 0);
  fading->setEnabled(false);
}

eng::Routine balls::reoutl() {
  if (auto* outline = gameObject().getComponent<eng::Outline>()) {
    // Adds to the alpha instead of setting it: a fade from 1 ends near -0.02, which becomes 0.98
    // here.
    outline->outlineColor.a += 1;
    outline->setEnabled(true);
  }
  co_return;
}

// startIfBound() finds routines by the names bound here and skips an unknown one quietly. Renaming
// a routine such as "barrierEft" or "rrCarStNgo" therefore means changing this entry and the
// strings that start it together.
void balls::reflect(eng::TypeBuilder<balls>& b) {
  b.field("tac", &balls::tac)
      .field("tuk", &balls::tuk)
      .field("took", &balls::took)
      .field("tookSpecial", &balls::tookSpecial)
      .field("crashSound", &balls::crashSound)
      .field("veloVol", &balls::veloVol)
      .field("vol", &balls::vol)
      .field("sEftVol", &balls::sEftVol)
      .field("p", &balls::p)
      .field("touchMb", &balls::touchMb)
      .field("invin", &balls::invin)
      .field("heavy", &balls::heavy)
      .field("dmgM", &balls::dmgM)
      .field("invinGem", &balls::invinGem)
      .field("veloPowf", &balls::veloPowf)
      .field("slowdown", &balls::slowdown)
      .field("cointxt", &balls::cointxt)
      .field("bs", &balls::bs)
      .field("gcont", &balls::gcont)
      .field("ctc", &balls::ctc)
      .field("extraParticleExplosion", &balls::extraParticleExplosion)
      .field("balltg", &balls::balltg)
      .method("fireTookSnd", &balls::fireTookSnd)
      .method("scrup", &balls::scrup)
      .method("crrst", &balls::crrst)
      .method("rr_crrst", &balls::rr_crrst)
      .method("crack", &balls::crack)
      .method("evtcTrg_fallow", &balls::evtcTrg_fallow)
      .method("velopow", &balls::velopow)
      .method("instInvin", &balls::instInvin)
      .method("invinOff", &balls::invinOff)
      .method("barrieron", &balls::barrieron)
      .method("barrierEft", &balls::barrierEft)
      .method("rrCarStNgo", &balls::rrCarStNgo)
      .method("deoutl", &balls::deoutl)
      .method("reoutl", &balls::reoutl);
}

}  // namespace game
