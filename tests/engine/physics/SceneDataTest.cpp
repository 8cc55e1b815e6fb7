// What scene data says about physics: the layer matrix section, collider and
// body fields by name, and physics materials read from their files.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Layers.h"
#include "engine/core/LoadContext.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsTypes.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using eng::Rigidbody;
using eng::RigidbodyConstraints;
using nlohmann::json;

// Points the resource root at a private directory for each test and resets what outlives a scene:
// layer names, assets and the root itself. A test writes its material files first and then loads a
// scene that refers to them by name.
class SceneDataTest : public PhysicsTest {
protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    eng::registerPhysicsTypes();
    eng::Layers::resetNames();
    // Read before setRoot below replaces it, so that TearDown can put it back.
    oldRoot_ = eng::Resources::root();
    // The process id keeps test processes that run at the same time out of each other's files.
    root_ = std::filesystem::path(::testing::TempDir()) / ("glintrun-physics-" + std::to_string(getpid()));
    std::filesystem::create_directories(root_ / "physics");
    eng::Resources::setRoot(root_);
  }
  void TearDown() override {
    eng::Resources::setRoot(oldRoot_);
    std::filesystem::remove_all(root_);
    eng::Assets::clear();
    eng::Layers::resetNames();
    PhysicsTest::TearDown();
  }
  void writeMaterial(const std::string& name, const std::string& text) {
    // The stream is a temporary, so the file is written and closed when the statement ends, before
    // a loader can open it.
    std::ofstream(root_ / "physics" / (name + ".json")) << text;
  }

  std::filesystem::path root_, oldRoot_;
};

TEST_F(SceneDataTest, SceneSetsLayerMatrixCollidersBodiesAndMaterials) {
  writeMaterial("ice", R"({"friction": 0, "frictionCombine": "minimum"})");
  // The pair list mixes a layer number with a name that the same document defines, so the names
  // must be known before the pairs are resolved. The ball's layer depends on that name as well.
  const json doc = json::parse(R"({
    "layerNames": {"8": "marble"},
    "ignoreLayerCollisions": [[4, "marble"], [11, 11]],
    "objects": [
      {"name": "floor", "layer": 4, "position": [0, -0.5, 0],
       "components": [{"type": "BoxCollider", "size": [10, 1, 10], "material": "ice"}]},
      {"name": "ball", "layer": "marble", "position": [0, 2, 0],
       "components": [{"type": "SphereCollider", "radius": 0.25, "isTrigger": false},
                      {"type": "Rigidbody", "mass": 2, "constraints": 5, "useGravity": true}]}
    ]})");
  eng::SceneLoader::loadSceneJson(scene, doc, "test.json");

  // One listed pair works both ways round, and a layer can be paired with itself. The pair 4 and
  // 11 is not listed, although each number appears in the list, and must go on colliding.
  EXPECT_FALSE(world->layersCollide(4, 8));
  EXPECT_FALSE(world->layersCollide(8, 4));
  EXPECT_FALSE(world->layersCollide(11, 11));
  EXPECT_TRUE(world->layersCollide(4, 11));
  eng::GameObject* ballObj = scene.find("ball");
  auto* rb = ballObj->getComponent<Rigidbody>();
  EXPECT_EQ(rb->mass(), 2);
  // The number 5 in the document has to come out as the X and Z position flags together, which
  // leaves y free for the fall checked below.
  EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ);
  EXPECT_EQ(ballObj->getComponent<eng::SphereCollider>()->radius, 0.25f);
  const eng::PhysicMaterial* ice = scene.find("floor")->getComponent<eng::BoxCollider>()->material.get();
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(ice->friction, 0);
  EXPECT_EQ(ice->frictionCombine, eng::MaterialCombine::Minimum);

  steps(50);
  // One second of free fall takes the ball from 2 to about -2.9; a floor that stopped it would
  // have held it at its radius, 0.25.
  EXPECT_LT(ballObj->transform().position().y, -1);  // marble and floor layers ignore each other
}

TEST_F(SceneDataTest, MissingMaterialFailsTheLoadNamingThePlace) {
  const json doc = json::parse(R"({"objects": [{"name": "floor",
      "components": [{"type": "BoxCollider", "material": "nowhere"}]}]})");
  try {
    eng::SceneLoader::loadSceneJson(scene, doc, "test.json");
    // Reached only when nothing was thrown. FAIL also returns from the test, so a load that
    // wrongly succeeds cannot pass unnoticed.
    FAIL() << "loaded";
  } catch (const eng::DataError& e) {
    // The place is a path through the document with list indexes counted from 0: first object,
    // first component, its material key.
    EXPECT_EQ(e.where(), "/objects/0/components/0/material");
  }
}

struct BadPairsCase {
  const char* name;
  const char* pairs;
  // Path to the offending part inside the list; an empty path means the whole value.
  const char* where;
  const char* problem;
};

class BadLayerPairsTest : public PhysicsTest, public ::testing::WithParamInterface<BadPairsCase> {};

TEST_P(BadLayerPairsTest, RaiseDataErrorAndKeepTheMatrix) {
  // Loading replaces the whole matrix, so this setting serves as a marker: if a load had begun to
  // reset the matrix before it failed, layer 3 would collide with itself again.
  world->setLayerCollision(3, 3, false);
  try {
    world->loadLayerMatrix(json::parse(GetParam().pairs));
    FAIL() << "accepted";
  } catch (const eng::DataError& e) {
    EXPECT_EQ(e.where(), GetParam().where);
    EXPECT_NE(e.problem().find(GetParam().problem), std::string::npos) << e.problem();
  }
  EXPECT_FALSE(world->layersCollide(3, 3));
}

// In notAPair the first pair is good and the second is not, so the list must be checked to its end
// before the matrix is touched. 32 is the first number past the top layer, 31.
INSTANTIATE_TEST_SUITE_P(Pairs, BadLayerPairsTest,
                         ::testing::Values(BadPairsCase{"notAList", R"({"4": 8})", "", "list of layer pairs"},
                                           BadPairsCase{"notAPair", "[[4, 8], [4]]", "/1", "pair of layers"},
                                           BadPairsCase{"unknownName", R"([[4, "nope"]])", "/0/1", "'nope'"},
                                           BadPairsCase{"outOfRange", "[[32, 4]]", "/0/0", "0..31"},
                                           BadPairsCase{"fraction", "[[4, 1.5]]", "/0/1", "number or name"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, LayerMatrix_LoadReplacesTheWholeMatrix) {
  world->setLayerCollision(3, 3, false);
  world->loadLayerMatrix(json::parse("[[4, 8]]"));
  // The earlier setting is gone because the new list does not mention layer 3; loading does not
  // add to what was there.
  EXPECT_TRUE(world->layersCollide(3, 3));
  EXPECT_FALSE(world->layersCollide(8, 4));
}

struct MaterialCase {
  const char* name;
  const char* text;
  const char* problem;  // null: valid
};

class MaterialFileTest : public ::testing::TestWithParam<MaterialCase> {};

TEST_P(MaterialFileTest, IsCheckedKeyByKey) {
  eng::LoadContext ctx;
  ctx.file = "ice.json";
  if (!GetParam().problem) {
    const auto m = eng::PhysicMaterial::fromJson(json::parse(GetParam().text), ctx);
    // These values belong to the one valid case in the table. Another valid case with other values
    // would need its expectations in MaterialCase.
    EXPECT_EQ(m->friction, 0.1f);
    EXPECT_EQ(m->bounceCombine, eng::MaterialCombine::Maximum);
    return;
  }
  try {
    eng::PhysicMaterial::fromJson(json::parse(GetParam().text), ctx);
    FAIL() << "accepted";
  } catch (const eng::DataError& e) {
    EXPECT_NE(e.problem().find(GetParam().problem), std::string::npos) << e.problem();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, MaterialFileTest,
    ::testing::Values(MaterialCase{"valid", R"({"friction": 0.1, "bounceCombine": "maximum"})", nullptr},
                      MaterialCase{"negativeFriction", R"({"friction": -1})", "0 or more"},
                      MaterialCase{"bouncinessAboveOne", R"({"bounciness": 1.5})", "between 0 and 1"},
                      MaterialCase{"unknownCombine", R"({"frictionCombine": "sum"})", "one of"},
                      MaterialCase{"unknownKey", R"({"grip": 1})", "unknown"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CombineCase {
  eng::MaterialCombine a, b;
  float expected;  // for 0.2 against 0.6
};

class CombineTest : public ::testing::TestWithParam<CombineCase> {};

// When the two sides ask for different rules the stronger rule wins, from
// either side.
TEST_P(CombineTest, TheLaterRuleInTheListWins) {
  // The second call swaps values and rules together, so each value keeps its own rule and only the
  // order of the sides changes.
  EXPECT_FLOAT_EQ(eng::PhysicMaterial::combine(0.2f, GetParam().a, 0.6f, GetParam().b), GetParam().expected);
  EXPECT_FLOAT_EQ(eng::PhysicMaterial::combine(0.6f, GetParam().b, 0.2f, GetParam().a), GetParam().expected);
}

using M = eng::MaterialCombine;
// The mixed pairs order the rules as Average, Minimum, Multiply, Maximum, with the later one
// winning. Minimum against Multiply therefore gives 0.2 * 0.6 = 0.12, not 0.2.
INSTANTIATE_TEST_SUITE_P(Rules, CombineTest,
                         ::testing::Values(CombineCase{M::Average, M::Average, 0.4f},
                                           CombineCase{M::Average, M::Minimum, 0.2f},
                                           CombineCase{M::Minimum, M::Multiply, 0.12f},
                                           CombineCase{M::Maximum, M::Multiply, 0.6f}));

TEST_F(PhysicsTest, Friction_FromTheMaterialsDecidesHowFarABoxSlides) {
  auto ice = std::make_unique<eng::PhysicMaterial>();
  ice->friction = 0;
  // Makes the lane's 0 win against the crate, whose own material is left at the defaults.
  ice->frictionCombine = eng::MaterialCombine::Minimum;
  eng::PhysicMaterial* icy = eng::Assets::add("ice", std::move(ice));
  // The lanes are 4 wide and their centres 10 apart, so the crates cannot touch each other. Both
  // lanes have the same shape, and the material is the only difference.
  for (float z : {0.0f, 10.0f}) {
    eng::GameObject* lane = box(z == 0 ? "roughLane" : "icyLane", {0, -0.5f, z}, {40, 1, 4});
    if (z > 0) lane->getComponent<eng::BoxCollider>()->material = icy;
    eng::GameObject* crate = box(z == 0 ? "rough" : "icy", {-10, 0.5f, z}, {1, 1, 1});
    body(crate);
  }
  steps(10);  // settle
  // Set after the settling steps, so both crates start from rest at x = -10 with the same speed.
  for (const char* n : {"rough", "icy"}) scene.find(n)->getComponent<Rigidbody>()->setVelocity({5, 0, 0});
  steps(100);
  // Sliding distance is v * v / (2 * friction * g) = 25 / (2 * 0.6 * 9.81), about 2.1, which stops
  // the crate near -7.9.
  EXPECT_LT(scene.find("rough")->transform().position().x, -7);  // about 2 units at friction 0.6
  // With no friction the crate keeps its 5 units a second for two seconds and covers the 10 units
  // to x = 0.
  EXPECT_NEAR(scene.find("icy")->transform().position().x, 0, 0.1f);
  eng::Assets::clear();
}

}  // namespace
}  // namespace physics_test
