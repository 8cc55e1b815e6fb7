#include "src/stage/CourseSlice.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "engine/data/XmlDocument.h"
#include "src/stage/LayoutRules.h"
#include "src/stage/SceneObjectNames.h"
#include "tests/game/stage/ShippedContent.h"

namespace game {
namespace {

namespace fs = std::filesystem;

struct DrawCase {
  int ladderTop;
  int builds;
  int lo;
  int hi;
};

class StageDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(StageDrawTest, RangeOfTheDrawnStage) {
  const DrawCase& c = GetParam();
  const course::StageDraw d = course::stageDraw(c.ladderTop, c.builds);
  EXPECT_EQ(d.lo, c.lo);
  EXPECT_EQ(d.hi, c.hi);
}

INSTANTIATE_TEST_SUITE_P(Ladders, StageDrawTest,
                         ::testing::Values(DrawCase{0, 1, 8, 14},      // a fresh ladder, the first stretch
                                           DrawCase{15, 1, 8, 14},     // the fallback stage itself is never drawn
                                           DrawCase{16, 1, 8, 15},     // a ladder above 15 raises the top
                                           DrawCase{0, 6, 13, 14},     // the bottom rises with every loader
                                           DrawCase{0, 40, 13, 14},    // ... until it meets top - 2
                                           DrawCase{30, 40, 28, 29},   // a high ladder late in the run
                                           DrawCase{30, 2, 9, 29},     // a high ladder early
                                           DrawCase{-7, 1, 8, 14},     // a damaged negative ladder counts as 15
                                           DrawCase{INT_MAX, 1, 8, INT_MAX - 1}));

struct WindowCase {
  float z;
  float u;
  int place;
  bool copied;
};

class CourseWindowTest : public ::testing::TestWithParam<WindowCase> {};

// The loader at 540 and the offset as it stands at each place (20 more per zone).
TEST_P(CourseWindowTest, ElementInsideItsZonesWindow) {
  const WindowCase& c = GetParam();
  const float loaderZ = 540.0f;
  const float zz = loaderZ + course::kZoneShift * static_cast<float>(c.place);
  EXPECT_EQ(course::inWindow(c.z, c.u, zz, loaderZ, c.place), c.copied);
}

INSTANTIATE_TEST_SUITE_P(Edges, CourseWindowTest,
                         ::testing::Values(WindowCase{0, 0, 0, true},        // z 0 of the first zone with u >= 0
                                           WindowCase{0, 12.5f, 0, true},
                                           WindowCase{0, -0.5f, 0, false},   // ... but not below
                                           WindowCase{-71, -10, 0, false},   // never, whatever u is
                                           WindowCase{-71, 30, 0, false},
                                           WindowCase{-70, -10, 0, true},    // the far edge at the lowest u
                                           WindowCase{30, 30, 0, true},
                                           WindowCase{30.5f, 30, 0, false},
                                           WindowCase{80, 0, 1, true},       // each place looks 80 further on
                                           WindowCase{19, 0, 1, false},
                                           WindowCase{510, 30, 6, true},     // the last place's far end
                                           WindowCase{410, -10, 6, true},
                                           WindowCase{409, -10, 6, false}));

TEST(CourseSkippedNames, OncePerStageObjectsAreNeverCopied) {
  const auto present = [] { return true; };
  const auto absent = [] { return false; };
  for (const char* name : {"rr_Car", "rr_Cylinder", "rr_endCheck", "rr_kel_ptk_blackHole", "rr_warpPframeSet",
                           "set_warpPort", "rr_cModeLoader.0"}) {
    EXPECT_TRUE(course::isSkippedName(name, absent)) << name;
  }
  EXPECT_TRUE(course::isSkippedName("vcamFollow_rr", present));
  EXPECT_FALSE(course::isSkippedName("vcamFollow_rr", absent));
  for (const char* name : {"ground_x", "marble", "ms", "rr_gem", "set_warpPort2", "rr_Car2"})
    EXPECT_FALSE(course::isSkippedName(name, present)) << name;
}

// Whatever a course build draws from the shipped run layout, each place of
// the stretch copies something: every window of every edge draw cuts at least
// one element out of every stage a zone can offer, and the fallback is there.
TEST(ShippedCourseSlices, EveryWindowOfEveryDrawableStageCutsSomething) {
  const LayoutRules rules = shippedRules();
  const eng::XmlDocument doc = eng::XmlDocument::load(kShippedAssets / "layout" / "objPosi.xml");
  ASSERT_TRUE(doc.ok()) << doc.error().message();
  const auto followCamera = [] { return true; };
  for (int zone : course::kZones) {
    EXPECT_FALSE(doc.selectNodes("objectPosi/s" + std::to_string(zone) + "-15").empty()) << "zone " << zone;
    // Every build raises the bottom of the draw to at least 8; stages above 15 fall back to 15.
    for (int stage = 8; stage <= course::kFallbackStage; ++stage) {
      const std::string id = std::to_string(zone) + "-" + std::to_string(stage);
      const LayoutReading reading = rules.readElements(doc.selectNodes("objectPosi/s" + id), id, LayoutPass::course);
      std::vector<float> zs;
      for (const LayoutElement& e : reading.elements) {
        EXPECT_TRUE(e.ok) << id << " element " << e.index << " " << e.name;
        if (e.ok && !course::isSkippedName(e.name, followCamera)) zs.push_back(e.position.z);
      }
      for (int place = 0; place < static_cast<int>(std::size(course::kZones)); ++place)
        for (float u = course::kEdgeLow; u <= course::kEdgeHigh; u += 0.5f) {
          const float zz = 540.0f + course::kZoneShift * static_cast<float>(place);
          bool cut = false;
          for (float z : zs) cut = cut || course::inWindow(z, u, zz, 540.0f, place);
          EXPECT_TRUE(cut) << id << ": place " << place << " with u " << u << " copies nothing";
          if (!cut) break;
        }
    }
  }
}

}  // namespace
}  // namespace game
