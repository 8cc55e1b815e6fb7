#pragma once
// A directional light: it shines along its object's +z. The first enabled one in
// the active scene lights the frame.
#include "engine/core/Color.h"
#include "engine/core/Reflection.h"

namespace eng {

class Light final : public Component {
public:
  Color color{1, 1, 1, 1};
  float intensity = 1.0f;

  // Null when the active scene has no enabled light.
  static Light* first();

  void onEnable() override;
  void onDisable() override;
  ~Light() override;

  static void reflect(TypeBuilder<Light>& b);
};

}  // namespace eng
