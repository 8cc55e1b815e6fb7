#pragma once
// The general clean-up piece of effects, trails and panels: removes or hides
// its object (or a target, or a named child) a moment after it shows, removes
// what touches it, and gives panels their close buttons.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"

namespace game {

class Destroyer_sky final : public eng::Component {
public:
  bool destroyOnAwake = false;
  bool desActiveOnAwake = false;
  bool desActiveColliderOnAwake = false;
  bool emitStop = false;
  float awakeDestroyDelay = 0.5f;
  bool findChild = false;
  std::string namedChild;
  bool separate = false;
  bool separateOnAwake = false;
  eng::Ref<eng::GameObject> target;
  std::string colname;
  bool allColDest = false;
  float ColDestDelay = 0;
  bool closeSound = false;
  eng::Ref<eng::GameObject> openTaget;
  eng::Ref<eng::AudioClip> click2;
  bool ondestroyMeun = false;
  bool ondestParent = false;

  void awake() override;
  void onEnable() override;
  void onDestroy() override;
  void onCollisionEnter(const eng::Collision& c) override;
  void onTriggerEnter(eng::Collider& other) override;

  void disActiveTarget();
  void disActiveCollider();
  void stopEmit();
  void disActive_allUi();
  void disActive();
  void disActive_parent();
  void disActive_parent_parent();
  void disActive_parent_parent_parent();
  void disActive_parent_parent_parent_parent();
  void desNamedChild();
  void disActiveNamedChild();
  void desRoot();
  void desParent();
  void desSelf();
  eng::Routine colDestroy(eng::GameObject* other);

  static void reflect(eng::TypeBuilder<Destroyer_sky>& b);

private:
  eng::GameObject& targetOrSelf() const;
  void touched(eng::GameObject& other);
  void closeAncestor(int levels);
  void playRootClick() const;
  // The rating question's two answers both end by thanking the player.
  void closeRatingQuestion();
};

}  // namespace game
