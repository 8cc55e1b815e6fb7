#include "src/boss/hpBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/marble/MarbleScene.h"

namespace game {

void hpBar::start() { measure(); }

// A boss may report hits before the bar's own start, so whichever comes first reads the authored width.
void hpBar::measure() {
  if (measured_) return;
  measured_ = true;
  hpbarx = transform().localScale().x;
}

void hpBar::update() {
  if (const eng::GameObject* cam = marble::mainCameraObject()) transform().setRotation(cam->transform().rotation());
}

void hpBar::hpCheck() {
  measure();
  eng::Vec3 s = transform().localScale();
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
