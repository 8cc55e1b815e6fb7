/*
 * Turns pointer, wheel and key input into either a panned and zoomed main camera or a steered car,
 * with rotaCon_Mode choosing between them. mouseDn records the press anchors and starts drg, which
 * measures the held drag again every frame until mouseUp stops it or, in car mode, conOk goes
 * false. In car mode a drag or the keys end in steerBy, which leaves mdz for driveCar to turn into
 * speed on the next update. In camera mode mouseUp may start drglmt, which eases the camera back
 * toward mCam while atdrg is set.
 */
#include "src/marble/camTouchCon.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"
#include "src/marble/BowDrag.h"

namespace game {
namespace {

constexpr float kSteerDragLimit = 2.3f;
constexpr float kMinFieldOfView = 50;
constexpr float kMaxFieldOfView = 82;
constexpr float kWheelZoomStep = 5;
constexpr float kSlowCarFactor = 0.005f;
constexpr float kCarSpeedFactor = 1.5f;
constexpr float kTrailWidthPerSpeed = 0.07f;
// Matches the moving width at the default base speed: rrCarSpd 6 gives velo 9, and 9 * 0.07 =
// 0.63.
constexpr float kRestingTrailWidth = 0.63f;
constexpr float kRollPitchOffset = 5;
constexpr float kMinRollPitch = 0.7f;
constexpr float kMaxRollPitch = 2.3f;
constexpr float kSlowAnimationSum = 2.5f;
constexpr float kSlowAnimationSpeed = 0.5f;
// A held key counts as a full drag, so keys reach the same top speed and turn rate as a finger.
constexpr float kKeyDragLength = kSteerDragLimit;
constexpr float kKeyProbePixels = 100;

// The touch test wants exactly one finger, so a second finger no longer satisfies it; mouse
// buttons 0 and 2 each count on their own.
bool pointerHeld() {
  return eng::Input::touchCount() == 1 || eng::Input::getMouseButton(0) || eng::Input::getMouseButton(2);
}

bool launcherHeld() {
  const eventCon* ec = eventCon::instance();
  return ec && ec->isPressed;
}

void clampFieldOfView(eng::Camera& cam) {
  cam.fieldOfView = std::clamp(cam.fieldOfView, kMinFieldOfView, kMaxFieldOfView);
}

// Opposite keys held together cancel to 0, and holding both keys of one side still gives 1, not 2.
float keyAxis(eng::Key plus, eng::Key plusAlt, eng::Key minus, eng::Key minusAlt) {
  const bool up = eng::Input::getKey(plus) || eng::Input::getKey(plusAlt);
  const bool down = eng::Input::getKey(minus) || eng::Input::getKey(minusAlt);
  return (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f);
}

}  // namespace

void camTouchCon::awake() {
  eng::GameObject* cam = eng::find("inputCamera");
  inputCmr = cam ? cam->getComponent<eng::Camera>() : nullptr;
  tit = eng::find("title");
}

// Without the input camera the press point itself comes back, so drg measures from that point to
// the same point.
eng::Vec3 camTouchCon::pointerOnInputPlane() const {
  if (!inputCmr) return fstpositon;
  const eng::Vec2 px = eng::Input::mousePosition();
  return inputCmr->screenToWorldPoint({px.x, px.y, 0});
}

// The marble's place is the one stored in mb, not its live position, so the result shows how far
// the camera's view has shifted since drgDist0 was taken. With no main camera it is 0, which keeps
// a glide from starting.
float camTouchCon::marbleDriftOnScreen() const {
  const eng::Camera* cam = eng::Camera::main();
  if (!cam) return 0;
  return glm::length(cam->worldToScreenPoint(mb) - drgDist0);
}

void camTouchCon::mouseDn() {
  eventCon* ec = eventCon::instance();
  // mclick marks a live press: mouseUp ends the drag only while it is set, and steerByKeys gives
  // way to it.
  if (ec) ec->mclick = true;
  fstpositon = pointerOnInputPlane();
  if (!rotaCon_Mode) {
    eng::Camera* cam = eng::Camera::main();
    // During a glide the camera is somewhere on its way back, so mCam keeps its earlier value and
    // stays the point to return to.
    if (cam && !atdrg) mCam = cam->transform().position();
    eng::GameObject* marble = eng::findWithTag("marble");
    // Clearing mbfwtpp makes later presses keep this reference, so drift adds up over several pans
    // instead of restarting with each press.
    if (cam && marble && mbfwtpp) {
      mb = marble->transform().position();
      drgDist0 = cam->worldToScreenPoint(mb);
      mbfwtpp = false;
    }
  }
  // Stopping first makes sure a repeated press does not leave two loops driving the same camera or
  // car.
  stopRoutine("drg");
  startRoutine("drg", drg());
}

// The mode is read once at the start, so a change of rotaCon_Mode during a drag takes effect at
// the next press.
eng::Routine camTouchCon::drg() {
  if (rotaCon_Mode) {
    eng::GameObject* marble = eng::findWithTag("marble");
    if (!marble) co_return;
    takeCar();
    eng::GameObject* trail = marble->child("trail");
    tri = trail ? trail->getComponent<eng::TrailRenderer>() : nullptr;
    ado = marble->getComponent<eng::AudioSource>();
    while (conOk) {
      if (pointerHeld()) {
        const BowDrag drag = measureDrag(fstpositon, fstpositon, pointerOnInputPlane(), kSteerDragLimit);
        distance = drag.distance;
        // The drag runs from the press point, not from the last frame, so a finger held still to
        // one side keeps turning the car.
        steerBy(drag.mouseDistance);
        if (tri) {
          tri->startWidth = velo * kTrailWidthPerSpeed;
          // With the defaults a resting sum of 6 gives pitch 1, the value mouseUp restores; the
          // clamp takes over below a sum of 5.7 and above 7.3.
          if (ado) ado->pitch = std::clamp(sum - kRollPitchOffset, kMinRollPitch, kMaxRollPitch);
          const eventCon* ec = eventCon::instance();
          if (aniDmovTg && ec && ec->mclick) imsVelo = sum < kSlowAnimationSum ? kSlowAnimationSpeed : sum;
        }
      }
      co_await eng::waitNextFrame();
    }
    co_return;
  }
  while (true) {
    eng::Camera* cam = eng::Camera::main();
    if (cam && pointerHeld() && !launcherHeld()) {
      // A maxDragDistance of 0 lifts the limit here and also switches off the glide in mouseUp.
      const float limit = maxDragDistance != 0 ? maxDragDistance : std::numeric_limits<float>::max();
      const BowDrag drag = measureDrag(fstpositon, fstpositon, pointerOnInputPlane(), limit);
      distance = drag.distance;
      mouseDistance = drag.mouseDistance;
      // Set from mCam rather than from the current position, so the pan does not pile up from
      // frame to frame. With moveSpeed 45 a drag of 0.1 in x puts the camera 4.5 below mCam.x.
      cam->transform().setPosition(
          {mCam.x - moveSpeed * mouseDistance.x, mCam.y, mCam.z - moveSpeed * mouseDistance.z});
    }
    if (cam && eng::Input::touchCount() == 2) {
      const eng::Touch a = eng::Input::getTouch(0);
      const eng::Touch b = eng::Input::getTouch(1);
      // Taking off each touch's delta gives the finger gap before this move. A gap growing from
      // 100 to 150 pixels changes the field of view by -0.5 at the default 0.01.
      const float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
      const float now = glm::length(a.position - b.position);
      // Spreading the fingers narrows the view: zooming in.
      cam->fieldOfView += (before - now) * perspectiveZoomSpeed;
      clampFieldOfView(*cam);
    }
    co_await eng::waitNextFrame();
  }
}

void camTouchCon::mouseUp() {
  eventCon* ec = eventCon::instance();
  if (ec && ec->mclick) {
    // Brings the speed back to rrCarSpd at the next driveCar; roteZ is left alone, so the car
    // keeps the turn it has reached.
    mdz = 0;
    if (tri) {
      tri->startWidth = kRestingTrailWidth;
      if (ado) ado->pitch = 1;
    }
    stopRoutine("drg");
    if (!rotaCon_Mode && maxDragDistance != 0 && marbleDriftOnScreen() > maxDragDistance && !eng::find("rollCam")) {
      stopRoutine("drglmt");
      startRoutine("drglmt", drglmt());
    }
    // A launcher press ends here too.
    ec->isPressed = false;
  }
  if (ec) ec->mclick = false;
  imsVelo = 1;
}

// Ends as soon as the drift is within maxDragDistance, so the camera usually stops short of mCam.
eng::Routine camTouchCon::drglmt() {
  atdrg = true;
  while (true) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam || marbleDriftOnScreen() <= maxDragDistance) break;
    const float step = std::clamp(eng::Time::deltaTime(), 0.0f, 1.0f);
    const eng::Vec3 at = cam->transform().position();
    // Each frame covers a deltaTime share of the remaining way, 2% at 0.02 s, so the glide slows
    // as it goes; the clamp on step keeps a long frame from overshooting.
    cam->transform().setPosition(at + (mCam - at) * step);
    co_await eng::waitNextFrame();
  }
  atdrg = false;
}

void camTouchCon::wheelzoom() {
  eng::Camera* cam = eng::Camera::main();
  const float wheel = eng::Input::getAxis("Mouse ScrollWheel");
  if (!cam || wheel == 0) return;
  // Only the sign of the wheel counts: a positive value widens the view by 5, however large the
  // scroll.
  cam->fieldOfView += wheel > 0 ? kWheelZoomStep : -kWheelZoomStep;
  clampFieldOfView(*cam);
}

void camTouchCon::takeCar() {
  if (!playerTg) return;
  kelmover = scene::componentOf(playerTg.get(), "Kel_mover");
  // steerByKeys calls this every frame, but roteZ is read only once; reading it again would
  // replace the turn steerBy has built up.
  if (!oneroteZ) {
    roteZ = playerTg->transform().rotation().z;
    oneroteZ = true;
  }
}

// Sideways drag is a turning rate, depth drag a speed setting. A full drag of 2.3 at moveSpeed 45
// changes roteZ by 103.5 per second, while mdz simply takes the latest depth.
void camTouchCon::steerBy(eng::Vec3 drag) {
  mouseDistance = drag;
  mdz = drag.z;
  roteZ -= moveSpeed * drag.x * eng::Time::deltaTime();
  if (playerTg) playerTg->transform().setRotation(eng::quatFromEuler({0, 0, roteZ}));
}

void camTouchCon::steerByKeys() {
  const eventCon* ec = eventCon::instance();
  const float side = keyAxis(eng::Key::Right, eng::Key::D, eng::Key::Left, eng::Key::A);
  const float depth = keyAxis(eng::Key::Up, eng::Key::W, eng::Key::Down, eng::Key::S);
  const bool held = side != 0 || depth != 0;
  if (!rotaCon_Mode || !conOk || (ec && ec->mclick) || !inputCmr) {
    // Only the flag is dropped here; mdz stays as it is, because a pointer drag may be the one
    // setting it.
    keySteering_ = false;
    return;
  }
  if (!held) {
    // Letting go of the keys is lifting the finger: back to the base speed at once.
    if (keySteering_) mdz = 0;
    keySteering_ = false;
    return;
  }
  takeCar();
  if (!playerTg) return;
  keySteering_ = true;
  // The drag a finger would make in that screen direction, read through the input camera.
  const eng::Vec2 centre = eng::Vec2(eng::Screen::size()) * 0.5f;
  const eng::Vec2 probe = centre + eng::Vec2(side, depth) * kKeyProbePixels;
  const eng::Vec3 from = inputCmr->screenToWorldPoint({centre.x, centre.y, 0});
  const eng::Vec3 to = inputCmr->screenToWorldPoint({probe.x, probe.y, 0});
  const eng::Vec3 way = to - from;
  // Only the direction of the probe matters; normalizing gives diagonal keys the same 2.3 length
  // as a single key.
  steerBy(eng::normalizeOrZero({way.x, 0, way.z}) * kKeyDragLength);
}

void camTouchCon::driveCar() {
  sum = mdz * zSpeed + rrCarSpd;
  velo = sum < 0 ? rrCarSpd * kSlowCarFactor : sum * kCarSpeedFactor;
  if (playerTg) playerTg->transform().translate(eng::vec3::forward * (velo * eng::Time::deltaTime()));
  if (aniDmovTg) {
    if (auto* anim = aniDmovTg->getComponent<eng::Animator>()) anim->setFloat("aniSpdBySpd", imsVelo);
  }
}

// Keys come first so that driveCar uses the mdz they set in this same frame.
void camTouchCon::update() {
  steerByKeys();
  driveCar();
}

void camTouchCon::reflect(eng::TypeBuilder<camTouchCon>& b) {
  b.field("conOk", &camTouchCon::conOk)
      .field("rotaCon_Mode", &camTouchCon::rotaCon_Mode)
      .field("playerTg", &camTouchCon::playerTg)
      .field("kelmover", &camTouchCon::kelmover)
      .field("moveSpeed", &camTouchCon::moveSpeed)
      .field("maxDragDistance", &camTouchCon::maxDragDistance)
      .field("perspectiveZoomSpeed", &camTouchCon::perspectiveZoomSpeed)
      .field("rrCarSpd", &camTouchCon::rrCarSpd)
      .field("zSpeed", &camTouchCon::zSpeed)
      .field("mdz", &camTouchCon::mdz)
      .field("sum", &camTouchCon::sum)
      .field("velo", &camTouchCon::velo)
      .field("roteZ", &camTouchCon::roteZ)
      .field("oneroteZ", &camTouchCon::oneroteZ)
      .field("imsVelo", &camTouchCon::imsVelo)
      .field("aniDmovTg", &camTouchCon::aniDmovTg)
      .field("tri", &camTouchCon::tri)
      .field("ado", &camTouchCon::ado)
      .field("fstpositon", &camTouchCon::fstpositon)
      .field("mouseDistance", &camTouchCon::mouseDistance)
      .field("distance", &camTouchCon::distance)
      .field("mCam", &camTouchCon::mCam)
      .field("mb", &camTouchCon::mb)
      .field("drgDist0", &camTouchCon::drgDist0)
      .field("mbfwtpp", &camTouchCon::mbfwtpp)
      .field("atdrg", &camTouchCon::atdrg)
      .field("inputCmr", &camTouchCon::inputCmr)
      .field("tit", &camTouchCon::tit)
      .method("mouseDn", &camTouchCon::mouseDn)
      .method("mouseUp", &camTouchCon::mouseUp)
      .method("wheelzoom", &camTouchCon::wheelzoom)
      .method("drg", &camTouchCon::drg)
      .method("drglmt", &camTouchCon::drglmt);
}

}  // namespace game
