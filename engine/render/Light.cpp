/*
 * Keeps enabled lights in a shared list from which the active scene's light is picked.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/internal/EnabledComponents.h"

namespace eng {
namespace {
using Lights = detail::EnabledComponents<Light>;
}  // namespace

Light* Light::first() {
  // The list can hold lights of other scenes, hence the comparison.
  for (Light* l : Lights::all())
    if (&l->gameObject().scene() == &Scene::active()) return l;
  return nullptr;
}

void Light::onEnable() { Lights::add(*this); }

void Light::onDisable() { Lights::remove(*this); }

// Leaves no dangling pointer in the list if onDisable did not run.
Light::~Light() { Lights::remove(*this); }

void Light::reflect(TypeBuilder<Light>& b) { b.field("color", &Light::color).field("intensity", &Light::intensity); }

}  // namespace eng
