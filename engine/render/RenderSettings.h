#pragma once
// The scene's environment: sky material, linear fog and ambient light. Scene files
// set it in a "renderSettings" section:
//   {"skybox": "SkyDay", "fog": true, "fogColor": [r, g, b], "fogStartDistance": 0,
//    "fogEndDistance": 300, "ambientLight": [r, g, b], "ambientIntensity": 1}
#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFrame.h"

namespace eng {

class LoadContext;

class RenderSettings {
public:
  static Material* skybox() { return state().skybox.get(); }
  static void setSkybox(Material* m) { state().skybox = m; }
  static bool fog() { return state().fog; }
  static void setFog(bool on) { state().fog = on; }
  static Color fogColor() { return state().fogColor; }
  static void setFogColor(Color c) { state().fogColor = c; }
  static float fogStartDistance() { return state().fogStart; }
  static void setFogStartDistance(float d) { state().fogStart = d; }
  static float fogEndDistance() { return state().fogEnd; }
  static void setFogEndDistance(float d) { state().fogEnd = d; }
  static Color ambientLight() { return state().ambient; }
  static void setAmbientLight(Color c) { state().ambient = c; }
  static float ambientIntensity() { return state().ambientIntensity; }
  static void setAmbientIntensity(float v) { state().ambientIntensity = v; }

  // Applies a "renderSettings" section; keys left out keep their values.
  static void load(const nlohmann::json& section, LoadContext& ctx);
  static void reset() { state() = State{}; }

  // Sky, fog, ambient and the first light of the active scene, for the renderer.
  static Environment environment();

private:
  struct State {
    Ref<Material> skybox;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    Color ambient{0.4f, 0.4f, 0.4f, 1};
    float ambientIntensity = 1.0f;
  };
  static State& state();
};

}  // namespace eng
