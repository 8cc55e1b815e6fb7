/*
 * Recolours the tube once at start by swapping material references in its renderers. The challenge
 * flag and zone text from Gcont give an index into mat, and only slots that hold the normal
 * material are replaced.
 */
#include "src/objects/rr_cylinderMatChan.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "src/game/Gcont.h"

namespace game {
namespace {

constexpr size_t kNormal = 0;
constexpr size_t kDarkZones = 1;
constexpr size_t kChallenge = 2;

bool readsAsDarkZone(const std::string& zone) {
  int n = 0;
  const auto [end, err] = std::from_chars(zone.data(), zone.data() + zone.size(), n);
  // The whole text must be a number: "5" and "05" count as dark, while "5a" and an empty text do
  // not.
  return err == std::errc() && end == zone.data() + zone.size() && (n == 5 || n == 8);
}

}  // namespace

size_t rr_cylinderMatChan::materialIndex(bool challenge, const std::string& zone) {
  // Challenge mode wins over the zone, even in zone 5 or 8.
  if (challenge) return kChallenge;
  return readsAsDarkZone(zone) ? kDarkZones : kNormal;
}

void rr_cylinderMatChan::start() {
  const Gcont* gc = Gcont::instance();
  const size_t index = gc ? materialIndex(gc->chelMode, gc->temaN) : kNormal;
  // Without both the normal and the chosen material the tube keeps its look; a null normal entry
  // would otherwise match empty slots.
  if (mat.empty() || index >= mat.size() || !mat[index] || !mat[kNormal]) return;
  // The tube is built of panels: the plain ones take the zone's colour, accent stripes keep theirs.
  for (eng::MeshRenderer* r : gameObject().getComponentsInChildren<eng::MeshRenderer>(true))
    for (eng::Ref<eng::Material>& m : r->sharedMaterials)
      if (m.get() == mat[kNormal].get()) m = mat[index];
}

void rr_cylinderMatChan::reflect(eng::TypeBuilder<rr_cylinderMatChan>& b) {
  b.field("mat", &rr_cylinderMatChan::mat);
}

}  // namespace game
