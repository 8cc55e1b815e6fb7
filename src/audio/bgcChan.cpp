/*
 * Draws a background tint and blends the scene towards it over many frames or ticks, then asks the
 * bgm on the same object for in-game music. start() keeps the camera's first colour so that
 * cloudBackStop() can have chc() blend back to it. Progress lives in the member t, which chc()
 * sets back to 0 after a blend.
 */
#include "src/audio/bgcChan.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "src/audio/bgm.h"
#include "src/game/Gcont.h"

namespace game {
namespace {
constexpr float kPerFrame = 0.0002f;
constexpr float kPerTick = 0.1f;
constexpr double kTick = 0.1;
constexpr int kBossStageMode = 10;

// The last pass of a blend carries t past 1; the clamp makes it end on the target colour.
eng::Color blend(eng::Color from, eng::Color to, float t) { return eng::Color::lerp(from, to, std::clamp(t, 0.0f, 1.0f)); }

// The sky's tint property, or null when its material has neither name.
const char* skyTintProperty(const eng::Material& sky) {
  if (sky.hasProperty("_Tint")) return "_Tint";
  if (sky.hasProperty("_SkyTint")) return "_SkyTint";
  return nullptr;
}
}  // namespace

void bgcChan::start() {
  if (eng::Camera* cam = eng::Camera::main()) orCol = cam->backgroundColor;
  if (eng::GameObject* bg = eng::find("Camera_bg")) cambg = bg->getComponent<eng::Camera>();
}

eng::Routine bgcChan::chc() {
  // Without a camera or any tints the routine ends here, before the music request too; the draw
  // below needs a non-empty list.
  if (!eng::Camera::main() || chanc.empty()) co_return;
  n = eng::Random::global().rangeExclusive(0, static_cast<int>(chanc.size()));
  const eng::Color drawn = chanc[static_cast<size_t>(n)];
  // Drawing the tint already in use ends the routine with no blend and no music request.
  if (approxEqual(drawn, nowc)) co_return;
  nowc = resetCol ? orCol : drawn;

  if (chanBgNfogColor && eng::find("Camera_bg")) {
    while (t <= 1) {
      t += kPerFrame;
      if (eng::Camera* bg = cambg.get()) {
        // Each frame blends from the colour reached so far, not from the starting colour, so the
        // change outruns t. After about 83 frames half the difference is gone, though t is only
        // about 0.017.
        bg->backgroundColor = blend(bg->backgroundColor, nowc, t);
        eng::RenderSettings::setFogColor(bg->backgroundColor);
      }
      co_await eng::waitNextFrame();
    }
  } else if (chanBgNfogColor) {
    while (t <= 1) {
      // Grows by 0.1 every 0.1 seconds, so this blend takes about a second.
      t += kPerTick;
      if (eng::Camera* cam = eng::Camera::main()) {
        cam->backgroundColor = blend(cam->backgroundColor, nowc, t);
        eng::RenderSettings::setFogColor(cam->backgroundColor);
      }
      co_await eng::waitSeconds(kTick);
    }
  } else if (chanSboxTintColor && eng::Camera::main() && !eng::find("iap")) {
    while (t <= 1) {
      eng::Camera* cam = eng::Camera::main();
      if (!cam) break;
      eng::Material* sky = eng::RenderSettings::skybox();
      const char* property = sky ? skyTintProperty(*sky) : nullptr;
      if (property) {
        t += kPerTick;
        // The camera's background is not changed in this branch, so the blend is linear: at t =
        // 0.3 the sky is 30% of the way from it to the target.
        sky->setColor(property, blend(cam->backgroundColor, nowc, t));
        eng::RenderSettings::setFogColor(sky->getColor(property));
      }
      co_await eng::waitSeconds(kTick);
    }
  }

  resetCol = false;
  t = 0;
  const Gcont* gc = Gcont::instance();
  // In this mode the tint still changes, but the in-game music is not requested.
  if (gc && gc->con_mode == kBossStageMode) co_return;
  if (auto* music = getComponent<bgm>()) music->play("ingame");
}

void bgcChan::cloudBackStop() {
  // Must be set before the routine starts, because chc() reads it to choose orCol over the drawn
  // tint.
  resetCol = true;
  startRoutine("chc", chc());
}

void bgcChan::reflect(eng::TypeBuilder<bgcChan>& b) {
  b.field("chanBgNfogColor", &bgcChan::chanBgNfogColor)
      .field("chanSboxTintColor", &bgcChan::chanSboxTintColor)
      .field("orCol", &bgcChan::orCol)
      .field("chanc", &bgcChan::chanc)
      .field("nowc", &bgcChan::nowc)
      .field("t", &bgcChan::t)
      .field("cambg", &bgcChan::cambg)
      .field("resetCol", &bgcChan::resetCol)
      .field("n", &bgcChan::n)
      .method("chc", &bgcChan::chc)
      .method("cloudBackStop", &bgcChan::cloudBackStop);
}

}  // namespace game
