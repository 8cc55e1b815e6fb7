/*
 * Builds one stretch of course as a coroutine: it advances the build counters, has the zones
 * shuffled, then for each place draws a stage, reads its layout and builds the elements inside
 * that place's window. `gc` carries the state between steps: `zz` is the offset handed to the
 * builder and grows with each zone, and `fstt` lets the first build run without waits until it is
 * cleared at the end.
 */
#include "src/stage/CourseBuild.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "src/game/Gcont.h"
#include "src/game/PrefKeys.h"
#include "src/stage/CourseSlice.h"
#include "src/stage/StageBuilder.h"

namespace game::course {
namespace {

bool followCameraExists() { return eng::find("vcamFollow_rr") != nullptr; }

std::string stageIdOf(int zone, int stage) { return std::to_string(zone) + "-" + std::to_string(stage); }

std::vector<eng::XmlNode> selectStage(const Gcont& gc, const std::string& stageId) {
  if (!gc.xmlDoc) return {};
  return gc.xmlDoc->selectNodes("objectPosi/s" + stageId);
}

}  // namespace

eng::Routine build(Gcont& gc, float loaderZ) {
  gc.TemaNLv += 1;
  gc.difficulty += 1;
  gc.ranArry(gc.TemaN);
  gc.zz = loaderZ;

  eng::Random& rng = eng::Random::global();
  eng::SettingsStore& store = eng::playerPrefs();
  StageBuilder builder(gc);
  // Copied, so the order holds across the waits below even if `gc` changes meanwhile.
  const std::vector<int> zones = gc.temann;
  const int places = std::min(static_cast<int>(zones.size()), static_cast<int>(std::size(kZones)));
  for (int i = 0; i < places; ++i) {
    const std::string key = prefs::temaTopSn(std::to_string(zones[i]));
    // A stored ladder of 20 at build count 1 gives stages min(8, 18) = 8 to 19.
    const StageDraw draw = stageDraw(store.getInt(key), gc.TemaNLv);
    std::string stageId = stageIdOf(zones[i], rng.rangeInclusive(draw.lo, draw.hi));
    std::vector<eng::XmlNode> slice = selectStage(gc, stageId);
    // The ladder is reset along with the pick, so the next draw from it tops out at stage 14.
    if (slice.empty()) {
      stageId = stageIdOf(zones[i], kFallbackStage);
      store.setInt(key, kFallbackStage);
      slice = selectStage(gc, stageId);
    }
    gc.nodech.clear();
    for (const eng::XmlNode& stage : slice)
      for (const eng::XmlNode& child : stage.children()) gc.nodech.push_back(child);

    const LayoutReading reading = builder.rulesFor(slice).readElements(slice, stageId, LayoutPass::course);
    for (const LayoutElement& e : reading.elements) {
      if (isSkippedName(e.name, followCameraExists)) continue;
      if (!e.ok) {
        builder.reportMalformedOnce(reading, e);
        continue;
      }
      // Drawn anew for each element, so a slice's ends are ragged: at place 0, u = 10 takes layout
      // z -50 to 10.
      const float u = rng.range(kEdgeLow, kEdgeHigh);
      if (!inWindow(e.position.z, u, gc.zz, loaderZ, i)) continue;
      builder.buildCourseElement(e, stageId, gc.zz);
      if (!gc.fstt) co_await eng::waitEndOfFrame();
    }
    gc.zz += kZoneShift;
  }
  gc.fstt = false;
}

}  // namespace game::course
