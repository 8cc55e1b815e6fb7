#pragma once
// A small scene with the objects the stage builder relies on, a handful of
// templates made in code and the fixture layout document; builds run
// directly, without frames, so each test sees one build's results.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "src/game/Gcont.h"
#include "src/game/eventCon.h"
#include "src/stage/StageBuilder.h"

namespace buildertest {

// Types registered once, clocks, routines and the store cleared, the random
// generator seeded: the state every builder test starts from.
void resetBuilderWorld(uint64_t seed);

class BuilderTest : public ::testing::Test {
protected:
  std::unique_ptr<eng::Scene> scene;
  game::StageBuilder::Date today{2026, 6, 15};
  // Sky materials 0 (day, "_Tint"), 1 (night, "_SkyTint") and 2 (sunset, "_Tint").
  eng::Material* skies[3] = {};

  void SetUp() override;
  void TearDown() override;

  // Builds stage `tsn` of the fixture layout with counter `stgN`.
  void build(const std::string& tsn, int stgN = 1);
  // Ends the frame, so destroyed objects go.
  void endFrame();

  static game::Gcont& gc() { return *game::Gcont::instance(); }
  static game::eventCon& ec() { return *game::eventCon::instance(); }
  static eng::GameObject* at(const std::string& path) { return eng::Scene::active().find(path); }
  static eng::GameObject& basic() { return *at("basic"); }
  // Children of "basic" named `name` that are not on their way out.
  static int builtNamed(const std::string& name, eng::GameObject* under = nullptr);
};

}  // namespace buildertest
