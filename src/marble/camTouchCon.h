#pragma once
// The full-screen pad behind the playfield. In arenas a drag pans the main
// camera against the finger, a pinch or the wheel zooms it, and a view panned
// far from the marble glides back after the release. In the cylinder run the
// same pad steers: a sideways drag turns the car around the tube's axis, a
// depth drag changes its speed, and the car drives forward every frame.
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/PointerHandler.h"

namespace eng {
class GameObject;
}

namespace game {

class camTouchCon final : public eng::PointerHandler {
public:
  bool conOk = true;
  bool rotaCon_Mode = false;
  eng::Ref<eng::GameObject> playerTg;
  eng::Ref<eng::Component> kelmover;
  float moveSpeed = 45;
  float maxDragDistance = 170;
  float perspectiveZoomSpeed = 0.01f;
  float rrCarSpd = 6;
  float zSpeed = 2;
  float mdz = 0;
  float sum = 0;
  float velo = 0;
  float roteZ = 0;
  bool oneroteZ = false;
  float imsVelo = 1;
  eng::Ref<eng::GameObject> aniDmovTg;
  eng::Ref<eng::TrailRenderer> tri;
  eng::Ref<eng::AudioSource> ado;
  eng::Vec3 fstpositon{0, 0, 0};
  eng::Vec3 mouseDistance{0, 0, 0};
  float distance = 0;
  eng::Vec3 mCam{0, 0, 0};
  eng::Vec3 mb{0, 0, 0};
  eng::Vec3 drgDist0{0, 0, 0};
  bool mbfwtpp = true;
  bool atdrg = false;
  eng::Ref<eng::Camera> inputCmr;
  eng::Ref<eng::GameObject> tit;

  void awake() override;
  void update() override;

  void mouseDn();
  void mouseUp();
  void wheelzoom();
  eng::Routine drg();
  eng::Routine drglmt();

  void onPointerDown(eng::Vec2) override { mouseDn(); }
  void onPointerUp(eng::Vec2) override { mouseUp(); }
  void onScroll(float) override { wheelzoom(); }
  bool handlesScroll() const override { return true; }

  static void reflect(eng::TypeBuilder<camTouchCon>& b);

private:
  eng::Vec3 pointerOnInputPlane() const;
  // Screen pixels in x and y, depth from the camera in world units in z.
  float marbleDriftOnScreen() const;
  void takeCar();
  void steerBy(eng::Vec3 drag);
  // Desktop keys stand in for a held drag while the pointer is up.
  void steerByKeys();
  void driveCar();

  bool keySteering_ = false;
};

}  // namespace game
