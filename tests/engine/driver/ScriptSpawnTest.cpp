// `spawn` places a template copy as the stage builder does: at a world
// point, under the stage root unless a parent is named, with the template's
// own name.
#include "DriverFixture.h"

namespace drivertest {
namespace {

TEST_F(DriverTest, ASpawnedTemplateLandsUnderTheStageRootNamedAsTheTemplate) {
  const Result r = play(R"(spawn gem 1 2 3
expect count gem == 1
expect count gem(Clone) == 0
expect basic/gem:position == [1, 2, 3]
expect basic/gem.Gauge.hits == 4
expect basic/gem/core:exists == true)");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(object("basic")->transform().childCount(), 1);
}

TEST_F(DriverTest, ASpawnUnderANamedParentKeepsItsWorldPoint) {
  const Result r = play("spawn gem 1 2 3 parent\nexpect parent/gem:position == [1, 2, 3]\nexpect count gem == 1");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(object("parent/gem")->transform().localPosition(), eng::Vec3(-4.5f, 1, 1.5f));
}

TEST_F(DriverTest, WithoutAnActiveStageRootASpawnIsARootObject) {
  const Result r = play("set basic:activeSelf false\nspawn gem 0 0 0\nspawn gem 0 0 0\nexpect count gem == 2");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(object("gem")->transform().parent(), nullptr);
}

}  // namespace
}  // namespace drivertest
