/*
 * Keeps a map from component type name to factory and fills it with the toolkit's own factories. A
 * factory adds its component to the node's object, applies the JSON properties it knows through
 * the LayoutProps readers and returns the component. Where a reader's fallback is the component's
 * own getter, an absent key leaves the class default alone; a literal fallback sets a layout
 * default whatever the class starts with. A property that names another node cannot be resolved
 * while the layout is still being built, so such factories queue a step on the LayoutContext that
 * looks the path up later.
 */
#include "engine/ui/LayoutRegistry.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutProps.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

using json = nlohmann::json;

// The function-local static is created on the first call, so the slot is ready whenever Shared()
// first runs. It holds a pointer so that ResetForTests can empty it and Shared() can tell that it
// must build again.
std::unique_ptr<LayoutRegistry>& SharedSlot() {
  static std::unique_ptr<LayoutRegistry> shared;
  return shared;
}

// Serves both Text's "alignment" and the layout groups' "childAlignment". ReadEnum compares names
// exactly, so "upperLeft" is rejected with an exception rather than matched.
constexpr std::pair<std::string_view, TextAnchor> kAnchors[] = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};

/// A reference property: the node path, resolved after the whole layout exists.
template <class T, class Apply>
void BindRef(const json& props, std::string_view key, LayoutContext& context, Apply apply) {
  // The fallback stands for "key absent": getting it back means there is nothing to bind. An
  // ordinary empty default would not tell a missing key from one that is present but empty.
  const std::string path = ReadString(props, key, "\x01");
  if (path == "\x01") return;
  // The path and the apply function are copied because props and the caller's locals may be gone
  // when the step runs. The context is held by reference, so it must outlive its deferred steps.
  context.Defer([&context, path, apply] {
    // A path that finds no T leaves the reference as it was; apply is never called with null.
    if (T* target = context.Find<T>(path)) apply(target);
  });
}

// Shared by the Image, RawImage and Text factories. Each fallback is the graphic's current value,
// so a layout that names none of these keys changes nothing here.
void ApplyGraphic(Graphic& graphic, const json& props) {
  graphic.SetColor(ReadColor(props, "color", graphic.GetColor()));
  graphic.SetRaycastTarget(ReadBool(props, "raycastTarget", graphic.RaycastTarget()));
  graphic.SetMaskInverted(ReadBool(props, "maskInverted", graphic.MaskInverted()));
}

// Applies what Button, Toggle, InputField and Slider have in common. "interactable" falls back to
// true, while the other settings fall back to what the component already has.
void ApplySelectable(Selectable& selectable, const json& props, LayoutContext& context) {
  selectable.SetInteractable(ReadBool(props, "interactable", true));
  selectable.SetColorTint(ReadBool(props, "colorTint", selectable.ColorTint()));
  // The colours are edited in a copy and stored once at the end. A malformed colour throws before
  // SetColors, so the component never holds a half-applied set, and colours without a key keep
  // their value.
  SelectableColors colors = selectable.Colors();
  colors.normal = ReadColor(props, "normalColor", colors.normal);
  colors.pressed = ReadColor(props, "pressedColor", colors.pressed);
  colors.disabled = ReadColor(props, "disabledColor", colors.disabled);
  selectable.SetColors(colors);
  selectable.SetPressedScale(ReadFloat(props, "pressedScale", selectable.PressedScale()));
  // The deferred step runs after this factory has returned, when the component may already be
  // destroyed. The Ref is therefore asked again inside the step instead of capturing a plain
  // reference.
  Ref<Selectable> self(selectable);
  BindRef<Graphic>(props, "targetGraphic", context, [self](Graphic* graphic) {
    if (Selectable* s = self.Get()) s->SetTargetGraphic(graphic);
  });
}

// Accepts an array of exactly four numbers or an object with named sides. In the object form a
// missing side is 0, so {"left": 8} gives 8, 0, 0, 0. Any other form, including an array of three,
// throws; an absent key gives a default Padding.
Padding ReadPadding(const json& props) {
  Padding padding;
  const auto it = props.find("padding");
  if (it == props.end()) return padding;
  if (it->is_array() && it->size() == 4) {
    // The order is left, right, top, bottom, not clockwise from the top: [10, 20, 5, 0] puts 10 on
    // the left, 20 on the right, 5 on top and 0 below.
    padding = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
               (*it)[3].get<float>()};
  } else if (it->is_object()) {
    padding = {ReadFloat(*it, "left", 0), ReadFloat(*it, "right", 0), ReadFloat(*it, "top", 0),
               ReadFloat(*it, "bottom", 0)};
  } else {
    throw std::invalid_argument("property 'padding': expected [left, right, top, bottom]");
  }
  return padding;
}

// Settings common to line and grid groups. An absent "padding" still overwrites the group's
// padding with a default one, whereas an absent "childAlignment" keeps the current alignment.
void ApplyGroup(LayoutGroup& group, const json& props) {
  group.SetPadding(ReadPadding(props));
  group.SetChildAlignment(ReadEnum(props, "childAlignment", kAnchors, group.ChildAlignment()));
}

// Builds either line group; only the concrete type differs, since all the settings live on the
// common base class.
Component* MakeLine(GameObject& object, const json& props, bool vertical) {
  // The two AddComponent calls yield unrelated pointer types, so one branch is cast to the base to
  // give the conditional expression a common type.
  HorizontalOrVerticalLayoutGroup* group = vertical
                                               ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                                                     &object.AddComponent<VerticalLayoutGroup>())
                                               : &object.AddComponent<HorizontalLayoutGroup>();
  ApplyGroup(*group, props);
  group->SetSpacing(ReadFloat(props, "spacing", 0));
  // The first argument is the axis: 0 for width, 1 for height. LayoutElement's size setters below
  // use the same numbering.
  group->SetChildControlSize(0, ReadBool(props, "childControlWidth", false));
  group->SetChildControlSize(1, ReadBool(props, "childControlHeight", false));
  group->SetChildForceExpand(0, ReadBool(props, "childForceExpandWidth", false));
  group->SetChildForceExpand(1, ReadBool(props, "childForceExpandHeight", false));
  return group;
}

}  // namespace

// Builds the registry on first use, and again on the first call after ResetForTests. The toolkit's
// types therefore go in before any caller can add or replace one.
LayoutRegistry& LayoutRegistry::Shared() {
  auto& shared = SharedSlot();
  if (!shared) {
    shared = std::make_unique<LayoutRegistry>();
    RegisterUiComponents(*shared);
  }
  return *shared;
}

// Only empties the slot; the next Shared() call does the rebuilding. References from Shared() and
// pointers from Find() on the old registry dangle after this, so they must be fetched again.
void LayoutRegistry::ResetForTests() {
  SharedSlot().reset();
}

// Wraps the factory in one that ignores the context, so the map stores a single signature and the
// caller of Find() need not know which kind was registered. Assigning through operator[] is what
// makes a later registration win.
void LayoutRegistry::Register(std::string type, Factory factory) {
  factories_[std::move(type)] = [factory = std::move(factory)](GameObject& object,
                                                               const json& props, LayoutContext&) {
    return factory(object, props);
  };
}

void LayoutRegistry::RegisterWithContext(std::string type, ContextFactory factory) {
  factories_[std::move(type)] = std::move(factory);
}

// The factories are copied, so later changes to `other` do not show up here. Types known only to
// this registry stay.
void LayoutRegistry::AddAll(const LayoutRegistry& other) {
  for (const auto& [type, factory] : other.factories_) factories_[type] = factory;
}

// The map's std::less<> comparator allows lookup by string_view without building a temporary
// std::string.
bool LayoutRegistry::Has(std::string_view type) const {
  return factories_.contains(type);
}

// The pointer refers to the map's own entry. Adding other types does not move it, as std::map
// nodes stay in place, but registering the same name again changes the function it points to.
const LayoutRegistry::ContextFactory* LayoutRegistry::Find(std::string_view type) const {
  const auto it = factories_.find(type);
  return it == factories_.end() ? nullptr : &it->second;
}

// Can be run on any registry, not just the shared one. Names already present are replaced by the
// toolkit's factories.
void RegisterUiComponents(LayoutRegistry& registry) {
  registry.Register("Canvas", [](GameObject& object, const json& props) -> Component* {
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(ReadInt(props, "sortingOrder", 0));
    canvas.SetOverrideSorting(ReadBool(props, "overrideSorting", false));
    // Without the key the canvas gets the class's own constant, so layouts that leave it out share
    // one design resolution.
    canvas.SetReferenceResolution(
        ReadVector2(props, "referenceResolution", Canvas::kReferenceResolution));
    canvas.SetMatchWidthOrHeight(ReadFloat(props, "matchWidthOrHeight", 0));
    return &canvas;
  });
  registry.Register("GraphicRaycaster", [](GameObject& object, const json&) -> Component* {
    return &object.AddComponent<GraphicRaycaster>();
  });
  registry.Register("CanvasGroup", [](GameObject& object, const json& props) -> Component* {
    auto& group = object.AddComponent<CanvasGroup>();
    group.SetAlpha(ReadFloat(props, "alpha", 1));
    group.SetInteractable(ReadBool(props, "interactable", true));
    group.SetBlocksRaycasts(ReadBool(props, "blocksRaycasts", true));
    group.SetIgnoreParentGroups(ReadBool(props, "ignoreParentGroups", false));
    return &group;
  });
  registry.Register("Image", [](GameObject& object, const json& props) -> Component* {
    // The name tables are static so that the capture-less factory can pass them to ReadEnum by
    // reference; the array's length is deduced there as N.
    static constexpr std::pair<std::string_view, ImageType> kTypes[] = {
        {"Simple", ImageType::Simple},
        {"Sliced", ImageType::Sliced},
        {"Filled", ImageType::Filled}};
    static constexpr std::pair<std::string_view, FillMethod> kMethods[] = {
        {"Horizontal", FillMethod::Horizontal},
        {"Vertical", FillMethod::Vertical},
        {"Radial360", FillMethod::Radial360}};
    auto& image = object.AddComponent<Image>();
    ApplyGraphic(image, props);
    // An absent "sprite" sets an empty name, since ReadString falls back to an empty string.
    image.SetSprite(ReadString(props, "sprite"));
    image.SetType(ReadEnum(props, "imageType", kTypes, ImageType::Simple));
    image.SetFillMethod(ReadEnum(props, "fillMethod", kMethods, FillMethod::Horizontal));
    // The fill settings are stored whatever "imageType" says, so a layout may give them in any
    // combination. The default amount is 1, a complete fill.
    image.SetFillAmount(ReadFloat(props, "fillAmount", 1));
    image.SetFillOrigin(ReadInt(props, "fillOrigin", 0));
    image.SetFillClockwise(ReadBool(props, "fillClockwise", true));
    image.SetPreserveAspect(ReadBool(props, "preserveAspect", false));
    return &image;
  });
  registry.Register("RawImage", [](GameObject& object, const json& props) -> Component* {
    auto& raw = object.AddComponent<RawImage>();
    ApplyGraphic(raw, props);
    raw.SetTexture(ReadString(props, "texture"));
    // The default window is the whole texture. A wider one repeats it: [0, 0, 2, 1] shows the
    // texture twice side by side.
    raw.SetUvRect(ReadRect(props, "uvRect", {0, 0, 1, 1}));
    return &raw;
  });
  registry.Register("Text", [](GameObject& object, const json& props) -> Component* {
    static constexpr std::pair<std::string_view, HorizontalWrap> kHorizontal[] = {
        {"Wrap", HorizontalWrap::Wrap}, {"Overflow", HorizontalWrap::Overflow}};
    static constexpr std::pair<std::string_view, VerticalWrap> kVertical[] = {
        {"Truncate", VerticalWrap::Truncate}, {"Overflow", VerticalWrap::Overflow}};
    auto& text = object.AddComponent<Text>();
    ApplyGraphic(text, props);
    text.SetText(ReadString(props, "text"));
    // Must come before "bestFit" is read, because the default minimum size there is worked out
    // from the size set here.
    text.SetFontSize(ReadFloat(props, "fontSize", text.FontSize()));
    text.SetAlignment(ReadEnum(props, "alignment", kAnchors, text.Alignment()));
    text.SetRichText(ReadBool(props, "richText", true));
    text.SetHorizontalOverflow(
        ReadEnum(props, "horizontalOverflow", kHorizontal, text.HorizontalOverflow()));
    text.SetVerticalOverflow(
        ReadEnum(props, "verticalOverflow", kVertical, text.VerticalOverflow()));
    text.SetLineSpacing(ReadFloat(props, "lineSpacing", 1));
    text.SetFont(ReadString(props, "font"));
    // "bestFit": shrink to fit down to "minFontSize" (default: two thirds of the size).
    if (ReadBool(props, "bestFit", false)) {
      // With "fontSize" 30 and no "minFontSize" the lower limit is 30 * 2 / 3 = 20. When "bestFit"
      // is false or absent, "minFontSize" is not read at all.
      text.SetBestFit(true, ReadFloat(props, "minFontSize", text.FontSize() * 2 / 3));
    }
    return &text;
  });
  registry.RegisterWithContext(
      "Button", [](GameObject& object, const json& props, LayoutContext& context) -> Component* {
        auto& button = object.AddComponent<Button>();
        ApplySelectable(button, props, context);
        return &button;
      });
  registry.RegisterWithContext(
      "Toggle", [](GameObject& object, const json& props, LayoutContext& context) -> Component* {
        auto& toggle = object.AddComponent<Toggle>();
        ApplySelectable(toggle, props, context);
        toggle.SetIsOnWithoutNotify(ReadBool(props, "isOn", false));
        Ref<Toggle> self(toggle);
        // The check graphic is usually another node, which may not exist yet at this point, so it
        // is bound in a deferred step like the target graphic.
        BindRef<Graphic>(props, "checkGraphic", context, [self](Graphic* graphic) {
          if (Toggle* t = self.Get()) t->SetCheckGraphic(graphic);
        });
        return &toggle;
      });
  registry.RegisterWithContext(
      "InputField", [](GameObject& object, const json& props, LayoutContext& context) -> Component* {
        static constexpr std::pair<std::string_view, InputContentType> kContent[] = {
            {"Standard", InputContentType::Standard},
            {"IntegerNumber", InputContentType::IntegerNumber},
            {"DecimalNumber", InputContentType::DecimalNumber}};
        auto& field = object.AddComponent<InputField>();
        ApplySelectable(field, props, context);
        field.contentType = ReadEnum(props, "contentType", kContent, InputContentType::Standard);
        field.characterLimit = ReadInt(props, "characterLimit", 0);
        Ref<InputField> self(field);
        // Read now and copied into the step below, because the text is handed to the field only
        // once the component that displays it is known.
        const std::string text = ReadString(props, "text");
        BindRef<Text>(props, "textComponent", context, [self, text](Text* shown) {
          if (InputField* f = self.Get()) {
            // The component is assigned first so that SetText already finds it in place.
            f->textComponent = shown;
            f->SetText(text);
          }
        });
        BindRef<Text>(props, "placeholder", context, [self](Text* shown) {
          if (InputField* f = self.Get()) {
            f->placeholder = shown;
            // Setting the field's current text again leaves the content as it is but runs SetText
            // with the placeholder now assigned.
            f->SetText(f->GetText());
          }
        });
        return &field;
      });
  registry.RegisterWithContext(
      "Slider", [](GameObject& object, const json& props, LayoutContext& context) -> Component* {
        static constexpr std::pair<std::string_view, SliderDirection> kDirections[] = {
            {"LeftToRight", SliderDirection::LeftToRight},
            {"RightToLeft", SliderDirection::RightToLeft},
            {"BottomToTop", SliderDirection::BottomToTop},
            {"TopToBottom", SliderDirection::TopToBottom}};
        auto& slider = object.AddComponent<Slider>();
        ApplySelectable(slider, props, context);
        slider.SetDirection(
            ReadEnum(props, "direction", kDirections, SliderDirection::LeftToRight));
        // Range and whole-number mode are set before the value, so the value is applied under the
        // final limits. The order also matters for the default: with "minValue" 5 and no "value",
        // the slider starts at 5.
        slider.SetRange(ReadFloat(props, "minValue", 0), ReadFloat(props, "maxValue", 1));
        slider.SetWholeNumbers(ReadBool(props, "wholeNumbers", false));
        slider.SetValueWithoutNotify(ReadFloat(props, "value", slider.MinValue()));
        Ref<Slider> self(slider);
        BindRef<RectTransform>(props, "fillRect", context, [self](RectTransform* rect) {
          if (Slider* s = self.Get()) s->SetFillRect(rect);
        });
        BindRef<RectTransform>(props, "handleRect", context, [self](RectTransform* rect) {
          if (Slider* s = self.Get()) s->SetHandleRect(rect);
        });
        return &slider;
      });
  registry.RegisterWithContext(
      "ScrollRect",
      [](GameObject& object, const json& props, LayoutContext& context) -> Component* {
        static constexpr std::pair<std::string_view, ScrollMovement> kMovements[] = {
            {"Unrestricted", ScrollMovement::Unrestricted},
            {"Elastic", ScrollMovement::Elastic},
            {"Clamped", ScrollMovement::Clamped}};
        // A ScrollRect does not go through ApplySelectable, so keys such as "interactable" or
        // "normalColor" have no effect on it.
        auto& scroll = object.AddComponent<ScrollRect>();
        scroll.SetHorizontal(ReadBool(props, "horizontal", true));
        scroll.SetVertical(ReadBool(props, "vertical", true));
        scroll.SetMovement(ReadEnum(props, "movementType", kMovements, ScrollMovement::Elastic));
        scroll.SetElasticity(ReadFloat(props, "elasticity", scroll.Elasticity()));
        scroll.SetInertia(ReadBool(props, "inertia", true));
        scroll.SetDecelerationRate(ReadFloat(props, "decelerationRate", scroll.DecelerationRate()));
        Ref<ScrollRect> self(scroll);
        // Content and viewport are bound by separate steps, so one path that finds nothing does
        // not stop the other from being set.
        BindRef<RectTransform>(props, "content", context, [self](RectTransform* rect) {
          if (ScrollRect* s = self.Get()) s->SetContent(rect);
        });
        BindRef<RectTransform>(props, "viewport", context, [self](RectTransform* rect) {
          if (ScrollRect* s = self.Get()) s->SetViewport(rect);
        });
        return &scroll;
      });
  registry.Register("HorizontalLayoutGroup", [](GameObject& object, const json& props) {
    return MakeLine(object, props, false);
  });
  registry.Register("VerticalLayoutGroup", [](GameObject& object, const json& props) {
    return MakeLine(object, props, true);
  });
  registry.Register("GridLayoutGroup", [](GameObject& object, const json& props) -> Component* {
    static constexpr std::pair<std::string_view, GridCorner> kCorners[] = {
        {"UpperLeft", GridCorner::UpperLeft},
        {"UpperRight", GridCorner::UpperRight},
        {"LowerLeft", GridCorner::LowerLeft},
        {"LowerRight", GridCorner::LowerRight}};
    static constexpr std::pair<std::string_view, GridAxis> kAxes[] = {
        {"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}};
    static constexpr std::pair<std::string_view, GridConstraint> kConstraints[] = {
        {"Flexible", GridConstraint::Flexible},
        {"FixedColumnCount", GridConstraint::FixedColumnCount},
        {"FixedRowCount", GridConstraint::FixedRowCount}};
    auto& grid = object.AddComponent<GridLayoutGroup>();
    ApplyGroup(grid, props);
    grid.SetCellSize(ReadVector2(props, "cellSize", grid.CellSize()));
    // A grid takes "spacing" as [x, y], unlike the line groups, where the same key is a single
    // number.
    grid.SetSpacing(ReadVector2(props, "spacing", {}));
    grid.SetStartCorner(ReadEnum(props, "startCorner", kCorners, GridCorner::UpperLeft));
    grid.SetStartAxis(ReadEnum(props, "startAxis", kAxes, GridAxis::Horizontal));
    grid.SetConstraint(ReadEnum(props, "constraint", kConstraints, GridConstraint::Flexible));
    // The count is stored even under the Flexible constraint, so the two keys need not appear
    // together.
    grid.SetConstraintCount(ReadInt(props, "constraintCount", grid.ConstraintCount()));
    return &grid;
  });
  registry.Register("ContentSizeFitter", [](GameObject& object, const json& props) -> Component* {
    static constexpr std::pair<std::string_view, FitMode> kModes[] = {
        {"Unconstrained", FitMode::Unconstrained},
        {"MinSize", FitMode::MinSize},
        {"PreferredSize", FitMode::PreferredSize}};
    auto& fitter = object.AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ReadEnum(props, "horizontalFit", kModes, FitMode::Unconstrained));
    fitter.SetVerticalFit(ReadEnum(props, "verticalFit", kModes, FitMode::Unconstrained));
    return &fitter;
  });
  registry.Register("LayoutElement", [](GameObject& object, const json& props) -> Component* {
    auto& element = object.AddComponent<LayoutElement>();
    element.SetIgnoreLayout(ReadBool(props, "ignoreLayout", false));
    // An absent size is passed as -1, which keeps it distinct from an explicit 0.
    element.SetMinSize(0, ReadFloat(props, "minWidth", -1));
    element.SetMinSize(1, ReadFloat(props, "minHeight", -1));
    element.SetPreferredSize(0, ReadFloat(props, "preferredWidth", -1));
    element.SetPreferredSize(1, ReadFloat(props, "preferredHeight", -1));
    element.SetFlexibleSize(0, ReadFloat(props, "flexibleWidth", -1));
    element.SetFlexibleSize(1, ReadFloat(props, "flexibleHeight", -1));
    return &element;
  });
  registry.Register("Mask", [](GameObject& object, const json& props) -> Component* {
    auto& mask = object.AddComponent<Mask>();
    mask.SetShowMaskGraphic(ReadBool(props, "showMaskGraphic", true));
    return &mask;
  });
  registry.Register("RectMask2D", [](GameObject& object, const json&) -> Component* {
    return &object.AddComponent<RectMask2D>();
  });
  // Shared by Shadow and Outline; an Outline is passed as its Shadow base. Both properties fall
  // back to the component's own values, so each type keeps its own defaults.
  auto effect = [](Shadow& shadow, const json& props) -> Component* {
    shadow.SetEffectColor(ReadColor(props, "effectColor", shadow.EffectColor()));
    shadow.SetEffectDistance(ReadVector2(props, "effectDistance", shadow.EffectDistance()));
    return &shadow;
  };
  // The helper is captured by copy because the registered factory outlives this function.
  registry.Register("Shadow", [effect](GameObject& object, const json& props) {
    return effect(object.AddComponent<Shadow>(), props);
  });
  registry.Register("Outline", [effect](GameObject& object, const json& props) {
    return effect(object.AddComponent<Outline>(), props);
  });
}

}  // namespace engine
