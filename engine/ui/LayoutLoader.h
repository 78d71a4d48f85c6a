#pragma once
/// LayoutLoader: builds scene objects from a layout, a JSON tree of nodes stored under
/// its resource path (file assets/<path>.layout.json, read through Resources).
///
/// A node:
///   {
///     "name": "btnBuy",                       default "Node"
///     "active": true,                         default true
///     "tag": "Player", "layer": 5,            optional
///     "rect": {                               a RectTransform (all keys optional)
///       "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
///       "anchoredPosition": [0, 0], "sizeDelta": [100, 100],
///       "offsetMin": [0, 0], "offsetMax": [0, 0],   applied after the above
///       "stretch": true,                      anchors 0..1, offsets 0 (applied first)
///       "z": 0, "localScale": [1, 1, 1], "localEulerAngles": [0, 0, 0]
///     },
///     "transform": {                          a plain Transform
///       "localPosition": [0, 0, 0], "localEulerAngles": [0, 0, 0], "localScale": [1, 1, 1]
///     },
///     "components": [ { "type": "Image", "enabled": true, <properties> }, ... ],
///     "children": [ <node>, ... ],
///     "include": "UI/ShopView/ui_shopview_item"   builds that layout as the node's
///                                             only child (instead of "components" and
///                                             "children"); includes nest up to 16 deep
///   }
/// A node without "rect" or "transform" gets a RectTransform when its parent has one.
///
/// Built-in component types and their properties (references are node paths from the
/// layout's root, "" for the root itself; colours "#rrggbb[aa]" or [r, g, b(, a)]):
///   Canvas            sortingOrder, overrideSorting, referenceResolution [w, h],
///                     matchWidthOrHeight
///   GraphicRaycaster  -
///   CanvasGroup       alpha, interactable, blocksRaycasts, ignoreParentGroups
///   Image             sprite ("<set>/<name>"), color, raycastTarget, maskInverted,
///                     imageType (Simple | Sliced | Filled), fillMethod (Horizontal |
///                     Vertical | Radial360), fillAmount, fillOrigin, fillClockwise,
///                     preserveAspect
///   RawImage          texture, uvRect [x, y, w, h], color, raycastTarget
///   Text              text, fontSize, color, alignment (UpperLeft .. LowerRight),
///                     richText, horizontalOverflow (Wrap | Overflow), verticalOverflow
///                     (Truncate | Overflow), lineSpacing, font, raycastTarget
///   Button, Toggle, Slider, InputField (selectables)   interactable, targetGraphic (ref),
///                     colorTint, normalColor, pressedColor, disabledColor, pressedScale
///   Toggle            + isOn, checkGraphic (ref)
///   InputField        + textComponent (ref, the Text showing the value), placeholder
///                     (ref), text, contentType (Standard | IntegerNumber |
///                     DecimalNumber), characterLimit
///   Slider            + minValue, maxValue, value, wholeNumbers, direction
///                     (LeftToRight | RightToLeft | BottomToTop | TopToBottom),
///                     fillRect (ref), handleRect (ref)
///   ScrollRect        content (ref), viewport (ref), horizontal, vertical, movementType
///                     (Unrestricted | Elastic | Clamped), elasticity, inertia,
///                     decelerationRate
///   HorizontalLayoutGroup, VerticalLayoutGroup   padding [left, right, top, bottom],
///                     spacing, childAlignment, childControlWidth, childControlHeight,
///                     childForceExpandWidth, childForceExpandHeight
///   GridLayoutGroup   padding, cellSize, spacing [x, y], startCorner (UpperLeft |
///                     UpperRight | LowerLeft | LowerRight), startAxis (Horizontal |
///                     Vertical), constraint (Flexible | FixedColumnCount |
///                     FixedRowCount), constraintCount, childAlignment
///   ContentSizeFitter horizontalFit, verticalFit (Unconstrained | MinSize |
///                     PreferredSize)
///   LayoutElement     ignoreLayout, minWidth, minHeight, preferredWidth,
///                     preferredHeight, flexibleWidth, flexibleHeight
///   Mask              showMaskGraphic
///   RectMask2D        -
///   Shadow, Outline   effectColor, effectDistance [x, y]
///
/// Building order: every node first (the root inactive), then the components in tree
/// order, then the factories' deferred steps (references), then the root is activated
/// (so Awake and OnEnable see bound references) and the layout pass runs once.
/// Errors are logged with the layout's path and the node's path, and building goes on:
/// an unknown component type leaves the node without that component; a property of the
/// wrong form stops the reading of that component's later properties.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class GameObject;
class LayoutRegistry;
class Scene;
class Transform;

/// What a factory sees of the layout being built.
class LayoutContext {
 public:
  LayoutContext(GameObject& root, std::string source) : root_(root), source_(std::move(source)) {}

  GameObject& Root() const { return root_; }
  /// The layout's resource path (or the name given for JSON built directly).
  const std::string& Source() const { return source_; }
  /// A node by path from the root ("" or "." is the root); nullptr with a logged error
  /// naming the layout and path when absent.
  GameObject* Node(std::string_view path) const;
  /// The first T on that node; nullptr with a logged error when the node or the
  /// component is absent.
  template <class T>
  T* Find(std::string_view path) const;
  /// Runs after every node and component exists, before the root is activated.
  void Defer(std::function<void()> step) { deferred_.push_back(std::move(step)); }

  /// Runs and clears the deferred steps (the loader calls it).
  void RunDeferred();

 private:
  void ReportMissingComponent(std::string_view path, const std::type_info& type) const;

  GameObject& root_;
  std::string source_;
  std::vector<std::function<void()>> deferred_;
};

class LayoutLoader {
 public:
  /// Builds the layout stored at a resource path under `parent` (the active scene's
  /// root when nullptr); nullptr with a logged error when it is missing or malformed.
  static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
  static GameObject* Instantiate(std::string_view path, Transform* parent,
                                 LayoutRegistry& registry);
  /// Builds a tree given as JSON; `source` names it in logs. nullptr when the tree is
  /// not a node object.
  static GameObject* Instantiate(Scene& scene, const nlohmann::json& tree, Transform* parent,
                                 std::string_view source, LayoutRegistry& registry);
};

/// A child of a built layout by path, with a logged error naming the root and the path
/// when absent (screens find their elements by name).
GameObject* FindChild(const GameObject& root, std::string_view path);

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {
template <class T>
T* LayoutContext::Find(std::string_view path) const {
  GameObject* node = Node(path);
  if (!node) return nullptr;
  T* component = node->GetComponent<T>();
  if (!component) ReportMissingComponent(path, typeid(T));
  return component;
}
}  // namespace engine
