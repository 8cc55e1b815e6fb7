#pragma once
// Shared set-up for the animation tests: a live scene, the animation types,
// and a probe component whose fields clips animate and whose methods record
// the calls that events make, together with the pose they saw.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace animtest {

using eng::Json;

inline std::vector<std::string>& calls() {
  static std::vector<std::string> c;
  return c;
}

class Probe final : public eng::Component {
public:
  float alpha = 0;
  int count = 0;
  bool flag = false;
  eng::Vec3 offset{0, 0, 0};
  eng::Color tint{1, 1, 1, 1};

  // "tag@alpha": what the handler saw of the pose.
  void mark(const std::string& tag) { calls().push_back(fmt::format("{}@{}", tag, alpha)); }
  void stopAnimator() {
    calls().push_back("stopAnimator");
    gameObject().getComponent<eng::Animator>()->setEnabled(false);
  }

  static void reflect(eng::TypeBuilder<Probe>& b) {
    b.field("alpha", &Probe::alpha)
        .field("count", &Probe::count)
        .field("flag", &Probe::flag)
        .field("offset", &Probe::offset)
        .field("tint", &Probe::tint)
        .method("mark", &Probe::mark)
        .method("stopAnimator", &Probe::stopAnimator);
  }
};

class AnimFixture : public testing::Test {
protected:
  void SetUp() override {
    eng::Time::reset();
    eng::FrameLoop::instance().reset();
    eng::Assets::clear();
    eng::registerAnimTypes();
    eng::Scene::setActive(&scene_);
    calls().clear();
  }
  void TearDown() override { eng::Scene::setActive(nullptr); }

  eng::AnimationClip* clip(const std::string& name, const Json& j) {
    return eng::Assets::add(name, eng::AnimationClip::fromJson(j, name));
  }
  eng::AnimatorController* controller(const std::string& name, const Json& j) {
    return eng::Assets::add(name, eng::AnimatorController::fromJson(j, name));
  }
  // An object with a probe and an animator running `ctl`.
  eng::Animator* animated(const std::string& name, eng::AnimatorController* ctl) {
    eng::GameObject* go = scene_.createObject(name);
    probe_ = go->addComponent<Probe>();
    eng::Animator* a = go->addComponent<eng::Animator>();
    a->controller = ctl;
    return a;
  }
  void frames(int n, float dt) {
    for (int i = 0; i < n; ++i) eng::FrameLoop::instance().runFrame(dt);
  }

  eng::Scene scene_{"anim-test"};
  Probe* probe_ = nullptr;
};

}  // namespace animtest
