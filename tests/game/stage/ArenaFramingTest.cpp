// The shipped arenas seen through their zone's camera: the marble, every
// target and boss, and the field's far walls show on screen in portrait and
// in landscape, below the interface's top bar and above the back button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/XmlDocument.h"
#include "engine/render/CameraMath.h"
#include "src/stage/ZoneCamera.h"

namespace game {
namespace {

namespace fs = std::filesystem;

struct Screen {
  const char* name;
  glm::ivec2 size;
};
constexpr Screen kScreens[] = {{"portrait", {540, 960}}, {"landscape", {960, 540}}};
// The top bar and the back button take these shares of the screen's height.
constexpr float kTopBar = 0.16f;
constexpr float kBottomBar = 0.08f;

const std::set<std::string> kShown = {"pin",      "dtw",       "ms",        "glassBl",   "spike",      "boss_basic",
                                      "robot",    "holeCheck", "bumper",    "bumpTorus", "portal",     "portalExit",
                                      "bonusCoin", "luckyCoin", "bush",      "ringBar_i7", "marble"};

eng::Vec3 placeOf(const eng::XmlNode& e) {
  return {e.childFloat("x").value(), e.childFloat("y").value(), e.childFloat("z").value()};
}

struct Point {
  std::string what;
  eng::Vec3 at;
  float lowest = kBottomBar;  // share of the height it must stand above
};

class ArenaFramingTest : public ::testing::TestWithParam<std::string> {
protected:
  static const eng::XmlDocument& layout() {
    static const eng::XmlDocument doc =
        eng::XmlDocument::load(fs::path(GLINTRUN_SOURCE_DIR) / "assets" / "layout" / "objPosi_arena.xml");
    return doc;
  }

  // What must show of a stage: its pieces, the base's marble and the walls' far ends.
  static std::vector<Point> pointsOf(const std::string& zone, int number, eng::Vec3 camera, float& fov) {
    struct Wall {
      eng::Vec3 a, b;
    };
    std::vector<Wall> walls;
    std::vector<Point> out;
    const auto stage = layout().selectNodes("objectPosi/s" + zone + "-" + std::to_string(number));
    if (stage.empty()) return out;
    int mode = 0;
    for (const eng::XmlNode& e : stage.front().children()) {
      const std::string name(e.name());
      if (name == "Gcont") mode = e.childInt("mode").value();
      if (name == "MainCamera") fov = e.childFloat("foview").value();
      if (kShown.count(name)) out.push_back({name, placeOf(e), name == "marble" ? 0.05f : kBottomBar});
      if (name == "boxfence") {
        const float yaw = glm::radians(e.childFloat("ry").value());
        const eng::Vec3 half = eng::Vec3(std::cos(yaw), 0.0f, -std::sin(yaw)) * (e.childFloat("sx").value() * 0.5f);
        // A wall's top corners, pulled in by its thickness, are what a player sees of its ends.
        const eng::Vec3 top = placeOf(e) + eng::Vec3(0, 0.5f, 0);
        const eng::Vec3 inward = glm::normalize(half) * 0.5f;
        walls.push_back({top + half - inward, top - half + inward});
      }
    }
    // The wall behind the launcher may pass under the screen's edge; the far
    // wall shows whole and each side wall at least up to its far end.
    auto distance = [&](const Wall& w) { return glm::length((w.a + w.b) * 0.5f - camera); };
    std::sort(walls.begin(), walls.end(), [&](const Wall& x, const Wall& y) { return distance(x) < distance(y); });
    for (size_t i = 1; i < walls.size(); ++i) {
      const Wall& w = walls[i];
      const bool far = i + 1 == walls.size();
      if (far || glm::length(w.a - camera) >= glm::length(w.b - camera)) out.push_back({"wall end", w.a, 0.0f});
      if (far || glm::length(w.b - camera) > glm::length(w.a - camera)) out.push_back({"wall end", w.b, 0.0f});
    }
    for (const eng::XmlNode& e : layout().selectNodes("objectPosi/s" + std::to_string(mode * 1000 + 10000)))
      for (const eng::XmlNode& piece : e.children())
        if (piece.name() == "marble") out.push_back({"base marble", placeOf(piece), 0.05f});
    return out;
  }
};

TEST_P(ArenaFramingTest, EveryStageShowsWholeUnderItsZoneCamera) {
  const std::string zone = GetParam();
  const CameraPlace place = zoneCamera(zone);
  int stages = 0;
  for (int number = 0; number < 40; ++number) {
    float fov = 82;
    const std::vector<Point> points = pointsOf(zone, number, place.position, fov);
    if (points.empty()) continue;
    ++stages;
    eng::CameraView view;
    view.position = place.position;
    view.rotation = eng::quatFromEuler(place.euler);
    view.fieldOfView = fov;
    for (const Screen& screen : kScreens)
      for (const Point& p : points) {
        const eng::Vec3 px = eng::worldToScreenPoint(view, screen.size, p.at);
        const float w = static_cast<float>(screen.size.x), h = static_cast<float>(screen.size.y);
        const bool shown = px.z > 0 && px.x >= 0 && px.x <= w && px.y >= p.lowest * h && px.y <= (1 - kTopBar) * h;
        EXPECT_TRUE(shown) << "s" << zone << "-" << number << " " << screen.name << ": " << p.what << " at ("
                           << p.at.x << ", " << p.at.y << ", " << p.at.z << ") lands on (" << px.x << ", " << px.y
                           << ")";
      }
  }
  EXPECT_GT(stages, 0);
}

INSTANTIATE_TEST_SUITE_P(Zones, ArenaFramingTest,
                         ::testing::Values("1", "2", "3", "4", "5", "6", "7", "8", "999"),
                         [](const auto& info) { return "zone" + info.param; });

}  // namespace
}  // namespace game
