#pragma once
/// RegisterLayoutComponent<C>(registry, type, bind): the one way the game registers a
/// layout component. The factory adds a C to the node's object and hands it, the
/// component's JSON properties and the layout context to `bind`, which reads plain
/// properties (engine::ReadFloat, ...) and binds node paths into Ref<T> fields with
/// engine::BindRef / engine::BindRefList (resolved once every node of the layout exists,
/// before Awake). A later registration of the same type replaces the earlier one.
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutBinding.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"

template <class C, class Bind>
void RegisterLayoutComponent(engine::LayoutRegistry& registry, const char* type, Bind bind) {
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
