#pragma once
// Surface properties of a collider. Shared by name like any asset: changing
// one at run time changes every collider that uses it from the next contact.
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"

namespace eng {

class LoadContext;

// How the values of two touching surfaces are combined. When the two
// materials ask for different rules, the later one in this list wins.
enum class MaterialCombine { Average, Minimum, Multiply, Maximum };

class PhysicMaterial final : public Asset {
public:
  float friction = 0.6f;    // Coulomb coefficient, 0 = ice
  float bounciness = 0.0f;  // 0 = no bounce, 1 = no energy lost
  MaterialCombine frictionCombine = MaterialCombine::Average;
  MaterialCombine bounceCombine = MaterialCombine::Average;

  // The values used when a collider names no material.
  static const PhysicMaterial& defaults();
  static float combine(float a, MaterialCombine ma, float b, MaterialCombine mb);

  // {"friction": 0.2, "bounciness": 0.5, "frictionCombine": "minimum", "bounceCombine": "maximum"};
  // every key optional. Bad values raise DataError through `ctx`.
  static std::unique_ptr<PhysicMaterial> fromJson(const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace eng
