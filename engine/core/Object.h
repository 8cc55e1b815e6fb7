#pragma once
// Base of everything a handle can point at: game objects, components and
// assets. Each live object holds a slot in a registry; the slot's generation
// changes when the object dies, which is how handles notice.
#include <cstdint>

namespace eng {

struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 never names a live object
  friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class Object {
public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId id() const { return id_; }
  // True while the object has not been deleted.
  static bool alive(ObjectId id);
  static Object* lookup(ObjectId id);

private:
  ObjectId id_;
};

}  // namespace eng
