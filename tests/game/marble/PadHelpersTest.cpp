// The touch pad's helpers: objects that keep a press from panning, but not a
// press that landed on a panel over them, and the hand-over of the animator
// that follows the car's speed.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/game/eventCon.h"
#include "src/marble/camTouchCon.h"
#include "src/marble/connectCamTouchCon.h"
#include "src/marble/nodragcoin.h"
#include "tests/game/GameRuntime.h"

namespace {

class PadHelpers : public ::testing::Test {
protected:
  void SetUp() override {
    gametest::resetGameRuntime();
    scene = gametest::loadGameScene();
    gametest::runFrames(1);
    ASSERT_NE(game::eventCon::instance(), nullptr);
    pad = eng::find("camTouchCon")->getComponent<game::camTouchCon>();
    ASSERT_NE(pad, nullptr);
    // Low in the middle of the screen, where only the pad lies during play.
    centre = eng::Vec2(eng::Screen::size()) * eng::Vec2(0.5f, 0.3f);
  }
  void TearDown() override { gametest::unloadGameScene(scene); }

  // A full-screen panel on the top canvas, as the pause overlay is.
  void coverWithPanel() {
    eng::GameObject* panel = scene->createObject("panel", &eng::find("CanvasTop")->transform());
    auto* rt = panel->addComponent<eng::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    panel->addComponent<eng::Image>();
  }

  std::unique_ptr<eng::Scene> scene;
  game::camTouchCon* pad = nullptr;
  eng::Vec2 centre{0, 0};
};

TEST_F(PadHelpers, APressOnANoDragObjectHoldsThePanUnlessAPanelTookIt) {
  struct Case {
    const char* what;
    bool panel;
    bool held;
  };
  for (const Case& c : {Case{"over the pad", false, true}, Case{"under a panel", true, false}}) {
    if (c.panel) coverWithPanel();
    game::eventCon::instance()->isPressed = false;
    eng::Input::instance().setPointer(centre);
    auto* coin = scene->createObject("coin")->addComponent<game::nodragcoin>();
    coin->onMouseDown();
    EXPECT_EQ(game::eventCon::instance()->isPressed, c.held) << c.what;
  }
}

TEST_F(PadHelpers, TheCarsAnimatorIsHandedToThePadExceptFromTheShopPreview) {
  struct Case {
    const char* owner;
    bool handed;
  };
  for (const Case& c : {Case{"objitemui", false}, Case{"rr_carLook", true}}) {
    pad->aniDmovTg = nullptr;
    eng::GameObject* target = scene->createObject("animated");
    eng::GameObject* owner = scene->createObject(c.owner);
    owner->addComponent<game::connectCamTouchCon>()->connectCamTouchConObj = target;
    gametest::runFrames(1);
    EXPECT_EQ(pad->aniDmovTg.get(), c.handed ? target : nullptr) << c.owner;
  }
}

}  // namespace
