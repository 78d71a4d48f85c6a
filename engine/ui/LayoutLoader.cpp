/*
 * Turns a JSON tree into scene objects, one Builder per layout. Configure walks the tree, creating
 * nodes and applying their transforms while it only queues component specs; Build then runs the
 * registry's factories over that queue, runs the steps they deferred in LayoutContext, and
 * restores the root's active state. The path form of Instantiate loads and parses the text first,
 * and an include re-enters it, so a nested layout has its own queue and its own reference root.
 * Most errors are logged against a node path and cost just that piece of the layout.
 */
#include "engine/ui/LayoutLoader.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/json/JsonText.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Dispatch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutProps.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Includes nest; a layout that includes itself stops here instead of recursing forever.
constexpr int kMaxIncludeDepth = 16;
// Shared by nested builders: each include creates a new Builder, so a count held as a member would
// start again at 0 and never reach the limit.
int includeDepth = 0;

// Gives a class name fit for a log, e.g. "engine::Image" becomes "Image" by dropping the 8
// characters of the prefix. __cxa_demangle allocates with malloc, hence std::free as the deleter;
// if it fails, the raw type name is used.
std::string Demangle(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string result = status == 0 && name ? name.get() : type.name();
  if (result.rfind("engine::", 0) == 0) result.erase(0, 8);
  return result;
}

// Each key falls back to the rect's current value, so an absent key changes nothing. Stretch has
// to come first: the anchor fallbacks are read after it, so explicit anchors can still replace the
// stretched ones. A value of the wrong form throws, leaving the earlier keys applied and the later
// ones unread.
void ApplyRect(RectTransform& rect, const nlohmann::json& spec) {
  if (ReadBool(spec, "stretch", false)) rect.Stretch();
  rect.SetAnchors(ReadVector2(spec, "anchorMin", rect.AnchorMin()),
                  ReadVector2(spec, "anchorMax", rect.AnchorMax()));
  rect.SetPivot(ReadVector2(spec, "pivot", rect.Pivot()));
  rect.SetSizeDelta(ReadVector2(spec, "sizeDelta", rect.SizeDelta()));
  rect.SetAnchoredPosition(ReadVector2(spec, "anchoredPosition", rect.AnchoredPosition()));
  // Offsets have no current value as fallback, so they are written only when given. They come
  // after size and position so that they have the last word.
  if (spec.contains("offsetMin")) rect.SetOffsetMin(ReadVector2(spec, "offsetMin", {}));
  if (spec.contains("offsetMax")) rect.SetOffsetMax(ReadVector2(spec, "offsetMax", {}));
  // Only z is replaced; x and y are read back because the anchoring above has already determined
  // them.
  if (spec.contains("z")) {
    Vector3 local = rect.LocalPosition();
    local.z = ReadFloat(spec, "z", 0);
    rect.SetLocalPosition(local);
  }
  rect.SetLocalScale(ReadVector3(spec, "localScale", rect.LocalScale()));
  rect.SetLocalEulerAngles(ReadVector3(spec, "localEulerAngles", rect.LocalEulerAngles()));
}

// Absent keys keep the current values, and so does z when a vector has two numbers: a
// localPosition of [3, 4] on an object at z 7 gives (3, 4, 7).
void ApplyTransform(Transform& transform, const nlohmann::json& spec) {
  transform.SetLocalPosition(ReadVector3(spec, "localPosition", transform.LocalPosition()));
  transform.SetLocalEulerAngles(
      ReadVector3(spec, "localEulerAngles", transform.LocalEulerAngles()));
  transform.SetLocalScale(ReadVector3(spec, "localScale", transform.LocalScale()));
}

// A component spec waiting until all nodes exist. `spec` points into the JSON tree given to Build,
// so that tree must outlive the build and stay unmodified; `path` is kept for error messages.
struct PendingComponent {
  GameObject* object;
  const nlohmann::json* spec;
  std::string path;
};

// Builds one layout and is meant for a single Build call: the pending list is never cleared, so a
// second call would add the first tree's components again.
class Builder {
 public:
  Builder(Scene& scene, LayoutRegistry& registry, std::string source)
      : scene_(scene), registry_(registry), source_(std::move(source)) {}

  GameObject* Build(const nlohmann::json& tree, Transform* parent) {
    if (!tree.is_object()) {
      Log::Error("Layout '" + source_ + "': the root is not a node object");
      return nullptr;
    }
    // Read up front but applied last, since the root is held inactive in between whatever the
    // layout asks for.
    const bool rootActive = ReadFlag(tree, "active", true, "");
    GameObject& root = scene_.CreateObject(NodeName(tree), parent);
    root.SetActive(false);  // components wait for their references (see the header)
    Configure(root, tree, "");
    LayoutContext context(root, source_);
    // Factories run after the whole tree is configured, so a path lookup can reach any node. A
    // component may still be missing if its spec comes later in the queue, which is why references
    // belong in deferred steps.
    for (const PendingComponent& pending : pending_) AddComponent(pending, context);
    context.RunDeferred();
    root.SetActive(rootActive);
    // A root that stays inactive, or that has no RectTransform, gets no layout pass here.
    if (rootActive) {
      if (auto* rect = RectTransform::Of(root)) RebuildLayout(*rect);
    }
    return &root;
  }

 private:
  // A missing or non-string name silently becomes "Node", so such siblings share one path in the
  // logs.
  std::string NodeName(const nlohmann::json& node) const {
    const auto it = node.find("name");
    if (it != node.end() && it->is_string()) return it->get<std::string>();
    return "Node";
  }

  // ReadBool throws on a non-boolean. Both callers are outside a try block, so without this catch
  // one bad flag would abandon the whole build instead of costing a log line.
  bool ReadFlag(const nlohmann::json& node, const char* key, bool fallback,
                const std::string& path) const {
    try {
      return ReadBool(node, key, fallback);
    } catch (const std::exception& e) {
      Error(path, e.what());
      return fallback;
    }
  }

  void Error(const std::string& path, const std::string& what) const {
    Log::Error("Layout '" + source_ + "', node '" + (path.empty() ? "<root>" : path) +
               "': " + what);
  }

  // Transform values, then the children; components are collected for later.
  void Configure(GameObject& object, const nlohmann::json& node, const std::string& path) {
    Transform* parent = object.GetTransform().Parent();
    // One try covers tag, layer and transform: a bad "tag" also leaves "layer" and "rect" unread,
    // but the node's components and children are still built.
    try {
      object.SetTag(ReadString(node, "tag", object.Tag()));
      object.SetLayer(ReadInt(node, "layer", object.Layer()));
      const auto rect = node.find("rect");
      const auto transform = node.find("transform");
      // "rect" wins when a node has both keys. This must happen before the children are
      // configured, because each child without either key checks whether its parent is a
      // RectTransform.
      if (rect != node.end() ||
          (transform == node.end() && parent && dynamic_cast<RectTransform*>(parent))) {
        RectTransform& r = RectTransform::Ensure(object);
        if (rect != node.end()) ApplyRect(r, *rect);
      } else if (transform != node.end()) {
        ApplyTransform(object.GetTransform(), *transform);
      }
    } catch (const std::exception& e) {
      Error(path, e.what());
    }

    const auto include = node.find("include");
    // The node's own tag, layer and transform are already applied; returning here is what leaves
    // its "components" and "children" unread.
    if (include != node.end()) {
      BuildInclude(object, *include, path);
      return;
    }
    const auto components = node.find("components");
    if (components != node.end()) {
      if (components->is_array()) {
        // A node's specs are queued before those of its descendants, so factories run parent
        // first.
        for (const nlohmann::json& spec : *components) pending_.push_back({&object, &spec, path});
      } else {
        Error(path, "\"components\" is not an array");
      }
    }
    const auto children = node.find("children");
    if (children == node.end()) return;
    if (!children->is_array()) {
      Error(path, "\"children\" is not an array");
      return;
    }
    for (const nlohmann::json& child : *children) {
      if (!child.is_object()) {
        Error(path, "a child is not a node object");
        continue;
      }
      const std::string name = NodeName(child);
      // The root's name is left out, which matches the paths LayoutContext::Node takes: "btnBuy"
      // inside "panel" under the root is "panel/btnBuy".
      const std::string childPath = path.empty() ? name : path + "/" + name;
      const bool active = ReadFlag(child, "active", true, childPath);
      GameObject& built = scene_.CreateObject(name, &object.GetTransform());
      if (!active) built.SetActive(false);
      Configure(built, child, childPath);
    }
  }

  // The included layout is built as the node's child, with its own references.
  void BuildInclude(GameObject& node, const nlohmann::json& include, const std::string& path) {
    if (!include.is_string()) {
      Error(path, "\"include\" is not a resource path");
      return;
    }
    // The outermost layout runs at depth 0, so 16 nested includes pass this test and the 17th,
    // arriving with the count at 16, is refused.
    if (includeDepth >= kMaxIncludeDepth) {
      Error(path, "includes nest deeper than " + std::to_string(kMaxIncludeDepth) +
                      " (a layout including itself?)");
      return;
    }
    // Lowers the count on every way out, exceptions included; a count left raised would use up
    // depth for all later layouts.
    struct Depth {
      Depth() { ++includeDepth; }
      ~Depth() { --includeDepth; }
    } depth;
    // The nested call finishes its own components and deferred steps before this layout adds its
    // first component, so references from here can reach into the included nodes. On failure it
    // logs the cause itself, and the line below adds which node asked for it.
    GameObject* built =
        LayoutLoader::Instantiate(include.get<std::string>(), &node.GetTransform(), registry_);
    if (!built) Error(path, "include '" + include.get<std::string>() + "' was not built");
  }

  // Each failure is logged and ends only this component, so the loop in Build goes on with the
  // next one.
  void AddComponent(const PendingComponent& pending, LayoutContext& context) {
    const nlohmann::json& spec = *pending.spec;
    if (!spec.is_object()) {
      Error(pending.path, "a component is not an object");
      return;
    }
    const auto typeIt = spec.find("type");
    if (typeIt == spec.end() || !typeIt->is_string()) {
      Error(pending.path, "a component has no \"type\"");
      return;
    }
    const std::string& type = typeIt->get_ref<const std::string&>();
    const LayoutRegistry::ContextFactory* factory = registry_.Find(type);
    if (!factory) {
      Error(pending.path, "unknown component type '" + type + "'");
      return;
    }
    try {
      Component* component = (*factory)(*pending.object, spec, context);
      // Read after the factory has run, so a non-boolean "enabled" is logged but the component
      // stays. The flag has no effect on components that are not Behaviours.
      if (component && !ReadBool(spec, "enabled", true)) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->SetEnabled(false);
      }
    } catch (const std::exception& e) {
      Error(pending.path, "component " + type + ": " + e.what());
    }
  }

  Scene& scene_;
  LayoutRegistry& registry_;
  std::string source_;
  std::vector<PendingComponent> pending_;
};

}  // namespace

GameObject* LayoutContext::Node(std::string_view path) const {
  if (path.empty() || path == ".") return &root_;
  if (Transform* found = root_.GetTransform().Find(path)) return &found->GetGameObject();
  Log::Error("Layout '" + source_ + "': no node '" + std::string(path) + "'");
  return nullptr;
}

void LayoutContext::ReportMissingComponent(std::string_view path,
                                           const std::type_info& type) const {
  Log::Error("Layout '" + source_ + "': node '" + std::string(path) + "' has no " + Demangle(type));
}

// The list is swapped out first, so a step that calls Defer cannot invalidate this loop; what it
// adds waits for another RunDeferred call. Each step has its own try, so one failed binding does
// not stop the rest.
void LayoutContext::RunDeferred() {
  std::vector<std::function<void()>> steps;
  steps.swap(deferred_);
  for (auto& step : steps) {
    try {
      step();
    } catch (const std::exception& e) {
      Log::Error("Layout '" + source_ + "': binding failed: " + e.what());
    }
  }
}

GameObject* LayoutLoader::Instantiate(std::string_view path, Transform* parent) {
  return Instantiate(path, parent, LayoutRegistry::Shared());
}

GameObject* LayoutLoader::Instantiate(std::string_view path, Transform* parent,
                                      LayoutRegistry& registry) {
  const std::optional<std::string> text = Resources::LoadText(std::string(path) + ".layout.json");
  if (!text) {
    Log::Error("Layout '" + std::string(path) + "': not found");
    return nullptr;
  }
  std::string error;
  const std::optional<nlohmann::json> tree = ParseJson(*text, &error);
  if (!tree) {
    Log::Error("Layout '" + std::string(path) + "': malformed JSON: " + error);
    return nullptr;
  }
  // The parent decides the scene; the active scene is used only without one. `tree` lives until
  // the build returns, as the queued spec pointers require.
  Scene& scene = parent ? parent->GetGameObject().GetScene() : Scene::Active();
  return Instantiate(scene, *tree, parent, path, registry);
}

GameObject* LayoutLoader::Instantiate(Scene& scene, const nlohmann::json& tree, Transform* parent,
                                      std::string_view source, LayoutRegistry& registry) {
  return Builder(scene, registry, std::string(source)).Build(tree, parent);
}

// Unlike LayoutContext::Node, this gives "" and "." no special meaning and passes them to
// Transform::Find.
GameObject* FindChild(const GameObject& root, std::string_view path) {
  if (Transform* found = root.GetTransform().Find(path)) return &found->GetGameObject();
  Log::Error("FindChild: '" + root.Name() + "' has no child '" + std::string(path) + "'");
  return nullptr;
}

}  // namespace engine
