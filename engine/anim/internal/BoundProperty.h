#pragma once
// One animated property of one object, looked up once and then written from
// sampled curve values. Keeps the value it had when bound as its default.
#include <optional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Codec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
struct FieldInfo;
}

namespace eng::anim {

class BoundProperty {
public:
  // Nullopt, after one warning, when the object, component or field is
  // missing or cannot take `dimensions` values.
  static std::optional<BoundProperty> bind(GameObject& root, const std::string& path, const std::string& property,
                                           int dimensions);

  bool is(const std::string& path, const std::string& property) const {
    return path == path_ && property == property_;
  }
  void write(const CurveValue& v);
  void restoreDefault();

private:
  enum class Kind { LocalPosition, LocalEulerAngles, LocalScale, Active, Field };
  BoundProperty() = default;
  void writeField(const Json& value);

  Kind kind_ = Kind::Field;
  std::string path_, property_;
  int dimensions_ = 0;
  Ref<GameObject> object_;
  Ref<Component> component_;
  const FieldInfo* field_ = nullptr;
  // The value when bound: the default, and for fields the shape written back.
  Json defaultField_;
  Vec3 defaultVector_{0, 0, 0};
  Quat defaultRotation_{1, 0, 0, 0};
  bool defaultActive_ = true;
  bool broken_ = false;
};

}  // namespace eng::anim
