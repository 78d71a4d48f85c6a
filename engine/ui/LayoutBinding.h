#pragma once
/// Reference properties of layout components: a property holding a node path (or a list
/// of them) is bound to a Ref once every node of the layout exists, before the layout
/// is activated, so Awake already sees it. GameObject and Transform name the node itself
/// and its transform; any other type is that component on the node. A property of the
/// wrong JSON type throws std::invalid_argument naming it (the loader logs it with the
/// node); a path that names nothing leaves the Ref unset.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutLoader.h"

namespace engine {

/// The node at `path` as a T (see the top of the file), or nullptr.
template <class T>
T* ResolveNode(LayoutContext& context, const std::string& path) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return context.Node(path);
  } else if constexpr (std::is_same_v<T, Transform>) {
    GameObject* node = context.Node(path);
    return node ? &node->GetTransform() : nullptr;
  } else {
    return context.template Find<T>(path);
  }
}

template <class T>
void BindRef(LayoutContext& context, const nlohmann::json& props, const char* key, Ref<T>& out) {
  auto it = props.find(key);
  if (it == props.end()) return;
  if (!it->is_string()) {
    throw std::invalid_argument(std::string("property '") + key + "': not a path");
  }
  std::string path = it->template get<std::string>();
  Ref<T>* target = &out;
  context.Defer([&context, target, path] { *target = ResolveNode<T>(context, path); });
}

template <class T>
void BindRefList(LayoutContext& context, const nlohmann::json& props, const char* key,
                 std::vector<Ref<T>>& out) {
  auto it = props.find(key);
  if (it == props.end()) return;
  if (!it->is_array()) {
    throw std::invalid_argument(std::string("property '") + key + "': not a list");
  }
  std::vector<std::string> paths;
  for (const nlohmann::json& entry : *it) {
    if (!entry.is_string()) {
      throw std::invalid_argument(std::string("property '") + key + "': not a path");
    }
    paths.push_back(entry.template get<std::string>());
  }
  std::vector<Ref<T>>* target = &out;
  context.Defer([&context, target, paths] {
    for (const std::string& path : paths) target->emplace_back(ResolveNode<T>(context, path));
  });
}

}  // namespace engine
