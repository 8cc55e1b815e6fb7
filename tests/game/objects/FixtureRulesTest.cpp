/*
 * Checks four object rules as static functions that take plain values, without a scene, frames or
 * physics. Each test walks a table of inputs and names the failing row in its message. The rows
 * sit close to the limits, where a changed comparison shows first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/objects/RandomRotaInstt.h"
#include "src/objects/activator_new.h"
#include "src/objects/boolDel.h"
#include "src/objects/glassBl.h"

namespace {

struct CoinCase {
  const char* what;
  bool fst;
  int stgn;
  int stgnTop;
  float draw;
  bool stays;
};

// The draw is read only without `fst`; with it only the newest stage counts.
TEST(BonusCoinRule, NewestStageOrAnExactZeroDraw) {
  // With fst a draw of 0 can't save an older stage, and without it being on the newest stage
  // doesn't help a draw of 1e-7. Minus zero compares equal to zero, so that coin stays.
  const CoinCase cases[] = {
      {"newest stage", true, 12, 12, 5.0f, true},
      {"older stage replayed", true, 11, 12, 0.0f, false},
      {"first stage of a fresh game", true, 0, 0, 10.0f, true},
      {"draw exactly 0", false, 3, 12, 0.0f, true},
      {"draw just above 0", false, 12, 12, 1e-7f, false},
      {"draw in the middle", false, 12, 12, 5.0f, false},
      {"draw at the top, 10", false, 12, 12, 10.0f, false},
      {"draw of minus zero", false, 0, 0, -0.0f, true},
  };
  for (const CoinCase& c : cases)
    EXPECT_EQ(game::boolDel::stays(c.fst, c.stgn, c.stgnTop, c.draw), c.stays) << c.what;
}

// An empty optional means that the name gives no count, which differs from a count of 0 as in
// "ring__i0".
struct NameCase {
  const char* name;
  std::optional<int> copies;
};

TEST(RingCopyNames, TheEndOfTheNameSaysHowManyCopies) {
  // The digits must run to the end of the name and follow "_i" or "_xi": "ring_i09" gives 9, while
  // "ring_i1a" and "ringi3" give nothing.
  const NameCase cases[] = {
      {"ringBar_i3", 3},  {"ring_xi3", 3},   {"_i7", 7},          {"ringBar_i12", 12}, {"ring_xi12", 12},
      {"ring_i09", 9},    {"ringi3", {}},    {"ring_i", {}},       {"ring_ia", {}},     {"ring_i1a", {}},
      {"i3", {}},         {"", {}},          {"ring_ab12", {}},    {"ringBar", {}},     {"ring__i0", 0},
  };
  for (const NameCase& c : cases) EXPECT_EQ(game::RandomRotaInstt::copiesNamedIn(c.name), c.copies) << c.name;
}

struct HitCase {
  float speed;
  float hardness;
  float mass;
  bool breaks;
};

TEST(GlassRule, BreaksOnlyAboveItsSpeed) {
  // The rows fit a limit of 1 / (hardness * mass): 5 for 0.2 and mass 1, 2.5 for mass 2. A hit
  // exactly at the limit holds, and a hardness of 0 holds at a speed of 100.
  const HitCase cases[] = {
      {5.0f, 0.2f, 1.0f, false}, {5.01f, 0.2f, 1.0f, true}, {2.6f, 0.2f, 2.0f, true},  {2.4f, 0.2f, 2.0f, false},
      {10.0f, 0.1f, 1.0f, false}, {10.1f, 0.1f, 1.0f, true}, {100.0f, 0.0f, 1.0f, false}, {0.0f, 1.0f, 5.0f, false},
  };
  for (const HitCase& c : cases)
    EXPECT_EQ(game::glassBl::breaks(c.speed, c.hardness, c.mass), c.breaks)
        << "speed " << c.speed << " hardness " << c.hardness << " mass " << c.mass;
}

TEST(TouchActivatorNames, OnlyTheSlidingTubePiecesStartAMover) {
  // The match is on the start of the name and minds upper and lower case, so a suffix is fine but
  // a leading "x" is not.
  const std::pair<const char*, bool> cases[] = {
      {"rr_CylinderHdR", true}, {"rr_CylinderHdR (2)", true}, {"rr_CylinderHdR_long", true},
      {"rr_CylinderHd", false}, {"rr_Cylinder", false},       {"xrr_CylinderHdR", false},
      {"rr_cylinderhdr", false}, {"", false},
  };
  for (const auto& [name, moves] : cases) EXPECT_EQ(game::activator_new::movesItsTarget(name), moves) << name;
}

}  // namespace
