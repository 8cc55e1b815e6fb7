/*
 * Reacts to contacts and to being enabled by ending the tutorial stage, or by destroying, hiding
 * or quieting objects. The flags read in onEnable choose what happens by itself after a delay that
 * awake has already scaled. A trigger contact on the goal layer goes to reachGoal, while contacts
 * matched by name destroy this object. The remaining methods are single actions, registered by
 * name in reflect so that they can be called from outside.
 */
#include "src/progress/Destroyer_tutor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "src/game/Gcont.h"
#include "src/progress/tutor.h"

namespace game {

// Scaled here and not in onEnable, which can run again and would multiply the delay each time. The
// default 0.5 at a time scale of 2 becomes 1.
void Destroyer_tutor::awake() { awakeDestroyDelay *= eng::Time::timeScale(); }

// An unset target means the object itself; the delayed destroy and disActiveTarget both rely on
// this.
eng::GameObject* Destroyer_tutor::targetOrSelf() const { return target ? target.get() : &gameObject(); }

void Destroyer_tutor::onEnable() {
  if (destroyOnAwake) {
    // With findChild set, the named child is destroyed at once and the delay is not used;
    // otherwise the target goes after the delay.
    if (findChild) {
      DestroyChildObject();
    } else {
      eng::destroy(targetOrSelf(), awakeDestroyDelay);
    }
  }
  // These flags are independent of destroyOnAwake and of each other, so several actions can be due
  // after the same delay. The strings are the names reflect registers, so a rename has to change
  // both places.
  if (desActiveOnAwake) invoke("disActiveTarget", awakeDestroyDelay);
  if (emitStop) invoke("stopEmit", awakeDestroyDelay);
}

// The two tests are separate: an object on the goal layer that also bears Trigname first reaches
// the goal and then destroys this object. An empty Trigname turns the second test off.
void Destroyer_tutor::onTriggerEnter(eng::Collider& other) {
  eng::GameObject& entering = other.gameObject();
  if (entering.layer() == kGoalLayer) reachGoal();
  // This engine has no separate 2D world: the named contacts are its 3D ones.
  if (!Trigname.empty() && entering.name() == Trigname) DestroyObject();
}

void Destroyer_tutor::onCollisionEnter(const eng::Collision& collision) {
  // The other object is checked for null before its name is read, and an empty colname matches
  // nothing.
  if (!colname.empty() && collision.gameObject && collision.gameObject->name() == colname) DestroyObject();
}

void Destroyer_tutor::reachGoal() {
  eng::log::info("{}", kGoalLog);
  if (eng::GameObject* hint = eng::find("tnd")) hint->setActive(false);
  eng::GameObject* panel = eng::find(tutor::kPanelName);
  if (auto* guide = panel ? panel->getComponent<tutor>() : nullptr) {
    // The routine is started on the panel's component and not on this one, which the same contact
    // may go on to destroy. Returning here leaves the ending to that routine, so clear is not
    // called as well.
    guide->startRoutine("tutorrr", guide->tutorrr());
    return;
  }
  // Without the panel (skipped, or the stage replayed later) the goal still
  // ends the stage, once.
  Gcont* gc = Gcont::instance();
  // While the clr routine is running, a further contact does not call clear again.
  if (gc && !gc->isRoutineRunning("clr")) gc->clear();
}

void Destroyer_tutor::stopEmit() {
  // Only emission is switched off; the object stays active, so particles already released are not
  // hidden with it.
  if (auto* ps = gameObject().getComponent<eng::ParticleSystem>()) ps->emissionEnabled = false;
}

void Destroyer_tutor::disActiveTarget() { targetOrSelf()->setActive(false); }

void Destroyer_tutor::disActive() { gameObject().setActive(false); }

void Destroyer_tutor::hideAncestor(int levels) {
  eng::GameObject& root = transform().root()->gameObject();
  // The click comes before the climb, so it sounds even when there is no ancestor high enough to
  // hide.
  if (auto* source = root.getComponent<eng::AudioSource>(); source && click2) source->playOneShot(click2);
  eng::Transform* t = &transform();
  // Stops early when the parents run out: with levels at 2 and only one parent above, t ends null
  // and nothing is hidden.
  for (int i = 0; i < levels && t; ++i) t = t->parent();
  if (t) t->gameObject().setActive(false);
}

void Destroyer_tutor::disActive_parent() { hideAncestor(1); }
void Destroyer_tutor::disActive_parent_parent() { hideAncestor(2); }
void Destroyer_tutor::disActive_parent_parent_parent() { hideAncestor(3); }
void Destroyer_tutor::disActive_parent_parent_parent_parent() { hideAncestor(4); }

void Destroyer_tutor::DestroyChildObject() {
  // Searches under this object, even when target is set; a missing child is ignored.
  if (eng::GameObject* child = gameObject().child(namedChild)) eng::destroy(child);
}

void Destroyer_tutor::DisableChildObject() {
  if (eng::GameObject* child = gameObject().child(namedChild); child && child->activeSelf()) child->setActive(false);
}

void Destroyer_tutor::DestroyObjectRoot() { eng::destroy(&transform().root()->gameObject()); }

void Destroyer_tutor::DestroyObjectParent() {
  // An object at the top of the hierarchy has no parent, and then nothing is destroyed.
  if (eng::Transform* parent = transform().parent()) eng::destroy(&parent->gameObject());
}

void Destroyer_tutor::DestroyObject() { eng::destroy(&gameObject()); }

void Destroyer_tutor::reflect(eng::TypeBuilder<Destroyer_tutor>& b) {
  b.field("destroyOnAwake", &Destroyer_tutor::destroyOnAwake)
      .field("desActiveOnAwake", &Destroyer_tutor::desActiveOnAwake)
      .field("emitStop", &Destroyer_tutor::emitStop)
      .field("awakeDestroyDelay", &Destroyer_tutor::awakeDestroyDelay)
      .field("findChild", &Destroyer_tutor::findChild)
      .field("namedChild", &Destroyer_tutor::namedChild)
      .field("colname", &Destroyer_tutor::colname)
      .field("Trigname", &Destroyer_tutor::Trigname)
      .field("click2", &Destroyer_tutor::click2)
      .field("target", &Destroyer_tutor::target)
      .method("stopEmit", &Destroyer_tutor::stopEmit)
      .method("disActiveTarget", &Destroyer_tutor::disActiveTarget)
      .method("disActive", &Destroyer_tutor::disActive)
      .method("disActive_parent", &Destroyer_tutor::disActive_parent)
      .method("disActive_parent_parent", &Destroyer_tutor::disActive_parent_parent)
      .method("disActive_parent_parent_parent", &Destroyer_tutor::disActive_parent_parent_parent)
      .method("disActive_parent_parent_parent_parent", &Destroyer_tutor::disActive_parent_parent_parent_parent)
      .method("DestroyChildObject", &Destroyer_tutor::DestroyChildObject)
      .method("DisableChildObject", &Destroyer_tutor::DisableChildObject)
      .method("DestroyObjectRoot", &Destroyer_tutor::DestroyObjectRoot)
      .method("DestroyObjectParent", &Destroyer_tutor::DestroyObjectParent)
      .method("DestroyObject", &Destroyer_tutor::DestroyObject);
}

}  // namespace game
