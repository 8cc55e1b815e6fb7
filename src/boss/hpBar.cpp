/*
 * Sizes a bar by the share of hit points left and keeps it and its backing turned to the camera.
 * Whoever owns the hit points sets orhp and acthp, then calls hpCheck; update only turns the bar
 * and does not resize it.
 */
#include "src/boss/hpBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {
constexpr const char* kBacking = "hpbBack";
}  // namespace

void hpBar::start() {
  measure();
  if (const eng::Transform* parent = transform().parent()) backing_ = parent->gameObject().child(kBacking);
}

// A boss may report hits before the bar's own start, so whichever comes first reads the authored width.
void hpBar::measure() {
  if (measured_) return;
  measured_ = true;
  hpbarx = transform().localScale().x;
}

void hpBar::update() {
  const eng::GameObject* cam = marble::mainCameraObject();
  if (!cam) return;
  const eng::Quat facing = cam->transform().rotation();
  transform().setRotation(facing);
  if (!backing_) return;
  backing_->transform().setRotation(facing);
  // The gap is rotated by the camera's facing, so the plate stays behind the bar from every view
  // angle.
  backing_->transform().setPosition(transform().position() + facing * eng::Vec3{0, 0, kBackingGap});
}

void hpBar::hpCheck() {
  measure();
  eng::Vec3 s = transform().localScale();
  // Always scaled from the stored full width, so repeated calls do not compound: width 2 at 5 of
  // 20 points gives 0.5.
  s.x = barWidth(hpbarx, acthp, orhp);
  transform().setLocalScale(s);
}

float hpBar::barWidth(float hpbarx, int acthp, int orhp) {
  if (orhp <= 0 || acthp <= 0) return 0;
  return hpbarx * static_cast<float>(acthp) / static_cast<float>(orhp);
}

void hpBar::reflect(eng::TypeBuilder<hpBar>& b) {
  b.field("orhp", &hpBar::orhp)
      .field("acthp", &hpBar::acthp)
      .field("hpbarx", &hpBar::hpbarx)
      .method("hpCheck", &hpBar::hpCheck);
}

}  // namespace game
