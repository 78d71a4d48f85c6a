#pragma once
/// RegisterLayoutComponent<C>(registry, type, bind): the one way the game registers a
/// layout component. The factory adds a C to the node's object and hands it, the
/// component's JSON properties and the layout context to `bind`, which reads plain
/// properties (engine::ReadFloat, ...) and binds node paths into Ref<T> fields with
/// engine::BindRef / engine::BindRefList (resolved once every node of the layout exists,
/// before Awake). A second registration of the same type throws std::logic_error.
///
/// Each game folder registers its own types in one Register<Folder>LayoutComponents
/// function; InstallLayoutTypes runs them, in the order given, at start-up (the wiring
/// names every folder, core first; a test names the folders it shows).
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutBinding.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"

template <class C, class Bind>
void RegisterLayoutComponent(engine::LayoutRegistry& registry, const char* type, Bind bind) {
  if (registry.Has(type)) {
    throw std::logic_error(std::string("RegisterLayoutComponent: layout type \"") + type +
                           "\" is registered twice");
  }
  registry.RegisterWithContext(type,
                               [bind](engine::GameObject& object, const nlohmann::json& props,
                                      engine::LayoutContext& ctx) -> engine::Component* {
                                 auto& c = object.AddComponent<C>();
                                 bind(c, props, ctx);
                                 return &c;
                               });
}

/// A layout component without properties.
template <class C>
void RegisterLayoutComponent(engine::LayoutRegistry& registry, const char* type) {
  RegisterLayoutComponent<C>(registry, type,
                             [](C&, const nlohmann::json&, engine::LayoutContext&) {});
}

using RegisterLayoutTypes = void (*)(engine::LayoutRegistry&);

/// The names a registration names most, for `using namespace layout_types;`.
namespace layout_types {
using json = nlohmann::json;
using engine::BindRef;
using engine::BindRefList;
using engine::LayoutContext;

template <class T>
void BindField(LayoutContext& ctx, const json& props, const char* key, engine::Ref<T>& ref) {
  BindRef(ctx, props, key, ref);
}
template <class T>
void BindField(LayoutContext& ctx, const json& props, const char* key,
               std::vector<engine::Ref<T>>& refs) {
  BindRefList(ctx, props, key, refs);
}

/// Binds each key's node path (or, for a list field, array of paths) into the field that
/// follows it: BindRefs(ctx, props, "btnClick", c.btnClick, "imgContents", c.imgContents).
inline void BindRefs(LayoutContext&, const json&) {}
template <class Field, class... Rest>
void BindRefs(LayoutContext& ctx, const json& props, const char* key, Field& field, Rest&... rest) {
  BindField(ctx, props, key, field);
  BindRefs(ctx, props, rest...);
}
}  // namespace layout_types

/// Runs each folder's registration into one fresh registry (so a type that two folders,
/// or one folder twice, register throws), then copies the lot into
/// engine::LayoutRegistry::Shared(), replacing what an earlier boot in the process left.
void InstallLayoutTypes(std::initializer_list<RegisterLayoutTypes> folders);
