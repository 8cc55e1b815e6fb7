#pragma once
// On the tutorial's objects: the goal trigger that ends the tutorial stage,
// and small removal and hide actions that buttons and animation events call.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class Destroyer_tutor final : public eng::Component {
public:
  static constexpr int kGoalLayer = 8;
  static constexpr const char* kGoalLog = "부딪혔다부딪혔다부딪혔다부딪혔다부딪혔다";

  bool destroyOnAwake = false;
  bool desActiveOnAwake = false;
  bool emitStop = false;
  // Game seconds; scaled once by the time scale in force at creation.
  float awakeDestroyDelay = 0.5f;
  bool findChild = false;
  std::string namedChild;
  std::string colname;
  std::string Trigname;
  eng::Ref<eng::AudioClip> click2;
  eng::Ref<eng::GameObject> target;

  void awake() override;
  void onEnable() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onCollisionEnter(const eng::Collision& collision) override;

  void stopEmit();
  void disActiveTarget();
  void disActive();
  void disActive_parent();
  void disActive_parent_parent();
  void disActive_parent_parent_parent();
  void disActive_parent_parent_parent_parent();
  void DestroyChildObject();
  void DisableChildObject();
  void DestroyObjectRoot();
  void DestroyObjectParent();
  void DestroyObject();

  static void reflect(eng::TypeBuilder<Destroyer_tutor>& b);

private:
  eng::GameObject* targetOrSelf() const;
  // Plays `click2` through the root's audio source, then hides the ancestor
  // `levels` up (skipped when there is none so high).
  void hideAncestor(int levels);
  // The goal: the tutorial panel's ending, or a plain clear when no panel is up.
  void reachGoal();
};

}  // namespace game
