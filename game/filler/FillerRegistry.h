#pragma once
/// Every class of the filler data file by name, for tools and tests that attach one
/// without naming its type. The table is generated with the classes.
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace filler {

struct ClassEntry {
  const char* name;
  int part;           // the family's part the class belongs to (6 to 13)
  bool declaredOnly;  // only what other classes call on it is in the data file
  engine::Behaviour& (*add)(engine::GameObject& object);
};

const std::vector<ClassEntry>& Classes();
/// nullptr when the data file has no class of that name.
const ClassEntry* FindClass(std::string_view name);

}  // namespace filler
