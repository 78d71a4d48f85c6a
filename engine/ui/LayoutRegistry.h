#pragma once
/// LayoutRegistry: component factories by type name, for the layout loader. The UI
/// toolkit's own types are registered in Shared() from the start; render and the game
/// register theirs at start-up. A factory builds the component on the node's object
/// from the component's JSON object (every key but "type" and "enabled" is a property;
/// see LayoutLoader.h for the built-in ones) and returns it, or nullptr after logging
/// why it could not. A factory that needs other nodes of the layout (references by
/// path) takes the LayoutContext and binds them in a deferred step.
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

class Component;
class GameObject;
class LayoutContext;

class LayoutRegistry {
 public:
  using Factory = std::function<Component*(GameObject&, const nlohmann::json&)>;
  using ContextFactory =
      std::function<Component*(GameObject&, const nlohmann::json&, LayoutContext&)>;

  /// An empty registry (tests); Shared() holds the toolkit's types.
  LayoutRegistry() = default;

  /// The process-wide registry, with the UI toolkit's types.
  static LayoutRegistry& Shared();
  /// Back to the toolkit's types only.
  static void ResetForTests();

  /// A later registration of the same name replaces the earlier one.
  void Register(std::string type, Factory factory);
  void RegisterWithContext(std::string type, ContextFactory factory);
  /// Copies every factory of `other` in, replacing those of the same name here.
  void AddAll(const LayoutRegistry& other);
  bool Has(std::string_view type) const;
  /// nullptr when the type is not registered.
  const ContextFactory* Find(std::string_view type) const;

 private:
  std::map<std::string, ContextFactory, std::less<>> factories_;
};

/// Registers the toolkit's types (Canvas, Image, Text, Button, ...) into a registry.
void RegisterUiComponents(LayoutRegistry& registry);

}  // namespace engine
