#pragma once
// Small scene chores shared by the marble and its launcher: placing copies of
// resource templates, playing clips of a clip list, and reaching the main camera.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {
class Camera;
class Component;
class GameObject;
class Transform;
}  // namespace eng

namespace game::marble {

// A copy of the named resource template, or null (logged once per name) when
// there is none. `stripClone` removes "(Clone)" from the copy's name.
eng::GameObject* spawn(std::string_view templateName, eng::Vec3 position, eng::Quat rotation, eng::Transform* parent,
                       bool stripClone = false);
eng::GameObject* spawn(const eng::GameObject* source, eng::Vec3 position, eng::Quat rotation, eng::Transform* parent,
                       bool stripClone = false);
eng::Transform* stageRoot();

// Skins are authored as the run's rider, on its layer; a marble that waits on
// a launcher takes the default marble's layer instead, because the arena's
// counted targets tell the shot marble from layer-8 pieces by it.
void seatOnLauncherLayer(eng::GameObject& marble);
// A copy of `skin` waiting on a launcher, on the launcher marble's layer.
eng::GameObject* spawnLauncherMarble(const eng::GameObject* skin, eng::Vec3 position, eng::Quat rotation,
                                     eng::Transform* parent, bool stripClone = false);

eng::GameObject* mainCameraObject();
// Plays entry `index` of the `listField` clip list of the `type` component on
// `holder` through `through`'s audio source.
void playListedClip(eng::GameObject* holder, std::string_view type, std::string_view listField, size_t index,
                    eng::GameObject* through, float volume = 1);
void setAnimatorEnabled(eng::GameObject* obj, bool on);
// Starts the named step routine when `c` binds one; timed states of later
// subsystems are skipped quietly until they exist.
void startIfBound(eng::Component* c, std::string_view routine);
inline void startIfBound(eng::Component& c, std::string_view routine) { startIfBound(&c, routine); }

}  // namespace game::marble
