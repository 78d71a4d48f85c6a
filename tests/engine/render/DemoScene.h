/*
 * Keeps a whole scene as JSON text and turns it into live objects on request. BuildDemoScene
 * parses the text, and the loader looks up component types in a registry that is filled once and
 * then shared by later calls. Nothing is stepped here, so the caller has to run frames before
 * layout groups have placed their children and the burst has spread. Tests find objects by path,
 * such as Demo/cube/hp, and sample pixels at fixed places, so names and positions can't be changed
 * here alone.
 */
#pragma once
// The demo scene: world sprites (background, aircraft, a numbered block), a particle
// burst, and a canvas with a title in English and Chinese, a button and a scrolling
// list under a mask. Built from a layout through the shared registries.
#include <nlohmann/json.hpp>

#include "engine/render/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"

namespace engine::test {

// Button and title positions are tied to pixel checks: on a 1080 by 1920 canvas the button's
// centre is 220 above the bottom, at (540, 1700), which is (270, 850) in a 540 by 960 image; the
// title, 140 below the top, lies on row 70. The list's rows need 4 * 120 + 3 * 20 + 2 * 20 = 580
// units, more than the 420 its mask shows. ScrollRect names its content and viewport by paths that
// leave out the root's name, so renaming those nodes means changing the paths too. The raw string
// ends at the first closing parenthesis followed by a quote.
inline const char* kDemoLayout = R"({
  "name": "Demo", "transform": {},
  "children": [
    {"name": "MainCamera", "tag": "MainCamera", "transform": {"localPosition": [0, 0, -10]},
     "components": [{"type": "Camera", "backgroundColor": "#1d2b53"}]},
    {"name": "bg", "transform": {"localPosition": [0, 0, 10]},
     "components": [{"type": "SpriteRenderer", "sprite": "Sprite/sprite_scene/bg_2", "sortingOrder": -10}]},
    {"name": "plane", "transform": {"localPosition": [-2, -5, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "Sprite/sprites_plane/plane_12", "sortingOrder": 5}]},
    {"name": "cube", "transform": {"localPosition": [3, -4, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "Sprite/sprite_game/cube_common_3"}],
     "children": [{"name": "hp", "transform": {},
                   "components": [{"type": "TextMesh", "text": "128", "fontSize": 0.45, "sortingOrder": 2}]}]},
    {"name": "fx", "transform": {"localPosition": [0, -1, 0]},
     "components": [{"type": "ParticleSystem", "burst": 30, "duration": 2, "lifetime": 1.5, "seed": 7,
                     "sprite": "Sprite/sprite_game/particle", "startColor": "#ffd43b",
                     "colorOverLifetime": ["#ffffff", "#ffffff00"], "sortingOrder": 20}]},
    {"name": "Canvas", "rect": {},
     "components": [{"type": "Canvas", "sortingOrder": 10}, {"type": "GraphicRaycaster"}],
     "children": [
       {"name": "title", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -140],
                                  "sizeDelta": [1000, 120]},
        "components": [{"type": "Text", "text": "Sky Merge <color=#ffd43b>天空合并</color>", "fontSize": 72,
                        "alignment": "MiddleCenter"}]},
       {"name": "btnPlay", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 220],
                                    "sizeDelta": [440, 150]},
        "components": [{"type": "Image", "sprite": "Sprite/sprite_ui/button_green", "imageType": "Sliced"},
                       {"type": "Button"}],
        "children": [{"name": "label", "rect": {"stretch": true},
                      "components": [{"type": "Text", "text": "Play 开始", "fontSize": 56,
                                      "alignment": "MiddleCenter"}]}]},
       {"name": "list", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, 250],
                                 "sizeDelta": [700, 420]},
        "components": [{"type": "Image", "sprite": "Sprite/sprite_ui/panel_dark", "imageType": "Sliced"},
                       {"type": "Mask"},
                       {"type": "ScrollRect", "content": "Canvas/list/content", "viewport": "Canvas/list", "horizontal": false}],
        "children": [{"name": "content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                  "sizeDelta": [0, 800]},
                      "components": [{"type": "VerticalLayoutGroup", "spacing": 20, "padding": [20, 20, 20, 20],
                                      "childControlWidth": true, "childForceExpandWidth": true,
                                      "childControlHeight": false, "childForceExpandHeight": false}],
                      "children": [
                        {"name": "row1", "rect": {"sizeDelta": [0, 120]},
                         "components": [{"type": "Image", "sprite": "Sprite/sprite_ui/button_blue", "imageType": "Sliced"}],
                         "children": [{"name": "t", "rect": {"stretch": true},
                                       "components": [{"type": "Text", "text": "Gold 1.2K 金币", "fontSize": 44,
                                                       "alignment": "MiddleCenter"}]}]},
                        {"name": "row2", "rect": {"sizeDelta": [0, 120]},
                         "components": [{"type": "Image", "sprite": "Sprite/sprite_ui/button_yellow", "imageType": "Sliced"}]},
                        {"name": "row3", "rect": {"sizeDelta": [0, 120]},
                         "components": [{"type": "Image", "sprite": "Sprite/sprite_ui/button_red", "imageType": "Sliced"}]},
                        {"name": "row4", "rect": {"sizeDelta": [0, 120]},
                         "components": [{"type": "Image", "sprite": "Sprite/sprite_ui/button_purple", "imageType": "Sliced"}]}
                      ]}]}
     ]}
  ]})";

// Adds a new copy of the scene at each call and returns what the loader gives back, which callers
// should check for null. Malformed JSON does not end in null: parse throws.
inline GameObject* BuildDemoScene(Scene& scene) {
  // Filled by the lambda on the first call only. As a static in an inline function it is one
  // object for the whole program, however many source files include this header. Both sets of
  // components are registered because the layout mixes interface parts with world sprites.
  static LayoutRegistry registry = [] {
    LayoutRegistry r;
    RegisterUiComponents(r);
    RegisterRenderComponents(r);
    return r;
  }();
  // The text holds Chinese characters, so this header must stay saved as UTF-8; parse throws on
  // bytes that are not valid UTF-8.
  return LayoutLoader::Instantiate(scene, nlohmann::json::parse(kDemoLayout), nullptr, "demo",
                                   registry);
}

}  // namespace engine::test
