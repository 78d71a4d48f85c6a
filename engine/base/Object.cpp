#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

// Slots are recycled; a slot's generation moves on when its object is deleted, so a
// handle taken earlier no longer matches.
struct LivenessTable {
  std::vector<uint32_t> generations;
  std::vector<uint32_t> freeSlots;
  uint64_t nextId = 1;
};

LivenessTable& Table() {
  static LivenessTable table;
  return table;
}

}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name) : name_(std::move(name)) {
  LivenessTable& table = Table();
  id_ = table.nextId++;
  if (table.freeSlots.empty()) {
    slot_ = static_cast<uint32_t>(table.generations.size());
    table.generations.push_back(1);
  } else {
    slot_ = table.freeSlots.back();
    table.freeSlots.pop_back();
  }
  generation_ = table.generations[slot_];
}

Object::~Object() {
  LivenessTable& table = Table();
  ++table.generations[slot_];
  table.freeSlots.push_back(slot_);
}

namespace detail {
bool IsAlive(uint32_t slot, uint32_t generation) {
  const LivenessTable& table = Table();
  return slot < table.generations.size() && table.generations[slot] == generation;
}
}  // namespace detail

}  // namespace engine
