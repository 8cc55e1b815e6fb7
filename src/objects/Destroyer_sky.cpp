/*
 * Removes, hides or quiets objects on three kinds of occasion: when the component is enabled, when
 * something touches it, and when a panel button calls one of its methods. Enabling reads the
 * switches and schedules work after awakeDestroyDelay, which awake has already scaled. Collisions
 * and triggers meet in one name filter that starts a routine to remove the other object. The
 * button methods mostly play a click and then hide the panel or one of its ancestors, with
 * disActive first checking which dialog is showing by its text key.
 */
#include "src/objects/Destroyer_sky.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "src/game/Gcont.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"

namespace game {
namespace {

constexpr const char* kStageRoot = "basic";

// The key a text was last given, the one its localized text follows.
bool textHasKey(const char* textObject, const char* key) {
  // A field that is missing or not a string counts as no match, so callers can ask about dialogs
  // that are not in the scene.
  const auto given = scene::field(eng::find(textObject), "I18NText", "keygap");
  return given && given->is_string() && given->get<std::string>() == key;
}

}  // namespace

eng::GameObject& Destroyer_sky::targetOrSelf() const { return target ? *target : gameObject(); }

// Rescales the field itself, once, before onEnable reads it: 0.5 at time scale 2 becomes 1, and at
// time scale 0 it becomes 0. Enabling again reuses the scaled value, and later changes of time
// scale are not followed.
void Destroyer_sky::awake() { awakeDestroyDelay *= eng::Time::timeScale(); }

void Destroyer_sky::onEnable() {
  // This detaches whatever the other switches say, while `separate` below counts only together
  // with destroyOnAwake. Once detached, the object has no parent for onDestroy or desParent to
  // remove.
  if (separateOnAwake) transform().setParent(nullptr, true);
  if (destroyOnAwake) {
    if (separate) transform().setParent(nullptr, true);
    if (findChild) {
      // The named child goes at once; neither awakeDestroyDelay nor target plays a part here.
      desNamedChild();
    } else {
      eng::destroy(&targetOrSelf(), awakeDestroyDelay);
    }
  }
  // These three are independent of each other and of destroyOnAwake, so several can be scheduled
  // by one enable. The strings must match the method names registered in reflect, so rename both
  // together.
  if (desActiveOnAwake) invoke("disActiveTarget", awakeDestroyDelay);
  if (desActiveColliderOnAwake) invoke("disActiveCollider", awakeDestroyDelay);
  if (emitStop) invoke("stopEmit", awakeDestroyDelay);
}

void Destroyer_sky::onDestroy() {
  // Both flags must be set before the parent is taken down along with this object.
  if (!ondestroyMeun || !ondestParent) return;
  if (eng::Transform* parent = transform().parent()) eng::destroy(&parent->gameObject());
}

void Destroyer_sky::onCollisionEnter(const eng::Collision& c) {
  if (c.gameObject) touched(*c.gameObject);
}

void Destroyer_sky::onTriggerEnter(eng::Collider& other) { touched(other.gameObject()); }

void Destroyer_sky::touched(eng::GameObject& other) {
  // Without this check an empty colname would match an object whose name is empty too. With
  // allColDest set, the name is not looked at.
  if (colname.empty() && !allColDest) return;
  if (!allColDest && other.name() != colname) return;
  startRoutine("colDestroy", colDestroy(&other));
}

eng::Routine Destroyer_sky::colDestroy(eng::GameObject* otherObject) {
  // The reference is held across the wait because the object may be destroyed by something else
  // meanwhile; the check after the wait then ends the routine. The delay runs in real seconds, so
  // time scale does not stretch it, and a delay of 0 skips the wait.
  eng::Ref<eng::GameObject> other = otherObject;
  if (ColDestDelay != 0) co_await eng::waitRealSeconds(ColDestDelay);
  if (!other) co_return;
  // A piece of a stage group goes with its group; one straight under the stage root goes alone.
  eng::Transform* parent = other->transform().parent();
  // An object without a parent is also removed alone.
  eng::destroy(parent && parent->gameObject().name() != kStageRoot ? &parent->gameObject() : other.get());
}

void Destroyer_sky::playRootClick() const { scene::playUiSound(&transform().root()->gameObject(), "bt2"); }

void Destroyer_sky::disActiveTarget() {
  if (closeSound) playRootClick();
  targetOrSelf().setActive(false);
}

// Acts on this object's own collider and ignores target, unlike disActiveTarget; stopEmit does the
// same with the particle system.
void Destroyer_sky::disActiveCollider() {
  if (auto* collider = gameObject().getComponent<eng::Collider>()) collider->setEnabled(false);
}

void Destroyer_sky::stopEmit() {
  if (auto* system = gameObject().getComponent<eng::ParticleSystem>()) system->emissionEnabled = false;
}

void Destroyer_sky::disActive_allUi() {
  playRootClick();
  if (Gcont* gc = Gcont::instance()) gc->closeAui();
}

void Destroyer_sky::closeRatingQuestion() {
  // Changing the key also moves the dialog on: the next press of disActive matches neither rating
  // key and goes on to the later cases.
  scene::setTextKey(eng::find("ratemeText"), "^oops");
  if (eng::GameObject* ask = eng::find("aysRateme"))
    if (eng::GameObject* yes = ask->child("ye")) yes->setActive(false);
}

// One close button serves several dialogs, told apart by the key their text was last given. The
// two rating cases and the reset case return early, so this panel stays active after them. The
// hall message makes its call and then falls through to the normal close.
void Destroyer_sky::disActive() {
  playRootClick();
  if (textHasKey("ratemeText", "^dyLike")) {
    // Only this answer is recorded in the preferences; the "^ratemepop" case closes the question
    // without storing anything.
    eng::playerPrefs().setInt(prefs::kReqreviw, 1);
    closeRatingQuestion();
    return;
  }
  if (textHasKey("ratemeText", "^ratemepop")) {
    closeRatingQuestion();
    return;
  }
  if (textHasKey("resetSure", "^resetComp")) {
    Gcont* gc = Gcont::instance();
    const eventCon* ec = eventCon::instance();
    if (gc && ec) gc->rxml(ec->stgn);
    return;
  }
  if (textHasKey("messageText", "^hofame")) scene::call(scene::instanceOf("bestGpgs_sky"), "hof");
  // The follow-up object is opened once: clearing the reference means that closing this panel
  // again later opens nothing.
  if (openTaget) {
    openTaget->setActive(true);
    openTaget = nullptr;
  }
  gameObject().setActive(false);
}

void Destroyer_sky::closeAncestor(int levels) {
  eng::GameObject& root = transform().root()->gameObject();
  if (auto* source = root.getComponent<eng::AudioSource>(); source && click2) source->playOneShot(click2);
  eng::Transform* up = &transform();
  // Climbs one parent per level: with levels = 2, a button inside a box inside a panel hides the
  // panel. If the chain ends sooner, `up` becomes null and nothing is hidden, though the click has
  // already been played.
  for (int i = 0; i < levels && up; ++i) up = up->parent();
  if (up) up->gameObject().setActive(false);
}

void Destroyer_sky::disActive_parent() { closeAncestor(1); }
void Destroyer_sky::disActive_parent_parent() { closeAncestor(2); }
void Destroyer_sky::disActive_parent_parent_parent() { closeAncestor(3); }
void Destroyer_sky::disActive_parent_parent_parent_parent() { closeAncestor(4); }

void Destroyer_sky::desNamedChild() { eng::destroy(gameObject().child(namedChild)); }

void Destroyer_sky::disActiveNamedChild() {
  eng::GameObject* child = gameObject().child(namedChild);
  // A child that is missing or already inactive is left as it is.
  if (child && child->activeSelf()) child->setActive(false);
}

// Takes the whole hierarchy this object belongs to, siblings included, not just its own branch.
void Destroyer_sky::desRoot() { eng::destroy(&transform().root()->gameObject()); }

void Destroyer_sky::desParent() {
  if (eng::Transform* parent = transform().parent()) eng::destroy(&parent->gameObject());
}

void Destroyer_sky::desSelf() { eng::destroy(&gameObject()); }

// The methods registered here include the ones that onEnable invokes by name.
void Destroyer_sky::reflect(eng::TypeBuilder<Destroyer_sky>& b) {
  b.field("destroyOnAwake", &Destroyer_sky::destroyOnAwake)
      .field("desActiveOnAwake", &Destroyer_sky::desActiveOnAwake)
      .field("desActiveColliderOnAwake", &Destroyer_sky::desActiveColliderOnAwake)
      .field("emitStop", &Destroyer_sky::emitStop)
      .field("awakeDestroyDelay", &Destroyer_sky::awakeDestroyDelay)
      .field("findChild", &Destroyer_sky::findChild)
      .field("namedChild", &Destroyer_sky::namedChild)
      .field("separate", &Destroyer_sky::separate)
      .field("separateOnAwake", &Destroyer_sky::separateOnAwake)
      .field("target", &Destroyer_sky::target)
      .field("colname", &Destroyer_sky::colname)
      .field("allColDest", &Destroyer_sky::allColDest)
      .field("ColDestDelay", &Destroyer_sky::ColDestDelay)
      .field("closeSound", &Destroyer_sky::closeSound)
      .field("openTaget", &Destroyer_sky::openTaget)
      .field("click2", &Destroyer_sky::click2)
      .field("ondestroyMeun", &Destroyer_sky::ondestroyMeun)
      .field("ondestParent", &Destroyer_sky::ondestParent)
      .method("disActiveTarget", &Destroyer_sky::disActiveTarget)
      .method("disActiveCollider", &Destroyer_sky::disActiveCollider)
      .method("stopEmit", &Destroyer_sky::stopEmit)
      .method("disActive_allUi", &Destroyer_sky::disActive_allUi)
      .method("disActive", &Destroyer_sky::disActive)
      .method("disActive_parent", &Destroyer_sky::disActive_parent)
      .method("disActive_parent_parent", &Destroyer_sky::disActive_parent_parent)
      .method("disActive_parent_parent_parent", &Destroyer_sky::disActive_parent_parent_parent)
      .method("disActive_parent_parent_parent_parent", &Destroyer_sky::disActive_parent_parent_parent_parent)
      .method("desNamedChild", &Destroyer_sky::desNamedChild)
      .method("disActiveNamedChild", &Destroyer_sky::disActiveNamedChild)
      .method("desRoot", &Destroyer_sky::desRoot)
      .method("desParent", &Destroyer_sky::desParent)
      .method("desSelf", &Destroyer_sky::desSelf)
      .method("colDestroy", &Destroyer_sky::colDestroy);
}

}  // namespace game
