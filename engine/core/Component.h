#pragma once
// Behaviour attached to a game object. The scene calls the virtual hooks at
// the moments their names say; a type only pays for the per-frame hooks it
// overrides.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class TypeInfo;
class Collider;
struct Collision;

enum CallbackBits : uint32_t {
  kCbUpdate = 1u << 0,
  kCbFixedUpdate = 1u << 1,
  kCbApplicationPause = 1u << 2,
  kCbApplicationQuit = 1u << 3,
};

class Component : public Object {
public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const TypeInfo& typeInfo() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool awakened() const { return awakened_; }
  bool started() const { return started_; }
  bool destroyed() const { return pendingDestroy_; }

  // Lifecycle hooks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onMouseDown() {}
  virtual void onMouseUp() {}
  virtual void onApplicationPause(bool) {}
  virtual void onApplicationQuit() {}
  // After instantiate copied the reflected fields from `source`.
  virtual void onCloned(const Component&) {}

  // Step routines belong to this component and are named for stopping.
  // Starting one on an inactive object logs an error and runs nothing.
  void startRoutine(std::string name, Routine routine);
  // Starts the reflected routine method `method` with JSON arguments.
  bool startRoutine(std::string_view method, const nlohmann::json& args);
  void stopRoutine(std::string_view name);
  void stopAllRoutines();
  bool isRoutineRunning(std::string_view name) const;
  // Calls the reflected method `method` after `delaySeconds` of game time.
  void invoke(std::string method, float delaySeconds);
  void cancelInvoke(std::string_view method = {});

  template <class T> T* getComponent() const;

private:
  friend class GameObject;
  friend class Scene;
  friend class Instantiator;
  GameObject* gameObject_ = nullptr;
  const TypeInfo* type_ = nullptr;
  uint32_t callbacks_ = 0;
  uint64_t sequence_ = 0;  // creation order, for stable iteration
  bool enabled_ = true;
  bool awakened_ = false;
  bool enabledState_ = false;  // onEnable ran and onDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool pendingDestroy_ = false;
  bool dying_ = false;
};

namespace detail {
template <class T> constexpr uint32_t callbackMask() {
  uint32_t m = 0;
  if (!std::is_same_v<decltype(&T::update), void (Component::*)()>) m |= kCbUpdate;
  if (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) m |= kCbFixedUpdate;
  if (!std::is_same_v<decltype(&T::onApplicationPause), void (Component::*)(bool)>) m |= kCbApplicationPause;
  if (!std::is_same_v<decltype(&T::onApplicationQuit), void (Component::*)()>) m |= kCbApplicationQuit;
  return m;
}
}  // namespace detail

}  // namespace eng
