/*
 * Forwards a component's requests to whoever does the work: its object, the scene for enabling,
 * and the shared scheduler for routines and delayed calls. The component itself holds only flags
 * and pointers, and passes itself along as the owner of what it starts.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace eng {

// Ends whatever the scheduler still holds for this component before its memory goes away.
Component::~Component() { RoutineScheduler::instance().stopAll(*this, true); }

// These follow pointers that start null and are set from outside after construction, so a derived
// constructor must not call them.
Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const TypeInfo& Component::typeInfo() const { return *type_; }

void Component::setEnabled(bool on) {
  // Setting the same value again must not notify the scene twice.
  if (on == enabled_) return;
  enabled_ = on;
  gameObject_->scene().onComponentEnabled(*this, on);
}

// enabledState_ also requires that onEnable has run, so a component switched on but not yet
// enabled by the scene is not active.
bool Component::isActiveAndEnabled() const { return enabled_ && enabledState_ && gameObject_->activeInHierarchy(); }

void Component::startRoutine(std::string name, Routine routine) {
  RoutineScheduler::instance().start(*this, std::move(name), std::move(routine));
}

bool Component::startRoutine(std::string_view method, const nlohmann::json& args) {
  const MethodInfo* m = typeInfo().method(method);
  if (!m || !m->isRoutine) {
    log::error("{} on '{}' has no step routine '{}'", typeInfo().name(), name(), method);
    return false;
  }
  // Null arguments stand for an empty list, so a routine without parameters can be started with
  // either.
  m->invoke(*this, args.is_null() ? nlohmann::json::array() : args);
  return true;
}

void Component::stopRoutine(std::string_view name) { RoutineScheduler::instance().stop(*this, name); }
void Component::stopAllRoutines() { RoutineScheduler::instance().stopAll(*this); }

bool Component::isRoutineRunning(std::string_view name) const {
  return RoutineScheduler::instance().running(*this, name);
}

void Component::invoke(std::string method, float delaySeconds) {
  RoutineScheduler::instance().addInvoke(*this, std::move(method), delaySeconds);
}

void Component::cancelInvoke(std::string_view method) { RoutineScheduler::instance().cancelInvoke(*this, method); }

}  // namespace eng
