#pragma once
// Outlines the meshes of its object and the objects below it with a colour whose
// alpha fades it (a selected marble).
#include "engine/core/Color.h"
#include "engine/core/Reflection.h"

namespace eng {

class Outline final : public Component {
public:
  Color outlineColor{1, 1, 1, 1};
  float outlineWidth = 3.0f;  // pixels

  void onEnable() override;
  void onDisable() override;
  ~Outline() override;

  static void reflect(TypeBuilder<Outline>& b);
};

}  // namespace eng
