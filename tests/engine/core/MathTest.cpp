/*
 * Checks rotation, vector and random-number helpers against values worked out by hand. Angles are
 * in degrees, and results are compared with a tolerance where rounding can enter. The random test
 * runs two generators from one seed side by side to show that their sequences agree.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace {
using eng::Vec3;

bool near(Vec3 a, Vec3 b, float eps = 1e-3f) { return glm::length(a - b) < eps; }

TEST(Math, EulerAppliesZThenXThenYAndReadsBackInZeroTo360) {
  struct Case {
    Vec3 in;
    Vec3 readBack;
  } cases[] = {
      {{0, 90, 0}, {0, 90, 0}},      {{0, -90, 0}, {0, 270, 0}},    {{30, 0, 0}, {30, 0, 0}},
      {{-30, 0, 0}, {330, 0, 0}},    {{10, 20, 30}, {10, 20, 30}},  {{0, 0, -45}, {0, 0, 315}},
      {{0, 720, 0}, {0, 0, 0}},      {{45, 180, 10}, {45, 180, 10}},
  };
  // The circular comparison below maps a difference into -180 to 180. A read-back of 359.995
  // against 0 gives 899.995, then 179.995 after fmod, then -0.005, which is within the tolerance.
  for (const auto& c : cases) {
    const Vec3 out = eng::eulerFromQuat(eng::quatFromEuler(c.in));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(out[i], 0.0f);
      EXPECT_LT(out[i], 360.0f);
    }
    // 0 and 360 are the same angle; compare on the circle.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::fmod(out[i] - c.readBack[i] + 540.0f, 360.0f) - 180.0f, 0.0f, 1e-2f);
  }
  // The composition order: z first, then x, then y.
  const eng::Quat q = eng::quatFromEuler({90, 90, 0});
  // The x turn takes forward to (0, -1, 0), and the y turn leaves that unchanged. With y first the
  // result would be (1, 0, 0), so this input tells the two orders apart.
  EXPECT_TRUE(near(q * eng::vec3::forward, {0, -1, 0}));
  EXPECT_TRUE(near(eng::quatFromEuler({0, 90, 0}) * eng::vec3::forward, {1, 0, 0}));
}

TEST(Math, LookRotationRotateTowardsAndSlerps) {
  EXPECT_TRUE(near(eng::lookRotation({1, 0, 0}) * eng::vec3::forward, {1, 0, 0}));
  EXPECT_TRUE(near(eng::lookRotation({0, 0, -1}) * eng::vec3::up, {0, 1, 0}));
  const eng::Quat a = eng::identityQuat(), b = eng::quatFromEuler({0, 90, 0});
  EXPECT_NEAR(eng::angleBetween(eng::rotateTowards(a, b, 30), a), 30.0f, 1e-2f);
  // A step of 500 degrees is more than the 90 between a and b, so the result stops at b.
  EXPECT_NEAR(eng::angleBetween(eng::rotateTowards(a, b, 500), b), 0.0f, 1e-2f);
  // Lengths 2 and 4 meet at 3, and halfway between the x and z axes both components are equal.
  const Vec3 mid = eng::slerpVector({2, 0, 0}, {0, 0, 4}, 0.5f);
  EXPECT_NEAR(glm::length(mid), 3.0f, 1e-4f) << "length interpolates linearly";
  EXPECT_NEAR(mid.x, mid.z, 1e-4f) << "direction interpolates by angle";
}

TEST(Math, NormaliseToZeroAndApproximateEquality) {
  EXPECT_EQ(eng::normalizeOrZero({1e-6f, 0, 0}), Vec3(0, 0, 0));
  EXPECT_TRUE(near(eng::normalizeOrZero({3, 0, 4}), {0.6f, 0, 0.8f}, 1e-6f));
  EXPECT_TRUE(eng::approxEqual(Vec3(1, 1, 1), Vec3(1, 1, 1.000001f)));
  EXPECT_FALSE(eng::approxEqual(Vec3(1, 1, 1), Vec3(1, 1, 1.0001f)));
}

TEST(Random, SeededDrawsRepeatAndRespectTheirBounds) {
  eng::Random a(42), b(42);
  bool sawHi = false, sawLo = false;
  for (int i = 0; i < 2000; ++i) {
    const int x = a.rangeInclusive(0, 2);
    EXPECT_EQ(x, b.rangeInclusive(0, 2));
    EXPECT_GE(x, 0);
    EXPECT_LE(x, 2);
    sawHi |= x == 2;
    sawLo |= x == 0;
    const int y = a.rangeExclusive(10, 13);
    // b makes the same draws as a even where the value is ignored; skipping one would shift its
    // sequence and upset the comparison of x.
    b.rangeExclusive(10, 13);
    EXPECT_GE(y, 10);
    EXPECT_LT(y, 13);
    const float f = a.range(-1.0f, 1.0f);
    b.range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawHi && sawLo);
  EXPECT_EQ(a.rangeExclusive(5, 5), 5) << "an empty range yields its start";
}

}  // namespace
