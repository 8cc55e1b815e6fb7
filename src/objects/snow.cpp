/*
 * Switches on the ETF_Snowfall child of the weather object once at start, and does nothing if an
 * object named iap is found or the effect is absent.
 */
#include "src/objects/snow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void snow::start() {
  if (eng::find("iap")) return;
  eng::GameObject* weather = eng::find("weather");
  eng::GameObject* fall = weather ? weather->child("ETF_Snowfall") : nullptr;
  if (!fall) return;
  fall->setActive(true);
  auto* system = fall->getComponent<eng::ParticleSystem>();
  if (!system || system->isPlaying()) return;
  eng::GameObject* flakes = fall->child("Snowflake");
  // A system already playing was left alone above; the argument is true only when a Snowflake
  // child carries its own particle system.
  system->play(flakes && flakes->getComponent<eng::ParticleSystem>());
}

void snow::reflect(eng::TypeBuilder<snow>&) {}

}  // namespace game
