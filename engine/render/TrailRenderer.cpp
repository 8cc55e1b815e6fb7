/*
 * Stores dropped positions with their time of birth and builds the ribbon from them on demand.
 * update trims old points at the front and appends new ones at the back, while toLineItem adds the
 * object's present position without storing it.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/internal/EnabledComponents.h"

namespace eng {

void TrailRenderer::clear() { points_.clear(); }

void TrailRenderer::update() {
  // Points are stored in order of birth, so checking the front is enough. This runs before the
  // emitting test, so a stopped trail still fades away.
  const double now = Time::time();
  while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
  if (!emitting) return;
  const Vec3 here = transform().position();
  if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, now});
}

LineItem TrailRenderer::toLineItem() const {
  LineItem item;
  item.layers = 1u << gameObject().layer();
  item.fog = !material || material->fog;
  const Vec4 tint = material ? material->color().vec() : Vec4(1);
  const double now = Time::time();
  // With time 5, a point born 2 seconds ago has age 0.4, and widths from 1 to 0 give it 0.6. A
  // time of zero or less skips the division.
  const auto add = [&](Vec3 p, double born) {
    // 0 at the object, 1 where a point is about to expire.
    const float age = time > 0 ? static_cast<float>(std::clamp((now - born) / time, 0.0, 1.0)) : 1.0f;
    item.points.push_back(p);
    item.widths.push_back(startWidth + (endWidth - startWidth) * age);
    item.colors.push_back(Color::lerp(startColor, endColor, age).vec() * tint);
  };
  for (const Point& p : points_) add(p.position, p.born);
  const Vec3 head = transform().position();
  // The head is left out when the newest point already lies there, which would repeat a position.
  if (points_.empty() || points_.back().position != head) add(head, now);
  // One point makes no segment, so it is returned as an empty item.
  if (item.points.size() < 2) item.points.clear();
  return item;
}

void TrailRenderer::onEnable() {
  clear();
  detail::EnabledComponents<TrailRenderer>::add(*this);
}

void TrailRenderer::onDisable() { detail::EnabledComponents<TrailRenderer>::remove(*this); }

// Keeps the registry from holding a dangling pointer if the trail is destroyed while enabled.
TrailRenderer::~TrailRenderer() { detail::EnabledComponents<TrailRenderer>::remove(*this); }

void TrailRenderer::reflect(TypeBuilder<TrailRenderer>& b) {
  b.order(10000)
      .field("time", &TrailRenderer::time)
      .field("startWidth", &TrailRenderer::startWidth)
      .field("endWidth", &TrailRenderer::endWidth)
      .field("startColor", &TrailRenderer::startColor)
      .field("endColor", &TrailRenderer::endColor)
      .field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .field("emitting", &TrailRenderer::emitting)
      .field("material", &TrailRenderer::material)
      .method("clear", &TrailRenderer::clear);
}

}  // namespace eng
