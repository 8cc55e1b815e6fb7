/*
 * Resolves a path and a property name to a transform value, the active flag or a reflected
 * component field, then writes sampled floats to it. Binding picks the kind and stores the current
 * value; write converts a curve value to that kind, and restoreDefault puts the stored value back.
 * Both do nothing once the object is gone or the field has refused a value.
 */
#include "engine/anim/internal/BoundProperty.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace eng::anim {
namespace {

bool isNumberList(const Json& j) {
  if (!j.is_array() || j.empty()) return false;
  for (const auto& x : j)
    if (!x.is_number()) return false;
  return true;
}

// Whether a field whose value looks like `shape` can take `dimensions` floats.
bool fits(const Json& shape, int dimensions) {
  if (shape.is_boolean() || shape.is_number()) return dimensions == 1;
  // A longer list is accepted: a 3-float curve fits a field of four numbers, and write() then
  // leaves the fourth at its bound value.
  return isNumberList(shape) && static_cast<int>(shape.size()) >= dimensions;
}

}  // namespace

std::optional<BoundProperty> BoundProperty::bind(GameObject& root, const std::string& path,
                                                 const std::string& property, int dimensions) {
  // Serves as message text and as part of the warnOnce key. Root "Hero", path "Arm" and property
  // "active" give "'Hero/Arm' active".
  const std::string where = "'" + root.name() + (path.empty() ? "" : "/" + path) + "' " + property;
  GameObject* obj = path.empty() ? &root : root.child(path);
  if (!obj) {
    log::warnOnce("anim-bind:" + where, "animation: no object for " + where);
    return std::nullopt;
  }
  BoundProperty p;
  p.path_ = path;
  p.property_ = property;
  p.dimensions_ = dimensions;
  p.object_ = obj;
  Transform& t = obj->transform();
  if (property == "localPosition") {
    p.kind_ = Kind::LocalPosition;
    p.defaultVector_ = t.localPosition();
  } else if (property == "localEulerAngles") {
    p.kind_ = Kind::LocalEulerAngles;
    // Kept as a quaternion, so restoring it needs no round trip through Euler angles.
    p.defaultRotation_ = t.localRotation();
  } else if (property == "localScale") {
    p.kind_ = Kind::LocalScale;
    p.defaultVector_ = t.localScale();
  } else if (property == "active") {
    p.kind_ = Kind::Active;
    p.defaultActive_ = obj->activeSelf();
  } else {
    const size_t dot = property.find('.');
    // Splits at the first dot: the part before it names the component and the rest names the
    // field. Without a dot c stays null, which also keeps the next line from computing a position
    // from npos.
    Component* c = dot == std::string::npos ? nullptr : obj->getComponent(std::string_view(property).substr(0, dot));
    const FieldInfo* f = c ? c->typeInfo().field(std::string_view(property).substr(dot + 1)) : nullptr;
    if (!f) {
      log::warnOnce("anim-bind:" + where, "animation: no reflected field for " + where);
      return std::nullopt;
    }
    p.kind_ = Kind::Field;
    p.component_ = c;
    p.field_ = f;
    p.defaultField_ = f->get(*c);
    if (!fits(p.defaultField_, dimensions)) {
      log::warnOnce("anim-bind:" + where, "animation: " + where + " cannot take " + std::to_string(dimensions) +
                                              " keyed value(s)");
      return std::nullopt;
    }
  }
  return p;
}

void BoundProperty::write(const CurveValue& v) {
  GameObject* obj = object_.get();
  if (!obj || broken_) return;
  switch (kind_) {
    case Kind::LocalPosition: obj->transform().setLocalPosition({v[0], v[1], v[2]}); return;
    case Kind::LocalEulerAngles: obj->transform().setLocalEulerAngles({v[0], v[1], v[2]}); return;
    case Kind::LocalScale: obj->transform().setLocalScale({v[0], v[1], v[2]}); return;
    case Kind::Active:
      // A curve has only floats, so 0.5 and above means active. Comparing first avoids a setActive
      // call on each frame that changes nothing.
      if (obj->activeSelf() != (v[0] >= 0.5f)) obj->setActive(v[0] >= 0.5f);
      return;
    case Kind::Field: break;
  }
  // Starting from the bound value keeps the field's JSON type, which selects the conversion below,
  // and keeps list elements beyond dimensions_.
  Json value = defaultField_;
  if (value.is_boolean()) {
    value = v[0] >= 0.5f;
  } else if (value.is_number_integer()) {
    // Rounds to the nearest integer, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    value = std::lround(v[0]);
  } else if (value.is_number()) {
    value = v[0];
  } else {
    for (int i = 0; i < dimensions_; ++i) value[static_cast<size_t>(i)] = v[static_cast<size_t>(i)];
  }
  writeField(value);
}

void BoundProperty::restoreDefault() {
  GameObject* obj = object_.get();
  if (!obj || broken_) return;
  switch (kind_) {
    case Kind::LocalPosition: obj->transform().setLocalPosition(defaultVector_); return;
    case Kind::LocalEulerAngles: obj->transform().setLocalRotation(defaultRotation_); return;
    case Kind::LocalScale: obj->transform().setLocalScale(defaultVector_); return;
    case Kind::Active:
      if (obj->activeSelf() != defaultActive_) obj->setActive(defaultActive_);
      return;
    case Kind::Field: writeField(defaultField_); return;
  }
}

void BoundProperty::writeField(const Json& value) {
  // The component has its own Ref because it can go away while its object lives on.
  Component* c = component_.get();
  if (!c) return;
  LoadContext ctx;
  ctx.file = "animation";
  try {
    field_->set(*c, value, ctx);
  } catch (const DataError& e) {
    // A field that refuses the value once will refuse it every frame.
    broken_ = true;
    log::error("animation: cannot write {} on '{}': {}", property_, object_->name(), e.problem());
  }
}

}  // namespace eng::anim
