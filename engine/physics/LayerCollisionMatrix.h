#pragma once
// Which of the 32 object layers may touch which. Symmetric; everything
// touches everything until told otherwise.
#include <array>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace eng {

class LoadContext;

class LayerCollisionMatrix {
public:
  LayerCollisionMatrix() { rows_.fill(~0u); }

  // Layers outside 0..31 are ignored with an error in the log.
  void set(int a, int b, bool collide);
  bool collide(int a, int b) const;
  // Bit n set when `layer` touches layer n.
  uint32_t row(int layer) const;
  // Every layer whose bit is set in `layers` touches at least one layer in the result.
  uint32_t rowsOf(uint32_t layers) const;

  // A scene's list of pairs that do NOT touch: [[4, 8], ["marble", "preview"], ...],
  // layers by number or by name. Bad entries raise DataError through `ctx`.
  static LayerCollisionMatrix fromIgnoredPairs(const nlohmann::json& pairs, LoadContext& ctx);

  friend bool operator==(const LayerCollisionMatrix&, const LayerCollisionMatrix&) = default;

private:
  std::array<uint32_t, 32> rows_;
};

}  // namespace eng
