#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/EngineTypes.h"
#include "src/registry.h"
#include "tests/game/stage/ShippedContent.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> templateFiles() {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(kShippedAssets / "templates"))
    if (e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

class TemplateFileTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    eng::Resources::setRoot(kShippedAssets);
    eng::registerEngineTypes();
    // Templates carry the game's own behaviours too.
    game::registerGameTypes();
    // A boss names the template it throws, so references reach the template folder as in the game.
    eng::SceneLoader::installTemplateLoader(true);
  }
  static void TearDownTestSuite() { eng::Templates::clear(); }
};

// Each file builds whole: known component types and fields, existing meshes and materials.
TEST_F(TemplateFileTest, EveryTemplateLoads) {
  const std::vector<fs::path> files = templateFiles();
  ASSERT_FALSE(files.empty());
  // Like the game's own library: prototypes are not live, so nothing in them wakes.
  eng::Scene library("templates", false);
  for (const fs::path& f : files) {
    try {
      eng::GameObject* root = eng::SceneLoader::loadTemplate(library, f);
      ASSERT_NE(root, nullptr) << f;
      EXPECT_EQ(root->name(), f.stem().string()) << "a template's root carries its file's name";
    } catch (const eng::DataError& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

TEST_F(TemplateFileTest, TagsAndLayersTheGameLooksFor) {
  struct Want {
    const char* name;
    const char* tag;
    int layer;
  };
  // The arena marble stays off layer 8, which only run riders and marble-like
  // pieces use (hits by layer-8 objects are not counted).
  const Want wants[] = {{"marble", "marble", 0}, {"mb_pig", "marble", 8}, {"rr_gem", "Untagged", 18},
                        {"rr_block_forest", "rr_block", 18}, {"rr_carChaserBox", "Untagged", 18},
                        {"rr_elecWall", "enemy", 18}, {"vcamFollow_rr", "vcam_mode11", 0},
                        {"boss_basic", "boss", 0}, {"eventScene", "eventScene", 0}, {"rr_Cylinder", "ground", 17}};
  eng::Scene library("templates", false);
  for (const Want& w : wants) {
    eng::GameObject* root = eng::SceneLoader::loadTemplate(library, kShippedAssets / "templates" / (std::string(w.name) + ".json"));
    EXPECT_EQ(root->tag(), w.tag) << w.name;
    EXPECT_EQ(root->layer(), w.layer) << w.name;
  }
}

}  // namespace
}  // namespace game
