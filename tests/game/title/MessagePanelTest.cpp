/*
 * Answers the yes/no message panel in the loaded game scene and checks the effect on the sign-in,
 * the panel and the time scale. A case picks the button, the question's text key and the component
 * that takes the answer. The scene must be signed in before the panel opens, or a sign-out could
 * not be seen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/data/Localization.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/GamesService.h"
#include "src/game/SceneAccess.h"
#include "src/game/aySure.h"
#include "src/game/yesOno.h"
#include "src/registry.h"
#include "tests/game/GameRuntime.h"

namespace titletest {

namespace {

enum class Via { AySure, YesOno };

struct AnswerCase {
  Via via;
  const char* button;
  const char* messageKey;
  // Either 0 or 1: it is compared with the final sign-in state, not with a number of calls.
  int signOuts;
  float timeScaleAfter;
};

class MessagePanel : public ::testing::TestWithParam<AnswerCase> {
protected:
  std::unique_ptr<eng::Scene> scene;

  void SetUp() override {
    gametest::resetGameRuntime();
    eng::Localization::instance().setLanguage("en");
    scene = gametest::loadGameScene();
    // A first launch signs in by itself; the question is about leaving that.
    frames(30);
    ASSERT_TRUE(eng::GamesService::isAuthenticated());
  }

  void TearDown() override { gametest::unloadGameScene(scene); }

  static void frames(int n) { gametest::runFrames(n); }
};

// The panel is opened over play, with the question the games service asks.
TEST_P(MessagePanel, SignsOutOnlyOnYesToTheSignOutQuestion) {
  const AnswerCase c = GetParam();
  eng::GameObject* panel = eng::find("CanvasTop/message_ox");
  ASSERT_NE(panel, nullptr);
  panel->setActive(true);
  eng::GameObject* text = eng::find("CanvasTop/message_ox/messageText");
  game::scene::setTextKey(text, c.messageKey);
  frames(1);
  ASSERT_EQ(eng::Time::timeScale(), 0) << "the panel's yes button freezes play";

  eng::GameObject* button = text->child(c.button);
  ASSERT_NE(button, nullptr);
  // aySure is expected on the button already, while yesOno is attached here and called at once,
  // with no frame between.
  if (c.via == Via::AySure) {
    button->getComponent<game::aySure>()->messageOx();
  } else {
    button->addComponent<game::yesOno>()->messageOx();
  }

  EXPECT_EQ(eng::GamesService::isAuthenticated() ? 0 : 1, c.signOuts);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(eng::Time::timeScale(), c.timeScaleAfter);
}

// Closing through aySure brings the speed back to 1.5, while yesOno hides the panel and leaves
// time at 0. The second row answers yes to another question, which must keep the player signed in.
INSTANTIATE_TEST_SUITE_P(Answers, MessagePanel,
                         ::testing::Values(AnswerCase{Via::AySure, "ye", "^signOutGpgs", 1, 1.5f},
                                           AnswerCase{Via::AySure, "ye", "^aySure_title", 0, 1.5f},
                                           AnswerCase{Via::AySure, "no", "^signOutGpgs", 0, 1.5f},
                                           AnswerCase{Via::YesOno, "ye", "^signOutGpgs", 1, 0.0f},
                                           AnswerCase{Via::YesOno, "no", "^signOutGpgs", 0, 0.0f}));

}  // namespace
}  // namespace titletest
