#include "engine/core/Object.h"

#include <vector>

namespace eng {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct ObjectRegistry {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
  std::vector<uint32_t> free;
};

// Never destroyed: objects owned by static scenes die after any static
// registry would, and must still find their slot.
ObjectRegistry& objectRegistry() {
  static ObjectRegistry* r = new ObjectRegistry;
  return *r;
}

}  // namespace

Object::Object() {
  ObjectRegistry& r = objectRegistry();
  uint32_t slot;
  if (!r.free.empty()) {
    slot = r.free.back();
    r.free.pop_back();
  } else {
    slot = static_cast<uint32_t>(r.slots.size());
    r.slots.emplace_back();
  }
  r.slots[slot].object = this;
  id_ = {slot, r.slots[slot].generation};
}

Object::~Object() {
  ObjectRegistry& r = objectRegistry();
  Slot& s = r.slots[id_.slot];
  s.object = nullptr;
  if (++s.generation == 0) s.generation = 1;
  r.free.push_back(id_.slot);
}

bool Object::alive(ObjectId id) {
  const ObjectRegistry& r = objectRegistry();
  return id.generation != 0 && id.slot < r.slots.size() && r.slots[id.slot].generation == id.generation;
}

Object* Object::lookup(ObjectId id) { return alive(id) ? objectRegistry().slots[id.slot].object : nullptr; }

}  // namespace eng
