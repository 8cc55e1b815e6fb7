/*
 * Holds an editable polyline and turns it into a LineItem with one point, width and colour per
 * position. Enabling and disabling add it to and take it from the shared list of enabled line
 * renderers.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/internal/EnabledComponents.h"

namespace eng {

// A negative count becomes 0. Shrinking drops points from the end; growing keeps the existing
// ones.
void LineRenderer::setPositionCount(int n) { positions.resize(static_cast<std::size_t>(std::max(n, 0)), Vec3(0)); }

void LineRenderer::setPosition(int index, Vec3 p) {
  if (index < 0 || index >= positionCount()) {
    log::error("LineRenderer on '{}': position {} of {}", gameObject().name(), index, positionCount());
    return;
  }
  positions[static_cast<std::size_t>(index)] = p;
}

Vec3 LineRenderer::getPosition(int index) const {
  // Unlike setPosition, a bad index is not logged and reads as the origin.
  if (index < 0 || index >= positionCount()) return Vec3(0);
  return positions[static_cast<std::size_t>(index)];
}

LineItem LineRenderer::toLineItem() const {
  LineItem item;
  // The layer number becomes one bit of a mask: layer 3 gives 8.
  item.layers = 1u << gameObject().layer();
  // A single point would make `last` 0 and t a 0 / 0 below, so the item goes back with its layer
  // but no points.
  if (positions.size() < 2) return item;
  const Vec4 tint = material ? material->color().vec() : Vec4(1);
  item.fog = !material || material->fog;
  const Mat4& toWorld = transform().localToWorldMatrix();
  const float last = static_cast<float>(positions.size() - 1);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // t follows the point's index, not the distance along the line: with 5 points the third has t
    // = 0.5 however they are spaced, so widths 0.1 to 0.3 give 0.2 there.
    const float t = static_cast<float>(i) / last;
    item.points.push_back(useWorldSpace ? positions[i] : Vec3(toWorld * Vec4(positions[i], 1)));
    item.widths.push_back(startWidth + (endWidth - startWidth) * t);
    item.colors.push_back(Color::lerp(startColor, endColor, t).vec() * tint);
  }
  return item;
}

void LineRenderer::onEnable() { detail::EnabledComponents<LineRenderer>::add(*this); }

void LineRenderer::onDisable() { detail::EnabledComponents<LineRenderer>::remove(*this); }

// Covers destruction without a prior onDisable, which would leave a dangling pointer in the list.
LineRenderer::~LineRenderer() { detail::EnabledComponents<LineRenderer>::remove(*this); }

void LineRenderer::reflect(TypeBuilder<LineRenderer>& b) {
  b.field("positions", &LineRenderer::positions)
      .field("startWidth", &LineRenderer::startWidth)
      .field("endWidth", &LineRenderer::endWidth)
      .field("startColor", &LineRenderer::startColor)
      .field("endColor", &LineRenderer::endColor)
      .field("material", &LineRenderer::material)
      .field("useWorldSpace", &LineRenderer::useWorldSpace)
      .method("setPosition", &LineRenderer::setPosition)
      .method("setPositionCount", &LineRenderer::setPositionCount);
}

}  // namespace eng
