/*
 * Keeps an Outline registered in EnabledComponents from enabling until it is disabled or
 * destroyed, and exposes its colour and width by name through reflection.
 */
#include "engine/render/Outline.h"

#include "engine/render/internal/EnabledComponents.h"

namespace eng {

void Outline::onEnable() { detail::EnabledComponents<Outline>::add(*this); }

void Outline::onDisable() { detail::EnabledComponents<Outline>::remove(*this); }

Outline::~Outline() { detail::EnabledComponents<Outline>::remove(*this); }

void Outline::reflect(TypeBuilder<Outline>& b) {
  b.field("outlineColor", &Outline::outlineColor).field("outlineWidth", &Outline::outlineWidth);
}

}  // namespace eng
