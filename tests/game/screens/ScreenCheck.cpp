/*
 * Reads the texts of a running scene and reports those a player could not read properly: leftover
 * placeholders, the wrong language, lines that don't fit, weak contrast. For UI texts it takes the
 * draw list in paint order, rebuilds the colours at sample points on each line from the items
 * below and above, then runs the string and fit checks. World texts get the same string checks,
 * and plain numbers are measured against the sprite they sit on. A string or fit check returns its
 * first finding, or an empty string for none, so one text can give several problems but one per
 * check.
 */
#include "tests/game/screens/ScreenCheck.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>
#include <set>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSet.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace screen_check {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;

// Looks at direct children only and returns the first of that name, or null.
const engine::GameObject* ChildNamed(const engine::GameObject& parent, std::string_view name) {
  for (int i = 0; i < parent.ChildObjectCount(); ++i) {
    if (parent.ChildObject(i).Name() == name) return &parent.ChildObject(i);
  }
  return nullptr;
}

// What a world number sits on: its parent's sprite (a level badge), or the block's own
// sprite beside it ("sprite", or a boss's "body/sprite").
const engine::SpriteRenderer* BoxOf(const engine::TextMesh& mesh) {
  const engine::Transform* parent = mesh.GetTransform().Parent();
  if (!parent) return nullptr;
  const engine::GameObject& block = parent->GetGameObject();
  // A renderer with no sprite set counts as no box, so an empty one on the parent lets the search
  // go on to the children.
  auto shown = [](const engine::SpriteRenderer* s) {
    return s && s->GetSprite().IsSet() ? s : nullptr;
  };
  if (auto* own = shown(block.GetComponent<engine::SpriteRenderer>())) return own;
  const engine::GameObject* sprite = ChildNamed(block, "sprite");
  // The body is tried only when there is no direct child called "sprite"; such a child without a
  // picture ends the search with null.
  if (!sprite) {
    if (const engine::GameObject* body = ChildNamed(block, "body"))
      sprite = ChildNamed(*body, "sprite");
  }
  return sprite ? shown(sprite->GetComponent<engine::SpriteRenderer>()) : nullptr;
}

std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> cps;
  // NextCodePoint moves i on by itself, so the loop has no step of its own.
  for (std::size_t i = 0; i < text.size();) cps.push_back(engine::NextCodePoint(text, i));
  return cps;
}

// Covers the ideograph blocks, not their punctuation: U+3002 and the full-width forms from U+FF00
// fall outside, so the English check tests for those separately.
bool IsHan(char32_t c) {
  return (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) ||
         (c >= 0x20000 && c <= 0x3fffd);
}

// Characters written differently in simplified and traditional Chinese, pairwise: the
// common ones of a game's texts.
const std::u32string kSimplified =
    U"时间钻币获奖励视频开关级费领双离线机飞数战击设声动购买卖场转盘签连续广观载经验长纪录过败胜"
    U"复继暂页满还没发现礼宝赠额钱这个为们会从点请评价给让进选择无尽边岛园兑换门态样帮乐单块护铁"
    U"弹闪钟达应该当备启锁总计内赚";
// Each string is searched as a plain set, one character at a time, and a single hit reports the
// whole text. A character that is also correct in the other script must therefore stay out of both
// lists.
const std::u32string kTraditional =
    U"時間鑽幣獲獎勵視頻開關級費領雙離線機飛數戰擊設聲動購買賣場轉盤簽連續廣觀載經驗長紀錄過敗勝"
    U"復繼暫頁滿還沒發現禮寶贈額錢這個為們會從點請評價給讓進選擇無盡邊島園兌換門態樣幫樂單塊護鐵"
    U"彈閃鐘達應該當備啟鎖總計內賺";

// Encodes one code point by its size. U+9593 takes the three-byte branch: 0xe0 | 9 gives e9, then
// the next six bits 0x16 give 96 and the last six 0x13 give 93.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xc0 | (c >> 6));
    out += char(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    out += char(0xe0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3f));
    out += char(0x80 | (c & 0x3f));
  } else {
    out += char(0xf0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3f));
    out += char(0x80 | ((c >> 6) & 0x3f));
    out += char(0x80 | (c & 0x3f));
  }
  return out;
}

bool EndsWith(const std::string& s, const std::string& end) {
  // The size test comes first because the unsigned subtraction would wrap for a text shorter than
  // the ending.
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string FindPlaceholder(const std::string& shown) {
  // Compiled once and tried in order, the first match being quoted in the report. They catch
  // "{0}", "{1:N0}", "%02d", "%1$" and "${". The word boundaries keep "null" from matching inside
  // a longer word such as "nullify".
  static const std::regex kPatterns[] = {std::regex(R"(\{[0-9]*(:[^}]*)?\})"),
                                         std::regex(R"(%[0-9]*[dsfi])"), std::regex(R"(%[0-9]\$)"),
                                         std::regex(R"(\$\{)"),
                                         std::regex(R"(\b(NaN|nan|null|undefined)\b)")};
  for (const std::regex& pattern : kPatterns) {
    std::smatch m;
    if (std::regex_search(shown, m, pattern)) return "unformatted placeholder \"" + m.str() + "\"";
  }
  if (shown.find("需要修改") != std::string::npos) return "a table's missing-row text";
  // Both callers strip rich text first, so a tag found here is one the stripping left in place as
  // ordinary characters.
  static const std::regex kTag(R"(</?(color|b|i|size)\b[^>]*>)");
  if (std::regex_search(shown, kTag)) return "a rich-text tag shows as written";
  // Looks for the two characters backslash and n; a real line break passes.
  if (shown.find("\\n") != std::string::npos) return "a written \\n instead of a line break";
  return {};
}

std::string FindLanguageProblem(const std::string& shown, const std::string& language) {
  const std::vector<char32_t> cps = CodePoints(shown);
  // Language codes fall into three cases: "en" takes the English rules, "tc" the traditional
  // Chinese ones, and any other code is judged as simplified Chinese.
  const bool chinese = language != "en";
  if (shown.find("  ") != std::string::npos) return "two spaces in a row (an empty part?)";
  if (!chinese) {
    for (char32_t c : cps) {
      if (IsHan(c)) return "Chinese characters in the English text";
      if (c >= 0xff00 && c <= 0xff60) return "full-width punctuation in the English text";
      if (c == 0x3001 || c == 0x3002) return "Chinese punctuation in the English text";
    }
    // Tried in order on the English text. "level3" is reported but "x2" and "Lv3" pass, since
    // fewer than two small letters stand before the digit. "50%Off" and "tapHere" are reported,
    // while "30KM" passes because no small letter follows the K. "10:30" passes because the colon
    // rule needs a letter in front.
    static const std::pair<std::regex, const char*> kGlue[] = {
        {std::regex(R"([a-z]{2,}[0-9])"), "a word runs into a number (no space)"},
        {std::regex(R"([0-9%][A-Z][a-z])"), "a number runs into a word (no space)"},
        {std::regex(R"(%[0-9+\-])"), "two numbers run together"},
        {std::regex(R"([,;!?][A-Za-z0-9])"), "no space after a punctuation mark"},
        {std::regex(R"([A-Za-z]:[A-Za-z0-9])"), "no space after a colon"},
        {std::regex(R"([a-z][A-Z][a-z])"), "two words run together (no space)"},
        {std::regex(R"((\s(to|of|for|up to|than)|[:+])\s*$)"), "ends unfinished"}};
    for (const auto& [pattern, problem] : kGlue) {
      if (std::regex_search(shown, pattern)) return problem;
    }
    return {};
  }
  bool han = false;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    const char32_t c = cps[i];
    // Collected over the whole text, because the message for a leftover English word depends on
    // whether any Chinese stands beside it.
    han = han || IsHan(c);
    const bool prevWide = i > 0 && engine::IsWideCodePoint(cps[i - 1]);
    const bool nextWide = i + 1 < cps.size() && engine::IsWideCodePoint(cps[i + 1]);
    // Half-width marks are wrong only next to a wide character: "3:1" passes, while a colon right
    // after a Chinese character is reported. At either end of the text the absent neighbour counts
    // as narrow.
    if ((c == ',' || c == ':' || c == ';' || c == '!' || c == '?' || c == '(' || c == ')') &&
        (prevWide || nextWide)) {
      return std::string("half-width \"") + char(c) + "\" among Chinese characters";
    }
    // Chinese joins words and numbers without spaces.
    if (c == ' ' && i > 0 && i + 1 < cps.size() && (IsHan(cps[i - 1]) || IsHan(cps[i + 1])) &&
        cps[i + 1] != ' ') {
      // Reached only for a space with a neighbour on both sides, at least one of them Chinese. The
      // gap in "VIP Lv" is left alone, and so is a space at the very start or end.
      return "a space inside the Chinese text";
    }
    // The list searched is that of the other script, so "tc" texts are searched for simplified
    // characters.
    const std::u32string& wrong = language == "tc" ? kSimplified : kTraditional;
    if (wrong.find(c) != std::u32string::npos) {
      return std::string(language == "tc" ? "simplified" : "traditional") + " character \"" +
             Utf8(c) + "\" in the " + (language == "tc" ? "traditional" : "simplified") +
             " Chinese text";
    }
  }
  // English words left in a Chinese text (abbreviations such as VIP, KM and Lv are fine;
  // "ON", "OFF" and "MAX" are not).
  static const std::regex kWord(R"([A-Za-z]{2,})");
  // Matched with case, so "vip" is still reported. Single letters never get here because kWord
  // needs two, which lets "5K" and "x2" through.
  static const std::set<std::string> kAbbreviations = {"VIP", "KM", "Lv", "LV"};
  for (std::sregex_iterator it(shown.begin(), shown.end(), kWord), end; it != end; ++it) {
    if (!kAbbreviations.count(it->str())) {
      return han ? "an English word in the Chinese text" : "an English text in the Chinese screen";
    }
  }
  if (EndsWith(shown, "：") || EndsWith(shown, ":") || EndsWith(shown, "+")) {
    return "ends unfinished";
  }
  return {};
}

// Relative luminance of an sRGB colour, 0 for black and 1 for white. Each channel is clamped and
// made linear before weighting. Alpha is ignored, so the colour has to be composited onto its
// background first.
float Luminance(Color c) {
  auto channel = [](float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float ContrastRatio(Color a, Color b) {
  float la = Luminance(a), lb = Luminance(b);
  // Putting the lighter one on top makes the order of the arguments irrelevant. Black and white
  // give 1.05 / 0.05 = 21, and two equal colours give 1.
  if (la < lb) std::swap(la, lb);
  return (la + 0.05f) / (lb + 0.05f);
}

// Straight-alpha compositing, where the division by outA takes the alpha back out of the mixed
// channels. White at alpha 0.5 over opaque black gives grey 0.5 at alpha 1; over a clear bottom
// the top colour comes back unchanged. Two clear colours would divide by zero, hence the early
// return.
Color Over(Color top, Color bottom) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  const float outA = a + bottom.a * (1 - a);
  if (outA <= 0) return Color::Clear();
  auto mix = [&](float t, float b) { return (t * a + b * bottom.a * (1 - a)) / outA; };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), outA};
}

bool IsLargeText(float fontSize, bool bold) {
  // Sizes are in design pixels. A bold run of 60 counts as large and a plain run of 60 does not;
  // CheckTexts asks a contrast of 3.0 for large text and 4.5 for the rest.
  return fontSize >= 72 || (bold && fontSize >= 56);
}

std::string PathOf(const engine::GameObject& object) {
  std::vector<std::string> names;
  // Climbs from the object to its root, then joins the names in reverse. The canvas and whatever
  // is above it are left out, so MainCanvas/Shop/title reads "Shop/title".
  for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    const std::string& name = t->GetGameObject().Name();
    if (name == "MainCanvas") break;
    names.push_back(name);
  }
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += *it;
  }
  return path;
}

namespace {

// Sheet images, read once, for the colour of a sprite at a point.
class Sheets {
 public:
  static Sheets& Shared() {
    static Sheets sheets;
    return sheets;
  }
  // The straight-alpha colour of the sheet pixel (x, y), or clear when unreadable.
  Color At(const std::string& file, int x, int y) {
    // A clear result makes an image that cannot be read count as painting nothing.
    SDL_Surface* s = Get(file);
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return Color::Clear();
    // Rows are pitch bytes apart, which can be more than w * 4. RGBA32 fixes the byte order as r,
    // g, b, a on every platform.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    const uint8_t* p = row + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }

 private:
  SDL_Surface* Get(const std::string& file) {
    auto it = surfaces_.find(file);
    if (it != surfaces_.end()) return it->second.get();
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* rgba =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    // A failed load is stored too, as a null surface, so the same file is not tried again. The map
    // keeps ownership, and nothing is erased from it, so the returned pointer stays valid.
    return surfaces_.emplace(file, Surface(rgba, SDL_FreeSurface)).first->second.get();
  }
  using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
  std::map<std::string, Surface> surfaces_;
};

bool Inside(const Rect& r, Vector2 p) {
  return p.x >= r.x && p.x <= r.XMax() && p.y >= r.y && p.y <= r.YMax();
}

// Sheet coordinate along one axis of a (possibly nine-sliced) image.
float SheetAxis(float along, float drawn, float start, float length, float lowBorder,
                float highBorder, bool sliced) {
  // Without slicing or borders the whole source length is stretched evenly over the drawn length.
  if (!sliced || lowBorder + highBorder <= 0)
    return start + along / std::max(drawn, 1e-3f) * length;
  // Borders keep their source size until the drawn length is too short for both, then shrink
  // together. With length 30, borders of 10 and drawn 100, along 5 maps to 5, 50 to 10 + 40 / 80 *
  // 10 = 15, and 95 to 25. Drawn at 10, shrink is 0.5 and along 4 maps to 8.
  const float shrink = std::min(1.0f, drawn / std::max(lowBorder + highBorder, 1e-3f));
  const float low = lowBorder * shrink, high = highBorder * shrink;
  if (along < low) return start + along / shrink;
  if (along > drawn - high) return start + length - (drawn - along) / shrink;
  const float middle = std::max(drawn - low - high, 1e-3f);
  return start + lowBorder + (along - low) / middle * (length - lowBorder - highBorder);
}

// Where a screen point falls in an item's quad: design pixels from its top-left corner
// along its (possibly turned) edges; false outside.
bool LocalPoint(const engine::UiDrawItem& item, Vector2 p, float& fx, float& fy) {
  const Vector2 o = item.corners[1];
  const Vector2 ex = item.corners[2] - o, ey = item.corners[0] - o;
  // Solves d = a * ex + b * ey, with corner 1 as origin and corners 2 and 0 ending the two edges,
  // so turned quads work as well. For edges (200, 0) and (0, 100) and d (50, 25), det is 20000 and
  // both a and b are 0.25. A quad collapsed to a line has no solution and counts as missed.
  const float det = ex.x * ey.y - ex.y * ey.x;
  if (std::fabs(det) < 1e-6f) return false;
  const Vector2 d = p - o;
  const float a = (d.x * ey.y - d.y * ey.x) / det;
  const float b = (ex.x * d.y - ex.y * d.x) / det;
  if (a < 0 || a > 1 || b < 0 || b > 1) return false;
  fx = a * item.size.x;
  fy = b * item.size.y;
  return true;
}

// The colour an item paints at a screen point (clear where it paints nothing).
Color PaintAt(const engine::UiDrawItem& item, Vector2 p) {
  if (!item.visible || item.color.a <= 0 || !Inside(item.bounds, p)) return Color::Clear();
  if (item.clipped && !Inside(item.clip, p)) return Color::Clear();
  float fx = 0, fy = 0;
  // A mesh is placed by its bounds alone: anywhere inside them it paints the mean of its vertex
  // colours.
  if (item.kind != engine::UiDrawItem::Kind::Mesh && !LocalPoint(item, p, fx, fy)) {
    return Color::Clear();
  }
  switch (item.kind) {
    case engine::UiDrawItem::Kind::Text:
      // Text paints nothing here, so one text never serves as the background or the cover of
      // another.
      return Color::Clear();
    case engine::UiDrawItem::Kind::Mesh: {
      if (item.triangles.empty()) return Color::Clear();
      Color sum{0, 0, 0, 0};
      for (const auto& v : item.triangles) {
        sum = {sum.r + v.color.r, sum.g + v.color.g, sum.b + v.color.b, sum.a + v.color.a};
      }
      const float n = float(item.triangles.size());
      return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
    }
    case engine::UiDrawItem::Kind::Image:
    case engine::UiDrawItem::Kind::RawImage:
      break;
  }
  // An image without a sprite is a plain rectangle of its own colour, while a sprite name that
  // isn't found paints nothing.
  if (item.sprite.empty()) return item.color;
  const engine::Sprite* sprite = engine::SpriteSets::Find(item.sprite);
  if (!sprite) return Color::Clear();
  const bool sliced = item.imageType == engine::ImageType::Sliced;
  const Rect& r = sprite->rect;
  float sx, sy;
  if (sliced) {
    // The border array runs low x, high y, high x, low y, which is why the second call takes
    // entries 3 and 1.
    sx = SheetAxis(fx, item.size.x, r.x, r.width, sprite->border[0], sprite->border[2], true);
    sy = SheetAxis(fy, item.size.y, r.y, r.height, sprite->border[3], sprite->border[1], true);
  } else {
    const float u = item.uv.x + fx / std::max(item.size.x, 1e-3f) * item.uv.width;
    const float v = item.uv.y + fy / std::max(item.size.y, 1e-3f) * item.uv.height;
    // Coordinates outside 0 to 1 repeat the sprite: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    // Exactly 1 is kept, so the far edge reads the last column and not the first.
    auto wrap = [](float t) { return t >= 0 && t <= 1 ? t : t - std::floor(t); };
    sx = r.x + wrap(u) * r.width;
    sy = r.y + wrap(v) * r.height;
  }
  // Keeps the sample on the sprite's own pixels. A point on the far edge maps to XMax, one past
  // the last column, where a neighbour on the sheet may begin.
  const int px = std::clamp(int(sx), int(r.x), int(r.XMax()) - 1);
  const int py = std::clamp(int(sy), int(r.y), int(r.YMax()) - 1);
  return Sheets::Shared().At(sprite->texture, px, py) * item.color;
}

struct Flat {
  const engine::UiDrawItem* item;
};

bool UnderScrollView(const engine::GameObject& object) {
  // Starts at the parent, so a ScrollRect on the object itself does not count.
  for (const engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
    if (t->GetGameObject().GetComponent<engine::ScrollRect>()) return true;
  }
  return false;
}

const engine::GameObject* RootOf(const engine::GameObject& object,
                                 const std::vector<const engine::GameObject*>& roots) {
  for (const engine::GameObject* root : roots) {
    if (&object == root || object.GetTransform().IsChildOf(root->GetTransform())) return root;
  }
  return nullptr;
}

// The longest piece of the text that cannot break (between spaces, newlines and wide
// characters), in design pixels.
float WidestUnbreakable(const std::vector<engine::RichTextRun>& runs, float fontSize,
                        const engine::FontMetrics& metrics) {
  // The piece is carried from one run to the next, so a word with a coloured half is measured
  // whole. A space or newline ends it, and a wide character also ends it and is measured alone.
  float widest = 0, piece = 0;
  for (const engine::RichTextRun& run : runs) {
    const float size = run.size > 0 ? run.size : fontSize;
    for (std::size_t i = 0; i < run.text.size();) {
      const char32_t c = engine::NextCodePoint(run.text, i);
      if (c == ' ' || c == '\n') {
        piece = 0;
      } else if (engine::IsWideCodePoint(c)) {
        piece = 0;
        widest = std::max(widest, metrics.Advance(c, size));
      } else {
        piece += metrics.Advance(c, size);
        widest = std::max(widest, piece);
      }
    }
  }
  return widest;
}

// `scrolling`: the text is in a scrolling list, whose viewport cuts it on purpose.
std::string FitProblem(const engine::Text& text, const engine::UiDrawItem& item, bool scrolling) {
  const engine::FontMetrics& metrics = engine::FontMetrics::Shared();
  const Rect box = text.GetRectTransform().GetRect();
  const auto& runs = text.Runs();
  engine::TextSettings settings;
  settings.fontSize = text.ShownFontSize();
  settings.lineSpacing = text.LineSpacing();
  settings.alignment = text.Alignment();
  settings.horizontal = text.HorizontalOverflow();
  // Laid out without a height limit, so that whole holds every line and can be set against what
  // the text really shows.
  settings.vertical = engine::VerticalWrap::Overflow;
  const engine::TextLayout whole = engine::LayoutText(runs, settings, box, metrics);
  const float slack = 1.0f;
  // Wrapped text breaks to fit, so only a piece that can't break is too wide; unwrapped text is
  // measured by its full width.
  if (settings.horizontal == engine::HorizontalWrap::Wrap) {
    if (WidestUnbreakable(runs, settings.fontSize, metrics) > box.width + slack) {
      return "a word is wider than its box (" + std::to_string(int(box.width)) + " px) and breaks";
    }
  } else if (whole.size.x > box.width + slack) {
    return "overflows its box sideways (" + std::to_string(int(whole.size.x)) + " of " +
           std::to_string(int(box.width)) + " px)";
  }
  const bool truncates = text.VerticalOverflow() == engine::VerticalWrap::Truncate;
  // A truncating text never grows past its box, so lines are counted instead: four laid out and
  // three shown means one is lost.
  if (truncates ? text.Layout().lines.size() < whole.lines.size()
                : whole.size.y > box.height + slack) {
    return std::string(truncates ? "lines are cut off" : "overflows its box downwards") + " (" +
           std::to_string(int(std::ceil(whole.size.y))) + " of " + std::to_string(int(box.height)) +
           " px)";
  }
  // The box checks above still hold for a list entry; only the screen and mask checks are dropped.
  if (scrolling) return {};
  for (const engine::UiTextLine& line : item.lines) {
    const Rect r{line.topLeft.x, line.topLeft.y, line.width, line.height};
    if (r.x < -slack || r.y < -slack || r.XMax() > 1080 + slack || r.YMax() > 1920 + slack) {
      return "runs off the screen";
    }
    if (item.clipped && (r.x < item.clip.x - slack || r.XMax() > item.clip.XMax() + slack ||
                         r.y < item.clip.y - slack || r.YMax() > item.clip.YMax() + slack)) {
      return "clipped by a mask";
    }
  }
  return {};
}

}  // namespace

std::vector<TextProblem> CheckTexts(engine::Scene& scene,
                                    const std::vector<const engine::GameObject*>& roots,
                                    const std::string& screen, const std::string& language) {
  std::vector<TextProblem> problems;
  const std::vector<engine::CanvasDrawList> lists = engine::CollectDrawList(scene);
  // Index is paint order: smaller is behind, larger in front. The pointers lead into lists, which
  // must stay alive and unchanged while they are used.
  std::vector<const engine::UiDrawItem*> order;
  for (const auto& list : lists)
    for (const auto& item : list.items) order.push_back(&item);
  // Every sample starts from this opaque colour, so a point that no item paints still has a
  // background to measure against.
  const Color clearColor = Color::FromHex(0x1d2b53);

  for (std::size_t index = 0; index < order.size(); ++index) {
    const engine::UiDrawItem& item = *order[index];
    if (item.kind != engine::UiDrawItem::Kind::Text || !item.visible) continue;
    const auto* text = dynamic_cast<const engine::Text*>(item.graphic);
    if (!text || item.runTint.a <= 0.01f) continue;
    if (item.size.x < 1 || item.size.y < 1) continue;  // scaled down to nothing
    const engine::GameObject& object = text->GetGameObject();
    // Texts outside the given roots are not judged, but they stay in order, as do all other items,
    // which still count as background or cover.
    if (!RootOf(object, roots)) continue;
    const std::string shown = engine::StripRichText(text->GetText());
    if (shown.find_first_not_of(" \n") == std::string::npos) continue;
    auto report = [&](std::string problem) {
      problems.push_back({screen, PathOf(object), shown, std::move(problem)});
    };

    // What the player sees of each line: the text over what is behind it, then whatever
    // is drawn over both. A line covered by an opaque item is not seen.
    float worst = 1e9f, need = 4.5f;
    bool seen = false;
    const engine::UiDrawItem* coveredBy = nullptr;
    for (const engine::UiTextLine& line : item.lines) {
      if (!line.line) continue;
      for (const engine::RichTextRun& run : line.line->runs) {
        if (run.text.find_first_not_of(' ') == std::string::npos) continue;
        const float size = run.size > 0 ? run.size : text->FontSize();
        const float required = IsLargeText(size, run.bold) ? 3.0f : 4.5f;
        const Color ink = run.color * item.runTint;
        // The points are spread over the whole line and not over the run, so each run's ink is
        // tried against every background the line crosses.
        for (float fx : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
          // Along the line (turned counter-clockwise on screen with the item), a little
          // below its middle, where the letters are.
          const float turn = item.rotationDegrees * 3.14159265f / 180;
          const float dx = line.width * fx, dy = line.height * 0.55f;
          // Screen y grows downwards. At 90 degrees, a point 40 along and 10 below the line's
          // start lands 10 to its right and 40 above it.
          const Vector2 p{line.topLeft.x + dx * std::cos(turn) + dy * std::sin(turn),
                          line.topLeft.y - dx * std::sin(turn) + dy * std::cos(turn)};
          if (item.clipped && !Inside(item.clip, p)) continue;
          if (!Inside(Rect{0, 0, 1080, 1920}, p)) continue;
          Color back = clearColor;
          for (std::size_t k = 0; k < index; ++k) back = Over(PaintAt(*order[k], p), back);
          if (item.shadows.size() >= 4 && item.shadows[0].color.a >= 0.6f) {
            back = Over(item.shadows[0].color, back);  // an outline: the text sits on it
          }
          Color front = Over(ink, back);
          bool covered = false;
          for (std::size_t k = index + 1; k < order.size(); ++k) {
            const Color over = PaintAt(*order[k], p);
            if (over.a <= 0) continue;
            if (over.a >= 0.98f) {
              covered = true;
              coveredBy = order[k];
              break;
            }
            // A see-through item veils ink and background alike, so the ratio is taken from what
            // is left of both.
            back = Over(over, back);
            front = Over(over, front);
          }
          if (covered) continue;
          seen = true;
          const float ratio = ContrastRatio(front, back);
          // Shortfalls are compared relative to their own limit. A ratio of 4.0 against 4.5 is
          // 0.89 and beats 2.8 against 3.0, which is 0.93, so the 4.0 is the one reported.
          if (ratio / required < worst / need) {
            worst = ratio;
            need = required;
          }
        }
      }
    }
    if (!seen) continue;  // hidden under an opaque screen, or off the screen
    // Reached only when some point was seen, so a remembered cover means that part of the text
    // shows and part does not.
    if (coveredBy && coveredBy->graphic) {
      report("partly hidden under " + PathOf(coveredBy->graphic->GetGameObject()));
    }

    // SCREEN_CHECK_LIST=1 lists every text the check reads, for a proofreader.
    static const bool list = std::getenv("SCREEN_CHECK_LIST") != nullptr;
    if (list) std::printf("[%s] %s: %s\n", screen.c_str(), PathOf(object).c_str(), shown.c_str());
    if (std::string p = FindPlaceholder(shown); !p.empty()) report(p);
    if (std::string p = FindLanguageProblem(shown, language); !p.empty()) report(p);
    if (std::string p = FitProblem(*text, item, UnderScrollView(object)); !p.empty()) report(p);
    // A text fading in or out (its canvas group part-way) is read once it settles.
    if (worst < need && item.runTint.a >= 0.99f) {
      char buffer[96];
      std::snprintf(buffer, sizeof buffer, "contrast %.2f:1, needs %.1f:1", worst, need);
      report(buffer);
    }
  }
  return problems;
}

std::vector<TextProblem> CheckWorldTexts(engine::Scene& scene, const std::string& screen,
                                         const std::string& language) {
  std::vector<TextProblem> problems;
  for (engine::GameObject* root : scene.Roots()) {
    for (const engine::TextMesh* mesh : root->GetComponentsInChildren<engine::TextMesh>()) {
      // World texts are filtered by their own visibility and alpha; neither covering nor contrast
      // is worked out for them.
      if (!mesh->IsVisible() || mesh->Alpha() <= 0.01f) continue;
      const std::string shown = engine::StripRichText(mesh->GetText());
      if (shown.find_first_not_of(" \n") == std::string::npos) continue;
      const std::string path = PathOf(mesh->GetGameObject());
      static const bool list = std::getenv("SCREEN_CHECK_LIST") != nullptr;
      if (list) std::printf("[%s] %s: %s\n", screen.c_str(), path.c_str(), shown.c_str());
      if (std::string p = FindPlaceholder(shown); !p.empty())
        problems.push_back({screen, path, shown, p});
      if (std::string p = FindLanguageProblem(shown, language); !p.empty()) {
        problems.push_back({screen, path, shown, p});
      }
      // Hit points and level numbers stay inside what they sit on.
      static const std::regex kNumber(R"(^[0-9]+(\.[0-9]+)?[KMBTPEZYS]?$)");
      const engine::SpriteRenderer* box = BoxOf(*mesh);
      if (box && std::regex_match(shown, kNumber)) {
        // Only the left and right edges are compared, with 0.01 of tolerance; a number taller than
        // its box passes.
        const Rect r = mesh->Bounds(), b = box->Bounds();
        if (r.x < b.x - 0.01f || r.XMax() > b.XMax() + 0.01f) {
          char buffer[96];
          std::snprintf(buffer, sizeof buffer, "%.2f wide, wider than its %.2f box", r.width,
                        b.width);
          problems.push_back({screen, path, shown, buffer});
        }
      }
    }
  }
  return problems;
}

}  // namespace screen_check
