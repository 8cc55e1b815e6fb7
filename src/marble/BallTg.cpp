/*
 * Carries one shot from the press to the next marble. onMouseDown starts the trg routine, which
 * each frame turns the pointer's offset into distance and mouseDistance and, past minDist, into
 * arrw, the point opposite the drag. onMouseUp stops trg and starts Release, which pushes the
 * marble toward arrw, brings up the next one if any are left and destroys this launcher; in mode
 * 11 marble and launcher both stay. mbtf names the marble being followed, and eventCon's isPressed
 * decides whether trg measures or idles.
 */
#include "src/marble/BallTg.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/vcam/VirtualCamera.h"
#include "src/game/Gcont.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"
#include "src/marble/BowDrag.h"
#include "src/marble/InterfacePress.h"
#include "src/marble/MarbleScene.h"
#include "src/marble/MarblesLeft.h"
#include "src/marble/balls.h"

namespace game {
namespace {
using nlohmann::json;

constexpr int kVolleyLayer = 13;
// Real seconds between two shots of a mode 333 volley.
constexpr float kVolleyGap = 0.2f;
constexpr const char* kAppearEffect = "eft_marbleApr";
constexpr const char* kDefaultMarble = "marble";

bool oneOf(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

void releaseConstraints(eng::GameObject& marble) {
  if (auto* rb = marble.getComponent<eng::Rigidbody>()) rb->setConstraints(eng::RigidbodyConstraints::None);
}

// A velocity change ignores the body's mass, so the same pull sends light and heavy marbles off
// equally fast.
void launch(eng::GameObject& marble, eng::Vec3 velocityChange) {
  if (auto* rb = marble.getComponent<eng::Rigidbody>()) rb->addForce(velocityChange, eng::ForceMode::VelocityChange);
}
}  // namespace

void BallTg::awake() {
  eng::GameObject* cam = eng::find("inputCamera");
  inputCmr = cam ? cam->getComponent<eng::Camera>() : nullptr;
  bas = eng::find("basic");
}

void BallTg::start() {
  bowStringLinerenderer = gameObject().getComponentInChildren<eng::LineRenderer>(true);
  // Mode 5 overrides the reflected pow: with the default maxDragDistance of 2, a full drag then
  // adds a speed of 7 × 2 = 14 instead of 5 × 2 = 10.
  if (Gcont::currentMode() == 5) pow = 7;
  mbtf = eng::findWithTag("marble");
  firstBposi = transform().position();
  showAppearEffect();
  if (bowStringLinerenderer) {
    material = bowStringLinerenderer->material;
    bowStringLinerenderer->setEnabled(false);
  }
}

// An empty mbtf is searched by tag each frame and followed from the next one. Outside mode 11 a
// fired marble is retagged "ball", so this search does not pick it up.
void BallTg::update() {
  if (mbtf) {
    transform().setPosition(mbtf->transform().position());
  } else {
    mbtf = eng::findWithTag("marble");
  }
}

void BallTg::showAppearEffect() {
  marble::spawn(kAppearEffect, transform().position(), transform().rotation(), &transform());
}

// The launcher takes the input camera's straight-down rotation at a press; its
// pad and ring must still lie on the floor, turned only to the camera's heading.
void BallTg::keepFaceLevel() {
  eng::GameObject* face = gameObject().child("face");
  if (!face) return;
  const float heading = eng::eulerFromQuat(transform().rotation()).y;
  face->transform().setRotation(eng::quatFromEuler({0.0f, heading, 0.0f}));
}

eng::Vec3 BallTg::pointerOnGround() const {
  // Without an input camera the pointer stays at the press point, so the drag has no direction and
  // mouseDistance is zero.
  if (!inputCmr) return firstPo;
  const eng::Vec2 px = eng::Input::mousePosition();
  // The height of this point does not matter, since measureDrag drops y.
  return inputCmr->screenToWorldPoint({px.x, px.y, 0});
}

void BallTg::onMouseDown() {
  // A press on a panel over the launcher belongs to the panel: it neither aims nor shoots.
  aiming_ = !pressOnInterface();
  if (!aiming_) return;
  // Read at each press, so the marble that follows the shot uses the skin stored at that moment.
  mbn = eng::playerPrefs().getString(prefs::kMarbleN);
  if (mbn.empty()) mbn = kDefaultMarble;
  if (eventCon* ec = eventCon::instance()) ec->isPressed = true;
  if (!isShot) showAppearEffect();
  if (inputCmr) transform().setRotation(inputCmr->transform().rotation());
  // Must come after the rotation above, because the heading is taken from the launcher's new
  // rotation.
  keepFaceLevel();
  firstPo = pointerOnGround();
  // One aiming routine per launcher: a press after a release below minDist must not add a second.
  stopRoutine("trg");
  startRoutine("trg", trg());
  if (eng::GameObject* count = eng::find("mbRmi")) mbrmi = count->getComponent<eng::Text>();
}

// Runs until trggo turns false or the routine is stopped by name. A frame without a press or a
// marble measures nothing but still waits for the next one.
eng::Routine BallTg::trg() {
  while (trggo) {
    eventCon* ec = eventCon::instance();
    if (ec && ec->isPressed && mbtf) {
      const eng::Vec3 marblePos = mbtf->transform().position();
      // directNmaxpow changes only the length. With the marble at x 0, the press at x 1 and the
      // pointer at x 1.5, the length is 1.5 with it and 0.5 without, which does not exceed the
      // default minDist; the direction is +x both times.
      const BowDrag drag =
          measureDrag(directNmaxpow ? marblePos : firstPo, firstPo, pointerOnGround(), maxDragDistance);
      distance = drag.distance;
      mouseDistance = drag.mouseDistance;
      const float y = transform().position().y;
      transform().setPosition({marblePos.x + mouseDistance.x, y, marblePos.z + mouseDistance.z});
      // onMouseUp refuses pulls by the same threshold, so a pull it accepts has had its arrw set
      // in the same step as its distance.
      if (distance > minDist) drawBowString();
      if (material) material->setColor(colorForAni);
    }
    co_await eng::waitNextFrame();
  }
}

void BallTg::drawBowString() {
  if (!mbtf) return;
  const eng::Vec3 marblePos = mbtf->transform().position();
  if (bowStringLinerenderer && !isShot) bowStringLinerenderer->setEnabled(true);
  const float y = transform().position().y;
  // Mirrors the drag through the marble: with the marble at x 1 and a drag of 2 toward -x, arrw
  // lies at x 3 and the shot goes toward +x.
  arrw = {marblePos.x - mouseDistance.x, y, marblePos.z - mouseDistance.z};
  if (!bowStringLinerenderer) return;
  bowStringLinerenderer->setPositionCount(2);
  bowStringLinerenderer->setPosition(0, marblePos);
  bowStringLinerenderer->setPosition(1, arrw);
}

void BallTg::onMouseUp() {
  eventCon* ec = eventCon::instance();
  // The press ends here as well as on the touch pad, which may not be in the scene.
  if (ec) ec->isPressed = false;
  // A press that began on a panel left aiming_ false, so its release must not shoot either.
  if (!aiming_ || !mbtf) return;
  aiming_ = false;
  transMb = &mbtf->transform();
  eng::GameObject& marble = mbtf->transform().gameObject();
  if (!marble.compareTag("marble")) {
    transform().setPosition(firstBposi);
    return;
  }
  // Takes back the offset that trg gave the launcher during the drag.
  transform().setPosition(marble.transform().position());
  if (bowStringLinerenderer) bowStringLinerenderer->setEnabled(false);
  // A pull of exactly minDist is still too short. trg stays alive but idle, as isPressed is false,
  // and the next press replaces it.
  if (distance <= minDist) return;

  const int mode = Gcont::currentMode();
  // Mode 11 shoots again from this launcher: with trggo false the next trg would end at once, and
  // with isShot true the string would stay hidden.
  if (mode != 11) {
    isShot = true;
    trggo = false;
  }
  marble::setAnimatorEnabled(&marble, false);
  marble::setAnimatorEnabled(marble.child("iner"), false);
  if (auto* rules = marble.getComponent<balls>()) rules->fireTookSnd();
  if (eng::GameObject* effect = eng::find("eft_marbleApr(Clone)")) eng::destroy(effect);
  if (eng::GameObject* ptc = marble.child("ptc")) {
    eng::GameObject* sparkles = ptc->child("Sparkles");
    if (auto* ps = sparkles ? sparkles->getComponent<eng::ParticleSystem>() : nullptr) ps->play(true);
  }
  stopRoutine("trg");
  startRoutine("Release", Release());
  if (mode == 5) {
    eng::GameObject* pad = eng::find("camTouchCon");
    if (auto* image = pad ? pad->getComponent<eng::Image>() : nullptr) image->setEnabled(false);
  }
  Gcont* gc = Gcont::instance();
  // A count of 0 is not lowered further, and an unlimited supply is not counted. Release checks
  // the count after its delay, so when the last marble takes it from 1 to 0, no new one is
  // spawned.
  if (mbrmi && gc && gc->con_mbNum != 0 && gc->con_mbNum != marble::kUnlimitedMarbles) {
    --gc->con_mbNum;
    mbrmi->text = marble::marblesLeftText(gc->con_mbNum);
  }
}

void BallTg::eventCamera(eng::GameObject& marble) {
  eventCon* ec = eventCon::instance();
  if (!ec || ec->eftcOx == 1 || oneOf(Gcont::currentMode(), {0, 5, 10, 11, 333}) || !eng::find("inGaUi")) return;
  // A nonzero ecN fixes the result. Otherwise the roll has 30 outcomes, and 1, 2 and 3 pick a
  // camera, so about one shot in ten gets one. A flag already set on eventCon picks its camera
  // whatever the roll.
  const int n = ecN != 0 ? ecN : eng::Random::global().rangeInclusive(0, 29);
  if (n == 3) ec->sideview = true;
  if (n == 2) ec->topview = true;
  if (n == 1) ec->fallowBall = true;
  bool* flag = nullptr;
  const char* name = nullptr;
  // If several flags are set, one camera wins in this order, and only its flag is cleared; the
  // others wait for a later shot.
  if (ec->fallowBall) {
    flag = &ec->fallowBall;
    name = "vcamfallow";
  } else if (ec->topview) {
    flag = &ec->topview;
    name = "vcamtopview";
  } else if (ec->sideview) {
    flag = &ec->sideview;
    name = "vcamsideview";
  }
  if (!flag) return;
  ec->vcamAct = true;
  if (eng::GameObject* home = eng::find("vcamMain")) {
    if (auto* vcam = home->getComponent<eng::VirtualCamera>()) vcam->setEnabled(true);
  }
  eng::GameObject* cams = eng::find("Cams");
  if (eng::GameObject* chosen = cams ? cams->child(name) : nullptr) {
    chosen->setActive(true);
    if (auto* vcam = chosen->getComponent<eng::VirtualCamera>()) {
      vcam->lookAt = &marble.transform();
      vcam->follow = &marble.transform();
    }
  }
  *flag = false;
  eng::Time::setTimeScale(1);
}

eng::GameObject* BallTg::nextMarble() {
  const eng::GameObject* skin = eng::Templates::find(mbn);
  if (!skin) {
    // A skin that was removed must not end the game: fall back to the default marble.
    eng::log::errorOnce("skin." + mbn, "the marble skin '" + mbn + "' has no template; the default marble is used");
    skin = eng::Templates::find(kDefaultMarble);
  }
  // Uses the place where this launcher started, not where the fired marble has rolled to.
  return marble::spawnLauncherMarble(skin, firstBposi, transform().rotation(), bas ? &bas->transform() : nullptr, true);
}

eng::Routine BallTg::Release() {
  const int mode = Gcont::currentMode();
  Gcont* gc = Gcont::instance();
  if (mbtf) {
    // Must precede the push, since frozen axes would not respond to it.
    releaseConstraints(*mbtf);
    if (auto* rules = mbtf->getComponent<balls>()) marble::startIfBound(*rules, "deoutl");
  }
  // The camera's pose is stored before eventCamera can switch to another camera.
  if (eventCon* ec = eventCon::instance()) {
    if (eng::GameObject* cam = marble::mainCameraObject()) {
      ec->mainCampo = cam->transform().position();
      ec->mainCamQu = cam->transform().rotation();
    }
  }
  eng::Ref<eng::GameObject> marble = eng::findWithTag("marble");
  if (marble) eventCamera(*marble);

  eng::Vec3 fc{0, 0, 0};
  if (marble) {
    const eng::Vec3 at = marble->transform().position();
    // Both heights come from the launcher, not the marble, which keeps the push level as long as
    // the launcher's height has not changed since arrw was set.
    fc = arrw - eng::Vec3(at.x, transform().position().y, at.z);
    launch(*marble, pow * fc);
    if (mode == 333) marble->setLayer(kVolleyLayer);
    // Frees the "marble" tag for the next marble. Mode 11 keeps it, because onMouseUp refuses to
    // shoot a marble without it.
    if (mode != 11) marble->setTag("ball");
  }
  // Under a marble, the launcher would roll along and be destroyed with it; here it can outlast
  // the marble while this routine waits.
  transform().setParent(bas ? &bas->transform() : nullptr);

  if (mode == 333) {
    if (eng::GameObject* container = eng::find("mbContainer")) {
      co_await eng::waitRealSeconds(kVolleyGap);
      // Looked up again after the wait, as the container may have gone in the meantime.
      container = eng::find("mbContainer");
      const int bls = container ? static_cast<int>(container->getComponentsInChildren<eng::Transform>(true).size()) : 0;
      const eng::GameObject* skin = eng::Templates::find(mbn);
      // Fires bls - 2 further marbles with the same push as the first: 6 transforms in the
      // container give four more shots. The number is fixed before the loop, whatever is destroyed
      // during it.
      for (int i = 2; i < bls; ++i) {
        eng::GameObject* launchPoint = eng::find("rbrickMbPosi");
        const eng::Vec3 at = launchPoint ? launchPoint->transform().position() : firstBposi;
        eng::GameObject* shot = marble::spawn(skin, at, transform().rotation(), bas ? &bas->transform() : nullptr);
        if (shot) {
          releaseConstraints(*shot);
          launch(*shot, pow * fc);
          shot->setTag("ball");
          // A volley marble is already on its way, so the launcher it brings along is removed.
          if (eng::GameObject* own = shot->child("ballTg")) eng::destroy(own);
          // A name without "(Clone)" stays whole, because substr then runs to the end.
          shot->setName(shot->name().substr(0, shot->name().find("(Clone)")));
          if (auto* outline = shot->getComponent<eng::Outline>()) outline->setEnabled(false);
          shot->setLayer(kVolleyLayer);
        }
        container = eng::find("mbContainer");
        if (container && container->getComponentsInChildren<eng::Transform>(true).size() > 2) {
          eng::GameObject* holder = eng::find("scalefix");
          if (eng::GameObject* used = holder ? holder->child("marble") : nullptr) eng::destroy(used);
        }
        co_await eng::waitRealSeconds(kVolleyGap);
      }
    }
  }
  // Following itself keeps update from chasing the fired marble or taking hold of the next one
  // during the delay.
  if (mode != 11) mbtf = &gameObject();

  if (mode != 333) {
    if (mode == 11) {
      if (marble) {
        if (auto* rules = marble->getComponent<balls>()) marble::startIfBound(*rules, "reoutl");
        marble::setAnimatorEnabled(marble.get(), true);
        if (eventCon* ec = eventCon::instance()) ec->contiMbPosiW();
      }
      if (eng::Time::timeScale() == 0 && gc) {
        eng::Time::setTimeScale(gc->tScale);
        for (eng::GameObject* boss : eng::findAllWithTag("boss")) {
          if (auto* anim = boss->getComponent<eng::Animator>()) anim->updateMode = eng::AnimationUpdateMode::UnscaledTime;
        }
      }
      if (eng::GameObject* chooser = eng::find("chanMbPosiBt")) {
        if (eventCon* ec = eventCon::instance()) {
          for (size_t i = 0; i < 3 && i < ec->contiMbPosi.size(); ++i) ec->contiMbPosi[i] = {0, 0, 0};
        }
        chooser->setActive(false);
      }
    }
    // Real time, so a stopped or slowed time scale does not hold back the next marble.
    co_await eng::waitRealSeconds(spawnDelay);
    gc = Gcont::instance();
    if (gc && gc->con_mbNum != 0 && mode != 11) {
      // Replaces the launcher's rotation, which the spawn passed on and which a press takes from
      // the input camera.
      if (eng::GameObject* next = nextMarble()) next->transform().setRotation({1, 0, 0, 0});
    } else if (gc && ecN == 0 && !oneOf(mode, {0, 5, 10, 11})) {
      gc->startRoutine("rtt", gc->rtt());
    }
  }
  // Started on Gcont rather than here, so that it does not depend on the launcher destroyed next.
  if (gc) gc->startRoutine("vcrecam", gc->vcrecam());
  if (mode != 11) eng::destroy(&gameObject());
}

// Unlike nextMarble, this has no fallback: a skin without a template spawns nothing.
void BallTg::rspwn() {
  const eng::GameObject* skin = eng::Templates::find(mbn);
  marble::spawnLauncherMarble(skin, firstBposi, transform().rotation(), bas ? &bas->transform() : nullptr, true);
}

void BallTg::reflect(eng::TypeBuilder<BallTg>& b) {
  b.field("pow", &BallTg::pow)
      .field("maxDragDistance", &BallTg::maxDragDistance)
      .field("minDist", &BallTg::minDist)
      .field("spawnDelay", &BallTg::spawnDelay)
      .field("directNmaxpow", &BallTg::directNmaxpow)
      .field("ecN", &BallTg::ecN)
      .field("colorForAni", &BallTg::colorForAni)
      .field("trggo", &BallTg::trggo)
      .field("isShot", &BallTg::isShot)
      .field("distance", &BallTg::distance)
      .field("mouseDistance", &BallTg::mouseDistance)
      .field("firstPo", &BallTg::firstPo)
      .field("firstBposi", &BallTg::firstBposi)
      .field("arrw", &BallTg::arrw)
      .field("mbtf", &BallTg::mbtf)
      .field("transMb", &BallTg::transMb)
      .field("mbn", &BallTg::mbn)
      .field("inputCmr", &BallTg::inputCmr)
      .field("bas", &BallTg::bas)
      .field("mbrmi", &BallTg::mbrmi)
      .field("bowStringLinerenderer", &BallTg::bowStringLinerenderer)
      .field("material", &BallTg::material)
      .method("trg", &BallTg::trg)
      .method("Release", &BallTg::Release)
      .method("drawBowString", &BallTg::drawBowString)
      .method("rspwn", &BallTg::rspwn);
}

}  // namespace game
