/*
 * Decides which skins the player has and makes the objects that show them, both the shop's preview
 * and the marble in play. Ownership and the worn choice live in the player's settings, and the
 * collection list is switched from there. Preview and swap both take their template from
 * skinSource. dressMarble changes only the scene, so a caller that wants the choice remembered
 * stores it itself.
 */
#include "src/economy/SkinShop.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vcam/VirtualCamera.h"
#include "src/game/PrefKeys.h"
#include "src/marble/MarbleScene.h"

namespace game::economy {
namespace {

constexpr const char* kOwnedMark = "bought";
constexpr const char* kDefaultSkin = "marble";
constexpr std::string_view kCarAsAuthored = "rr_car_basic";
// The shop panel is closed at start, so the list is reached through it.
constexpr const char* kCollectionList = "CanvasIap/iap/mbColleContent";

}  // namespace

// Name lookup is enough for ordinary skins; the car skin is the "rider" child of the "rr_Car"
// template, and null comes back when either is absent.
const eng::GameObject* skinSource(std::string_view skin) {
  if (skin != kCarAsAuthored) return eng::Templates::find(skin);
  const eng::GameObject* car = eng::Templates::find("rr_Car");
  return car ? car->child("rider") : nullptr;
}

bool ownsSkin(std::string_view skin) {
  return skin == kDefaultSkin || !eng::playerPrefs().getString(skin).empty();
}

std::string wornSkin() {
  std::string skin = eng::playerPrefs().getString(prefs::kMarbleN);
  return skin.empty() ? kDefaultSkin : skin;
}

void recordOwned(const std::string& skin) {
  eng::playerPrefs().setString(skin, kOwnedMark);
  eng::playerPrefs().save();
  // The mark has to be in the store by now, since the list is switched by reading it back through
  // ownsSkin.
  offerOwnedSkins();
}

void offerOwnedSkins() {
  eng::GameObject* list = eng::find(kCollectionList);
  if (!list) return;
  for (eng::Transform* button : list->transform().children())
    button->gameObject().setActive(ownsSkin(button->gameObject().name()));
}

eng::GameObject* showPreview(std::string_view skin, eng::Vec3 at, eng::Quat rotation, eng::Transform* parent) {
  for (eng::GameObject* old = eng::find(kPreviewName); old; old = eng::find(kPreviewName)) {
    // Renaming takes the old preview out of the search at once, so the loop ends and the name
    // belongs to the new copy even if the old object outlives the destroy call.
    old->setName(std::string(kPreviewName) + "(old)");
    eng::destroy(old);
  }
  const eng::GameObject* skinTemplate = skinSource(skin);
  if (!skinTemplate) return nullptr;
  eng::GameObject* p = eng::instantiate(*skinTemplate, at, rotation, parent);
  p->setName(kPreviewName);
  // A preview still tagged "marble" could be taken for the marble in play by findWithTag.
  p->setTag("Untagged");
  if (auto* body = p->getComponent<eng::Rigidbody>()) eng::Scene::active().destroy(*body);
  // The preview turns on its stand so the whole skin shows.
  auto* animator = p->getComponent<eng::Animator>();
  if (!animator) animator = p->addComponent<eng::Animator>();
  animator->controller = eng::Assets::get<eng::AnimatorController>(kPreviewController);
  p->setLayerRecursively(kPreviewLayer);
  return p;
}

void dressMarble(const std::string& skin, eng::Transform* effectParent) {
  eng::GameObject* m = eng::findWithTag("marble");
  const eng::GameObject* source = skinSource(skin);
  // An unknown skin leaves the marble in play rather than taking it away.
  if (!m || m->name() == skin || !source) return;
  const eng::Vec3 at = m->transform().position();
  eng::destroy(m);
  m->setName(m->name() + "(old)");
  marble::spawn("rr_eft_rrcarApr", at, eng::Quat(1, 0, 0, 0), effectParent);
  eng::GameObject* car = eng::find("rr_Car");
  eng::GameObject* fresh = marble::spawn(source, at, eng::Quat(1, 0, 0, 0), car ? &car->transform() : marble::stageRoot(), true);
  fresh->setName(skin);
  if (!car) marble::seatOnLauncherLayer(*fresh);
  // The follow camera still targets the old marble's transform, so both targets move to the new
  // one.
  if (eng::GameObject* cam = eng::find("vcamFollow_rr"))
    if (auto* v = cam->getComponent<eng::VirtualCamera>()) {
      v->follow = &fresh->transform();
      v->lookAt = &fresh->transform();
    }
}

}  // namespace game::economy
