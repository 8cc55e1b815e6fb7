/*
 * Keeps a table of touching layers as one bit mask per layer and builds it from a scene's list of
 * ignored pairs. set() writes both halves of the table, so either layer's row gives the same
 * answer. Loading starts from a table where everything touches and clears one pair at a time
 * through set().
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <string>

#include "engine/core/Layers.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

bool valid(int layer) { return layer >= 0 && layer < Layers::kCount; }

int readLayer(const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_string()) {
    const int l = Layers::nameToLayer(j.get<std::string>());
    if (l < 0) ctx.fail("unknown layer name '" + j.get<std::string>() + "'");
    return l;
  }
  if (!j.is_number_integer()) ctx.fail("expected a layer number or name");
  // The range is checked at full width before narrowing to int, so 4294967300 is refused instead
  // of wrapping round to layer 4.
  const auto l = j.get<long long>();
  if (l < 0 || l >= Layers::kCount) ctx.fail("layer must be 0..31");
  return static_cast<int>(l);
}

}  // namespace

void LayerCollisionMatrix::set(int a, int b, bool collide) {
  if (!valid(a) || !valid(b)) {
    log::error("layer collision {} / {}: layers are 0..31", a, b);
    return;
  }
  const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
  if (collide) {
    rows_[ua] |= 1u << b;
    rows_[ub] |= 1u << a;
  } else {
    // Ignoring 4 and 8 clears bit 8 in row 4 and bit 4 in row 8. With a equal to b both lines
    // clear the same bit, which stops a layer from touching itself.
    rows_[ua] &= ~(1u << b);
    rows_[ub] &= ~(1u << a);
  }
}

bool LayerCollisionMatrix::collide(int a, int b) const {
  return valid(a) && valid(b) && (rows_[static_cast<size_t>(a)] >> b & 1u) != 0;
}

uint32_t LayerCollisionMatrix::row(int layer) const { return valid(layer) ? rows_[static_cast<size_t>(layer)] : 0u; }

// The union of the chosen rows; an empty mask gives 0.
uint32_t LayerCollisionMatrix::rowsOf(uint32_t layers) const {
  uint32_t out = 0;
  for (int l = 0; l < Layers::kCount; ++l)
    if (layers >> l & 1u) out |= rows_[static_cast<size_t>(l)];
  return out;
}

LayerCollisionMatrix LayerCollisionMatrix::fromIgnoredPairs(const nlohmann::json& pairs, LoadContext& ctx) {
  if (!pairs.is_array()) ctx.fail("expected a list of layer pairs that do not collide");
  LayerCollisionMatrix m;
  for (size_t i = 0; i < pairs.size(); ++i) {
    LoadContext::Scope s(ctx, i);
    const nlohmann::json& p = pairs[i];
    if (!p.is_array() || p.size() != 2) ctx.fail("expected a pair of layers, e.g. [4, \"marble\"]");
    int a = 0, b = 0;
    {
      LoadContext::Scope s0(ctx, size_t{0});
      a = readLayer(p[0], ctx);
    }
    {
      LoadContext::Scope s1(ctx, size_t{1});
      b = readLayer(p[1], ctx);
    }
    m.set(a, b, false);
  }
  return m;
}

}  // namespace eng
