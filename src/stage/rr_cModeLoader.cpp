/*
 * Keeps an endless run going by a chain of loaders. Each one starts the controller's course
 * routine from its own depth, then waits for the marble. The marble's passage raises the
 * controller's shared counter, which names the next loader and picks the old one to remove, so
 * names and counter must stay in step.
 */
#include "src/stage/rr_cModeLoader.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "src/game/Gcont.h"

namespace game {
namespace {

constexpr std::string_view kCloneOfFirst = "0(Clone)";

void moveAlong(eng::GameObject* obj, float dz) {
  if (obj) obj->transform().setPosition(obj->transform().position() + eng::Vec3(0.0f, 0.0f, dz));
}

}  // namespace

void rr_cModeLoader::onEnable() {
  // The start portal's hole closes once the course takes over.
  if (eng::GameObject* hole = eng::find("VFX_kel_blackHole0")) {
    hole->setActive(false);
    if (eng::GameObject* other = eng::find("VFX_kel_blackHole-1")) other->setActive(false);
  }
}

void rr_cModeLoader::start() {
  if (Gcont* gc = Gcont::instance()) gc->startRoutine("cModeLoad", gc->cModeLoad(transform().position().z));
  cyl = eng::find("rr_Cylinder");
  eng::GameObject* basic = eng::find("basic");
  bas = basic ? &basic->transform() : nullptr;
}

// Only the marble counts, and the collider goes off first so that one loader cannot advance the
// counter twice.
void rr_cModeLoader::onTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() != "marble") return;
  if (auto* own = gameObject().getComponent<eng::Collider>()) own->setEnabled(false);
  Gcont* gc = Gcont::instance();
  if (!gc) return;
  const int n = ++gc->rr_cModeLoaderN;
  // Ends the routine under the name that the next loader's start() uses again.
  gc->stopRoutine("cModeLoad");

  if (const eng::GameObject* source = eng::Templates::find(kTemplate)) {
    eng::Transform* parent = bas ? bas.get() : nullptr;
    eng::GameObject* next = eng::instantiate(*source, transform().position() + eng::Vec3(0.0f, 0.0f, kSpacing),
                                             transform().rotation(), parent);
    std::string name = next->name();
    // With n at 5, "rr_cModeLoader.0(Clone)" becomes "rr_cModeLoader.5"; the removal below finds
    // loaders by this name.
    if (const size_t at = name.find(kCloneOfFirst); at != std::string::npos)
      name.replace(at, kCloneOfFirst.size(), std::to_string(n));
    next->setName(std::move(name));
  }

  // Both move by the loader spacing, so they keep their distance to the newest loader.
  moveAlong(cyl ? cyl.get() : eng::find("rr_Cylinder"), kSpacing);
  moveAlong(eng::find("destroyer"), kSpacing);
  // At n = 5 this removes number 3 and leaves 4 and 5.
  if (eng::GameObject* old = eng::find(kNamePrefix + std::to_string(n - 2))) eng::destroy(old);
}

void rr_cModeLoader::reflect(eng::TypeBuilder<rr_cModeLoader>& b) {
  b.field("cyl", &rr_cModeLoader::cyl).field("bas", &rr_cModeLoader::bas);
}

}  // namespace game
