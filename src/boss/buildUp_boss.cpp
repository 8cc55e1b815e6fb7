/*
 * Runs the zone bosses and their minions from one component. `start` takes the object's name,
 * loads the level stored under it, strengthens the base values and starts the routine of the same
 * name, which plays that boss's opening. The bosses then share `work`, `recheck`, `stnrtt` and
 * `regoo` for walking and turning to `tg`, and `forest_attack` for the rhythm of attacks. `hited`
 * takes damage; at zero a minion goes straight to `pong`, while a main boss gets the death
 * animation trigger. `pong` pays out, and for a main boss also stores the next level and leaves
 * the stage.
 */
#include "src/boss/buildUp_boss.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/SettingsStore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "src/boss/BossEffects.h"
#include "src/boss/BossNumbers.h"
#include "src/boss/BossPose.h"
#include "src/boss/ZoneBossLevel.h"
#include "src/boss/boss.h"
#include "src/boss/buildUp_omega_elevator.h"
#include "src/boss/hpBar.h"
#include "src/boss/weapon.h"
#include "src/game/Gcont.h"
#include "src/game/eventCon.h"
#include "src/marble/MarbleScene.h"
#include "src/progress/zoneSltBt.h"

namespace game {
namespace {

// Used both as the delay before the first recheck and as the pause between rechecks.
constexpr float kRecheckSeconds = 3.0f;
constexpr float kDefaultShake = 1.5f;
// A magma boss gliding onto a stalactite marker stops this close to it.
constexpr float kMarkerReach = 0.5f;
// The statue rain stops while this many bosses and statues stand.
constexpr size_t kMaxBossesForRain = 12;
// Where the ancient boss shows itself during its appeal.
constexpr eng::Vec3 kAncientShowSpot{-5.86f, -5.75f, -12.45f};
constexpr float kHeadTurnDegreesPerSecond = 5.0f;
const eng::Color kFallenGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Waits made with `waitSeconds` are multiplied by this: at a `tScale` of 2, a wait of 5 asks for
// 10. Without a `Gcont` the factor is 1.
float gameTimeScale() {
  const Gcont* gc = Gcont::instance();
  return gc ? gc->tScale : 1.0f;
}

// Accepts null, and leaves an object without a renderer or material as it is, so callers can pass
// the result of a lookup directly.
void greyOut(eng::GameObject* obj) {
  if (auto* r = obj ? obj->getComponent<eng::MeshRenderer>() : nullptr)
    if (eng::Material* m = r->material()) m->setColor(kFallenGrey);
}

// Holds each trigger this class sets apart from `death`. A new fight trigger belongs here too, or
// it could still be pending when the death clip starts.
constexpr const char* kFightTriggers[] = {"appeal", "walk",   "attack", "hitted", "4leg",     "rush",
                                          "2leg",   "normal", "cover",  "spread", "spreadOff", "run"};

eng::GameObject* marbleObject() { return eng::findWithTag("marble"); }

// Another boss on the stage, asked to explode as the main boss falls.
void startPongOf(eng::Component* c) {
  // Takes the base type so that both boss classes can be passed, and null when an object lacks the
  // component. One that is already exploding is left to finish.
  if (c && !c->isRoutineRunning("pong")) c->startRoutine("pong", nlohmann::json::array());
}

}  // namespace

eng::Rigidbody* buildUp_boss::body() const { return gameObject().getComponent<eng::Rigidbody>(); }

bool buildUp_boss::isMinion() const { return gameObject().layer() == kMinionLayer; }

bool buildUp_boss::named(const char* name) const { return gameObject().name() == name; }

void buildUp_boss::trigger(const char* name) {
  if (auto* anim = gameObject().getComponent<eng::Animator>()) anim->setTrigger(name);
}

// Leaves a single fresh run of the routine, so a second call begins again with the current target
// instead of running beside the first.
void buildUp_boss::restart(const char* routine) {
  stopRoutine(routine);
  startRoutine(routine, nlohmann::json::array());
}

void buildUp_boss::aimAtMarble() {
  // Without a marble the last target stays in force.
  if (const eng::GameObject* m = marbleObject()) tg = m->transform().position();
}

eng::Vec3 buildUp_boss::barPosition() const {
  return hpb ? hpb->transform().position() : transform().position();
}

void buildUp_boss::start() {
  // The object's name is the key to three things: the stored level, the opening routine and the
  // size of the blast. It has to match exactly.
  echboss = gameObject().name();
  lv = eng::playerPrefs().getInt(echboss);
  const zonelevel::Strength s = zonelevel::grown({hp, speed, rotateSpd, attckSpd}, lv);
  hp = s.hp;
  speed = s.speed;
  rotateSpd = s.rotateSpd;
  attckSpd = s.attckSpd;
  // `spd` is the live walking speed, so it is copied only after `speed` has grown. The rush of the
  // ice boss changes `spd` and leaves `speed` alone.
  spd = speed;
  basi = eng::find("basic");
  // A bar assigned in `hpB` wins over a child named `hpb`. With neither, the fight runs without a
  // bar.
  if (hpB) {
    hpb = hpB->gameObject().getComponent<hpBar>();
  } else if (eng::GameObject* bar = gameObject().child("hpb")) {
    hpb = bar->getComponent<hpBar>();
  }
  // Set after the growth above, so the bar starts full at the strengthened hit points.
  if (hpb) hpb->orhp = hpb->acthp = hp;
  vRange = zonelevel::loudness(transform().localScale().x);
  piece = gameObject().child("buildUp_particleExplosion");
  const eng::GameObject* m = marbleObject();
  tg = m ? m->transform().position() : eng::Vec3{0, 0, 0};
  // Minions skip this, so the level shown stays that of the main boss.
  if (!isMinion())
    if (eng::GameObject* buttons = eng::find("zoneSltBts"))
      if (auto* bt = buttons->getComponent<zoneSltBt>()) bt->lvtxt(lv);
  if (!startRoutine(echboss, nlohmann::json::array()))
    eng::log::errorOnce("buildUp_boss.behaviour." + echboss,
                        "buildUp_boss: no behaviour routine named '" + echboss + "'; the boss stands still");
}

eng::Routine buildUp_boss::buildUp_Forest_boss() {
  co_await eng::waitEndOfFrame();
  trigger("appeal");
  co_await eng::waitRealSeconds(5);
  trigger("walk");
  startRoutine("work", work());
  startRoutine("forest_attack", forest_attack());
}

// Alternates throwing phases with a charge at the marble. A throwing phase lasts twice `attckSpd`
// plus 2.5 seconds, so a pause of 2 gives 6.5 seconds.
eng::Routine buildUp_boss::buildUp_Ice_Boss() {
  co_await eng::waitEndOfFrame();
  eng::Ref<eng::GameObject> marker = gameObject().child("tgPosiCol");
  // The marker is moved out from under the boss, so it stays where the marble was while the boss
  // charges at it. The reference is kept because the marker is no longer a child afterwards.
  if (marker && basi) marker->transform().setParent(&basi->transform());
  aimAtMarble();
  if (marker) marker->transform().setPosition(tg);
  trigger("appeal");
  co_await eng::waitRealSeconds(3);
  startRoutine("forest_attack", forest_attack());
  co_await eng::waitRealSeconds(attckSpd * 2 + 2.5f);
  while (true) {
    stopRoutine("forest_attack");
    restart("regoo");
    trigger("4leg");
    co_await eng::waitRealSeconds(1);

    trigger("rush");
    // Hits are ignored during the charge. This ends after 3 seconds, or sooner when the boss
    // enters the marker's box, which is switched on just below.
    noDamage = true;
    aimAtMarble();
    if (marker) {
      marker->transform().setPosition(tg);
      if (auto* box = marker->getComponent<eng::BoxCollider>()) box->setEnabled(true);
    }
    const float r = eng::Random::global().range(rushSpd, rushSpd + 2);
    // `weaponPosi` is the hand's position as of the last throw. The direction is normalized before
    // its height is dropped, so a target well above or below gets a weaker push along the floor.
    const eng::Vec3 d = eng::normalizeOrZero(tg - weaponPosi);
    if (auto* rb = body()) rb->addForce({d.x * r, 0, d.z * r}, eng::ForceMode::VelocityChange);
    // The speed is remembered and put back after the charge; doubling it also doubles the turning
    // rate in `stnrtt`.
    const float walking = spd;
    spd *= 2;
    co_await eng::waitRealSeconds(3);

    noDamage = false;
    spd = walking;
    restart("regoo");
    co_await eng::waitRealSeconds(5);

    startRoutine("forest_attack", forest_attack());
    co_await eng::waitRealSeconds(attckSpd * 2 + 2.5f);

    stopRoutine("forest_attack");
    trigger("normal");
    // The boss stands still for this phase. The next throw sets it walking again through `regoo`.
    workok = false;
    co_await eng::waitRealSeconds(3);

    startRoutine("forest_attack", forest_attack());
    co_await eng::waitRealSeconds(attckSpd * 2 + 2.5f);
  }
}

eng::Routine buildUp_boss::buildUp_Magma_Boss() {
  co_await eng::waitEndOfFrame();
  trigger("appeal");
  co_await eng::waitRealSeconds(5);
  startRoutine("work", work());
}

eng::Routine buildUp_boss::buildUp_ancient_boss() {
  // Outside mode 11 this boss plays no opening and never attacks.
  if (Gcont::currentMode() != 11) co_return;
  co_await eng::waitEndOfFrame();
  trigger("appeal");
  co_await eng::waitRealSeconds(5);
  startRoutine("forest_attack", forest_attack());
}

eng::Routine buildUp_boss::buildUp_ancient_statue() {
  co_await eng::waitEndOfFrame();
  co_await eng::waitRealSeconds(2);
  startRoutine("work", work());
  // Started directly, because `work` starts it only when `rotaok` is already set.
  restart("recheck");
}

void buildUp_boss::attackFromAniTp() {
  // The count is taken once, before the drop: with 12 standing, one to three more still fall, and
  // with 13 none do.
  if (eng::findAllWithTag("boss").size() > kMaxBossesForRain) return;
  eng::Random& rng = eng::Random::global();
  const int n = rng.rangeInclusive(1, 3);
  const float level = static_cast<float>(lv);
  for (int i = 0; i < n; ++i) {
    const float x = rng.range(0.0f, 12.0f);
    const eng::Vec3 at{x, 25, rng.range(0.0f, 12.0f)};
    eng::GameObject* statue = marble::spawn("buildUp_ancient_statue", at, transform().rotation(),
                                            basi ? &basi->transform() : nullptr, true);
    // Before its own set-up adds its own level, so a beaten temple boss rains faster statues.
    if (auto* minion = statue ? statue->getComponent<buildUp_boss>() : nullptr) {
      minion->speed += 0.3f * level;
      minion->rotateSpd += 3.0f * level;
    }
  }
}

// Covers a twentieth of the remaining distance each frame, so the glide slows as it arrives. From
// 10 units away it comes within 0.1 after 90 frames; the pace follows the frame rate, not the
// clock.
eng::Routine buildUp_boss::ancient_appealGo() {
  while (true) {
    const eng::Vec3 p = transform().position();
    // Measured along the floor: the height never changes, so a boss standing higher would glide forever.
    if (glm::length(eng::Vec2(kAncientShowSpot.x - p.x, kAncientShowSpot.z - p.z)) <= 0.1f) co_return;
    transform().setPosition({p.x + 0.05f * (kAncientShowSpot.x - p.x), p.y, p.z + 0.05f * (kAncientShowSpot.z - p.z)});
    co_await eng::waitEndOfFrame();
  }
}

eng::Routine buildUp_boss::omega_alien() {
  co_await eng::waitEndOfFrame();
  trigger("appeal");
  co_await eng::waitRealSeconds(3);
  // Has to be found before the routines below start, since the head's turning and the missile's
  // muzzle both depend on it.
  omghd = eng::find("buildUp_omega_boss_head");
  restart("omghdcon");
  restart("omegaMissile");
  trigger("normal");
  co_await eng::waitRealSeconds(5);
  trigger("run");
  restart("outNin");
}

// One round takes 15 to 23 seconds: 7 to 15 of running, 3 of appeal and 5 of the normal stance.
eng::Routine buildUp_boss::outNin() {
  eng::Random& rng = eng::Random::global();
  while (true) {
    co_await eng::waitRealSeconds(rng.range(7.0f, 15.0f));
    trigger("appeal");
    co_await eng::waitRealSeconds(3);
    trigger("normal");
    co_await eng::waitRealSeconds(5);
    trigger("run");
  }
}

// Gives the head a new aim twice a second. `omegaHd` relies on this, as its turning loop neither
// follows the marble nor ends by itself once the head faces it.
eng::Routine buildUp_boss::omghdcon() {
  while (true) {
    co_await eng::waitRealSeconds(0.5);
    restart("omegaHd");
  }
}

eng::Routine buildUp_boss::omegaHd() {
  eng::Ref<eng::GameObject> head = omghd;
  if (!head) co_return;
  const eng::GameObject* m = marbleObject();
  const eng::Vec3 aim = m ? m->transform().position() : eng::Vec3{0, 0, 0};
  const eng::Quat wanted = eng::lookRotation(aim - head->transform().position());
  auto* hum = head->getComponent<eng::AudioSource>();
  // This test runs once per start, so it is the next restart that finds the head on target and
  // silences its sound.
  if (bosspose::facing(head->transform().rotation(), wanted)) {
    hdrotaok = true;
    if (hum) hum->stop();
    co_return;
  }
  hdrotaok = false;
  while (head) {
    // At 5 degrees a second the head gains about 2.5 degrees between two restarts. Its pitch and
    // roll are kept; just the yaw turns.
    const eng::Quat q = head->transform().rotation();
    head->transform().setRotation(eng::rotateTowards(q, bosspose::withYawOf(q, wanted),
                                                     kHeadTurnDegreesPerSecond * eng::Time::deltaTime()));
    if (hum && !hum->isPlaying()) hum->play();
    co_await eng::waitEndOfFrame();
  }
}

eng::Routine buildUp_boss::omegaMissile() {
  eng::Random& rng = eng::Random::global();
  while (omegalive) {
    // The launch point is read before the pause, so the missile starts from where the muzzle was
    // then. Without a head or muzzle the boss's own position serves.
    const eng::GameObject* muzzle = omghd ? omghd->child("missilePo") : nullptr;
    const eng::Vec3 from = muzzle ? muzzle->transform().position() : transform().position();
    // Higher levels shorten the pause, down to 3 seconds: level 4 gives 3 to 8, and from level 9
    // on it is 3 each time.
    const float pause = std::max(3.0f, rng.range(5.0f, 12.0f) - static_cast<float>(lv));
    co_await eng::waitSeconds(pause * gameTimeScale());
    marble::spawn("buildUp_omegaMissile", from, transform().rotation(), basi ? &basi->transform() : nullptr);
  }
}

void buildUp_boss::setCollidersEnabled(bool on) {
  for (auto* col : gameObject().getComponentsInChildren<eng::Collider>(true)) col->setEnabled(on);
}

// After a hit the alien's colliders are off for a while, so contacts can't cost it hit points one
// right after another. A further call starts the wait anew.
eng::Routine buildUp_boss::hittedNnoCol() {
  setCollidersEnabled(false);
  co_await eng::waitSeconds(5 * gameTimeScale());
  setCollidersEnabled(true);
}

// Greys out the head, the fortress and its doors, silences the head and stops the lifts. Parts
// that aren't found are passed over.
void buildUp_boss::shutDownFortress() {
  if (omghd) {
    if (auto* r = omghd->getComponent<eng::MeshRenderer>())
      if (eng::Material* m = r->material()) {
        m->enableKeyword("_SPECULARHIGHLIGHTS_OFF");
        m->setColor(kFallenGrey);
      }
    if (auto* hum = omghd->getComponent<eng::AudioSource>()) hum->stop();
  }
  eng::Transform* fortress = transform().parent();
  if (fortress) greyOut(&fortress->gameObject());
  // The doors hang on the alien or, in a fortress built around it, beside it.
  for (const char* door : {"omega_boss_door_frame", "omega_boss_door"}) {
    eng::GameObject* part = gameObject().child(door);
    if (!part && fortress) part = fortress->gameObject().child(door);
    greyOut(part);
  }
  for (buildUp_omega_elevator* lift : eng::findObjectsOfType<buildUp_omega_elevator>()) lift->shutDown();
}

eng::Routine buildUp_boss::work() {
  // Until `recheck` has run, a boss that faces its target waits 3 seconds here before it walks.
  // `recheck` sets `rechecked`, so later walks begin at once.
  if (!rechecked && rotaok) {
    co_await eng::waitRealSeconds(kRecheckSeconds);
    restart("recheck");
  }
  while (workok) {
    transform().translate(eng::vec3::forward * (spd * eng::Time::deltaTime()), eng::Space::Self);
    co_await eng::waitEndOfFrame();
  }
}

eng::Routine buildUp_boss::recheck() {
  rechecked = true;
  while (true) {
    co_await eng::waitRealSeconds(kRecheckSeconds);
    // With no marble in play the boss wanders: it picks a random spot within 5 units of the origin
    // in x and z.
    if (const eng::GameObject* m = marbleObject()) {
      tg = m->transform().position();
    } else {
      eng::Random& rng = eng::Random::global();
      const float x = rng.range(-5.0f, 5.0f);
      tg = {x, 0, rng.range(-5.0f, 5.0f)};
    }
    // A turn that takes longer than the recheck pause is replaced here by one to the newer target.
    restart("stnrtt");
  }
}

// Turns to `tg` without clearing `workok`, so a walking boss keeps moving and follows a curve.
// This boss walks along its own +Z, hence the direction from itself to the target.
eng::Routine buildUp_boss::stnrtt() {
  const eng::Quat wanted = eng::lookRotation(tg - transform().position());
  if (bosspose::facing(transform().rotation(), wanted)) {
    rotaok = true;
    co_await eng::waitRealSeconds(1);
    restart("regoo");
    co_return;
  }
  rotaok = false;
  while (true) {
    const eng::Quat q = transform().rotation();
    transform().setRotation(
        eng::rotateTowards(q, bosspose::withYawOf(q, wanted), spd * rotateSpd * eng::Time::deltaTime()));
    co_await eng::waitEndOfFrame();
    if (bosspose::facing(transform().rotation(), wanted)) {
      rotaok = true;
      restart("regoo");
      co_return;
    }
  }
}

eng::Routine buildUp_boss::regoo() {
  // Stopping the old walk first keeps it from seeing `workok` true again and moving the boss
  // alongside the new one.
  stopRoutine("work");
  workok = true;
  startRoutine("work", work());
  if (!named("buildUp_Magma_Boss") && !named("buildUp_ancient_statue")) trigger("walk");
  co_return;
}

eng::Routine buildUp_boss::invo() {
  co_await eng::waitRealSeconds(1);
  restart("regoo");
}

// Sets just the animation trigger, at intervals of `attckSpd` to `attckSpd` + 3 seconds. The throw
// itself is in `attackFromAni`, which this loop does not call.
eng::Routine buildUp_boss::forest_attack() {
  while (true) {
    trigger("attack");
    co_await eng::waitRealSeconds(eng::Random::global().range(attckSpd, attckSpd + 3));
  }
}

eng::Routine buildUp_boss::attackFromAni() {
  const eng::GameObject* hand = gameObject().child("weaponPosi");
  weaponPosi = hand ? hand->transform().position() : transform().position();
  aimAtMarble();
  // Leaves before `workok` is cleared, so a boss without a weapon keeps walking.
  if (!weapon) {
    eng::log::errorOnce("buildUp_boss.weapon." + echboss,
                        "buildUp_boss '" + echboss + "': no weapon template, so it fights without throwing");
    co_return;
  }
  eng::GameObject* thrown =
      marble::spawn(weapon.get(), weaponPosi, transform().rotation(), basi ? &basi->transform() : nullptr);
  const game::weapon* projectile = thrown ? thrown->getComponent<game::weapon>() : nullptr;
  // The push is the vector to the target times `pow`, so a farther marble gets a faster throw: 10
  // units away with a `pow` of 0.5 gives a speed of 5. Without a `weapon` component the object
  // gets no push.
  const float pow = projectile ? projectile->pow : 0.0f;
  // The boss stops for the throw, and `regoo` sets it walking again a second later.
  workok = false;
  if (auto* rb = thrown ? thrown->getComponent<eng::Rigidbody>() : nullptr)
    rb->addForce((tg - weaponPosi) * pow, eng::ForceMode::VelocityChange);
  if (slash)
    if (eng::GameObject* cam = marble::mainCameraObject())
      if (auto* source = cam->getComponent<eng::AudioSource>()) source->playOneShot(slash);
  co_await eng::waitRealSeconds(1);
  restart("regoo");
  // Once the marble is gone, the attack rhythm lasts 30 more seconds and is then stopped.
  if (!marbleObject()) {
    co_await eng::waitRealSeconds(30);
    stopRoutine("forest_attack");
  }
}

// Moves a hundredth of the remaining way per frame, height included: from 10 units away it takes
// about 300 frames. It reads `tg` anew each frame, so a routine that retargets the boss would bend
// the glide.
eng::Routine buildUp_boss::moveTgPosi() {
  while (glm::length(tg - transform().position()) > kMarkerReach) {
    transform().setPosition(transform().position() + 0.01f * (tg - transform().position()));
    co_await eng::waitEndOfFrame();
  }
}

void buildUp_boss::rigCamShake(float time) {
  // 0 stands for the default strength, which is how `pong` calls it.
  const float t = time == 0 ? kDefaultShake : time;
  eventCon* ec = eventCon::instance();
  if (Gcont::currentMode() == 11) {
    if (ec) ec->startRoutine("rigCamShake", ec->rigCamShake(t));
    return;
  }
  bossfx::shakeMainCamera(t);
}

void buildUp_boss::hited(int dmg) {
  // While this flag is set a hit has no effect at all: no damage, no shake, no animation and no
  // new target.
  if (noDamage) return;
  angry = true;
  hp -= dmg;
  if (hpb) {
    hpb->acthp = hp;
    hpb->hpCheck();
  }
  rigCamShake(1);
  if (!named("buildUp_ancient_statue")) trigger("hitted");
  // The alien answers a hit by dropping its colliders, the ancient boss just with its animation,
  // and the others turn to the marble.
  if (named("omega_alien")) {
    restart("hittedNnoCol");
  } else if (!named("buildUp_ancient_boss")) {
    aimAtMarble();
    restart("stnrtt");
  }
  if (hp > 0) return;
  // Ends the attack, walk and recheck loops before the death begins. Anything meant to run
  // afterwards, such as `pong`, has to be started below this call.
  stopAllRoutines();
  if (isMinion()) {
    startRoutine("pong", pong());
    return;
  }
  // The death clip must not give way to a clip the fight queued before it.
  if (auto* anim = gameObject().getComponent<eng::Animator>())
    for (const char* queued : kFightTriggers)
      if (anim->isTriggerSet(queued)) anim->resetTrigger(queued);
  trigger("death");
  const std::vector<eng::GameObject*> bosses = eng::findAllWithTag("boss");
  if (bosses.size() < 2) return;
  for (eng::GameObject* other : bosses) {
    if (other == &gameObject()) continue;
    // Another zone boss is asked to explode only if it is a minion, while a `boss` is asked on
    // whatever layer it stands.
    if (other->layer() == kMinionLayer) startPongOf(other->getComponent<buildUp_boss>());
    startPongOf(other->getComponent<boss>());
  }
}

eng::Routine buildUp_boss::pong() {
  if (auto* box = gameObject().getComponent<eng::BoxCollider>()) box->setEnabled(false);
  if (auto* rb = body()) rb->setIsKinematic(true);
  if (useChildCol)
    for (auto* col : gameObject().getComponentsInChildren<eng::Collider>(true)) col->setEnabled(false);

  // These two explode at the position of their hit point bar instead of their own.
  const bool fromBar = named("buildUp_ancient_boss") || named("omega_alien");
  const float scaleX = transform().localScale().x;
  eng::GameObject* blast =
      bossfx::bigBang(bossfx::towardsCamera(fromBar ? barPosition() : transform().position()),
                      transform().rotation(), zonelevel::blastSize(echboss.c_str(), scaleX));
  if (named("omega_alien")) shutDownFortress();
  // Halved before the sound is played, so a minion's blast is quieter than its scale alone would
  // make it.
  if (isMinion()) vRange *= 0.5f;
  bossfx::playEffectSound(blast, vRange);
  rigCamShake(0);

  workok = false;
  if (piece) piece->setActive(true);
  if (eng::GameObject* shape = gameObject().child("body")) shape->setActive(false);

  co_await eng::waitRealSeconds(1.5);
  eng::Random& rng = eng::Random::global();
  // One time in three the coin count is drawn anew from `dur` to `dur` + 2, so a value of 1 can
  // become 1, 2 or 3. It never falls below the configured number.
  if (rng.rangeInclusive(0, 2) == 0) dur = rng.rangeInclusive(dur, dur + 2);
  while (dur > 0) {
    const eng::GameObject* spot = gameObject().child("durPosi");
    const eng::Vec3 at = named("buildUp_ancient_boss") ? barPosition()
                         : spot                        ? spot->transform().position()
                                                       : transform().position();
    bossfx::dropCoin(at, {});
    co_await eng::waitRealSeconds(rng.range(0.3f, 0.5f));
    --dur;
  }
  bossfx::addDefeatScore(zonelevel::defeatBonus(transform().localScale().x));
  if (isMinion()) {
    // A minion's part ends here; storing the level and leaving the stage below belong to the main
    // boss.
    eng::destroy(&gameObject());
    co_return;
  }

  // `start` reads this value under the same name, so the boss is one level stronger the next time
  // it appears.
  eng::playerPrefs().setInt(echboss, lv + 1);
  if (auto* own = gameObject().getComponent<eng::AudioSource>()) own->stop();
  const eventCon* ec = eventCon::instance();
  // The stage stays up for a while before the return to the selection, longer in zone 2. The
  // destruction comes last because this routine runs on the object it removes.
  co_await eng::waitSeconds((ec && ec->zoneN == 2 ? 16.0f : 7.0f) * gameTimeScale());
  if (Gcont* g = Gcont::instance()) {
    g->toStgSlt();
    g->imsicoinn = 0;
  }
  if (eng::GameObject* ui = eng::find("inGaUi")) ui->setActive(false);
  if (eng::GameObject* level = eng::find("txtLv"))
    if (auto* text = level->getComponent<eng::Text>()) text->text.clear();
  eng::destroy(&gameObject());
}

void buildUp_boss::off() {
  eng::GameObject* upper = gameObject().child("buildUp_Magma_Boss_upper");
  // Unless a stalactite marker was touched since the last spread, this just hides the upper part.
  // With the flag set it shows that part, uses up the flag and sets off the spread; without such a
  // child the spread is set off either way.
  if (!lavaManTrg && upper) {
    upper->setActive(false);
    return;
  }
  if (upper) upper->setActive(true);
  lavaManTrg = false;
  trigger("spread");
}

eng::Routine buildUp_boss::sprdoff() {
  co_await eng::waitRealSeconds(5);
  trigger("spreadOff");
}

// Brings `recheck` back after the stalactite marker has stopped it and cleared `rechecked`.
eng::Routine buildUp_boss::rtg() {
  if (rechecked) co_return;
  co_await eng::waitRealSeconds(kRecheckSeconds);
  restart("recheck");
}

eng::Routine buildUp_boss::cover() {
  co_await eng::waitRealSeconds(2);
  trigger("cover");
}

// Ends the protection of a charge and takes away the speed left over from its push.
void buildUp_boss::noDamageQuit() {
  noDamage = false;
  if (auto* rb = body()) rb->setVelocity({0, 0, 0});
}

void buildUp_boss::magmaTlDeath() {
  if (eng::GameObject* m = marbleObject())
    if (auto* rb = m->getComponent<eng::Rigidbody>()) rb->setVelocity({0, 0, 0});
  // The death camera carries the sequence and outlives the boss.
  eng::GameObject* cam = gameObject().child("tl_vcam");
  if (cam) cam->transform().setParent(transform().parent());
  // The camera's own sequence is preferred, then one on the boss; with neither, nothing plays.
  auto* director = cam ? cam->getComponent<eng::PlayableDirector>() : nullptr;
  if (!director) director = gameObject().getComponent<eng::PlayableDirector>();
  if (director) director->play();
}

void buildUp_boss::onCollisionEnter(const eng::Collision& c) {
  const bossfx::SharedContact shared = bossfx::answerSharedContact(c, transform(), vRange);
  // A rock is the one contact that costs hit points here; other kinds get no further response from
  // this method.
  if (shared.kind == bossfx::SharedContact::Kind::Rock) hited(shared.rockDamage);
}

void buildUp_boss::onTriggerEnter(eng::Collider& other) {
  eng::GameObject& obj = other.gameObject();
  const std::string& name = obj.name();
  if (name == "stnrtt" && eng::find("ballTg")) {
    aimAtMarble();
    restart("stnrtt");
  }
  if (name == "tgPosiCol") {
    // Reaching the marker ends the charge's protection early. Its box is switched off so it
    // doesn't fire again before the next charge enables it.
    noDamage = false;
    trigger("2leg");
    if (auto* box = obj.getComponent<eng::BoxCollider>()) box->setEnabled(false);
  }
  if (name == "buildUp_Magma_stalactite_Tg") {
    lavaManTrg = true;
    // `recheck` would overwrite `tg` with the marble's position, and `stnrtt` and `work` would
    // turn and move the boss during the glide, so all three are stopped before `moveTgPosi` takes
    // over. Clearing `rechecked` lets `rtg` or `work` start the rechecks again.
    stopRoutine("recheck");
    rechecked = false;
    tg = obj.transform().position();
    trigger("cover");
    stopRoutine("stnrtt");
    stopRoutine("work");
    restart("moveTgPosi");
  }
}

void buildUp_boss::reflect(eng::TypeBuilder<buildUp_boss>& b) {
  // Routines are started by string in this class, the opening one by the object's name. A new kind
  // of boss therefore needs a method registered here under exactly that name.
  b.field("hp", &buildUp_boss::hp)
      .field("speed", &buildUp_boss::speed)
      .field("rotateSpd", &buildUp_boss::rotateSpd)
      .field("attckSpd", &buildUp_boss::attckSpd)
      .field("lv", &buildUp_boss::lv)
      .field("echboss", &buildUp_boss::echboss)
      .field("weapon", &buildUp_boss::weapon)
      .field("weaponPosi", &buildUp_boss::weaponPosi)
      .field("piece", &buildUp_boss::piece)
      .field("noDamage", &buildUp_boss::noDamage)
      .field("spd", &buildUp_boss::spd)
      .field("basi", &buildUp_boss::basi)
      .field("rechecked", &buildUp_boss::rechecked)
      .field("slash", &buildUp_boss::slash)
      .field("hpb", &buildUp_boss::hpb)
      .field("angry", &buildUp_boss::angry)
      .field("workok", &buildUp_boss::workok)
      .field("tg", &buildUp_boss::tg)
      .field("dur", &buildUp_boss::dur)
      .field("vRange", &buildUp_boss::vRange)
      .field("useChildCol", &buildUp_boss::useChildCol)
      .field("hpB", &buildUp_boss::hpB)
      .field("lavaManTrg", &buildUp_boss::lavaManTrg)
      .field("rushSpd", &buildUp_boss::rushSpd)
      .field("omghd", &buildUp_boss::omghd)
      .field("omegalive", &buildUp_boss::omegalive)
      .field("hdrotaok", &buildUp_boss::hdrotaok)
      .field("rotaok", &buildUp_boss::rotaok)
      .method("hited", &buildUp_boss::hited)
      .method("rigCamShake", &buildUp_boss::rigCamShake)
      .method("buildUp_Forest_boss", &buildUp_boss::buildUp_Forest_boss)
      .method("buildUp_Ice_Boss", &buildUp_boss::buildUp_Ice_Boss)
      .method("buildUp_Magma_Boss", &buildUp_boss::buildUp_Magma_Boss)
      .method("buildUp_ancient_boss", &buildUp_boss::buildUp_ancient_boss)
      .method("buildUp_ancient_statue", &buildUp_boss::buildUp_ancient_statue)
      .method("work", &buildUp_boss::work)
      .method("recheck", &buildUp_boss::recheck)
      .method("stnrtt", &buildUp_boss::stnrtt)
      .method("regoo", &buildUp_boss::regoo)
      .method("invo", &buildUp_boss::invo)
      .method("forest_attack", &buildUp_boss::forest_attack)
      .method("attackFromAni", &buildUp_boss::attackFromAni)
      .method("moveTgPosi", &buildUp_boss::moveTgPosi)
      .method("pong", &buildUp_boss::pong)
      .method("off", &buildUp_boss::off)
      .method("sprdoff", &buildUp_boss::sprdoff)
      .method("rtg", &buildUp_boss::rtg)
      .method("cover", &buildUp_boss::cover)
      .method("noDamageQuit", &buildUp_boss::noDamageQuit)
      .method("magmaTlDeath", &buildUp_boss::magmaTlDeath)
      .method("attackFromAniTp", &buildUp_boss::attackFromAniTp)
      .method("ancient_appealGo", &buildUp_boss::ancient_appealGo)
      .method("omega_alien", &buildUp_boss::omega_alien)
      .method("outNin", &buildUp_boss::outNin)
      .method("omghdcon", &buildUp_boss::omghdcon)
      .method("omegaHd", &buildUp_boss::omegaHd)
      .method("omegaMissile", &buildUp_boss::omegaMissile)
      .method("hittedNnoCol", &buildUp_boss::hittedNnoCol);
}

}  // namespace game
