/*
 * Feeds small JSON documents to the scene loader and checks what comes out: objects, field values,
 * references, template copies, overrides and errors. The fixture makes its own scene the active
 * one, registers a component for the documents to fill, and installs a template loader that knows
 * one name, "gem". Good documents are checked by looking objects up by path. Bad ones must throw
 * with the file, the place and the problem, and leave the scene empty.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Reflection.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"

namespace {
using eng::GameObject;
using nlohmann::json;

// Holds one field for each kind of value the documents set: a number, a list, a reference by path
// and a template reference. The strings in reflect() are the JSON keys, so changing one breaks the
// documents below.
class Holder : public eng::Component {
public:
  float speed = 0;
  std::vector<int> zones;
  eng::Ref<GameObject> target;
  eng::Ref<GameObject> prefab;
  static void reflect(eng::TypeBuilder<Holder>& b) {
    b.field("speed", &Holder::speed).field("zones", &Holder::zones).field("target", &Holder::target).field("prefab", &Holder::prefab);
  }
};

class SceneLoaderTest : public ::testing::Test {
protected:
  eng::Scene scene{"t"};
  void SetUp() override {
    eng::Time::reset();
    eng::FrameLoop::instance().reset();
    eng::Scene::setActive(&scene);
    // The result is dropped; the call is there so that the type is known before a document names
    // "Holder".
    eng::TypeRegistry::get<Holder>();
    eng::Templates::clear();
    eng::Templates::setLoader([](std::string_view name, eng::Scene& lib) -> GameObject* {
      // A null answer is how an unknown name is reported; the 'missing' case below depends on it.
      if (name != "gem") return nullptr;
      // The target "core" is a path inside the template itself, starting below its root object.
      return eng::SceneLoader::loadTemplateJson(
          lib, json::parse(R"({"name": "gem", "tag": "marble", "children": [{"name": "core"}],
                               "components": [{"type": "Holder", "speed": 2, "target": "core"}]})"),
          "gem.json");
    });
  }
  void TearDown() override {
    eng::Templates::clear();
    // The active scene is a member of this fixture, so the pointer is cleared before that member
    // is destroyed.
    eng::Scene::setActive(nullptr);
  }
};

TEST_F(SceneLoaderTest, BuildsObjectsFieldsReferencesAndTemplateCopies) {
  const json doc = json::parse(R"({
    "objects": [
      {"name": "Canvas", "children": [{"name": "title", "active": false, "children": [{"name": "startBt"}]}]},
      {"name": "Gcont", "layer": 8, "position": [1, 2, 3],
       "components": [{"type": "Holder", "speed": 1.5, "zones": [0, 12, 37], "target": "Canvas/title/startBt",
                       "prefab": {"template": "gem"}}]},
      {"template": "gem", "name": "gem1", "position": [0, 0, 5]}
    ]})");
  eng::SceneLoader::loadSceneJson(scene, doc, "game.json");
  GameObject* g = scene.find("Gcont");
  ASSERT_NE(g, nullptr);
  auto* h = g->getComponent<Holder>();
  EXPECT_FLOAT_EQ(h->speed, 1.5f);
  EXPECT_EQ(h->zones, (std::vector<int>{0, 12, 37}));
  EXPECT_EQ(h->target.get(), scene.find("Canvas/title/startBt")) << "paths reach inactive objects";
  // A template reference yields the shared template object itself, not a copy placed in the scene.
  EXPECT_EQ(h->prefab.get(), eng::Templates::find("gem"));
  EXPECT_EQ(g->layer(), 8);
  GameObject* gem = scene.find("gem1");
  ASSERT_NE(gem, nullptr);
  // The document renames the copy but gives no tag, so "marble" can come from the template alone.
  EXPECT_EQ(gem->tag(), "marble");
  EXPECT_EQ(gem->getComponent<Holder>()->target.get(), gem->child("core")) << "template references follow the copy";
}

// Each document holds one mistake. The place is a path of keys and zero-based indexes, so
// /objects/1/components/0/target is the first component of the second object. In that case object
// "a" is well formed, yet it must be gone as well.
TEST_F(SceneLoaderTest, ErrorsNameTheFileThePlaceAndTheProblemAndLeaveNothingBehind) {
  struct Case {
    const char* doc;
    const char* where;
    const char* problem;
  } cases[] = {
      {R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})", "/objects/0/components/0/type",
       "unknown component type 'Nope'"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Holder", "sped": 1}]}]})",
       "/objects/0/components/0/sped", "no field 'sped'"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Holder", "speed": "fast"}]}]})",
       "/objects/0/components/0/speed", "expected a number"},
      {R"({"objects": [{"name": "a"}, {"name": "b", "components": [{"type": "Holder", "target": "x/y"}]}]})",
       "/objects/1/components/0/target", "no object at path 'x/y'"},
      {R"({"objects": [{"template": "missing"}]})", "/objects/0/template", "no template named 'missing'"},
      {R"({"objects": [{"name": "a", "layer": "nolayer"}]})", "/objects/0/layer", "unknown layer name"},
      {R"({"objectz": []})", "/objectz", "unknown scene property"},
  };
  // The cases share one scene, so objects left by one would also spoil the count for the next.
  for (const auto& c : cases) {
    try {
      eng::SceneLoader::loadSceneJson(scene, json::parse(c.doc), "bad.json");
      ADD_FAILURE() << "no error for " << c.doc;
    } catch (const eng::DataError& e) {
      EXPECT_EQ(e.file(), "bad.json");
      EXPECT_EQ(e.where(), c.where) << c.doc;
      // The problem is matched as a part of the message, so the words around it may change.
      EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.what();
    }
    EXPECT_EQ(scene.objectCount(), 0u) << "a failed load leaves no objects: " << c.doc;
  }
}

TEST_F(SceneLoaderTest, OverridesEditTheBaseObjects) {
  eng::SceneLoader::loadSceneJson(scene, json::parse(R"({"objects": [
      {"name": "Gcont", "components": [{"type": "Holder", "speed": 1.5}]}]})"), "game.json");
  const json over = json::parse(R"({"overrides": [{"path": "Gcont", "components": [{"type": "Holder", "speed": 3}]}]})");
  // Overrides apply on top of objects built in the same load.
  json both = over;
  // One document now carries both lists. The object is built with speed 1.5 and the override then
  // sets 3.
  both["objects"] = json::parse(R"([{"name": "Gcont", "components": [{"type": "Holder", "speed": 1.5}]}])");
  eng::Scene other("o");
  eng::SceneLoader::loadSceneJson(other, both, "arena.json");
  EXPECT_FLOAT_EQ(other.rootObjects().front()->getComponent<Holder>()->speed, 3.0f);
  // A count of one shows that the override edited the existing Holder and did not add a second.
  EXPECT_EQ(other.rootObjects().front()->getComponents<Holder>().size(), 1u);
}

}  // namespace
