#pragma once
// The object forest of one scene: creation, look-ups, activation walks,
// instantiate and deferred destroy. The game scene is "live" (components get
// their lifecycle calls); the template library is a scene that is not.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

class Component;
class Transform;

class Scene {
public:
  explicit Scene(std::string name, bool live = true);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene game code talks to.
  static Scene& active();
  static void setActive(Scene* scene);

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  bool live() const { return live_; }

  GameObject* createObject(std::string name, Transform* parent = nullptr);
  GameObject* createObject(std::string name, Vec3 position, Quat rotation, Transform* parent = nullptr);

  // Deep copy of `source` (from this scene or the template library) named
  // source + "(Clone)". Without a position it keeps the source's placement,
  // local to `parent` when one is given.
  GameObject* instantiate(const GameObject& source, Transform* parent = nullptr);
  GameObject* instantiate(const GameObject& source, Vec3 position, Quat rotation, Transform* parent = nullptr);

  // Marks the object (and its subtree) or component; removal happens at the
  // end of the frame.
  void destroy(GameObject& obj);
  void destroy(Component& c);
  void destroy(GameObject& obj, float delaySeconds);
  void destroyAll();

  // Active objects only, depth-first in hierarchy order; "A/B/C" finds A
  // that way and then walks children by name, inactive ones included.
  GameObject* find(std::string_view path) const;
  std::vector<GameObject*> findAllNamed(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  int countNamed(std::string_view name) const;
  template <class T> T* findObjectOfType() const;
  template <class T> std::vector<T*> findObjectsOfType() const;
  // Every component of a type name (base types match too), hierarchy order.
  std::vector<Component*> findComponents(const TypeInfo& type, bool includeInactive = false) const;
  // Roots first by creation order, then children: every object, in order.
  void forEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive = true) const;

  const std::vector<Transform*>& rootTransforms() const { return roots_; }
  std::vector<GameObject*> rootObjects() const;
  size_t objectCount() const { return objects_.size(); }

  // Frame phases driven by the frame loop.
  void runPendingStarts();
  void runUpdate();
  void runFixedUpdate();
  void processDestroys();
  void broadcastApplicationPause(bool paused);
  void broadcastApplicationQuit();

  // Scene loading builds objects without lifecycle calls, then runs every
  // Awake/OnEnable in execution order before any Start.
  void beginBatch();
  void endBatch();
  bool inBatch() const { return batchDepth_ > 0; }

  // Internal hooks used by GameObject, Component and Transform.
  void addRoot(GameObject& obj);
  void removeRoot(GameObject& obj);
  bool isRoot(const GameObject& obj) const;
  std::vector<Transform*>& rootTransformsMutable() { return roots_; }
  void onHierarchyChanged(GameObject& obj);
  void onRenamed(GameObject& obj, const std::string& oldName);
  void onRetagged(GameObject& obj, const std::string& oldTag);
  void onComponentAdded(Component& c);
  void onSetActive(GameObject& obj, bool active);
  void onComponentEnabled(Component& c, bool enabled);
  void queueStart(Component& c);
  uint64_t nextSequence() { return ++sequence_; }

private:
  friend class Instantiator;
  void refreshActive(GameObject& obj, bool parentActive, std::vector<GameObject*>& activated,
                     std::vector<GameObject*>& deactivated);
  void activateObjects(const std::vector<GameObject*>& objs);
  void deactivateObjects(const std::vector<GameObject*>& objs);
  void awakeAndEnable(Component& c);
  void runOrderedAwake(const std::vector<GameObject*>& objs);
  GameObject* firstInHierarchyOrder(const std::vector<GameObject*>& candidates) const;
  std::vector<int> hierarchyKey(const GameObject& obj) const;
  void sortByHierarchy(std::vector<GameObject*>& objs) const;
  void destroyNow(std::vector<GameObject*>& objs, std::vector<Component*>& comps);

  std::string name_;
  bool live_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::unordered_map<std::string, std::vector<GameObject*>> byName_;
  std::unordered_map<std::string, std::vector<GameObject*>> byTag_;
  std::vector<Component*> updatables_;
  std::vector<Component*> fixedUpdatables_;
  bool updatablesDirty_ = false;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  struct DelayedDestroy {
    Ref<GameObject> obj;
    double time;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<GameObject*> batchObjects_;
  int batchDepth_ = 0;
  uint64_t sequence_ = 0;
};

// Short forms on the active scene, for game code.
inline GameObject* find(std::string_view path) { return Scene::active().find(path); }
inline GameObject* findWithTag(std::string_view tag) { return Scene::active().findWithTag(tag); }
inline std::vector<GameObject*> findAllWithTag(std::string_view tag) { return Scene::active().findAllWithTag(tag); }
inline void destroy(GameObject* obj) {
  if (obj) obj->scene().destroy(*obj);
}
inline void destroy(Component* c) {
  if (c) c->gameObject().scene().destroy(*c);
}
inline void destroy(GameObject* obj, float delay) {
  if (obj) obj->scene().destroy(*obj, delay);
}
inline GameObject* instantiate(const GameObject& src, Transform* parent = nullptr) {
  return Scene::active().instantiate(src, parent);
}
inline GameObject* instantiate(const GameObject& src, Vec3 pos, Quat rot, Transform* parent = nullptr) {
  return Scene::active().instantiate(src, pos, rot, parent);
}
template <class T> T* findObjectOfType() { return Scene::active().findObjectOfType<T>(); }
template <class T> std::vector<T*> findObjectsOfType() { return Scene::active().findObjectsOfType<T>(); }

template <class T> std::vector<T*> Scene::findObjectsOfType() const {
  std::vector<T*> out;
  forEachObject(
      [&](GameObject& go) {
        if (go.dying()) return;
        for (const auto& c : go.components())
          if (auto* t = dynamic_cast<T*>(c.get()); t && c->enabled() && !c->dying_) out.push_back(t);
      },
      false);
  return out;
}

template <class T> T* Scene::findObjectOfType() const {
  auto all = findObjectsOfType<T>();
  return all.empty() ? nullptr : all.front();
}

}  // namespace eng
