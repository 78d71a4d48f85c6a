#pragma once
// The screen check: every visible text of a screen, read off the UI draw list as the
// renderer would draw it, checked for fit, placeholders, the separators of its
// language, and contrast against what is drawn behind it (and over it).
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

namespace screen_check {

struct TextProblem {
  std::string screen;   // the screen and its state, e.g. "VipView (level 0)"
  std::string path;     // object path from the layer, e.g. "LayerUI_100/ui_vipview/txtTitle"
  std::string text;     // the text as shown (tags removed)
  std::string problem;  // what is wrong
};

// --- Rules on a text alone --------------------------------------------------------------

/// "{0}", "%d" and the like left in the text; empty when none.
std::string FindPlaceholder(const std::string& shown);
/// Words and separators of the language ("en", "cn", "tc"): texts of another language,
/// full-width punctuation in English, half-width punctuation among Chinese characters,
/// words glued to numbers, texts that end unfinished. Empty when the text reads right.
std::string FindLanguageProblem(const std::string& shown, const std::string& language);

// --- Contrast ---------------------------------------------------------------------------

/// WCAG relative luminance and contrast ratio of two opaque colours.
float Luminance(engine::Color c);
float ContrastRatio(engine::Color a, engine::Color b);
/// `top` over `bottom` (straight alpha); the result is opaque when `bottom` is.
engine::Color Over(engine::Color top, engine::Color bottom);
/// Large text needs 3:1 instead of 4.5:1: at least 72 design pixels (24 dp on a phone
/// 360 dp wide), or 56 when bold.
bool IsLargeText(float fontSize, bool bold);

// --- The walk over a scene --------------------------------------------------------------

/// Checks every visible text under `roots` (each a screen's root object) in the current
/// frame and returns what is wrong, labelled with `screen`.
std::vector<TextProblem> CheckTexts(engine::Scene& scene,
                                    const std::vector<const engine::GameObject*>& roots,
                                    const std::string& screen, const std::string& language);

/// The texts placed in the world (block hit points, place level badges) that show now:
/// placeholders and the language's words and separators (their contrast is not read).
std::vector<TextProblem> CheckWorldTexts(engine::Scene& scene, const std::string& screen,
                                         const std::string& language);

/// Object path from the layer down ("LayerUI_100/ui_vipview/txtTitle").
std::string PathOf(const engine::GameObject& object);

}  // namespace screen_check
