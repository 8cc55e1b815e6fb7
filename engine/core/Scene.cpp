/*
 * Owns the game objects of a scene and drives them from creation through awake, enable, start and
 * update to destruction. In a live scene new components wake at once, unless a batch is open; then
 * endBatch wakes the gathered objects together in execution order. Enabling queues a start,
 * runPendingStarts delivers it, and the update passes call only started components. destroy merely
 * marks and queues, and processDestroys later runs the callbacks and frees memory. Callbacks may
 * change the scene under a running loop, so many loops hold Ref handles or indexes and check state
 * again before each call.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
// Returns a reference to the slot itself, so that callers can assign the active scene as well as
// read it.
Scene*& activeScene() {
  static Scene* s = nullptr;
  return s;
}

// Equal orders compare false both ways, so a stable sort leaves ties in the order they were added.
bool byOrder(const Component* a, const Component* b) {
  const int oa = a->typeInfo().executionOrder(), ob = b->typeInfo().executionOrder();
  return oa != ob ? oa < ob : false;
}

void eraseFrom(std::unordered_map<std::string, std::vector<GameObject*>>& index, const std::string& key,
               GameObject* obj) {
  auto it = index.find(key);
  if (it == index.end()) return;
  std::erase(it->second, obj);
  // Dropping empty lists keeps the index from growing with every name that was ever used.
  if (it->second.empty()) index.erase(it);
}
}  // namespace

// Copies an object tree and points the copy's references at the copy.
class Instantiator {
public:
  explicit Instantiator(Scene& dst) : dst_(dst) {}

  // Three passes, because a component may refer to an object that is cloned later, such as a
  // parent's field pointing at its child. References are remapped only once every pair is known,
  // and onCloned runs only once all references are remapped.
  GameObject* clone(const GameObject& src, Transform* parent) {
    GameObject* go = cloneTree(src, parent);
    for (auto& [from, to] : pairs_) to->typeInfo().remapFields(*to, map_);
    for (auto& [from, to] : pairs_) to->onCloned(*from);
    return go;
  }

private:
  GameObject* cloneTree(const GameObject& src, Transform* parent) {
    GameObject* go = dst_.createObject(src.name(), parent);
    go->tag_ = src.tag_;
    // createObject has already filed the object under the default tag. Since tag_ is written
    // directly, the index entry has to be moved by hand.
    if (go->tag_ != "Untagged") {
      eraseFrom(dst_.byTag_, "Untagged", go);
      dst_.byTag_[go->tag_].push_back(go);
    }
    go->layer_ = src.layer_;
    go->activeSelf_ = src.activeSelf_;
    // createObject looked only at the parent, so the value is worked out again now that the
    // object's own flag is copied.
    go->activeInHierarchy_ = src.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    Transform& t = go->transform();
    t.localPosition_ = src.transform().localPosition_;
    t.localRotation_ = src.transform().localRotation_;
    t.localScale_ = src.transform().localScale_;
    t.dirty_ = false;
    // The local values were written straight into the fields, so the change has to be announced by
    // hand.
    t.markDirty();
    map_.add(&src, go);
    map_.add(&src.transform(), &t);
    // Slot 0 is skipped as the transform, which the new object already has and whose values were
    // copied above.
    for (size_t i = 1; i < src.components_.size(); ++i) {
      const Component* c = src.components_[i].get();
      if (c->destroyed()) continue;
      const TypeInfo& type = c->typeInfo();
      if (!type.canCreate()) {
        log::error("instantiate '{}': component {} cannot be copied", src.name(), type.name());
        continue;
      }
      Component* copy = go->attach(type.create(), type);
      // Set directly, so no enable callback fires; endBatch reads the flag when it wakes the copy.
      copy->enabled_ = c->enabled_;
      type.copyFields(*c, *copy);
      map_.add(c, copy);
      pairs_.emplace_back(c, copy);
    }
    for (Transform* ch : src.transform().children()) cloneTree(ch->gameObject(), &t);
    return go;
  }

  Scene& dst_;
  RemapTable map_;
  std::vector<std::pair<const Component*, Component*>> pairs_;
};

Scene::Scene(std::string name, bool live) : name_(std::move(name)), live_(live) {}

Scene::~Scene() {
  if (activeScene() == this) activeScene() = nullptr;
  // Tear down without callbacks: the process or the test is ending.
  for (auto& o : objects_) RoutineScheduler::instance().stopAll(o->transform(), true);
  objects_.clear();
}

// Falls back to an empty scene, made on first need, so callers always get a valid reference.
Scene& Scene::active() {
  if (!activeScene()) {
    static Scene fallback("empty");
    activeScene() = &fallback;
  }
  return *activeScene();
}

void Scene::setActive(Scene* scene) { activeScene() = scene; }

// The object is owned, indexed and linked before anything wakes, so a callback can already find
// it. Its starting active state follows the parent's.
GameObject* Scene::createObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* go = owned.get();
  objects_.push_back(std::move(owned));
  byName_[go->name_].push_back(go);
  byTag_[go->tag_].push_back(go);
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
  } else {
    roots_.push_back(go->transform_);
  }
  go->activeInHierarchy_ = !parent || parent->gameObject().activeInHierarchy_;
  // Inside a batch the object is only noted down. Otherwise just the transform is woken here;
  // components added later wake through onComponentAdded.
  if (batchDepth_ > 0) {
    batchObjects_.push_back(go);
  } else if (live_ && go->activeInHierarchy_) {
    awakeAndEnable(go->transform());
  }
  return go;
}

// The batch holds back awake until the pose is set, so callbacks see the final position and
// rotation.
GameObject* Scene::createObject(std::string name, Vec3 position, Quat rotation, Transform* parent) {
  beginBatch();
  GameObject* go = createObject(std::move(name), parent);
  go->transform().setPosition(position);
  go->transform().setRotation(rotation);
  endBatch();
  return go;
}

// The batch is what makes copying possible: without it each component would wake as it was
// attached, before its fields were copied and its references remapped.
GameObject* Scene::instantiate(const GameObject& source, Transform* parent) {
  beginBatch();
  GameObject* go = Instantiator(*this).clone(source, parent);
  go->setName(source.name() + "(Clone)");
  endBatch();
  return go;
}

GameObject* Scene::instantiate(const GameObject& source, Vec3 position, Quat rotation, Transform* parent) {
  beginBatch();
  GameObject* go = Instantiator(*this).clone(source, parent);
  go->setName(source.name() + "(Clone)");
  // Applied after cloning, so this pose replaces the one copied from the source.
  go->transform().setPosition(position);
  go->transform().setRotation(rotation);
  endBatch();
  return go;
}

// Batches nest, and only the outermost endBatch wakes anything. Each call needs its matching
// endBatch, or objects stay asleep.
void Scene::beginBatch() { ++batchDepth_; }

void Scene::endBatch() {
  if (--batchDepth_ > 0) return;
  // The list is moved out before any callback runs, so a batch opened inside one starts with an
  // empty list.
  std::vector<GameObject*> objs = std::move(batchObjects_);
  batchObjects_.clear();
  if (live_) runOrderedAwake(objs);
}

// Sorting covers the components of all objects together: one with order -10 on the last object
// wakes before one with order 0 on the first. Each component gets awake and onEnable as a pair
// before the next has its turn.
void Scene::runOrderedAwake(const std::vector<GameObject*>& objs) {
  std::vector<Ref<Component>> comps;
  for (GameObject* go : objs)
    if (go->activeInHierarchy_)
      for (const auto& c : go->components_) comps.emplace_back(c.get());
  std::stable_sort(comps.begin(), comps.end(),
                   [](const Ref<Component>& a, const Ref<Component>& b) { return byOrder(a.get(), b.get()); });
  for (const Ref<Component>& r : comps) {
    Component* c = r.get();
    // An earlier callback may have destroyed this component or switched off its object.
    if (c && !c->pendingDestroy_ && c->gameObject().activeInHierarchy_) awakeAndEnable(*c);
  }
}

// Can be called again at any time, as the flags let through only the callbacks still due. A
// disabled component on an active object gets awake but no onEnable.
void Scene::awakeAndEnable(Component& c) {
  if (!c.awakened_) {
    // Set before the call, so awake is not entered twice if it leads back here.
    c.awakened_ = true;
    c.awake();
  }
  // awake itself may have deactivated the object or destroyed the component.
  if (!c.gameObject().activeInHierarchy_ || c.pendingDestroy_) return;
  // enabled_ is the requested setting; enabledState_ records that onEnable has been delivered
  // without a matching onDisable.
  if (c.enabled_ && !c.enabledState_) {
    c.enabledState_ = true;
    c.onEnable();
    queueStart(c);
  }
}

void Scene::queueStart(Component& c) {
  // A component starts once in its life. startQueued_ prevents a second entry when it is switched
  // off and on before its start comes.
  if (!live_ || c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  pendingStarts_.emplace_back(&c);
}

void Scene::onComponentAdded(Component& c) {
  // Only types that have the callback join the list, so the others cost nothing each frame.
  if (c.callbacks_ & kCbUpdate) {
    updatables_.push_back(&c);
    updatablesDirty_ = true;
  }
  if (c.callbacks_ & kCbFixedUpdate) {
    fixedUpdatables_.push_back(&c);
    updatablesDirty_ = true;
  }
  if (live_ && batchDepth_ == 0 && c.gameObject().activeInHierarchy_) awakeAndEnable(c);
}

// Outside live play, or inside a batch, no callback is sent; endBatch looks at enabled_ itself.
void Scene::onComponentEnabled(Component& c, bool enabled) {
  if (!live_ || batchDepth_ > 0 || c.pendingDestroy_) return;
  if (enabled) {
    if (c.gameObject().activeInHierarchy_) awakeAndEnable(c);
  } else if (c.enabledState_) {
    c.enabledState_ = false;
    c.onDisable();
  }
}

// Updates the whole subtree and lists only the objects whose effective state flipped. A child
// whose own flag is off stays inactive under a reactivated parent and lands in neither list.
void Scene::refreshActive(GameObject& obj, bool parentActive, std::vector<GameObject*>& activated,
                          std::vector<GameObject*>& deactivated) {
  const bool now = parentActive && obj.activeSelf_;
  if (now != obj.activeInHierarchy_) {
    obj.activeInHierarchy_ = now;
    (now ? activated : deactivated).push_back(&obj);
  }
  for (Transform* c : obj.transform_->children_) refreshActive(c->gameObject(), now, activated, deactivated);
}

void Scene::onSetActive(GameObject& obj, bool) { onHierarchyChanged(obj); }

void Scene::onHierarchyChanged(GameObject& obj) {
  Transform* p = obj.transform_->parent_;
  std::vector<GameObject*> activated, deactivated;
  // The flags are brought up to date for the whole subtree before any callback runs, and also when
  // the return below suppresses callbacks.
  refreshActive(obj, !p || p->gameObject().activeInHierarchy_, activated, deactivated);
  if (!live_ || batchDepth_ > 0) return;
  if (!deactivated.empty()) deactivateObjects(deactivated);
  if (!activated.empty()) activateObjects(activated);
}

void Scene::activateObjects(const std::vector<GameObject*>& objs) {
  // Handles, not pointers, because a callback may delete objects further down the list.
  std::vector<Ref<GameObject>> list(objs.begin(), objs.end());
  for (const Ref<GameObject>& r : list) {
    GameObject* go = r.get();
    if (!go) continue;
    // The size is read on each step, as a callback may add components.
    for (size_t i = 0; i < go->components_.size(); ++i) {
      if (!go->activeInHierarchy_) break;  // a callback turned it off again
      Component* c = go->components_[i].get();
      if (!c->pendingDestroy_) awakeAndEnable(*c);
    }
  }
}

void Scene::deactivateObjects(const std::vector<GameObject*>& objs) {
  std::vector<Ref<GameObject>> list(objs.begin(), objs.end());
  for (const Ref<GameObject>& r : list) {
    GameObject* go = r.get();
    if (!go) continue;
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (go->activeInHierarchy_) break;  // turned back on by a callback
      if (c->enabledState_) {
        c->enabledState_ = false;
        c->onDisable();
      }
      // Outside the check above, so routines of disabled components stop too. Pending invokes
      // survive, since invokesToo stays false.
      RoutineScheduler::instance().stopAll(*c);
    }
  }
}

void Scene::runPendingStarts() {
  // A start may enable or create components whose own start then runs in the next round of the
  // same call. The cap of 64 keeps an endless chain from hanging the frame; what is left stays
  // queued for the next call.
  for (int round = 0; round < 64 && !pendingStarts_.empty(); ++round) {
    std::vector<Ref<Component>> list = std::move(pendingStarts_);
    pendingStarts_.clear();
    std::stable_sort(list.begin(), list.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
      if (!a.get() || !b.get()) return false;
      return byOrder(a.get(), b.get());
    });
    for (const Ref<Component>& r : list) {
      Component* c = r.get();
      if (!c) continue;
      // Cleared before the checks, so a component skipped now because it is disabled can be queued
      // again when it is next enabled.
      c->startQueued_ = false;
      if (c->started_ || c->pendingDestroy_ || !c->enabledState_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->start();
    }
  }
}

void Scene::runUpdate() {
  // One flag serves both lists, so sorting happens only after a component was added.
  if (updatablesDirty_) {
    std::stable_sort(updatables_.begin(), updatables_.end(), byOrder);
    std::stable_sort(fixedUpdatables_.begin(), fixedUpdatables_.end(), byOrder);
    updatablesDirty_ = false;
  }
  // Components added by an update wait for the next pass. The lists shrink only in destroyNow, so
  // processDestroys must not be called from within an update.
  const size_t n = updatables_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updatables_[i];
    if (c->started_ && !c->pendingDestroy_ && c->enabledState_ && c->isActiveAndEnabled()) c->update();
  }
}

// Relies on runUpdate for sorting: a component added since the last one runs at the end of this
// list until then.
void Scene::runFixedUpdate() {
  const size_t n = fixedUpdatables_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = fixedUpdatables_[i];
    if (c->started_ && !c->pendingDestroy_ && c->enabledState_ && c->isActiveAndEnabled()) c->fixedUpdate();
  }
}

void Scene::broadcastApplicationPause(bool paused) {
  // Receivers are gathered before the first call, so callbacks can change the hierarchy without
  // disturbing the walk. Each is then checked again, as an earlier one may have disabled or
  // deleted it.
  std::vector<Ref<Component>> list;
  forEachObject(
      [&](GameObject& go) {
        for (const auto& c : go.components_)
          if (c->callbacks_ & kCbApplicationPause) list.emplace_back(c.get());
      },
      false);
  for (auto& r : list)
    if (Component* c = r.get(); c && c->isActiveAndEnabled()) c->onApplicationPause(paused);
}

void Scene::broadcastApplicationQuit() {
  std::vector<Ref<Component>> list;
  forEachObject(
      [&](GameObject& go) {
        for (const auto& c : go.components_)
          if (c->callbacks_ & kCbApplicationQuit) list.emplace_back(c.get());
      },
      false);
  for (auto& r : list)
    if (Component* c = r.get(); c && c->isActiveAndEnabled()) c->onApplicationQuit();
}

// Marks the whole subtree but queues only its top, because processDestroys walks the children
// again. Calling it twice has no further effect.
void Scene::destroy(GameObject& obj) {
  if (obj.pendingDestroy_) return;
  std::function<void(GameObject&)> mark = [&](GameObject& g) {
    g.pendingDestroy_ = true;
    for (Transform* c : g.transform_->children_) mark(c->gameObject());
  };
  mark(obj);
  destroyObjects_.emplace_back(&obj);
}

void Scene::destroy(Component& c) {
  // The scene reaches parents, children and roots through each object's transform, so that one
  // must live as long as the object.
  if (dynamic_cast<Transform*>(&c)) {
    log::error("the transform of '{}' cannot be destroyed; destroy the object instead", c.name());
    return;
  }
  if (c.pendingDestroy_) return;
  c.pendingDestroy_ = true;
  destroyComponents_.emplace_back(&c);
}

void Scene::destroy(GameObject& obj, float delaySeconds) {
  if (delaySeconds <= 0) {
    destroy(obj);
    return;
  }
  // The object is not marked yet and behaves normally until its time comes. Game time is used, so
  // a paused clock also holds back the destroy.
  delayedDestroys_.push_back({Ref<GameObject>(&obj), Time::time() + delaySeconds});
}

void Scene::destroyAll() {
  for (Transform* t : std::vector<Transform*>(roots_)) destroy(t->gameObject());
}

void Scene::processDestroys() {
  const double now = Time::time();
  // An entry whose object is already gone reads as empty, is passed over here and is dropped by
  // the erase below.
  for (auto& d : delayedDestroys_)
    if (d.obj && d.time <= now + 1e-9) {
      destroy(*d.obj);
      d.obj = nullptr;
    }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.obj; });

  // onDisable and onDestroy may destroy more, which the next round picks up. After 64 rounds the
  // rest waits for the next call.
  for (int round = 0; round < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
    std::vector<GameObject*> objs;
    // Lists parents before children. The dying_ test keeps an object from being listed twice when
    // both it and its parent were queued.
    std::function<void(GameObject&)> collectTree = [&](GameObject& g) {
      if (g.dying_) return;
      g.dying_ = true;
      objs.push_back(&g);
      for (Transform* c : g.transform_->children_) collectTree(c->gameObject());
    };
    // Emptying the queue first means that destroys requested by callbacks land in a fresh list for
    // the next round.
    for (const Ref<GameObject>& r : std::exchange(destroyObjects_, {}))
      if (GameObject* g = r.get()) collectTree(*g);
    std::vector<Component*> comps;
    // Components of a dying object are left out, since destroyNow handles them along with the
    // object.
    for (const Ref<Component>& r : std::exchange(destroyComponents_, {}))
      if (Component* c = r.get(); c && !c->gameObject().dying_ && !c->dying_) comps.push_back(c);
    destroyNow(objs, comps);
  }
}

void Scene::destroyNow(std::vector<GameObject*>& objs, std::vector<Component*>& comps) {
  // All are marked before the first callback, so searches made from a callback no longer return
  // them.
  for (GameObject* g : objs)
    for (auto& c : g->components_) c->dying_ = true;
  for (Component* c : comps) c->dying_ = true;

  // Callbacks first, while every dying object still exists.
  auto callbacks = [this](Component& c) {
    if (c.enabledState_) {
      c.enabledState_ = false;
      if (live_) c.onDisable();
    }
    // Only a component that had awake gets onDestroy, just as onDisable above goes only to one
    // that had onEnable.
    if (c.awakened_ && live_) c.onDestroy();
    RoutineScheduler::instance().stopAll(c, true);
  };
  for (GameObject* g : objs)
    for (size_t i = 0; i < g->components_.size(); ++i) callbacks(*g->components_[i]);
  for (Component* c : comps) callbacks(*c);

  auto dyingComponent = [](Component* c) { return c->dying_; };
  // These lists hold raw pointers, so they must be purged before the components are freed.
  std::erase_if(updatables_, dyingComponent);
  std::erase_if(fixedUpdatables_, dyingComponent);

  for (Component* c : comps) {
    auto& list = c->gameObject().components_;
    std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  }
  for (GameObject* g : objs) {
    Transform* p = g->transform_->parent_;
    // A child whose parent is dying too needs no unlinking; only a surviving parent or the root
    // list would keep a stale pointer.
    if (p && !p->gameObject().dying_) {
      std::erase(p->children_, g->transform_);
    } else if (!p) {
      std::erase(roots_, g->transform_);
    }
    eraseFrom(byName_, g->name_, g);
    eraseFrom(byTag_, g->tag_, g);
  }
  // Freed last, once the indexes and links no longer point at the objects.
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->dying_; });
}

void Scene::addRoot(GameObject& obj) { roots_.push_back(obj.transform_); }
void Scene::removeRoot(GameObject& obj) { std::erase(roots_, obj.transform_); }
bool Scene::isRoot(const GameObject& obj) const {
  return std::find(roots_.begin(), roots_.end(), obj.transform_) != roots_.end();
}

// Expects name_ to hold the new name already, which is why the old one is passed in to find the
// previous entry.
void Scene::onRenamed(GameObject& obj, const std::string& oldName) {
  eraseFrom(byName_, oldName, &obj);
  byName_[obj.name_].push_back(&obj);
}

void Scene::onRetagged(GameObject& obj, const std::string& oldTag) {
  eraseFrom(byTag_, oldTag, &obj);
  byTag_[obj.tag_].push_back(&obj);
}

// Lists the sibling indexes from the root down. Compared element by element, {1} comes before {1,
// 2} and that before {2}, which puts parents ahead of their children and matches a depth-first
// walk.
std::vector<int> Scene::hierarchyKey(const GameObject& obj) const {
  std::vector<int> key;
  for (const Transform* t = obj.transform_; t; t = t->parent_) key.push_back(t->siblingIndex());
  std::reverse(key.begin(), key.end());
  return key;
}

GameObject* Scene::firstInHierarchyOrder(const std::vector<GameObject*>& candidates) const {
  if (candidates.empty()) return nullptr;
  // With a single candidate there is nothing to compare, so no key is built.
  if (candidates.size() == 1) return candidates.front();
  GameObject* best = candidates.front();
  std::vector<int> bestKey = hierarchyKey(*best);
  for (size_t i = 1; i < candidates.size(); ++i) {
    std::vector<int> k = hierarchyKey(*candidates[i]);
    if (k < bestKey) {
      bestKey = std::move(k);
      best = candidates[i];
    }
  }
  return best;
}

void Scene::sortByHierarchy(std::vector<GameObject*>& objs) const {
  // Keys are computed once per object, not on every comparison, as each one climbs to the root.
  std::vector<std::pair<std::vector<int>, GameObject*>> keyed;
  keyed.reserve(objs.size());
  for (GameObject* g : objs) keyed.emplace_back(hierarchyKey(*g), g);
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < objs.size(); ++i) objs[i] = keyed[i].second;
}

// "/A/B" accepts only a root named A, while "A/B" accepts an active A at any depth. Just the first
// A in hierarchy order is searched for the rest of the path; other objects named A are not tried.
GameObject* Scene::find(std::string_view path) const {
  bool rootOnly = false;
  if (!path.empty() && path.front() == '/') {
    rootOnly = true;
    path.remove_prefix(1);
  }
  if (path.empty()) return nullptr;
  const size_t slash = path.find('/');
  const std::string first(path.substr(0, slash));
  auto it = byName_.find(first);
  if (it == byName_.end()) return nullptr;
  std::vector<GameObject*> candidates;
  for (GameObject* g : it->second)
    if (g->activeInHierarchy_ && !g->dying_ && (!rootOnly || !g->transform_->parent_)) candidates.push_back(g);
  GameObject* head = firstInHierarchyOrder(candidates);
  if (!head || slash == std::string_view::npos) return head;
  return head->child(path.substr(slash + 1));
}

// Returns active objects only, in hierarchy order rather than in the order they were created or
// renamed.
std::vector<GameObject*> Scene::findAllNamed(std::string_view name) const {
  std::vector<GameObject*> out;
  auto it = byName_.find(std::string(name));
  if (it == byName_.end()) return out;
  for (GameObject* g : it->second)
    if (g->activeInHierarchy_ && !g->dying_) out.push_back(g);
  sortByHierarchy(out);
  return out;
}

int Scene::countNamed(std::string_view name) const { return static_cast<int>(findAllNamed(name).size()); }

GameObject* Scene::findWithTag(std::string_view tag) const {
  auto it = byTag_.find(std::string(tag));
  if (it == byTag_.end()) return nullptr;
  std::vector<GameObject*> candidates;
  for (GameObject* g : it->second)
    if (g->activeInHierarchy_ && !g->dying_) candidates.push_back(g);
  return firstInHierarchyOrder(candidates);
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  auto it = byTag_.find(std::string(tag));
  if (it == byTag_.end()) return out;
  for (GameObject* g : it->second)
    if (g->activeInHierarchy_ && !g->dying_) out.push_back(g);
  sortByHierarchy(out);
  return out;
}

// isA also accepts derived types, so asking for a base finds its subclasses. Without
// includeInactive, both an active object and an enabled component are required.
std::vector<Component*> Scene::findComponents(const TypeInfo& type, bool includeInactive) const {
  std::vector<Component*> out;
  forEachObject(
      [&](GameObject& go) {
        if (go.dying_) return;
        for (const auto& c : go.components_)
          if (!c->dying_ && c->typeInfo().isA(type) && (includeInactive || c->enabled_)) out.push_back(c.get());
      },
      includeInactive);
  return out;
}

void Scene::forEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
  std::function<void(Transform*)> walk = [&](Transform* t) {
    GameObject& go = t->gameObject();
    // Cuts off the whole subtree, since nothing below an inactive object is active in the
    // hierarchy.
    if (!includeInactive && !go.activeInHierarchy_) return;
    fn(go);
    // Walked by index with the size read again each time, so fn may append children.
    for (size_t i = 0; i < t->children_.size(); ++i) walk(t->children_[i]);
  };
  for (size_t i = 0; i < roots_.size(); ++i) walk(roots_[i]);
}

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> out;
  for (Transform* t : roots_) out.push_back(&t->gameObject());
  return out;
}

}  // namespace eng
