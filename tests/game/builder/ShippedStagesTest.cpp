/*
 * Builds every stage of the real layouts in their real scenes and fails for each error logged on
 * the way. A sink added to the default logger collects the errors, and the loop empties it after
 * each stage so that a message is charged to the stage that caused it. Unlike the fixture-based
 * tests, this one uses the engine's own template loader and the shipped assets.
 */
#include <gtest/gtest.h>

#include "BuilderFixture.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/XmlSections.h"
#include "src/game/Gcont.h"
#include "src/stage/StageBuilder.h"
#include "src/stage/StageId.h"

namespace buildertest {
namespace {

// Keeps the errors only: warnings (animators without clips and the like) are not faults of a build.
class ErrorSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
  std::vector<std::string> errors;

protected:
  // The payload is a view into the logger's buffer and holds only for this call, so the text is
  // copied. The level test lets critical messages through as well as errors.
  void sink_it_(const spdlog::details::log_msg& msg) override {
    if (msg.level >= spdlog::level::err) errors.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}
};

struct Profile {
  const char* scene;
  const char* layout;
};

class ShippedStages : public ::testing::TestWithParam<Profile> {
protected:
  void SetUp() override {
    resetBuilderWorld(3);
    eng::Templates::clear();
    eng::SceneLoader::installTemplateLoader(false);
  }
  void TearDown() override {
    eng::RoutineScheduler::instance().clear();
    eng::Scene::setActive(nullptr);
    eng::Templates::clear();
  }
};

TEST_P(ShippedStages, EveryStageBuildsWithoutAnError) {
  const Profile p = GetParam();
  auto sink = std::make_shared<ErrorSink>();
  // Added before the scene loads, so errors logged during loading are reported too, together with
  // the first stage.
  spdlog::default_logger()->sinks().push_back(sink);

  eng::Scene scene("game");
  eng::Scene::setActive(&scene);
  eng::SceneLoader::loadScene(scene, eng::Resources::path(std::string("scenes/") + p.scene));
  game::Gcont& gc = *game::Gcont::instance();
  gc.xmlDoc = eng::XmlSections::load(eng::Resources::path(std::string("layout/") + p.layout));
  ASSERT_TRUE(gc.xmlDoc->ok()) << gc.xmlDoc->error().message();

  int stages = 0;
  for (const std::string& name : gc.xmlDoc->sectionNames()) {
    const auto id = game::StageId::fromElementName(name);
    // Sections whose names do not parse as a stage id are passed over and not counted.
    if (!id) continue;
    gc.tsn = id->text();
    gc.temaN = std::to_string(id->zone);
    // The counter starts at 1 and rises with each stage, and the fixed date keeps the result
    // independent of the day the test runs.
    game::StageBuilder(gc, [] { return game::StageBuilder::Date{2026, 1, 10}; }).rxml(stages + 1);
    // Removes what the previous build left for destruction, so the next stage starts without
    // leftovers from it.
    scene.processDestroys();
    ++stages;
    for (const std::string& e : sink->errors) ADD_FAILURE() << "s" << gc.tsn << ": " << e;
    sink->errors.clear();
  }
  // Guards against an empty pass: a layout whose names stopped parsing would otherwise succeed
  // without building anything.
  EXPECT_GT(stages, 100);
  // The default logger outlives the test, so the sink is taken out again and does not collect
  // messages from later ones.
  std::erase(spdlog::default_logger()->sinks(), std::static_pointer_cast<spdlog::sinks::sink>(sink));
}

INSTANTIATE_TEST_SUITE_P(Profiles, ShippedStages,
                         ::testing::Values(Profile{"game.json", "objPosi.xml"}, Profile{"arena.json", "objPosi_arena.xml"}),
                         [](const auto& info) { return info.index == 0 ? std::string("run") : std::string("arena"); });

}  // namespace
}  // namespace buildertest
