/*
 * Stores placement as local position, rotation and scale, and derives the world matrix and world
 * rotation from the parent chain only when they are read. Setters mark the subtree dirty; the next
 * read refreshes the ancestors before the transform itself, so a clean transform never sits below
 * a dirty one. World-space setters convert into the parent's space and then go through the local
 * setters.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {
namespace {
// One counter serves all transforms, so each recomputed matrix gets a number no other has had.
uint64_t& versionCounter() {
  static uint64_t v = 1;
  return v;
}
}  // namespace

void Transform::markDirty() {
  // A dirty transform implies dirty descendants, so stop early.
  if (dirty_) return;
  dirty_ = true;
  for (Transform* c : children_) c->markDirty();
}

// Refreshes first, because version_ moves only on a recompute: three setter calls between two
// reads change it once.
uint64_t Transform::version() const {
  localToWorldMatrix();
  return version_;
}

const Mat4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    const Mat4 local = trsMatrix(localPosition_, localRotation_, localScale_);
    if (parent_) {
      world_ = parent_->localToWorldMatrix() * local;
      worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    } else {
      world_ = local;
      worldRotation_ = localRotation_;
    }
    dirty_ = false;
    version_ = ++versionCounter();
  }
  return world_;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

void Transform::setPosition(Vec3 p) {
  setLocalPosition(parent_ ? Vec3(parent_->worldToLocalMatrix() * Vec4(p, 1.0f)) : p);
}

Quat Transform::rotation() const {
  localToWorldMatrix();
  return worldRotation_;
}

void Transform::setRotation(Quat q) {
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  dirty_ = false;  // force the walk so children see the change
  markDirty();
}

void Transform::setLocalRotation(Quat q) {
  localRotation_ = normalizeQuat(q);
  dirty_ = false;
  markDirty();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  dirty_ = false;
  markDirty();
}

// A per-axis product up the chain that ignores rotation, so below a rotated parent with uneven
// scale it is only an approximation.
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

void Transform::setRight(Vec3 r) { setRotation(fromToRotation(vec3::right, r)); }
void Transform::setUp(Vec3 u) { setRotation(fromToRotation(vec3::up, u)); }

void Transform::translate(Vec3 d, Space space) {
  // Self turns d by the world rotation but does not scale it: at scale 2, a step of 1 still moves
  // 1 world unit.
  setPosition(position() + (space == Space::Self ? rotation() * d : d));
}

// A turn about the own axes multiplies on the right of the local rotation, a world turn on the
// left of the world rotation.
void Transform::rotate(Vec3 e, Space space) {
  const Quat q = quatFromEuler(e);
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
  const Quat q = angleAxis(degrees, axis);
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  const Vec3 d = target - position();
  if (glm::length(d) > 1e-6f) setRotation(lookRotation(d, worldUp));
}

Vec3 Transform::transformPoint(Vec3 p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1.0f)); }
Vec3 Transform::inverseTransformPoint(Vec3 p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1.0f)); }
Vec3 Transform::transformVector(Vec3 v) const { return Vec3(localToWorldMatrix() * Vec4(v, 0.0f)); }

void Transform::detachFromParent() {
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
  } else {
    gameObject().scene().removeRoot(gameObject());
  }
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ && (parent || !gameObject().scene().isRoot(gameObject()))) return;
  if (parent && (parent == this || parent->isChildOf(*this))) return;  // would make a cycle
  // Read before relinking, since these values come from the old parent chain.
  const Vec3 wp = position();
  const Quat wr = rotation();
  const Vec3 ws = lossyScale();
  detachFromParent();
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
  } else {
    gameObject().scene().addRoot(gameObject());
  }
  dirty_ = false;
  markDirty();
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    if (parent) {
      const Vec3 ps = parent->lossyScale();
      // Divides out the parent's scale per axis: world 2 under a parent of 4 becomes local 0.5. A
      // zero parent axis gives 0 instead of a division by zero.
      setLocalScale({ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0});
    } else {
      setLocalScale(ws);
    }
  }
  gameObject().scene().onHierarchyChanged(gameObject());
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

// Takes the first match at each level that is not dying and never backs up: with two children
// named A, "A/B" looks for B only under the first. Empty parts are skipped, so an empty path
// returns this transform.
Transform* Transform::find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->gameObject().name() == part && !c->gameObject().dying()) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

int Transform::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : gameObject().scene().rootTransforms();
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::setSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : gameObject().scene().rootTransformsMutable();
  // Removed before clamping, so the index counts the other siblings: moving A in [A, B, C] to 1
  // gives [B, A, C], and a huge index lands at the end.
  std::erase(list, this);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

}  // namespace eng
