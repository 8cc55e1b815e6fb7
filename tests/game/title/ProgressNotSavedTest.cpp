/*
 * Checks that the title shows a message when the player preferences could not be opened and stays
 * quiet when they could. Each test opens the store before startGame loads the scene, because the
 * first frames must already find the outcome.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/data/Localization.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "src/game/eventCon.h"
#include "tests/engine/data/TempFolder.h"
#include "tests/game/GameRuntime.h"

namespace {

class ProgressNotSaved : public ::testing::Test {
protected:
  testutil::TempFolder dir;
  std::unique_ptr<eng::Scene> scene;

  void SetUp() override {
    gametest::resetGameRuntime();
    eng::Localization::instance().setLanguage("en");
  }
  void TearDown() override {
    gametest::unloadGameScene(scene);
    // The preferences are shared by the whole process, so they are closed here, before the
    // fixture's temporary folder is destroyed.
    eng::playerPrefs().close();
  }
  // The first frame builds the stage; the text follows its key a frame later.
  eng::GameObject* startGame() {
    scene = gametest::loadGameScene();
    gametest::runFrames(2);
    return eng::find("CanvasTop/message_ox");
  }
};

TEST_F(ProgressNotSaved, AStoreThatCouldNotBeOpenedIsToldOverTheTitle) {
  // A regular file stands where the store needs a folder, so opening fails whatever rights the
  // user has.
  std::ofstream(dir.path() / "not-a-folder") << "x";
  ASSERT_FALSE(eng::playerPrefs().open(dir.path() / "not-a-folder"));
  eng::GameObject* panel = startGame();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(panel->child("messageText")->getComponent<eng::Text>()->text,
            eng::Localization::instance().getValue(game::eventCon::kNotSavedKey));
  EXPECT_NE(eng::find("title"), nullptr) << "play goes on";
}

TEST_F(ProgressNotSaved, AStoreThatOpenedSaysNothing) {
  ASSERT_TRUE(eng::playerPrefs().open(dir.path()));
  eng::GameObject* panel = startGame();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
