/*
 * Reads surface materials from JSON and merges the values of two touching surfaces into one.
 * fromJson() starts from the default values and overwrites only the keys present, refusing unknown
 * ones, while the helpers check each value. combine() takes plain numbers and rules, so it needs
 * no material object.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/LoadContext.h"

namespace eng {
namespace {

// The order must match MaterialCombine, because readCombine() casts the index: "minimum" sits at 1
// and becomes Minimum.
constexpr std::array<const char*, 4> kCombineNames{"average", "minimum", "multiply", "maximum"};

MaterialCombine readCombine(const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_string())
    for (size_t i = 0; i < kCombineNames.size(); ++i)
      if (j.get<std::string>() == kCombineNames[i]) return static_cast<MaterialCombine>(i);
  ctx.fail("expected one of \"average\", \"minimum\", \"multiply\", \"maximum\"");
}

float readNumber(const nlohmann::json& j, float hi, const char* range, LoadContext& ctx) {
  if (!j.is_number()) ctx.fail("expected a number");
  const float v = j.get<float>();
  // Negating the whole range test refuses NaN too, since NaN fails both comparisons.
  if (!(v >= 0.0f && v <= hi)) ctx.fail(std::string("must be ") + range);
  return v;
}

}  // namespace

const PhysicMaterial& PhysicMaterial::defaults() {
  static const PhysicMaterial m;
  return m;
}

float PhysicMaterial::combine(float a, MaterialCombine ma, float b, MaterialCombine mb) {
  // The larger enum value wins, so swapping the two sides changes nothing. For 0.2 with Average
  // and 0.5 with Multiply, Multiply is chosen and the result is 0.1.
  switch (std::max(ma, mb)) {
    case MaterialCombine::Average: return (a + b) * 0.5f;
    case MaterialCombine::Minimum: return std::min(a, b);
    case MaterialCombine::Multiply: return a * b;
    case MaterialCombine::Maximum: return std::max(a, b);
  }
  // Reached only by a value outside the four enumerators.
  return (a + b) * 0.5f;
}

std::unique_ptr<PhysicMaterial> PhysicMaterial::fromJson(const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.fail("a physics material must be a JSON object");
  auto m = std::make_unique<PhysicMaterial>();
  for (auto it = j.begin(); it != j.end(); ++it) {
    LoadContext::Scope s(ctx, it.key());
    if (it.key() == "friction")
      m->friction = readNumber(it.value(), 1e6f, "0 or more", ctx);
    else if (it.key() == "bounciness")
      m->bounciness = readNumber(it.value(), 1.0f, "between 0 and 1", ctx);
    else if (it.key() == "frictionCombine")
      m->frictionCombine = readCombine(it.value(), ctx);
    else if (it.key() == "bounceCombine")
      m->bounceCombine = readCombine(it.value(), ctx);
    else
      ctx.fail("unknown physics material property '" + it.key() + "'");
  }
  return m;
}

}  // namespace eng
