// The shipped scene's sound wiring: every clip it names is a file the sound
// generator wrote (a misspelt name would only play as silence), the objects
// that interface code plays through carry a clip set and a source, and the
// settings box's controls reach their handlers.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "src/game/SceneAccess.h"
#include "tests/game/GameRuntime.h"

namespace audiogametest {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

bool clipFileExists(const std::string& name) {
  return fs::is_regular_file(eng::Resources::path("audio/" + name + ".wav"));
}

// Each clip name in `field` of that component (a name or a list of names).
void expectClipFiles(const eng::GameObject* obj, const char* type, const char* field) {
  SCOPED_TRACE(std::string(obj ? obj->name() : "?") + "." + type + "." + field);
  const auto value = game::scene::field(obj, type, field);
  ASSERT_TRUE(value.has_value());
  const Json names = value->is_array() ? *value : Json::array({*value});
  ASSERT_FALSE(names.empty());
  for (const Json& n : names) {
    ASSERT_TRUE(n.is_string()) << n.dump();
    EXPECT_TRUE(clipFileExists(n.get<std::string>())) << n.get<std::string>();
  }
}

class ShippedAudioTest : public testing::Test {
protected:
  void SetUp() override {
    gametest::resetGameRuntime();
    eng::SceneLoader::installTemplateLoader(true);
    scene_ = gametest::loadGameScene();
  }
  void TearDown() override { gametest::unloadGameScene(scene_); }
  std::unique_ptr<eng::Scene> scene_;
};

TEST_F(ShippedAudioTest, MusicPlayerTracksAreShippedAndPlayOnTheMusicGroup) {
  eng::GameObject* gcont = eng::find("Gcont");
  ASSERT_NE(gcont, nullptr);
  for (const char* field : {"title", "ingame", "boss", "bossclear", "clear", "instantBgm"})
    expectClipFiles(gcont, "bgm", field);
  auto* music = gcont->getComponent<eng::AudioSource>();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->outputGroup, "Music");
  EXPECT_EQ(game::scene::field(gcont, "bgm", "ados"), Json("Gcont"));
  ASSERT_NE(game::scene::componentOf(gcont, "bgcChan"), nullptr);
}

TEST_F(ShippedAudioTest, InterfaceRootsCarryAClipSetAndASoundSource) {
  for (const char* root : {"Canvas", "CanvasTop", "basic", "MainCamera"}) {
    SCOPED_TRACE(root);
    eng::GameObject* obj = eng::find(root);
    ASSERT_NE(obj, nullptr);
    for (const char* field : {"bt1", "bt2", "bt3", "bt4", "bt5", "bts"}) expectClipFiles(obj, "audioCl", field);
    EXPECT_GE(game::scene::field(obj, "audioCl", "bts")->size(), 4u);
    auto* source = obj->getComponent<eng::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->outputGroup, "Sound");
  }
  // Collected coins ring through the camera with the coin's own clip.
  expectClipFiles(eng::Templates::find("Coin"), "audioCl", "bt2");
}

TEST_F(ShippedAudioTest, SettingsControlsReachTheirHandlers) {
  eng::GameObject* box = eng::find("CanvasTop/settingBox");
  ASSERT_NE(box, nullptr);
  const struct {
    const char* slider;
    const char* call;
  } sliders[] = {{"audioSliders/musicSlider", "audioSlider.musicVol"}, {"audioSliders/soundSlider", "audioSlider.soundVol"}};
  for (const auto& s : sliders) {
    SCOPED_TRACE(s.slider);
    auto* slider = box->child(s.slider) ? box->child(s.slider)->getComponent<eng::Slider>() : nullptr;
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minValue, -80);
    EXPECT_EQ(slider->maxValue, 0);
    ASSERT_EQ(slider->onValueChanged.calls.size(), 1u);
    EXPECT_EQ(slider->onValueChanged.calls[0].method, s.call);
    EXPECT_EQ(slider->onValueChanged.calls[0].target.get(), box->child("audioSliders"));
  }
  eng::GameObject* sw = box->child("soundOx");
  ASSERT_NE(sw, nullptr);
  ASSERT_NE(sw->child("hpBoxImg"), nullptr);
  expectClipFiles(sw, "buttonSoundOx", "click");
  auto* button = sw->getComponent<eng::Button>();
  ASSERT_NE(button, nullptr);
  ASSERT_EQ(button->onClick.calls.size(), 1u);
  EXPECT_EQ(button->onClick.calls[0].method, "buttonSoundOx.check");
}

}  // namespace
}  // namespace audiogametest
