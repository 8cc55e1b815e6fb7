/*
 * Gives the marble code shared helpers for spawning copies and for reaching objects that may be
 * absent. The spawn overload that takes a name finds the template and hands it to the one that
 * takes a source; spawnLauncherMarble builds on the latter and then sets the layer. A missing
 * source or template yields null, so callers must test the result.
 */
#include "src/marble/MarbleScene.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "src/game/SceneAccess.h"

namespace game::marble {
namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";
constexpr std::string_view kDefaultMarble = "marble";
}

eng::GameObject* spawn(const eng::GameObject* source, eng::Vec3 position, eng::Quat rotation, eng::Transform* parent,
                       bool stripClone) {
  if (!source) return nullptr;
  eng::GameObject* copy = eng::instantiate(*source, position, rotation, parent);
  // Cuts the suffix only at the very end, so "marble(Clone)" becomes "marble" and can be found by
  // its plain name.
  if (stripClone && copy->name().ends_with(kCloneSuffix))
    copy->setName(copy->name().substr(0, copy->name().size() - kCloneSuffix.size()));
  return copy;
}

eng::GameObject* spawn(std::string_view templateName, eng::Vec3 position, eng::Quat rotation, eng::Transform* parent,
                       bool stripClone) {
  const eng::GameObject* source = eng::Templates::find(templateName);
  if (!source) {
    // Keyed by template name, so repeated spawns of the same missing template do not fill the log.
    eng::log::errorOnce("template." + std::string(templateName),
                        fmt::format("the resource template '{}' does not exist", templateName));
    return nullptr;
  }
  return spawn(source, position, rotation, parent, stripClone);
}

void seatOnLauncherLayer(eng::GameObject& marble) {
  const eng::GameObject* plain = eng::Templates::find(kDefaultMarble);
  // Every skin gets the default marble's layer in place of its own, or layer 0 when that template
  // is missing.
  marble.setLayer(plain ? plain->layer() : 0);
}

eng::GameObject* spawnLauncherMarble(const eng::GameObject* skin, eng::Vec3 position, eng::Quat rotation,
                                     eng::Transform* parent, bool stripClone) {
  eng::GameObject* copy = spawn(skin, position, rotation, parent, stripClone);
  if (copy) seatOnLauncherLayer(*copy);
  return copy;
}

eng::Transform* stageRoot() {
  eng::GameObject* basic = eng::find("basic");
  return basic ? &basic->transform() : nullptr;
}

eng::GameObject* mainCameraObject() { return eng::findWithTag("MainCamera"); }

void playListedClip(eng::GameObject* holder, std::string_view type, std::string_view listField, size_t index,
                    eng::GameObject* through, float volume) {
  const auto list = scene::field(holder, type, listField);
  // An absent list, an index past its end or an entry that is not a string means silence, not an
  // error.
  if (!list || !list->is_array() || index >= list->size() || !(*list)[index].is_string()) return;
  auto* source = through ? through->getComponent<eng::AudioSource>() : nullptr;
  auto* clip = eng::Assets::get<eng::AudioClip>((*list)[index].get<std::string>());
  if (source && clip) source->playOneShot(clip, volume);
}

void setAnimatorEnabled(eng::GameObject* obj, bool on) {
  if (!obj) return;
  if (auto* anim = obj->getComponent<eng::Animator>()) anim->setEnabled(on);
}

}  // namespace game::marble

namespace game::marble {

void startIfBound(eng::Component* c, std::string_view routine) {
  if (!c) return;
  const eng::MethodInfo* m = c->typeInfo().method(routine);
  // A name that is not reflected, or is reflected as a plain method, is ignored, so callers may
  // name routines that a component lacks.
  if (m && m->isRoutine) c->startRoutine(routine, nlohmann::json::array());
}

}  // namespace game::marble
