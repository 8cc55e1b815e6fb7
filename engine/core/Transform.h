#pragma once
// Placement of a game object and its place in the hierarchy. Local values
// are stored; world values are derived and cached.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class Space { Self, World };

class Transform final : public Component {
public:
  Vec3 position() const;
  void setPosition(Vec3 p);
  Quat rotation() const;
  void setRotation(Quat q);
  Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
  void setEulerAngles(Vec3 e) { setRotation(quatFromEuler(e)); }

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
  void setLocalEulerAngles(Vec3 e) { setLocalRotation(quatFromEuler(e)); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);
  // Product of the scales up the chain (exact without rotated, skewed parents).
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * vec3::forward; }
  Vec3 right() const { return rotation() * vec3::right; }
  Vec3 up() const { return rotation() * vec3::up; }
  void setForward(Vec3 f) { setRotation(lookRotation(f)); }
  // Turns the object so that its +x points along `r` (shortest turn).
  void setRight(Vec3 r);
  void setUp(Vec3 u);

  void translate(Vec3 d, Space space = Space::Self);
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void rotate(Vec3 axis, float degrees, Space space = Space::Self);
  void lookAt(Vec3 target, Vec3 worldUp = vec3::up);

  const Mat4& localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 transformPoint(Vec3 p) const;
  Vec3 inverseTransformPoint(Vec3 p) const;
  Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 inverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }
  Vec3 transformVector(Vec3 v) const;

  Transform* parent() const { return parent_; }
  // Keeps the world placement unless `worldPositionStays` is false.
  void setParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const { return children_.at(static_cast<size_t>(index)); }
  // "a/b/c" through children by name, inactive ones included.
  Transform* find(std::string_view path) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling();
  void setAsFirstSibling() { setSiblingIndex(0); }
  bool isChildOf(const Transform& ancestor) const;

  // Bumped whenever the world placement of this transform may have changed.
  uint64_t version() const;

private:
  friend class GameObject;
  friend class Scene;
  friend class Instantiator;
  void markDirty();
  void detachFromParent();

  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Mat4 world_{1.0f};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable bool dirty_ = true;
  mutable uint64_t version_ = 1;
};

}  // namespace eng
