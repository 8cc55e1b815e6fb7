#pragma once
// Template members of GameObject; needs Component, Transform and TypeInfo.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

namespace eng {

template <class T> T* GameObject::getComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
  return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
  return out;
}

template <class T> void GameObject::collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (Transform* ch : transform_->children()) {
    ch->gameObject().collectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collectInChildren(out, includeInactive, false);
  return out;
}

template <class T> T* GameObject::getComponentInParent() const {
  for (Transform* t = transform_; t; t = t->parent())
    if (T* c = t->gameObject().template getComponent<T>()) return c;
  return nullptr;
}

template <class T> T* Component::getComponent() const { return gameObject_->getComponent<T>(); }

template <class T> T* GameObject::addComponent() {
  return static_cast<T*>(attach(std::make_unique<T>(), TypeRegistry::get<T>()));
}

}  // namespace eng
