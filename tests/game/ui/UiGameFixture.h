#pragma once
// Interface behaviours on a small scene built by the test: the interface
// fixture plus the game's types, English texts at the start of every test and
// frames that run the whole loop (routines included).
#include <string>

#include "engine/core/RoutineScheduler.h"
#include "engine/data/Localization.h"
#include "engine/ui/Text.h"
#include "src/registry.h"
#include "src/ui/I18NText.h"
#include "tests/engine/ui/UiFixture.h"

namespace uigame {

struct LabelDef {
  std::string content;
  std::string keygap;  // set before the text first shows
  float size = 40;
  eng::TextAnchor anchor = eng::TextAnchor::MiddleCenter;
};

class UiGameTest : public uitest::UiTest {
public:
  eng::GameObject* root = nullptr;

  void SetUp() override {
    UiTest::SetUp();
    eng::RoutineScheduler::instance().clear();
    game::registerGameTypes();
    eng::Localization::instance().setLanguage("en");
    eng::Time::setTimeScale(1);
    root = canvas("Canvas");
  }
  void TearDown() override {
    eng::RoutineScheduler::instance().clear();
    UiTest::TearDown();
  }

  static void frames(int n = 1) {
    for (int i = 0; i < n; ++i) eng::FrameLoop::instance().runFrame(1.0f / 60.0f);
  }
  static void language(const std::string& code) { eng::Localization::instance().setLanguage(code); }

  // An element that is configured while inactive, then shown, as scene data would.
  eng::GameObject* hidden(const std::string& name) {
    eng::GameObject* go = element(name, root, {.size = {600, 100}});
    go->setActive(false);
    return go;
  }
  // A text element with an I18NText, shown.
  game::I18NText* label(const LabelDef& d, const std::string& name = "label") {
    eng::GameObject* go = hidden(name);
    auto* t = go->addComponent<eng::Text>();
    t->text = d.content;
    t->fontSize = d.size;
    t->alignment = d.anchor;
    auto* i = go->addComponent<game::I18NText>();
    i->keygap = d.keygap;
    go->setActive(true);
    return i;
  }
  static const std::string& shown(const game::I18NText* i) { return i->gameObject().getComponent<eng::Text>()->text; }
};

}  // namespace uigame
