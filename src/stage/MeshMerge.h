#pragma once
// Turns a group of static pieces into one object per material whose combined
// mesh is in world space, so a whole set draws in a few calls and collides as
// one triangle mesh.
#include <vector>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class MeshMerge {
public:
  // Merges the active pieces of `target` (itself included) into one object per
  // shared material, named like `target` and attached to `parentT` keeping
  // their world placement; destroys `target` when `dell`. Returns the objects
  // made, in the order their materials were first met.
  static std::vector<eng::GameObject*> mergeit(eng::GameObject& target, bool dell, eng::Transform* parentT);
};

}  // namespace game
