/*
 * Turns eased progress into values and writes them through a setter. Each plugin works in two
 * stages: Capture fixes the start state once, then Apply computes a value from that state alone,
 * so the timeline can jump to any point, forwards or backwards, without adding up steps. Plain
 * values, fixed-start floats and rotations share one formula and differ in how Capture finds the
 * change. Shakes follow random waypoints drawn in Capture, and text is built from tokens. Apply
 * relies on Capture having run first. The Make functions at the end are the way in, as the classes
 * are local here.
 */
#include "engine/tween/TweenPlugins.h"

#include <cmath>
#include <vector>

namespace engine::detail {
namespace {

// These overloads give ValuePlugin one vocabulary for its value types. They must stand above the
// template: lookup for a plain float finds just what is declared before it.
float Add(float a, float b) {
  return a + b;
}
Vector2 Add(Vector2 a, Vector2 b) {
  return a + b;
}
Vector3 Add(Vector3 a, Vector3 b) {
  return a + b;
}
Color Add(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
float Sub(float a, float b) {
  return a - b;
}
Vector2 Sub(Vector2 a, Vector2 b) {
  return a - b;
}
Vector3 Sub(Vector3 a, Vector3 b) {
  return a - b;
}
// Differences may be negative and are not clamped: a channel going from 1 to 0.25 gives -0.75.
Color Sub(Color a, Color b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
float Mul(float a, float s) {
  return a * s;
}
Vector2 Mul(Vector2 a, float s) {
  return a * s;
}
Vector3 Mul(Vector3 a, float s) {
  return a * s;
}
Color Mul(Color a, float s) {
  return {a.r * s, a.g * s, a.b * s, a.a * s};
}
// Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
float Round(float v) {
  return std::round(v);
}
Vector2 Round(Vector2 v) {
  return {std::round(v.x), std::round(v.y)};
}
Vector3 Round(Vector3 v) {
  return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
Color Round(Color c) {
  return c;
}  // colours are fractions: nothing to snap

// Keeps the start and the change rather than start and end, so relative tweens and incremental
// loops need no formula of their own. V needs Add, Sub, Mul and Round overloads.
template <class V>
class ValuePlugin : public TweenPlugin {
 public:
  ValuePlugin(std::function<V()> get, std::function<void(V)> set, V end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}

  void Capture(bool relative) override {
    start_ = get_();
    // A relative end is already the change: from 2, an end of 5 gives a change of 3, or of 5 when
    // relative.
    change_ = relative ? end_ : Sub(end_, start_);
  }
  void Apply(float progress, int loop, bool snapping) override {
    // Each incremental loop already done adds the whole change again. Start 2, change 3, loop 2
    // and progress 0.5 give 2 + 3 * 2.5 = 9.5. Progress is not clamped, so an ease that overshoots
    // carries the value past its end.
    const V value = Add(start_, Mul(change_, progress + static_cast<float>(loop)));
    set_(snapping ? Round(value) : value);
  }

 protected:
  std::function<V()> get_;
  std::function<void(V)> set_;
  V end_;
  V start_{};
  V change_{};
};

// Passes a null getter to the base, which holds up because this Capture replaces the base one and
// does not call get_.
class FloatFromPlugin : public ValuePlugin<float> {
 public:
  FloatFromPlugin(float from, float to, std::function<void(float)> set)
      : ValuePlugin<float>(nullptr, std::move(set), to), from_(from) {}
  void Capture(bool relative) override {
    start_ = from_;
    change_ = relative ? end_ : end_ - from_;
  }

 private:
  float from_;
};

// The difference to the nearest equivalent angle, in (-180, 180].
float ShortestTurn(float from, float to) {
  // fmod leaves a value between -360 and 360 with the sign of the difference, so one correction is
  // enough. From 350 to 10 the difference is -340, which becomes 20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// Changes just how the turn is measured; Apply is inherited and runs straight through the captured
// change, whatever its size.
class RotatePlugin : public ValuePlugin<Vector3> {
 public:
  RotatePlugin(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
               RotateMode mode)
      : ValuePlugin<Vector3>(std::move(get), std::move(set), end), mode_(mode) {}
  void Capture(bool relative) override {
    start_ = get_();
    if (relative || mode_ == RotateMode::Add) {
      change_ = end_;
    } else if (mode_ == RotateMode::FastBeyond360) {
      // Takes the difference as it stands, so 0 to 720 makes two full turns where the shortest way
      // would give 0.
      change_ = end_ - start_;
    } else {
      // Each axis is shortened on its own, so no axis turns more than 180 degrees.
      change_ = {ShortestTurn(start_.x, end_.x), ShortestTurn(start_.y, end_.y),
                 ShortestTurn(start_.z, end_.z)};
    }
  }

 private:
  RotateMode mode_;
};

// Adds a path of offsets to a fixed origin. The waypoints are drawn once in Capture, so Apply
// gives the same value for the same progress on replay or rewind.
class ShakePlugin : public TweenPlugin {
 public:
  ShakePlugin(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 origin,
              ShakeSettings settings, Random& random)
      : get_(std::move(get)),
        set_(std::move(set)),
        origin_(origin),
        settings_(settings),
        random_(random) {}

  void Capture(bool /*relative*/) override {
    if (get_) origin_ = get_();
    // Waypoints around the origin, each turned about 180 degrees from the last (give or
    // take the randomness), the last one the origin itself.
    const int moves = std::max(
        2,
        static_cast<int>(std::lround(static_cast<float>(settings_.vibrato) * settings_.seconds)));
    waypoints_.clear();
    float angle = random_.Range(0.0f, 360.0f);
    for (int i = 0; i < moves - 1; ++i) {
      // Fades evenly from full strength: with 5 moves the four swings get 1, 0.75, 0.5 and 0.25.
      const float fade =
          settings_.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(moves - 1) : 1;
      // The first swing keeps the random angle drawn above, so shakes do not share a direction at
      // the start.
      if (i > 0) {
        angle += 180 + random_.Range(-settings_.randomness, settings_.randomness);
      }
      const float a = angle * kDegToRad;
      // z uses the same cosine as x, so a strength on z moves in step with x.
      const Vector3 dir{std::cos(a), std::sin(a), std::cos(a)};
      waypoints_.push_back(Scale(settings_.strength, dir) * fade);
    }
    waypoints_.push_back(Vector3::Zero());
  }

  void Apply(float progress, int /*loop*/, bool snapping) override {
    // Each waypoint takes an equal share of the progress. With 5 waypoints, 0.5 scales to 2.5:
    // index 2, halfway from the second waypoint to the third. At progress 1 the index is held at
    // the last one.
    const float scaled = Clamp01(progress) * static_cast<float>(waypoints_.size());
    const std::size_t index = std::min(waypoints_.size() - 1, static_cast<std::size_t>(scaled));
    // The first move leaves from the origin itself, so there is no jump at the start.
    const Vector3 from = index == 0 ? Vector3::Zero() : waypoints_[index - 1];
    const float t = Clamp01(scaled - static_cast<float>(index));
    Vector3 value = origin_ + Lerp(from, waypoints_[index], progress >= 1 ? 1.0f : t);
    if (snapping) value = Round(value);
    set_(value);
  }

 private:
  std::function<Vector3()> get_;
  std::function<void(Vector3)> set_;
  Vector3 origin_;
  ShakeSettings settings_;
  Random& random_;
  std::vector<Vector3> waypoints_;
};

// Splits UTF-8 text into visible characters and (with richText) whole <tags>.
struct Token {
  std::string text;
  bool tag = false;
};

// Counts code points, not bytes: a character stored in two bytes becomes one token, so typing
// cannot cut it in half. A '<' without a closing '>' is taken as an ordinary character.
std::vector<Token> Tokenize(const std::string& text, bool richText) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    if (richText && text[i] == '<') {
      const std::size_t close = text.find('>', i);
      if (close != std::string::npos) {
        tokens.push_back({text.substr(i, close - i + 1), true});
        i = close + 1;
        continue;
      }
    }
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length of the sequence. A stray continuation byte, 0x80 to 0xbf,
    // passes through as one token of its own.
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xf0 ? 4
                         : lead >= 0xe0 ? 3
                         : lead >= 0xc0 ? 2
                                        : 1;
    // A sequence cut short by the end of the text takes just the bytes that are left.
    length = std::min(length, text.size() - i);
    tokens.push_back({text.substr(i, length), false});
    i += length;
  }
  return tokens;
}

// Types the new text over the old one, character by character. The new text is split once here;
// the old text is split in Capture, when it is known.
class TextPlugin : public TweenPlugin {
 public:
  TextPlugin(std::function<std::string()> get, std::function<void(std::string)> set,
             std::string from, std::string to, bool richText)
      : get_(std::move(get)),
        set_(std::move(set)),
        from_(std::move(from)),
        to_(Tokenize(to, richText)),
        richText_(richText) {
    // Tags take no typing time, so they are left out of the count that progress is scaled by.
    for (const Token& t : to_) visible_ += t.tag ? 0 : 1;
  }

  void Capture(bool /*relative*/) override { start_ = Tokenize(get_ ? get_() : from_, richText_); }

  void Apply(float progress, int /*loop*/, bool /*snapping*/) override {
    // Rounds to the nearest whole character: with 4 visible characters, progress 0.5 shows 2.
    const int shown =
        static_cast<int>(std::lround(Clamp01(progress) * static_cast<float>(visible_)));
    std::string out;
    int count = 0;
    for (const Token& t : to_) {
      // Tags of the new text are written from the first step on, even around characters not yet
      // shown, so an opening tag is not left without its closing one.
      if (t.tag) {
        out += t.text;
      } else if (count < shown) {
        out += t.text;
        ++count;
      }
    }
    // The rest of the old text stays until it is overwritten.
    int skipped = 0;
    // Skips as many old characters as new ones are shown. Old "abcd" and new "WXYZ" with 2 shown
    // give "WXcd". Old tags are dropped, since their partners may be gone.
    for (const Token& t : start_) {
      if (t.tag) continue;
      if (skipped++ >= shown) out += t.text;
    }
    set_(std::move(out));
  }

 private:
  std::function<std::string()> get_;
  std::function<void(std::string)> set_;
  std::string from_;
  std::vector<Token> to_;
  std::vector<Token> start_;
  bool richText_;
  int visible_ = 0;
};

}  // namespace

template <class V>
std::unique_ptr<TweenPlugin> MakeValuePlugin(std::function<V()> get, std::function<void(V)> set,
                                             V end) {
  return std::make_unique<ValuePlugin<V>>(std::move(get), std::move(set), end);
}
// The template body is visible in this file alone, so each value type used elsewhere must be
// instantiated here; a type without a line fails at link time.
template std::unique_ptr<TweenPlugin> MakeValuePlugin<float>(std::function<float()>,
                                                             std::function<void(float)>, float);
template std::unique_ptr<TweenPlugin> MakeValuePlugin<Vector2>(std::function<Vector2()>,
                                                               std::function<void(Vector2)>,
                                                               Vector2);
template std::unique_ptr<TweenPlugin> MakeValuePlugin<Vector3>(std::function<Vector3()>,
                                                               std::function<void(Vector3)>,
                                                               Vector3);
template std::unique_ptr<TweenPlugin> MakeValuePlugin<Color>(std::function<Color()>,
                                                             std::function<void(Color)>, Color);

std::unique_ptr<TweenPlugin> MakeFloatFromPlugin(float from, float to,
                                                 std::function<void(float)> set) {
  return std::make_unique<FloatFromPlugin>(from, to, std::move(set));
}

std::unique_ptr<TweenPlugin> MakeRotatePlugin(std::function<Vector3()> get,
                                              std::function<void(Vector3)> set, Vector3 end,
                                              RotateMode mode) {
  return std::make_unique<RotatePlugin>(std::move(get), std::move(set), end, mode);
}

std::unique_ptr<TweenPlugin> MakeShakePlugin(std::function<Vector3()> get,
                                             std::function<void(Vector3)> set, Vector3 origin,
                                             ShakeSettings settings, Random& random) {
  return std::make_unique<ShakePlugin>(std::move(get), std::move(set), origin, settings, random);
}

std::unique_ptr<TweenPlugin> MakeTextPlugin(std::function<std::string()> get,
                                            std::function<void(std::string)> set, std::string from,
                                            std::string to, bool richText) {
  return std::make_unique<TextPlugin>(std::move(get), std::move(set), std::move(from),
                                      std::move(to), richText);
}

}  // namespace engine::detail
