#pragma once
// A snake obstacle: the head crawls forward and each body piece eases after
// the one ahead of it, so the body bends along the head's path.
#include <vector>

#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class SnakeMovement final : public eng::Component {
public:
  std::vector<eng::Ref<eng::Transform>> bodyParts;
  int beginSize = 0;
  float speed = 1;
  float rotationSpeed = 50;
  eng::Ref<eng::GameObject> bodytemplates;
  float dis = 0;
  eng::Ref<eng::Transform> curBodyPart;
  eng::Ref<eng::Transform> PrevBodyPart;
  eng::Ref<eng::Transform> bas;
  float addDistance = -3;
  float T = 0.03f;

  void start() override;

  eng::Routine udt();
  void AddBodyPart();
  void Move();

  static void reflect(eng::TypeBuilder<SnakeMovement>& b);
};

}  // namespace game
