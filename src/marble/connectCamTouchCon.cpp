#include "src/marble/connectCamTouchCon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "src/marble/camTouchCon.h"

namespace game {
namespace {
// The shop's preview of the car must not take the animator of the car in play.
constexpr const char* kShopPreview = "objitemui";
}  // namespace

void connectCamTouchCon::start() {
  if (!connectCamTouchConObj || gameObject().name() == kShopPreview) return;
  eng::GameObject* pad = eng::find("camTouchCon");
  if (auto* control = pad ? pad->getComponent<camTouchCon>() : nullptr) control->aniDmovTg = connectCamTouchConObj;
}

void connectCamTouchCon::reflect(eng::TypeBuilder<connectCamTouchCon>& b) {
  b.field("connectCamTouchConObj", &connectCamTouchCon::connectCamTouchConObj);
}

}  // namespace game
