// Material assets: the file format and its errors, named properties the game
// checks ("_Tint" / "_SkyTint"), keywords, and per-renderer copies.
#include "RenderSceneTest.h"
#include "engine/core/LoadContext.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

using eng::Json;
using eng::Material;

// Builds materials from JSON text or by hand and checks them at three levels. The first is what
// the file sets, as seen through the accessors and the params() the renderer draws from. The
// second is how bad files are refused, with a DataError naming the file and the faulty key. The
// third is who shares a material: renderers given the same one see its changes until material()
// swaps in a copy of their own, which cloning an object copies again.
TEST(Material, ReadsItsFile) {
  const Json doc = Json::parse(R"({"shader": "Unlit", "transparent": true, "fog": false,
      "colors": {"_Color": [1, 0, 0, 0.5], "_EmissionColor": "#00FF00"},
      "floats": {"_Glow": 2}, "keywords": ["_SPECULARHIGHLIGHTS_OFF"]})");
  const auto m = Material::fromJson(doc, "red.json");
  EXPECT_EQ(m->shader(), eng::ShaderKind::Unlit);
  const eng::MaterialParams p = m->params();
  EXPECT_FALSE(p.lit);
  EXPECT_TRUE(p.transparent);
  EXPECT_FALSE(p.fog);
  EXPECT_EQ(p.color, glm::vec4(1, 0, 0, 0.5f));
  EXPECT_EQ(p.emission, glm::vec3(0, 1, 0));
  EXPECT_EQ(m->getFloat("_Glow"), 2.0f);
  EXPECT_TRUE(m->isKeywordEnabled("_SPECULARHIGHLIGHTS_OFF"));
}

// A file that must be refused, with a word its error has to contain.
struct BadFile {
  const char* name;
  const char* json;
  const char* where;  // fragment of the error message
  friend void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }
};

class MaterialFileErrorTest : public testing::TestWithParam<BadFile> {};

// Both the file name and the offending key must be in the message, since someone editing data has
// little else to find the mistake with.
TEST_P(MaterialFileErrorTest, NamesTheFileAndThePlace) {
  try {
    Material::fromJson(Json::parse(GetParam().json), "bad.json");
    // Reached only if the bad file loads without an error. An exception of another type is not
    // caught here, and gtest reports it as a failure.
    FAIL() << "no error";
  } catch (const eng::DataError& e) {
    EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().where), std::string::npos) << e.what();
  }
}

// Unknown keys are errors, so a misspelt "colour" cannot pass unnoticed. Types are strict too: the
// number 1 is not accepted for a flag.
INSTANTIATE_TEST_SUITE_P(Files, MaterialFileErrorTest,
                         testing::Values(BadFile{"unknownShader", R"({"shader": "Toon"})", "shader"},
                                         BadFile{"unknownKey", R"({"colour": {}})", "colour"},
                                         BadFile{"badColour", R"({"colors": {"_Color": "red"}})", "_Color"},
                                         BadFile{"flagNotBool", R"({"transparent": 1})", "transparent"},
                                         BadFile{"notAnObject", R"([1, 2])", "object"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Which tint a sky has depends on its file: "_Tint" or "_SkyTint", whichever is named, and not the
// other. Other properties exist without being named: "_TopColor" here, and "_Color" in the
// material read from an empty object.
TEST(Material, SkyHasTheTintItsFileNames) {
  const auto tinted = Material::fromJson(Json::parse(R"({"shader": "Sky", "colors": {"_Tint": [1, 0.5, 0.5]}})"), "a");
  const auto plain = Material::fromJson(Json::parse(R"({"shader": "Sky", "colors": {"_SkyTint": [1, 1, 1]}})"), "b");
  EXPECT_TRUE(tinted->hasProperty("_Tint"));
  EXPECT_FALSE(tinted->hasProperty("_SkyTint"));
  EXPECT_TRUE(plain->hasProperty("_SkyTint"));
  EXPECT_FALSE(plain->hasProperty("_Tint"));
  EXPECT_TRUE(plain->hasProperty("_TopColor"));
  const auto lit = Material::fromJson(Json::parse("{}"), "c");
  EXPECT_TRUE(lit->hasProperty("_Color"));
  EXPECT_FALSE(lit->hasProperty("_Tint"));
}

// The keyword is looked at when params() is called, so switching it off again brings the highlight
// back; the strength is not lost while it is on.
TEST(Material, HighlightsFollowTheKeyword) {
  Material m;
  EXPECT_GT(m.params().specular, 0.0f);
  m.enableKeyword("_SPECULARHIGHLIGHTS_OFF");
  EXPECT_EQ(m.params().specular, 0.0f);
  m.disableKeyword("_SPECULARHIGHLIGHTS_OFF");
  EXPECT_GT(m.params().specular, 0.0f);
}

class RendererMaterialTest : public render_test::RenderSceneTest {};

TEST_F(RendererMaterialTest, MaterialGivesTheRendererItsOwnCopy) {
  Material shared;
  shared.setAssetName("Blue");
  shared.setColor({0, 0, 1, 1});
  auto* a = addTo<eng::MeshRenderer>("a");
  auto* b = addTo<eng::MeshRenderer>("b");
  a->setSharedMaterial(&shared);
  b->setSharedMaterial(&shared);

  // The first call copies the shared material and puts the copy in the renderer's slot, which is
  // why a's sharedMaterial() is red at the end. Later calls must return that same copy, or earlier
  // edits would be lost.
  Material* own = a->material();
  ASSERT_NE(own, &shared);
  EXPECT_EQ(own, a->material());  // made once
  EXPECT_EQ(own->assetName(), "Blue (Instance)");
  own->setColor({1, 0, 0, 1});
  EXPECT_EQ(shared.color(), eng::Color(0, 0, 1, 1));
  // Taking a copy for a must leave b's pointer alone.
  EXPECT_EQ(b->sharedMaterial(), &shared);
  // A change to the shared material reaches every renderer still sharing it.
  shared.setColor({0, 1, 0, 1});
  EXPECT_EQ(b->sharedMaterial()->color(), eng::Color(0, 1, 0, 1));
  EXPECT_EQ(a->sharedMaterial()->color(), eng::Color(1, 0, 0, 1));
}

// The clone must have its own copy as soon as it is made, before anyone calls material() on it. If
// it pointed at the source's copy, recolouring one object would recolour the other, and destroying
// the source would leave the clone with a dangling pointer.
TEST_F(RendererMaterialTest, CloneGetsACopyOfTheSourcesOwnMaterial) {
  Material shared;
  auto* src = addTo<eng::MeshRenderer>("src");
  src->setSharedMaterial(&shared);
  src->material()->setColor({1, 0, 0, 1});
  eng::GameObject* copy = scene.instantiate(src->gameObject());
  auto* dst = copy->getComponent<eng::MeshRenderer>();
  ASSERT_NE(dst->sharedMaterial(), nullptr);
  EXPECT_NE(dst->sharedMaterial(), src->sharedMaterial());
  EXPECT_EQ(dst->sharedMaterial()->color(), eng::Color(1, 0, 0, 1));
  dst->sharedMaterial()->setColor({0, 1, 0, 1});
  EXPECT_EQ(src->sharedMaterial()->color(), eng::Color(1, 0, 0, 1));
  // The copy outlives its source.
  eng::destroy(&src->gameObject());
  // destroy() only queues the object. This carries it out, so the next line reads the clone's
  // material with the source really gone.
  scene.processDestroys();
  EXPECT_EQ(dst->sharedMaterial()->color(), eng::Color(0, 1, 0, 1));
}

TEST_F(RendererMaterialTest, MaterialsFromDataByName) {
  auto* r = addTo<eng::MeshRenderer>("r");
  eng::LoadContext ctx;
  // Goes through the registered field, the way data sets it, rather than assigning the member. The
  // same name given twice resolves to one material object, not two copies.
  eng::TypeRegistry::get<eng::MeshRenderer>().field("materials")->set(*r, Json::array({"Default", "Default"}), ctx);
  ASSERT_EQ(r->sharedMaterials.size(), 2u);
  EXPECT_EQ(r->sharedMaterials[0].get(), r->sharedMaterials[1].get());
  EXPECT_EQ(r->sharedMaterial()->assetName(), "Default");
  // An unknown name throws instead of leaving the slot empty.
  EXPECT_THROW(eng::TypeRegistry::get<eng::MeshRenderer>().field("material")->set(*r, "NoSuchMaterial", ctx),
               eng::DataError);
}

}  // namespace
