#pragma once
// A course loader of the cylinder run: when it starts it has the controller
// build the stretch of course ahead of it; when the marble passes through it
// places the next loader 540 units on, moves the tube and the clean-up object
// along and removes the loader two places back.
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class rr_cModeLoader final : public eng::Component {
public:
  static constexpr const char* kTemplate = "rr_cModeLoader.0";
  static constexpr const char* kNamePrefix = "rr_cModeLoader.";
  static constexpr float kSpacing = 540.0f;

  eng::Ref<eng::GameObject> cyl;
  eng::Ref<eng::Transform> bas;

  void onEnable() override;
  void start() override;
  void onTriggerEnter(eng::Collider& other) override;

  static void reflect(eng::TypeBuilder<rr_cModeLoader>& b);
};

}  // namespace game
