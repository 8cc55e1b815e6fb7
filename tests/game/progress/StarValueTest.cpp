/*
 * Checks that the star reader gives the int stored under counter 10, and 0 when the key is
 * missing, belongs to another counter or holds a text or a float.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/data/PlayerPrefs.h"
#include "src/progress/StarValue.h"
#include "tests/game/GameRuntime.h"

namespace {

struct StoredStar {
  const char* what;
  // Kept as a function so that it runs in the test body, after SetUp has reset the runtime; a
  // write made while the parameters are built would come before that reset.
  std::function<void()> write;
  int expected;
};

class StarValueTest : public ::testing::TestWithParam<StoredStar> {
protected:
  void SetUp() override { gametest::resetGameRuntime(); }
};

TEST_P(StarValueTest, ReadsTheIntUnderTheCounterAndZeroForAnythingElse) {
  GetParam().write();
  EXPECT_EQ(game::starValue(10), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Stars, StarValueTest,
    ::testing::Values(StoredStar{"absent", [] {}, 0},
                      StoredStar{"three stars", [] { eng::playerPrefs().setInt("10", 3); }, 3},
                      StoredStar{"another stage's stars", [] { eng::playerPrefs().setInt("15", 2); }, 0},
                      StoredStar{"a text", [] { eng::playerPrefs().setString("10", "3"); }, 0},
                      StoredStar{"a float", [] { eng::playerPrefs().setFloat("10", 2.0f); }, 0}));

}  // namespace
