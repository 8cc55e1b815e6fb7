/*
 * Implements the object's side of its dealings with the scene: name, tag, layer, active flag and
 * owned components. The setters for name, tag and active state store the new value first and then
 * notify the scene, so its handlers see the object already updated. Components added later go
 * through attach, which numbers them from the same scene counter that numbered the object itself.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
  sequence_ = scene.nextSequence();
  // The transform does not go through attach, so the scene gets no onComponentAdded for it. Its
  // sequence number is drawn after the object's own, and it becomes the first entry in
  // components_.
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->gameObject_ = this;
  t->type_ = &TypeRegistry::get<Transform>();
  t->sequence_ = scene.nextSequence();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

bool GameObject::isTemplate() const { return !scene_->live(); }

void GameObject::setName(std::string name) {
  if (name == name_) return;
  std::string old = std::move(name_);
  name_ = std::move(name);
  scene_->onRenamed(*this, old);
}

void GameObject::setTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  scene_->onRetagged(*this, old);
}

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer > 31) {
    log::error("layer {} of '{}' is outside 0..31", layer, name_);
    return;
  }
  layer_ = layer;
}

void GameObject::setLayerRecursively(int layer) {
  setLayer(layer);
  for (Transform* c : transform_->children()) c->gameObject().setLayerRecursively(layer);
}

void GameObject::setActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  scene_->onSetActive(*this, active);
}

Component* GameObject::getComponent(const TypeInfo& type) const {
  // Components marked destroyed stay in the list but are skipped, so the result can be null while
  // one is still owned.
  for (const auto& c : components_)
    if (!c->destroyed() && c->typeInfo().isA(type)) return c.get();
  return nullptr;
}

Component* GameObject::getComponent(std::string_view typeName) const {
  const TypeInfo* t = TypeRegistry::find(typeName);
  return t ? getComponent(*t) : nullptr;
}

Component* GameObject::addComponent(const TypeInfo& type) {
  if (!type.canCreate()) {
    log::error("cannot add component '{}' to '{}': the type is abstract", type.name(), name_);
    return nullptr;
  }
  return attach(type.create(), type);
}

Component* GameObject::attach(std::unique_ptr<Component> c, const TypeInfo& type) {
  // The raw pointer stays valid after the move, because a growing vector relocates only the
  // unique_ptr. The fields are filled in before the scene is told.
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->type_ = &type;
  raw->callbacks_ = type.callbackMask();
  raw->sequence_ = scene_->nextSequence();
  components_.push_back(std::move(c));
  scene_->onComponentAdded(*raw);
  return raw;
}

GameObject* GameObject::child(std::string_view path) const {
  Transform* t = transform_->find(path);
  return t ? &t->gameObject() : nullptr;
}

}  // namespace eng
