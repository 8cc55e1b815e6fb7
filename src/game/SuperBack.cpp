/*
 * Finds the gauge by name at each call and keeps no pointer to it, so a call made while it is
 * absent does nothing.
 */
#include "src/game/SuperBack.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {
void setSize(eng::GameObject& gauge, float width) {
  if (auto* rect = gauge.getComponent<eng::RectTransform>()) rect->sizeDelta = {width, kSuperBackHeight};
}
}  // namespace

void resetSuperBack() {
  eng::GameObject* gauge = eng::find("superBack");
  if (!gauge) return;
  if (auto* anim = gauge->getComponent<eng::Animator>()) {
    // The state is rewound before the animator goes off, so the next enabling does not resume
    // halfway.
    anim->play("rr_super", 0, 0);
    anim->setEnabled(false);
  }
  if (auto* image = gauge->getComponent<eng::Image>()) image->color = {1, 1, 1, 1};
  setSize(*gauge, 0);
}

void sizeSuperBack(int gems) {
  // Ten gems give a width of 111.
  if (eng::GameObject* gauge = eng::find("superBack")) setSize(*gauge, static_cast<float>(gems) * kSuperBackWidthPerGem);
}

}  // namespace game
