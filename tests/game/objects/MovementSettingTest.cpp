/*
 * Checks how a movement setting, a vector paired with the space it applies in, is read from JSON
 * and written back. One table holds good input, each entry read over a pre-filled value and then
 * sent through toJson and fromJson again. The other holds malformed input, which must throw a
 * DataError and leave the target as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/LoadContext.h"
#include "src/objects/Vector3andSpace.h"

namespace hazardtest {
namespace {

using game::Vector3andSpace;
using Codec = eng::Codec<Vector3andSpace>;

struct ReadCase {
  const char* json;
  eng::Vec3 value;
  eng::Space space;
};

TEST(MovementSetting, ReadsValueAndSpace) {
  const ReadCase cases[] = {{R"({"value": [1, 2, 3], "space": "world"})", {1, 2, 3}, eng::Space::World},
                            {R"({"value": [0, 0, -3]})", {0, 0, -3}, eng::Space::Self},
                            {R"({"space": "self"})", {0, 0, 0}, eng::Space::Self},
                            {R"({})", {0, 0, 0}, eng::Space::Self}};
  for (const ReadCase& c : cases) {
    // Starts from values that no case expects together, so a key left out of the JSON must be
    // reset to zero or Self rather than keep what was there.
    Vector3andSpace v{{9, 9, 9}, eng::Space::World};
    eng::LoadContext ctx = eng::LoadContext::runtime();
    Codec::fromJson(v, eng::Json::parse(c.json), ctx);
    EXPECT_EQ(v.value, c.value) << c.json;
    EXPECT_EQ(v.space, c.space) << c.json;
    Vector3andSpace back;
    Codec::fromJson(back, Codec::toJson(v), ctx);
    EXPECT_EQ(back.value, v.value) << "written and read back: " << c.json;
    EXPECT_EQ(back.space, v.space) << "written and read back: " << c.json;
  }
}

TEST(MovementSetting, BadDataNamesThePlaceAndLeavesTheSettingAlone) {
  struct BadCase {
    const char* json;
    const char* mentions;
  };
  // The first row pairs a good value with a bad space: storing the value before the space has been
  // checked would fail the untouched check below.
  const BadCase cases[] = {{R"({"value": [1, 2, 3], "space": "up"})", "space"},
                           {R"({"value": [1, 2], "space": "world"})", "value"},
                           {R"({"value": [1, 2, 3], "speed": 4})", "speed"},
                           {R"([1, 2, 3])", "value"},
                           {R"("world")", "space"}};
  for (const BadCase& c : cases) {
    Vector3andSpace v{{4, 5, 6}, eng::Space::World};
    eng::LoadContext ctx = eng::LoadContext::runtime();
    try {
      Codec::fromJson(v, eng::Json::parse(c.json), ctx);
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const eng::DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << c.json << ": " << e.what();
    }
    EXPECT_EQ(v.value, eng::Vec3(4, 5, 6)) << c.json;
    EXPECT_EQ(v.space, eng::Space::World) << c.json;
  }
}

}  // namespace
}  // namespace hazardtest
