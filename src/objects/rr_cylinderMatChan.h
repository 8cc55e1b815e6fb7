#pragma once
// Picks the tube's colour when the run is built: one for ordinary zones, one
// for zones 5 and 8, one for the challenge mode.
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/render/Material.h"

namespace game {

class rr_cylinderMatChan final : public eng::Component {
public:
  std::vector<eng::Ref<eng::Material>> mat;

  void start() override;

  // Index into `mat` for a run in `zone` (the zone number as text).
  static size_t materialIndex(bool challenge, const std::string& zone);

  static void reflect(eng::TypeBuilder<rr_cylinderMatChan>& b);
};

}  // namespace game
