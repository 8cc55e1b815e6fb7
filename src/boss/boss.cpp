/*
 * Drives the basic boss as a chain of named routines. `start` sets strength and mass from its
 * scale and launches `work`, which walks until `workok` clears or the body topples. `stnrtt` turns
 * the boss to its target and hands over to `regoo`, which starts a fresh walk, and `recheck`
 * repeats that turn on a timer. `hited` takes damage and, once the hit points run out, stops the
 * other routines and starts `pong`, which ends by destroying the object. The flags `workok`,
 * `down`, `rotaok` and `angry` carry state between the routines.
 */
#include "src/boss/boss.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "src/boss/BossEffects.h"
#include "src/boss/BossNumbers.h"
#include "src/boss/BossPose.h"
#include "src/boss/hpBar.h"
#include "src/game/Gcont.h"
#include "src/game/eventCon.h"
#include "src/marble/MarbleScene.h"
#include "src/progress/StarValue.h"

namespace game {
namespace {

// Degrees turned per second for one unit of `spd`: at 0.2 the boss turns 2.46 degrees a second,
// and one that walks faster also turns faster.
constexpr float kTurnRateFactor = 12.3f;
constexpr int kMissileDamage = 5;

// Without an `eventCon` this is false, so the boss pays out as on a replayed stage.
bool onHighestStage(const eventCon* ec) { return ec && ec->stgn == ec->stgnTop; }

}  // namespace

eng::Rigidbody* boss::body() const { return gameObject().getComponent<eng::Rigidbody>(); }

void boss::trigger(const char* name) {
  if (auto* anim = gameObject().getComponent<eng::Animator>()) anim->setTrigger(name);
}

void boss::turnUprightBy(float degrees) {
  const eng::Quat q = transform().rotation();
  transform().setRotation(eng::rotateTowards(q, bosspose::uprightOf(q), degrees));
  // A placed rotation keeps the body's old spin, and the topple it carries would undo the righting.
  if (auto* rb = body(); rb && !rb->isKinematic()) rb->setAngularVelocity({0, 0, 0});
}

void boss::start() {
  const int mode = Gcont::currentMode();
  eventCon* ec = eventCon::instance();
  if (mode == 10 && ec) {
    // Toughening comes before the size scaling below, so the stars raise the base that
    // `scaledHitPoints` works from.
    const bossnum::Toughness t = bossnum::toughen(starValue(ec->stgn), {hp, speed, spd});
    hp = t.hp;
    speed = t.speed;
    spd = t.spd;
  }
  const float scaleX = transform().localScale().x;
  // `isSize` keeps the starting scale as the reference for growth, while `size` moves with the
  // hits taken.
  isSize = size = scaleX;
  basi = eng::find("basic");
  if (auto* rb = body()) rb->setMass(size * 15.0f);
  eng::GameObject* bar = gameObject().child("hpb");
  hpb = bar ? bar->getComponent<hpBar>() : nullptr;
  hp = bossnum::scaledHitPoints(scaleX, hp);
  if (hpb) hpb->orhp = hpb->acthp = hp;
  startRoutine("work", work());
  if (onHighestStage(ec)) {
    dur = bossnum::coinsToDrop(scaleX);
    ec->bcoinTt += dur;
  }
  vRange = bossnum::shakeRange(scaleX);
  robobrickmode = mode == 333;
  // Replaces the mass derived from size above, so it has to come after it.
  if (robobrickmode)
    if (auto* rb = body()) rb->setMass(500);
}

eng::Routine boss::work() {
  // `angry` is false by default, so the first walk skips this. A later walk starts `recheck`, and
  // `rchek` keeps further walks from starting it again.
  if (!rchek && angry && rotaok && !down) {
    startRoutine("recheck", recheck());
    rchek = true;
  }
  while (workok) {
    const float dt = eng::Time::deltaTime();
    transform().translate(-eng::vec3::forward * (spd * dt), eng::Space::Self);
    // A lean between the two thresholds is corrected while walking, at `ooo` degrees a second;
    // beyond the larger one the boss counts as fallen and the walk ends.
    if (bosspose::tilted(transform().rotation())) turnUprightBy(ooo * dt);
    if (bosspose::knockedOver(transform().rotation())) {
      down = true;
      rotaok = true;
      workok = false;
      trigger("fall");
    }
    co_await eng::waitEndOfFrame();
  }
  // The walk can also end because `stnrtt` cleared `workok`, so the pose is tested once more
  // before the routine decides that no righting is needed.
  if (bosspose::knockedOver(transform().rotation())) down = true;
  if (!down) co_return;

  co_await eng::waitRealSeconds(1);
  // The fallen body is made a hundred times lighter and pinned in x and z while it is turned
  // upright on the spot. A mass of 30 becomes 0.3 here and 30 again below; the two factors must
  // stay inverse or each fall would change the mass.
  if (auto* rb = body()) {
    rb->setMass(rb->mass() * 0.01f);
    rb->setConstraints(eng::RigidbodyConstraints::FreezePositionX | eng::RigidbodyConstraints::FreezePositionZ);
  }
  while (bosspose::tilted(transform().rotation())) {
    turnUprightBy(ooo * eng::Time::deltaTime());
    co_await eng::waitEndOfFrame();
  }
  // Cleared before `stnrtt` starts below, since that routine returns at once while `down` is set.
  down = false;
  if (auto* rb = body()) {
    rb->setMass(rb->mass() * 100.0f);
    rb->setConstraints(eng::RigidbodyConstraints::None);
  }
  trigger("rise");
  startRoutine("stnrtt", stnrtt());
}

eng::Routine boss::stnrtt() {
  // A boss that is down finishes righting itself, which turns it to the launcher
  // afterwards; restarting its walk here would cut the righting short and leave
  // it lightened and pinned for good.
  if (down) {
    angry = true;
    co_return;
  }
  // Ends the loop in `work` at its next check, so the boss stands still while it turns.
  workok = false;
  const eng::GameObject* launcher = eng::find("ballTg");
  tg = launcher ? launcher->transform().position() : eng::Vec3{0, 0, 0};
  // With no marble out in mode 11, the target is scattered by up to 5 units in x and z.
  if (!eng::findWithTag("marble") && Gcont::currentMode() == 11) {
    eng::Random& rng = eng::Random::global();
    tg.x += rng.range(-5.0f, 5.0f);
    tg.z += rng.range(-5.0f, 5.0f);
  }
  // The boss walks along its own -Z, so it faces the target by looking away from it.
  const eng::Quat wanted = eng::lookRotation(transform().position() - tg);
  if (bosspose::facing(transform().rotation(), wanted)) {
    rotaok = true;
    co_await eng::waitRealSeconds(1);
    startRoutine("regoo", regoo());
    angry = true;
    co_return;
  }
  rotaok = false;
  // In this mode the boss never turns on the spot: it walks on with the heading it has.
  if (robobrickmode) {
    startRoutine("regoo", regoo());
    angry = true;
    co_return;
  }
  // `wanted` is fixed before the loop, so a target that moves meanwhile counts only at the next
  // `stnrtt`.
  while (true) {
    const eng::Quat q = transform().rotation();
    transform().setRotation(
        eng::rotateTowards(q, bosspose::withYawOf(q, wanted), spd * kTurnRateFactor * eng::Time::deltaTime()));
    co_await eng::waitEndOfFrame();
    if (bosspose::facing(transform().rotation(), wanted)) {
      rotaok = true;
      startRoutine("regoo", regoo());
      angry = true;
      co_return;
    }
  }
}

eng::Routine boss::regoo() {
  // In mode 5 with no launcher present the walk is put off: `invo` waits a second and asks again.
  if (eng::find("ballTg") || Gcont::currentMode() != 5) {
    // The old walk is stopped before `workok` goes true again, so a loop still waiting for its
    // frame can't carry on beside the new one.
    stopRoutine("work");
    workok = true;
    startRoutine("work", work());
  } else {
    startRoutine("invo", invo());
  }
  co_return;
}

eng::Routine boss::invo() {
  co_await eng::waitRealSeconds(1);
  startRoutine("regoo", regoo());
}

eng::Routine boss::recheck() {
  while (true) {
    co_await eng::waitRealSeconds(5);
    startRoutine("stnrtt", stnrtt());
  }
}

void boss::hited(int dmg) {
  angry = true;
  hp -= dmg;
  if (hpb) {
    hpb->acthp = hp;
    hpb->hpCheck();
  }
  trigger("hit");
  const bossnum::Growth grown = bossnum::afterHit({size, reco}, isSize, eng::Random::global().rangeInclusive(0, 1));
  size = grown.size;
  reco = grown.reco;
  // Worked out from the base `speed`, not the current `spd`, so the changes of several hits don't
  // multiply up.
  spd = bossnum::walkSpeed(size, isSize, speed);
  startRoutine("stnrtt", stnrtt());
  if (hp <= 0) {
    // Also drops the `stnrtt` started just above. `pong` has to start after this call or it would
    // be stopped too.
    stopAllRoutines();
    startRoutine("pong", pong());
  }
}

eng::Routine boss::pong() {
  const float scaleX = transform().localScale().x;
  eng::GameObject* blast =
      bossfx::bigBang(bossfx::towardsCamera(transform().position()), transform().rotation(), scaleX * scaleX * 10.0f);
  bossfx::playEffectSound(blast, vRange);
  bossfx::shakeMainCamera(vRange);
  workok = false;
  // From here the body can't be struck through its box or moved by physics, and its model is
  // hidden. The object itself stays alive because this routine still has coins and score to hand
  // out.
  if (auto* box = gameObject().getComponent<eng::BoxCollider>()) box->setEnabled(false);
  if (auto* rb = body()) rb->setIsKinematic(true);
  if (eng::GameObject* node = gameObject().child("node-0")) node->setActive(false);

  co_await eng::waitRealSeconds(1.5);
  eventCon* ec = eventCon::instance();
  if (!onHighestStage(ec)) {
    // A replayed stage pays little: one coin in ten.
    if (eng::Random::global().rangeExclusive(0, 10) == 0)
      bossfx::dropCoin(transform().position(), {.onCoinLayer = false, .volume = 1.0f});
    co_await eng::waitRealSeconds(2);
  } else {
    while (dur > 0) {
      bossfx::dropCoin(transform().position(), {});
      co_await eng::waitRealSeconds(eng::Random::global().range(0.1f, 0.39f));
      --dur;
    }
    // Fetched again because the coin loop has waited in between.
    ec = eventCon::instance();
    if (ec && ec->stgnTop <= 15 && !eng::find("getcoin"))
      if (eng::GameObject* canvas = eng::find("Canvas"))
        if (eng::GameObject* hint = canvas->child("getcoin")) hint->setActive(true);
    co_await eng::waitRealSeconds(5);
  }
  bossfx::addDefeatScore(bossnum::defeatBonus(transform().localScale().x));
  eng::destroy(&gameObject());
}

void boss::onCollisionEnter(const eng::Collision& c) {
  eng::GameObject* other = c.gameObject.get();
  if (!other) return;
  const bossfx::SharedContact shared = bossfx::answerSharedContact(c, transform(), vRange);
  if (shared.kind == bossfx::SharedContact::Kind::Rock) {
    // Contacts that `answerSharedContact` has dealt with go no further; the marble and missile
    // tests below see just the rest.
    hited(shared.rockDamage);
  } else if (shared.kind == bossfx::SharedContact::Kind::Answered) {
    return;
  } else if (other->compareTag("marble") && Gcont::currentMode() == 10) {
    // In mode 10 a touch of the marble halts the routines of each `boss` in the scene, not just
    // this one.
    for (boss* each : eng::findObjectsOfType<boss>()) each->stopAllRoutines();
  } else if (other->name() == "buildUp_omegaMissile(Clone)") {
    hited(kMissileDamage);
  }
}

void boss::onTriggerEnter(eng::Collider& other) {
  if (other.gameObject().name() == "stnrtt" && eng::find("ballTg")) startRoutine("stnrtt", stnrtt());
}

void boss::onDestroy() {
  // A boss removed with hit points left was not defeated, so it doesn't clear the stage; nor does
  // one that leaves another boss standing.
  if (hp > 0 || Gcont::currentMode() != 10 || eng::findWithTag("boss")) return;
  Gcont* gc = Gcont::instance();
  // Two bosses falling in one frame both find none left; the stage clears once.
  if (gc && !gc->isRoutineRunning("clr")) gc->clear();
}

void boss::reflect(eng::TypeBuilder<boss>& b) {
  // `buildUp_boss` starts `pong` on this class by its name, so the string has to keep matching the
  // method.
  b.field("hp", &boss::hp)
      .field("robobrickmode", &boss::robobrickmode)
      .field("hpb", &boss::hpb)
      .field("workok", &boss::workok)
      .field("tg", &boss::tg)
      .field("speed", &boss::speed)
      .field("isSize", &boss::isSize)
      .field("size", &boss::size)
      .field("dur", &boss::dur)
      .field("angry", &boss::angry)
      .field("basi", &boss::basi)
      .field("vRange", &boss::vRange)
      .field("rchek", &boss::rchek)
      .field("down", &boss::down)
      .field("spd", &boss::spd)
      .field("ooo", &boss::ooo)
      .field("reco", &boss::reco)
      .field("rotaok", &boss::rotaok)
      .method("hited", &boss::hited)
      .method("work", &boss::work)
      .method("stnrtt", &boss::stnrtt)
      .method("regoo", &boss::regoo)
      .method("invo", &boss::invo)
      .method("recheck", &boss::recheck)
      .method("pong", &boss::pong);
}

}  // namespace game
