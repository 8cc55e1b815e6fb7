/*
 * Declares an object that owns its components and keeps a plain pointer to the scene it belongs
 * to. Component lookups come as templates for types known at compile time, and as overloads taking
 * a TypeInfo or a type name for types known only at run time. The constructor is private, so
 * creation is left to the befriended classes.
 */
#pragma once
// A named, tagged object in the scene with a transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace eng {

class Component;
class Transform;
class Scene;
class TypeInfo;

class GameObject final : public Object {
public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);
  void setLayerRecursively(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Changes only this object's own flag and reports it to the scene; activeInHierarchy_ is not
  // written here. Setting the current value again does nothing.
  void setActive(bool active);

  Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }
  bool isTemplate() const;
  // destroy() was called; the object goes at the end of the frame.
  bool destroyed() const { return pendingDestroy_; }
  // Being torn down right now: hidden from tag and type look-ups.
  bool dying() const { return dying_; }

  // Adding a component can reallocate this vector, so a loop over it must not call addComponent.
  // Component pointers taken from it survive the reallocation.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T> T* getComponent() const;
  template <class T> std::vector<T*> getComponents() const;
  template <class T> T* getComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* getComponentInParent() const;
  Component* getComponent(std::string_view typeName) const;
  Component* getComponent(const TypeInfo& type) const;

  template <class T> T* addComponent();
  Component* addComponent(const TypeInfo& type);

  // The first child (including inactive ones) reached by "a/b/c".
  GameObject* child(std::string_view path) const;

private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  friend class Instantiator;
  GameObject(Scene& scene, std::string name);
  Component* attach(std::unique_ptr<Component> c, const TypeInfo& type);
  template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // Starts false although activeSelf_ starts true: the constructor leaves it alone, so a new
  // object does not yet count as active.
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
  bool dying_ = false;
  uint64_t sequence_ = 0;
  // Not owning: it points at the Transform held by components_, which must stay there as long as
  // the object is used.
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng

#include "engine/core/GameObject.inl"
