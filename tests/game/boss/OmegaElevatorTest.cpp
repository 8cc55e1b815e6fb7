// How many robots a lift lets out, and when the field is too full for more.
#include <gtest/gtest.h>

#include "src/boss/buildUp_omega_elevator.h"

namespace game {
namespace {

TEST(OmegaElevator, RobotsPerRideFollowTheLevelAndTheDraw) {
  struct Case {
    int lv, r, robots;
  };
  const Case cases[] = {
      {0, -2, 1},  // a negative sum still lets one out
      {0, -1, 1},
      {0, 0, 0},   // exactly zero: an empty ride
      {0, 1, 1},
      {1, -1, 0},
      {2, 1, 3},
      {4, 1, 5},
      {9, -2, 5},  // never more than five
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "lv " << c.lv << " r " << c.r);
    EXPECT_EQ(buildUp_omega_elevator::robotCount(c.lv, c.r), c.robots);
  }
}

TEST(OmegaElevator, RoomForBossesGrowsByHalfAgainThePerLevelRoundedHalfToEven) {
  struct Case {
    int lv, room;
  };
  const Case cases[] = {{0, 10}, {1, 12}, {2, 13}, {3, 14}, {5, 18}, {7, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lv);
    EXPECT_EQ(buildUp_omega_elevator::bossRoom(c.lv), c.room);
  }
}

}  // namespace
}  // namespace game
