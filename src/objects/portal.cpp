/*
 * Carries a marble from the portal to its parent object in one timed routine. onTriggerEnter
 * starts port, which calls ptstart, holds the marble still, grows the glow, hides the marble,
 * moves it to the exit, and then shows and frees it again. Each way out of port passes through
 * ptstop, which puts the portal back to rest. The glow's own particle size is kept in ptcOrSize
 * while port overwrites it.
 */
#include "src/objects/portal.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {

constexpr const char* kCore = "portalcore";
constexpr const char* kGlow = "glowEft_portal";
// The three waits add up to 0.5 + 1.5 + 1 = 3 real seconds; the frames spent on snapping and
// growing come on top.
constexpr double kCaptureSeconds = 0.5;
constexpr float kSnapDistance = 0.5f;
constexpr int kGlowSteps = 10;
constexpr double kSinkSeconds = 1.5;
constexpr double kCarriedSeconds = 1;

void setCoreCollider(eng::GameObject* core, bool on) {
  if (!core) return;
  if (auto* collider = core->getComponent<eng::MeshCollider>()) collider->setEnabled(on);
}

void setOutline(eng::GameObject& marble, bool on) {
  if (auto* outline = marble.getComponent<eng::Outline>()) outline->setEnabled(on);
}

void showMeshes(eng::GameObject& marble, bool on) {
  for (eng::MeshRenderer* r : marble.getComponentsInChildren<eng::MeshRenderer>(true)) r->setEnabled(on);
}

}  // namespace

eng::GameObject* portal::glowObject() const { return gameObject().child(kGlow); }

void portal::start() {
  eng::GameObject* glow = glowObject();
  glowPortal = glow ? glow->getComponent<eng::ParticleSystem>() : nullptr;
}

void portal::onTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().compareTag("marble")) return;
  // Checked before the routine starts, so a portal without an exit never captures the marble.
  if (!transform().parent()) {
    eng::log::errorOnce("portal.exit." + gameObject().name(),
                        fmt::format("portal '{}' has no parent object to lead to", gameObject().name()));
    return;
  }
  startRoutine("port", port(&other.gameObject()));
}

void portal::ptstart() {
  eng::GameObject* core = gameObject().child(kCore);
  marble::setAnimatorEnabled(&gameObject(), true);
  marble::setAnimatorEnabled(core, true);
  setCoreCollider(core, true);
  if (eng::GameObject* glow = glowObject()) glow->setActive(true);
}

void portal::ptstop() {
  eng::GameObject* core = gameObject().child(kCore);
  marble::setAnimatorEnabled(&gameObject(), false);
  marble::setAnimatorEnabled(core, false);
  setCoreCollider(core, false);
  // Writes back whatever ptcOrSize holds, so port has to store the glow's size there before
  // calling this.
  if (glowPortal) glowPortal->startSize = ptcOrSize;
  if (eng::GameObject* glow = glowObject()) glow->setActive(false);
}

eng::Routine portal::port(eng::GameObject* marbleObject) {
  // The marble may break or the stage be rebuilt while it is inside: after
  // every wait it is looked at again, and without it the portal goes back to rest.
  eng::Ref<eng::GameObject> marble = marbleObject;
  bool glowGrown = false;
  const auto rest = [&] {
    // Before the glow has grown, ptcOrSize may not hold the current size yet, so it is taken now
    // and ptstop writes the same value back. Once it has grown, startSize is a step of the growth
    // and must not be stored.
    if (!glowGrown && glowPortal) ptcOrSize = glowPortal->startSize;
    ptstop();
  };
  ptstart();
  eng::Ref<eng::Rigidbody> rb = marble->getComponent<eng::Rigidbody>();
  if (rb) rb->setVelocity({0, 0, 0});
  co_await eng::waitRealSeconds(kCaptureSeconds);
  if (!marble) {
    rest();
    co_return;
  }

  // Kinematic from here until the exit, so that forces and gravity do not pull the marble away
  // while the routine places it.
  if (rb) rb->setIsKinematic(true);
  eng::GameObject* glow = glowObject();
  const eng::Vec3 mouth = glow ? glow->transform().position() : transform().position();
  // A marble within 0.5 of the mouth stays where it is; one 0.8 away is put exactly on it.
  if (glm::distance(marble->transform().position(), mouth) > kSnapDistance) {
    marble->transform().setPosition(mouth);
    co_await eng::waitEndOfFrame();
    if (!marble) {
      rest();
      co_return;
    }
  }

  setOutline(*marble, false);
  // Has to be stored before the loop, which sets the size to 1, 2 and so on up to 10, one step a
  // frame.
  if (glowPortal) ptcOrSize = glowPortal->startSize;
  glowGrown = true;
  for (int size = 1; size <= kGlowSteps; ++size) {
    if (glowPortal) glowPortal->startSize = static_cast<float>(size);
    co_await eng::waitEndOfFrame();
    if (!marble) {
      rest();
      co_return;
    }
    // Repeated after each frame, so an outline switched on again in the meantime does not stay.
    setOutline(*marble, false);
  }

  co_await eng::waitRealSeconds(kSinkSeconds);
  if (!marble) {
    rest();
    co_return;
  }
  showMeshes(*marble, false);
  // Looked up again because the parent may have changed since the trigger.
  eng::Transform* exit = transform().parent();
  tgG = exit ? &exit->gameObject() : nullptr;
  // An exit taken away meanwhile leaves the marble where it sank in.
  if (tgG) {
    // The jump happens while the meshes are hidden, so it is not seen.
    marble->transform().setPosition(tgG->transform().position() + opset);
    if (auto* burst = tgG->getComponent<eng::ParticleSystem>()) burst->play(false);
  }
  co_await eng::waitRealSeconds(kCarriedSeconds);
  if (!marble) {
    rest();
    co_return;
  }

  showMeshes(*marble, true);
  if (rb) rb->setIsKinematic(false);
  ptstop();
}

void portal::reflect(eng::TypeBuilder<portal>& b) {
  b.field("tgG", &portal::tgG)
      .field("opset", &portal::opset)
      .field("glowPortal", &portal::glowPortal)
      .field("ptcOrSize", &portal::ptcOrSize)
      .method("port", &portal::port)
      .method("ptstart", &portal::ptstart)
      .method("ptstop", &portal::ptstop);
}

}  // namespace game
