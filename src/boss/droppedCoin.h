#pragma once
// A coin a defeated boss throws out. Its own collider is off, so it never
// knocks marbles, bosses or other coins about; instead it stops on the first
// solid piece of scenery under it, where the player can see it, rather than
// falling through the floor.
#include <optional>

#include "engine/core/Reflection.h"
#include "engine/render/MeshData.h"

namespace game {

class droppedCoin final : public eng::Component {
public:
  void fixedUpdate() override;

  static void reflect(eng::TypeBuilder<droppedCoin>& b);

private:
  // How far the coin's lowest point lies below its origin, as it is turned and scaled.
  float restHeight();

  std::optional<eng::MeshBounds> bounds_;  // the mesh's, in its own space
};

}  // namespace game
