/*
 * Places named objects around a sweeper and checks which ones a single sweep destroys. Both
 * position and name decide: pieces behind the trigger go, while the run's own objects stay
 * wherever they lie.
 */
#include "src/stage/CourseSweeper.h"

#include <gtest/gtest.h>

#include <string>

#include "BuilderFixture.h"
#include "engine/core/Transform.h"

namespace buildertest {
namespace {

class CourseSweeperTest : public BuilderTest {
protected:
  // Objects go under basic, where built stage pieces also live, with no rotation and at the given
  // z.
  eng::GameObject* place(const std::string& name, float z) {
    return scene->createObject(name, {0, 6, z}, eng::Quat(1, 0, 0, 0), &basic().transform());
  }
};

TEST_F(CourseSweeperTest, RemovesTheCourseBehindItAndKeepsWhatTheRunNeeds) {
  eng::GameObject* trigger = place("destroyer", 400);
  auto* sweeper = trigger->addComponent<game::CourseSweeper>();
  struct Piece {
    const char* name;
    float z;
    bool stays;
  };
  // With the trigger at z 400 and a margin of 10 the limit is 390, so a gem at 389 goes and one at
  // 391 stays.
  const Piece pieces[] = {
      {"rr_gem", 100, false},         {"set_row", -70, false},        // course, however far back
      {"rr_block_meadow", 389, false}, {"rr_gem", 391, true},          // the margin of 10
      {"rr_gem", 900, true},                                            // ahead
      {"rr_Car", 100, true},          {"rr_Cylinder", 100, true},     {"rr_endCheck", 100, true},
      {"rr_cModeLoader.3", 100, true}, {"vcamFollow_rr", 100, true},  // the run's own objects
      {"eventScene", -1000, true},                                       // a marker behind every course
  };
  std::vector<eng::GameObject*> placed;
  for (const Piece& p : pieces) placed.push_back(place(p.name, p.z));
  sweeper->sweep();
  // No frame end is processed after the sweep, so destroyed pieces can still be asked for their
  // state.
  for (size_t i = 0; i < placed.size(); ++i)
    EXPECT_EQ(!placed[i]->destroyed(), pieces[i].stays) << pieces[i].name << " at " << pieces[i].z;
  EXPECT_FALSE(trigger->destroyed());
}

}  // namespace
}  // namespace buildertest
