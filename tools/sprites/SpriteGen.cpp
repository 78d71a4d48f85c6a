// Sprite generator: paints the game's sprite sets and writes each as a sheet PNG and a
// JSON list of frames, run by the build into <build>/assets-gen.
//
// Output per set "Sprite/<set>": Sprite/<set>.png and Sprite/<set>.json:
//   { "image": "<set>.png", "pixelsPerUnit": 100,
//     "sprites": [ { "name": "plane_1", "x": 0, "y": 0, "w": 160, "h": 160,
//                    "pivotX": 0.5, "pivotY": 0.5, "border": [l, b, r, t],
//                    "opaque": true }, ... ] }
// x, y: top left in the sheet; pivot normalized from the bottom left; border: nine-slice
// insets in pixels (left, bottom, right, top), all 0 when not sliced.
//
// To add a sprite: add an entry to the set's list in Sets() below.
//
// usage: skymerge_spritegen <output dir>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Raster.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// Font() ends the program if this file cannot be opened, so the build machine must have it.
const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const Color kInk = Color::FromHex(0x1b1b2f);

// One frame to paint. Entries are built by position in braces, so the order of the fields matters;
// border and pivot fall back to their defaults when left out.
struct SpriteSpec {
  std::string name;
  int width, height;
  // Called once by Write with a clear raster of exactly width x height.
  std::function<void(Raster&)> draw;
  float border[4] = {0, 0, 0, 0};
  Vector2 pivot{0.5f, 0.5f};
};

struct SetSpec {
  // Relative to the output directory. The last part names both the PNG and the JSON, and the part
  // before it becomes a folder.
  std::string path;  // "Sprite/sprites_plane"
  float pixelsPerUnit = 100;
  std::vector<SpriteSpec> sprites;
};

// ---- text -------------------------------------------------------------------------

std::map<int, TTF_Font*>& Fonts() {
  // Open fonts by size, shared by Font and CloseFonts. Sprites reuse a few sizes many times, so
  // each size is opened once.
  static std::map<int, TTF_Font*> fonts;
  return fonts;
}

// Must run before TTF_Quit, since SDL_ttf has to be running when a font is closed. The map is
// cleared so that no closed pointer can be handed out again.
void CloseFonts() {
  for (auto& [size, font] : Fonts()) TTF_CloseFont(font);
  Fonts().clear();
}

// Returns the cached font for `size`, opening it on first use. It never returns null: a failure
// prints the reason and exits with 1. The cache keeps ownership, so callers must not close the
// result.
TTF_Font* Font(int size) {
  auto& fonts = Fonts();
  auto found = fonts.find(size);
  if (found != fonts.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(kFont, size);
  if (!font) {
    std::fprintf(stderr, "spritegen: cannot open %s: %s\n", kFont, TTF_GetError());
    std::exit(1);
  }
  // The style stays with the font object, so setting it once on opening covers every later use.
  TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  fonts[size] = font;
  return font;
}

// Text centred on `center`, with an outline of `outline` pixels.
void Label(Raster& r, const std::string& text, Vector2 center, int size, Color fill,
           int outline = 0, Color outlineColor = kInk) {
  TTF_Font* font = Font(size);
  auto toSdl = [](Color c) {
    return SDL_Color{Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), Uint8(c.a * 255)};
  };
  // The outline is rendered first, as a fatter copy of the text in the outline colour, and the
  // fill goes over it. Each surface is centred by its own size, so the smaller fill sits in the
  // middle of the larger outline.
  if (outline > 0) {
    TTF_SetFontOutline(font, outline);
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), toSdl(outlineColor))) {
      r.Draw(s, int(std::lround(center.x - s->w / 2.0f)), int(std::lround(center.y - s->h / 2.0f)));
      SDL_FreeSurface(s);
    }
    // The outline width is state on the cached font. Without this reset the fill below, and later
    // labels of the same size, would come out fat as well.
    TTF_SetFontOutline(font, 0);
  }
  // A null surface means the text could not be rendered; the label is then left out and the sprite
  // goes on.
  if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), toSdl(fill))) {
    r.Draw(s, int(std::lround(center.x - s->w / 2.0f)), int(std::lround(center.y - s->h / 2.0f)));
    SDL_FreeSurface(s);
  }
}

Rect Whole(const Raster& r) {
  return {0, 0, float(r.Width()), float(r.Height())};
}

// Paints onto a layer, then lays it on `r` with a dark outline.
void WithOutline(Raster& r, int radius, const std::function<void(Raster&)>& paint,
                 Color ink = kInk) {
  // The layer starts clear and has the size of `r`, so `paint` can use the same coordinates.
  // Because the outline is taken from the finished layer, it follows the joint silhouette of the
  // shapes and does not cut between them.
  Raster layer(r.Width(), r.Height());
  paint(layer);
  r.Draw(layer.Outlined(radius, ink), 0, 0);
}

// ---- aircraft -----------------------------------------------------------------------

Color TierColor(int tier) {
  static const unsigned colors[10] = {0x9fb4c7, 0x6cc24a, 0x2ec4b6, 0x3a86ff, 0x8338ec,
                                      0xff66c4, 0xe63946, 0xfb8500, 0xffc300, 0x5b5f97};
  // Tiers past the tenth start over: tier 10 gets the colour of tier 0. `tier` must not be
  // negative.
  return Color::FromHex(colors[tier % 10]);
}

// A top view of an aircraft, nose up, in a square of `size` pixels. Tiers of five
// levels share a colour; within a tier the wings grow and engines are added.
void Aircraft(Raster& r, int level, bool numberLarge) {
  // Levels count from 1. Level 7 gives tier 1, step 1; level 50 gives tier 9, step 4. The tier
  // picks the colour and sweep, the step picks the wing span and engines.
  int tier = (level - 1) / 5, step = (level - 1) % 5;
  float s = float(r.Width());
  // Turns fractions of the side into pixels, so one drawing serves both the 160 and the 180 pixel
  // sprites.
  auto P = [s](float x, float y) { return Vector2(x * s, y * s); };
  Color base = TierColor(tier);
  Color light = Shade(base, 1.35f), dark = Shade(base, 0.7f);
  // Sweep runs from 0 to 0.08 and starts over at tier 5, where the canards come in: tier 7 has
  // 0.04.
  float sweep = 0.02f * float(tier % 5);
  // Grows from 0.36 to 0.44. At the widest the tips stand at 0.06 and 0.94 of the side, about 9
  // pixels from the edge at 160, which leaves room for the outline of 4.
  float span = 0.36f + 0.02f * float(step);
  WithOutline(r, std::max(3, int(s / 40)), [&](Raster& l) {
    Rect all = Whole(l);
    // Main wings.
    l.Fill(all,
           Polygon({P(0.5f, 0.36f), P(0.5f + span, 0.50f + sweep), P(0.5f + span, 0.58f + sweep),
                    P(0.5f, 0.60f), P(0.5f - span, 0.58f + sweep), P(0.5f - span, 0.50f + sweep)}),
           Vertical(light, dark, 0.36f * s, 0.62f * s));
    // Tail wings.
    l.Fill(all,
           Polygon({P(0.5f, 0.76f), P(0.68f, 0.86f), P(0.68f, 0.91f), P(0.5f, 0.88f),
                    P(0.32f, 0.91f), P(0.32f, 0.86f)}),
           dark);
    // Canards from tier 5 on.
    if (tier >= 5) {
      l.Fill(all,
             Polygon({P(0.5f, 0.24f), P(0.64f, 0.31f), P(0.64f, 0.34f), P(0.5f, 0.32f),
                      P(0.36f, 0.34f), P(0.36f, 0.31f)}),
             dark);
    }
    // Engines under the wings: one pair from step 1, two from step 3.
    int pairs = step >= 3 ? 2 : step >= 1 ? 1 : 0;
    // The pairs sit 0.20 and 0.30 of the side from the centre line, inside even the shortest wing.
    // They move back with the sweep, and are painted over the wings but under the fuselage.
    for (int k = 0; k < pairs; ++k) {
      float x = 0.20f + 0.10f * float(k);
      for (float side : {-1.0f, 1.0f}) {
        Vector2 c = P(0.5f + side * x, 0.52f + sweep * 0.7f);
        l.Fill(all, Ellipse(c, {0.035f * s, 0.07f * s}), Shade(base, 0.55f));
      }
    }
    // Fuselage and cockpit.
    l.Fill(all, Ellipse(P(0.5f, 0.52f), {0.085f * s, 0.43f * s}),
           Vertical(light, base, 0.1f * s, 0.95f * s));
    // Painted after the fuselage, which would otherwise cover it.
    l.Fill(all, Ellipse(P(0.5f, 0.27f), {0.04f * s, 0.08f * s}), Color::FromHex(0xbdf4ff));
  });
  // The number goes on `r` after the outlined layer, so it keeps its own outline and adds nothing
  // to the aircraft's. At 160 pixels the large form has font size 54 and outline 5; at 180 the
  // small one has 28 and 2.
  if (numberLarge) {
    Label(r, std::to_string(level), P(0.5f, 0.56f), int(s * 0.34f), Color::White(), int(s / 32));
  } else {
    Label(r, std::to_string(level), P(0.5f, 0.70f), int(s * 0.16f), Color::White(), 2);
  }
}

// ---- world pieces -------------------------------------------------------------------

void Block(Raster& r, Color c) {
  float s = float(r.Width());
  // The body is inset by 4 pixels, which leaves room for the outline of 3; a body drawn to the
  // edge would lose its outline there.
  WithOutline(r, 3, [&](Raster& l) {
    l.Fill(Whole(l), RoundRect({4, 4, s - 8, s - 8}, s * 0.16f),
           Vertical(Shade(c, 1.2f), Shade(c, 0.85f), 4, s - 4));
    // A translucent gloss strip near the top. It lies wholly on the opaque body, so the ink of the
    // outline cannot show through it.
    l.Fill(Whole(l), RoundRect({s * 0.14f, s * 0.1f, s * 0.72f, s * 0.16f}, s * 0.08f),
           Color::White().WithAlpha(0.35f));
  });
}

// `squeeze` scales the width only: 1 is a coin seen face on, and small values show it nearly edge
// on. The height stays at 0.84 of the side, so the frames of a spin line up.
void Coin(Raster& r, float squeeze) {
  float s = float(r.Width());
  Vector2 c{s / 2, s / 2};
  // The floor of 2 pixels keeps the coin visible, and keeps the ellipse from dividing by a zero
  // radius, whatever `squeeze` is.
  Vector2 radii{std::max(2.0f, s * 0.42f * squeeze), s * 0.42f};
  WithOutline(r, 2, [&](Raster& l) {
    l.Fill(Whole(l), Ellipse(c, radii),
           Vertical(Color::FromHex(0xffe066), Color::FromHex(0xf59f00), 0, s));
    l.Fill(Whole(l), Ellipse(c, radii * 0.7f), Color::FromHex(0xffd43b));
    // The sign is not squeezed with the coin, so it is drawn only while the coin is wide enough to
    // carry it.
    if (squeeze > 0.5f) Label(l, "$", c, int(s * 0.45f), Color::FromHex(0xe67700));
  });
}

void Diamond(Raster& r) {
  float s = float(r.Width());
  auto P = [s](float x, float y) { return Vector2(x * s, y * s); };
  WithOutline(r, 2, [&](Raster& l) {
    l.Fill(Whole(l),
           Polygon(
               {P(0.5f, 0.9f), P(0.08f, 0.38f), P(0.28f, 0.14f), P(0.72f, 0.14f), P(0.92f, 0.38f)}),
           Vertical(Color::FromHex(0x99e9f2), Color::FromHex(0x1c7ed6), 0.1f * s, 0.9f * s));
    // A lighter facet over the upper middle of the body. Its top corners are those of the body, so
    // it adds nothing to the silhouette.
    l.Fill(Whole(l), Polygon({P(0.28f, 0.14f), P(0.5f, 0.38f), P(0.72f, 0.14f)}),
           Color::White().WithAlpha(0.45f));
  });
}

void GiftBox(Raster& r, Color box, Color ribbon) {
  float s = float(r.Width());
  WithOutline(r, 3, [&](Raster& l) {
    Rect all = Whole(l);
    // Painted back to front: box, lid, ribbon, then the two loops of the bow. The lid is wider
    // than the box and overlaps its top, and the ribbon crosses both.
    l.Fill(all, RoundRect({s * 0.12f, s * 0.38f, s * 0.76f, s * 0.52f}, s * 0.05f),
           Vertical(Shade(box, 1.15f), Shade(box, 0.8f), s * 0.38f, s * 0.9f));
    l.Fill(all, RoundRect({s * 0.06f, s * 0.28f, s * 0.88f, s * 0.16f}, s * 0.04f),
           Shade(box, 1.25f));
    l.Fill(all, RoundRect({s * 0.43f, s * 0.28f, s * 0.14f, s * 0.62f}, 2), ribbon);
    l.Fill(all, Ellipse({s * 0.36f, s * 0.2f}, {s * 0.13f, s * 0.08f}), ribbon);
    l.Fill(all, Ellipse({s * 0.64f, s * 0.2f}, {s * 0.13f, s * 0.08f}), ribbon);
  });
}

void Place(Raster& r, bool locked) {
  float s = float(r.Width());
  r.Fill(Whole(r), RoundRect({6, 6, s - 12, s - 12}, s * 0.14f), Color::FromHex(0x0b1e3f, 150));
  // The rim is the outer rounded rectangle minus one inset by 6 more pixels. As a shape of its
  // own, it can have another colour without repainting the middle.
  r.Fill(
      Whole(r),
      [&](Vector2 p) {
        return RoundRect({6, 6, s - 12, s - 12}, s * 0.14f)(p) &&
               !RoundRect({12, 12, s - 24, s - 24}, s * 0.11f)(p);
      },
      Color::FromHex(0x74c0fc, 200));
  if (locked) {
    // The lock is outlined on its own layer, so the slot behind it gets no ink. The ring reaches
    // from 0.26 to 0.58 of the height and the body starts at 0.44, covering the ring's lower part
    // so that it reads as a shackle.
    WithOutline(r, 2, [&](Raster& l) {
      l.Fill(Whole(l), Ring({s / 2, s * 0.42f}, s * 0.16f, s * 0.1f), Color::FromHex(0xced4da));
      l.Fill(Whole(l), RoundRect({s * 0.3f, s * 0.44f, s * 0.4f, s * 0.3f}, 6),
             Color::FromHex(0xfab005));
    });
  }
}

void Soft(Raster& r, Color c) {
  float s = float(r.Width());
  // Alpha falls with the square of the distance left to the rim: full at the centre, a quarter
  // halfway out, zero at the edge. The lambda may capture by reference, because Fill is done with
  // it before returning.
  r.Fill(Whole(r), Circle({s / 2, s / 2}, s / 2), Paint([&](Vector2 p) {
           float d = (p - Vector2(s / 2, s / 2)).Magnitude() / (s / 2);
           return c.WithAlpha(c.a * engine::Clamp01(1 - d) * engine::Clamp01(1 - d));
         }));
}

void Boss(Raster& r, Color c) {
  float s = float(r.Width());
  auto P = [s](float x, float y) { return Vector2(x * s, y * s); };
  // The corners stay 0.05 of the side from the edge, 15 pixels at 300, well clear of the outline
  // of 4. The core and the eyes are painted after the hull so that they lie on top.
  WithOutline(r, 4, [&](Raster& l) {
    Rect all = Whole(l);
    // Nose down: the boss faces the player.
    l.Fill(
        all,
        Polygon({P(0.5f, 0.95f), P(0.05f, 0.35f), P(0.2f, 0.1f), P(0.8f, 0.1f), P(0.95f, 0.35f)}),
        Vertical(Shade(c, 0.7f), Shade(c, 1.2f), 0, s));
    l.Fill(all, Ellipse(P(0.5f, 0.45f), {0.12f * s, 0.2f * s}), Color::FromHex(0xff6b6b));
    l.Fill(all, Circle(P(0.28f, 0.3f), 0.06f * s), kInk);
    l.Fill(all, Circle(P(0.72f, 0.3f), 0.06f * s), kInk);
  });
}

// ---- UI pieces ----------------------------------------------------------------------

void Button(Raster& r, Color c) {
  float w = float(r.Width()), h = float(r.Height());
  // The dark slab reaches the bottom edge while the face ends 8 pixels above it, so a lip shows
  // below and the button looks raised. The slab has to come first.
  r.Fill(Whole(r), RoundRect({0, 4, w, h - 4}, 26), Shade(c, 0.6f));
  r.Fill(Whole(r), RoundRect({0, 0, w, h - 8}, 26), Vertical(Shade(c, 1.12f), c, 0, h - 8));
  // The gloss spans y 8 to 24. With the slice inset of 36 used in Sets() it stays within the top
  // slice, so it keeps its height when a button is made taller.
  r.Fill(Whole(r), RoundRect({14, 8, w - 28, 16}, 8), Color::White().WithAlpha(0.3f));
}

void Panel(Raster& r, Color fill, Color edge) {
  float w = float(r.Width()), h = float(r.Height());
  // The edge colour fills the whole panel and the fill covers all but 8 pixels around it. With a
  // translucent fill, the edge colour mixes in over the middle too.
  r.Fill(Whole(r), RoundRect({0, 0, w, h}, 40), edge);
  r.Fill(Whole(r), RoundRect({8, 8, w - 16, h - 16}, 34), Vertical(Shade(fill, 1.1f), fill, 0, h));
}

// Round icon: a disc in `c` with a glyph drawn on top.
void Icon(Raster& r, Color c, const std::function<void(Raster&, float)>& glyph) {
  float s = float(r.Width());
  // The glyph is painted inside the layer, over the disc. The disc's radius of 0.44 leaves 0.06 of
  // the side free, over 4 pixels at 72, for the outline of 3.
  WithOutline(r, 3, [&](Raster& l) {
    l.Fill(Whole(l), Circle({s / 2, s / 2}, s * 0.44f),
           Vertical(Shade(c, 1.25f), Shade(c, 0.85f), 0, s));
    glyph(l, s);
  });
}

void Glyph(Raster& r, const std::string& text, float s, Color c = Color::White()) {
  Label(r, text, {s / 2, s / 2}, int(s * 0.5f), c);
}

void Background(Raster& r, int index) {
  // `tops` and `bottoms` are read with the same index, so their entries belong in pairs. An index
  // past 5 starts over.
  static const unsigned tops[6] = {0x4dabf7, 0x3bc9db, 0xffa94d, 0x9775fa, 0x1c7ed6, 0x63e6be};
  static const unsigned bottoms[6] = {0xd0ebff, 0xe3fafc, 0xfff4e6, 0xe5dbff, 0x15aabf, 0xe6fcf5};
  float w = float(r.Width()), h = float(r.Height());
  // The sky scrolls by repeating: the shade goes top, bottom and back to top, so the
  // last row meets the first with no seam.
  const Color top = Color::FromHex(tops[index % 6]), bottom = Color::FromHex(bottoms[index % 6]);
  r.Fill(
      Whole(r), [](Vector2) { return true; },
      [=](Vector2 p) {
        // The weight of `bottom` is 0 at y = 0, 1 at half the height and 0 again at the full
        // height. For h = 480 the bottom colour is therefore reached at y 240.
        return engine::Lerp(top, bottom, 0.5f - 0.5f * std::cos(2 * engine::kPi * p.y / h));
      });
  // Clouds at fixed places drawn from a small generator seeded by the index; one that
  // crosses an edge goes on at the other.
  uint32_t state = 2654435761u * uint32_t(index + 1);
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits divided by 2^24 give a value from 0 up to but not including 1; 24 bits fit
    // a float exactly, so it cannot round up to 1.
    return float(state >> 8) / float(1u << 24);
  };
  for (int k = 0; k < 6; ++k) {
    // Each cloud takes three numbers in a fixed order: x, y, size. Adding, dropping or swapping a
    // call moves the clouds that follow. The 0.16 * k term spreads the clouds down the picture,
    // one to a band.
    float x = w * (0.1f + 0.8f * next());
    float y = h * (0.06f + 0.16f * float(k) + 0.06f * next());
    float size = 0.7f + 0.6f * next();
    Color cloud = Color::White().WithAlpha(0.5f);
    for (float wrap : {-h, 0.0f, h}) {
      // Both puffs are filled as one shape. Two separate fills at alpha 0.5 would show a brighter
      // patch where they overlap.
      r.Fill(Whole(r),
             Union({Ellipse({x, y + wrap}, {w * 0.16f * size, h * 0.025f * size}),
                    Ellipse({x + w * 0.07f * size, y + wrap - h * 0.016f * size},
                            {w * 0.09f * size, h * 0.022f * size})}),
             cloud);
    }
  }
}

void WheelDisc(Raster& r) {
  float s = float(r.Width());
  Vector2 c{s / 2, s / 2};
  static const unsigned colors[6] = {0xffd43b, 0x74c0fc, 0xff8787, 0x8ce99a, 0xb197fc, 0xffa94d};
  WithOutline(r, 6, [&](Raster& l) {
    for (int k = 0; k < 6; ++k) {
      // Six sectors of 60 degrees. With y pointing down, -90 is straight up and angles grow
      // clockwise, so sector 0, from -120 to -60, is centred at the top and the rest follow
      // clockwise.
      float a0 = float(k) * 60 - 120, a1 = a0 + 60;
      l.Fill(
          Whole(l),
          [=](Vector2 p) {
            Vector2 d = p - c;
            // 0.2025 is 0.45 squared: the wheel's radius is 0.45 of the side, compared without a
            // square root.
            if (d.SqrMagnitude() > s * s * 0.2025f) return false;
            // atan2 gives -180 to 180, but the last sector runs from 180 to 240, so angles below
            // the start are lifted by full turns: -170 becomes 190 and falls inside. The start
            // counts and the end does not, so a point belongs to one sector.
            float a = std::atan2(d.y, d.x) * engine::kRadToDeg;
            while (a < a0) a += 360;
            return a < a1;
          },
          Color::FromHex(colors[k]));
    }
    // The hub comes last and hides the point where the sectors meet.
    l.Fill(Whole(l), Circle(c, s * 0.08f), Color::FromHex(0xf8f9fa));
  });
}

// ---- the sets ---------------------------------------------------------------------

SpriteSpec Square(std::string name, int size, std::function<void(Raster&)> draw) {
  return {std::move(name), size, size, std::move(draw)};
}

// A nine-slice sprite with the same inset on all four sides. `border` should cover the rounded
// corners, since what lies between the insets gets stretched.
SpriteSpec Sliced(std::string name, int w, int h, float border, std::function<void(Raster&)> draw) {
  SpriteSpec spec{std::move(name), w, h, std::move(draw)};
  for (float& b : spec.border) b = border;
  return spec;
}

// Builds the lists without painting anything: the draw functions run later, in Write. By then the
// loops here are over, so the lambdas capture colours and numbers by value; a reference to a loop
// variable would dangle. The order within a list is the order of the frames in the JSON.
std::vector<SetSpec> Sets() {
  std::vector<SetSpec> sets;

  // Both plane sets use the same drawing for levels 1 to 50. They differ in size, 160 against 180,
  // and in how the level number is shown.
  SetSpec planes{"Sprite/sprites_plane", 100, {}};
  SetSpec gaming{"Sprite/sprites_gaming_plane", 100, {}};
  for (int level = 1; level <= 50; ++level) {
    planes.sprites.push_back(Square("plane_" + std::to_string(level), 160,
                                    [level](Raster& r) { Aircraft(r, level, true); }));
    gaming.sprites.push_back(Square("gaming_feiji_" + std::to_string(level), 180,
                                    [level](Raster& r) { Aircraft(r, level, false); }));
  }
  sets.push_back(std::move(planes));
  sets.push_back(std::move(gaming));

  SetSpec game{"Sprite/sprite_game", 100, {}};
  static const unsigned bands[10] = {0x8fd765, 0x59eacb, 0x4d84ec, 0xce5873, 0xf7b239,
                                     0xffc828, 0xa761eb, 0xff783c, 0x78788c, 0xffd700};
  for (int band = 1; band <= 10; ++band) {
    Color c = Color::FromHex(bands[band - 1]);
    game.sprites.push_back(
        Square("cube_common_" + std::to_string(band), 120, [c](Raster& r) { Block(r, c); }));
  }
  game.sprites.push_back(Square("cube_gift", 120, [](Raster& r) {
    GiftBox(r, Color::FromHex(0xe64980), Color::FromHex(0xffe066));
  }));
  game.sprites.push_back(Square("cube_hitlight", 120, [](Raster& r) {
    // Nearly the body of Block at 120 pixels, whose inset is 4 and radius 19.2, so the white shape
    // lies over a cube. It has no outline.
    r.Fill(Whole(r), RoundRect({4, 4, 112, 112}, 19), Color::White());
  }));
  game.sprites.push_back(
      {"finish_line", 540, 40, [](Raster& r) {
         // 27 x 2 cells of 20 pixels fill 540 x 40 exactly. The parity of i + j alternates the
         // colours along and across, and a radius of 0 gives square corners.
         for (int i = 0; i < 27; ++i) {
           for (int j = 0; j < 2; ++j) {
             Color c = (i + j) % 2 ? Color::White() : kInk;
             r.Fill(Whole(r), RoundRect({float(i * 20), float(j * 20), 20, 20}, 0), c);
           }
         }
       }});
  static const unsigned bulletColors[5] = {0xffe066, 0x74c0fc, 0xff8787, 0x8ce99a, 0xda77f2};
  for (int k = 1; k <= 5; ++k) {
    Color c = Color::FromHex(bulletColors[k - 1]);
    game.sprites.push_back(
        {"bullet_" + std::to_string(k), 24, 56, [c](Raster& r) {
           // The gradient ends at y 40 while the bullet goes on to 54; Vertical clamps, so the
           // last part is plain `c`.
           r.Fill(Whole(r), RoundRect({2, 2, 20, 52}, 10), Vertical(Color::White(), c, 2, 40));
         }});
  }
  for (int k = 1; k <= 6; ++k) {
    // Six steps of 30 degrees make half a turn: widths of about 1, 0.87, 0.5, 0, 0.5 and 0.87,
    // after which the first frame fits again. The fourth is raised to 0.12 so that the coin is
    // seen edge on and does not vanish.
    float squeeze = std::fabs(std::cos(float(k - 1) * engine::kPi / 6));
    game.sprites.push_back(Square("coin_" + std::to_string(k), 64,
                                  [squeeze](Raster& r) { Coin(r, std::max(squeeze, 0.12f)); }));
  }
  game.sprites.push_back(Square("item_gold", 64, [](Raster& r) { Coin(r, 1); }));
  game.sprites.push_back(Square("item_diamond", 64, [](Raster& r) { Diamond(r); }));
  game.sprites.push_back(Square("item_gift", 72, [](Raster& r) {
    GiftBox(r, Color::FromHex(0x4dabf7), Color::FromHex(0xffe066));
  }));
  game.sprites.push_back(Square("item_magnet", 72, [](Raster& r) {
    Icon(r, Color::FromHex(0xe03131), [](Raster& l, float s) { Glyph(l, "U", s); });
  }));
  game.sprites.push_back(Square("item_shield", 72, [](Raster& r) {
    Icon(r, Color::FromHex(0x1971c2), [](Raster& l, float s) { Glyph(l, "S", s); });
  }));
  game.sprites.push_back(Square("item_time", 72, [](Raster& r) {
    Icon(r, Color::FromHex(0x2f9e44), [](Raster& l, float s) { Glyph(l, "+15", s * 0.8f); });
  }));
  game.sprites.push_back(Square("item_fire", 72, [](Raster& r) {
    Icon(r, Color::FromHex(0xf76707), [](Raster& l, float s) { Glyph(l, "x2", s); });
  }));
  game.sprites.push_back(Square("shield", 220, [](Raster& r) {
    r.Fill(Whole(r), Circle({110, 110}, 106), Color::FromHex(0x74c0fc, 70));
    // A rim 8 pixels wide, painted over the outer part of the disc.
    r.Fill(Whole(r), Ring({110, 110}, 106, 98), Color::FromHex(0xa5d8ff, 200));
  }));
  for (int k = 1; k <= 3; ++k) {
    // Bosses 1 to 3 take the colours of tiers 3, 6 and 9.
    Color c = TierColor(k * 3);
    game.sprites.push_back(
        Square("boss_" + std::to_string(k), 300, [c](Raster& r) { Boss(r, c); }));
  }
  game.sprites.push_back(Square("warning", 96, [](Raster& r) {
    // The mark is part of the layer, so the outline runs round the triangle as a whole and the
    // mark gets none of its own.
    WithOutline(r, 3, [](Raster& l) {
      l.Fill(Whole(l), Polygon({{48, 8}, {90, 86}, {6, 86}}), Color::FromHex(0xfa5252));
      Label(l, "!", {48, 58}, 44, Color::White());
    });
  }));
  game.sprites.push_back(Square("place", 170, [](Raster& r) { Place(r, false); }));
  game.sprites.push_back(Square("place_lock", 170, [](Raster& r) { Place(r, true); }));
  game.sprites.push_back(Square("place_light", 170, [](Raster& r) {
    r.Fill(Whole(r), Ring({85, 85}, 82, 70), Color::FromHex(0xffe066, 220));
  }));
  static const unsigned giftColors[3] = {0x4dabf7, 0xe64980, 0xfab005};
  for (int k = 1; k <= 3; ++k) {
    Color c = Color::FromHex(giftColors[k - 1]);
    game.sprites.push_back(Square("gift_box_" + std::to_string(k), 150,
                                  [c](Raster& r) { GiftBox(r, c, Color::FromHex(0xfff3bf)); }));
  }
  game.sprites.push_back(Square("airdrop", 180, [](Raster& r) {
    WithOutline(r, 3, [](Raster& l) {
      l.Fill(Whole(l), Ellipse({90, 50}, {80, 42}),
             Vertical(Color::FromHex(0xff8787), Color::FromHex(0xc92a2a), 8, 92));
      for (float x : {30.0f, 90.0f, 150.0f})
        l.Fill(Whole(l), Polygon({{x - 2, 80}, {x + 2, 80}, {92, 122}, {88, 122}}), kInk);
    });
    GiftBox(r, Color::FromHex(0x8d6e63), Color::FromHex(0xffe066));
  }));
  game.sprites.push_back(Square("particle", 32, [](Raster& r) { Soft(r, Color::White()); }));
  game.sprites.push_back(Square("white", 8, [](Raster& r) {
    // A test that always holds covers all 16 samples of each pixel, so the square is solid up to
    // its edges.
    r.Fill(
        Whole(r), [](Vector2) { return true; }, Color::White());
  }));
  sets.push_back(std::move(game));

  SetSpec ui{"Sprite/sprite_ui", 100, {}};
  const std::pair<const char*, unsigned> buttons[] = {
      // Deep enough for white labels (4.5:1 at the light top), but yellow: dark labels.
      {"button_green", 0x256f32}, {"button_blue", 0x22669e},   {"button_yellow", 0xfcc419},
      {"button_red", 0xb13a3a},   {"button_purple", 0x6851ac}, {"button_grey", 0x5c6064}};
  for (auto [name, rgb] : buttons) {
    Color c = Color::FromHex(rgb);
    // The inset of 36 is larger than the corner radius of 26, so stretching leaves the corners
    // round.
    ui.sprites.push_back(Sliced(name, 200, 96, 36, [c](Raster& r) { Button(r, c); }));
  }
  // The inset of 60 covers the corner radius of 40 and the rim of 8, so both keep their shape at
  // any panel size.
  ui.sprites.push_back(Sliced("panel", 240, 240, 60, [](Raster& r) {
    Panel(r, Color::FromHex(0xfff9db), Color::FromHex(0xf08c00));
  }));
  ui.sprites.push_back(Sliced("panel_blue", 240, 240, 60, [](Raster& r) {
    Panel(r, Color::FromHex(0xe7f5ff), Color::FromHex(0x1c7ed6));
  }));
  ui.sprites.push_back(Sliced("panel_dark", 240, 240, 60, [](Raster& r) {
    Panel(r, Color::FromHex(0x1b1b2f, 220), Color::FromHex(0x495057));
  }));
  ui.sprites.push_back(Sliced("bar_bg", 120, 40, 18, [](Raster& r) {
    r.Fill(Whole(r), RoundRect({0, 0, 120, 40}, 20), Color::FromHex(0x343a40));
  }));
  ui.sprites.push_back(Sliced("bar_fill", 120, 40, 18, [](Raster& r) {
    // Deep green: a white label reads on it.
    r.Fill(Whole(r), RoundRect({0, 0, 120, 40}, 20),
           Vertical(Color::FromHex(0x2b8a3e), Color::FromHex(0x1a5426), 0, 40));
  }));
  ui.sprites.push_back(Square("icon_gold", 96, [](Raster& r) { Coin(r, 1); }));
  ui.sprites.push_back(Square("icon_diamond", 96, [](Raster& r) { Diamond(r); }));
  ui.sprites.push_back(Square("icon_gift", 96, [](Raster& r) {
    GiftBox(r, Color::FromHex(0xe64980), Color::FromHex(0xffe066));
  }));
  // The escaped strings are UTF-8 bytes, the encoding that Label passes on to SDL_ttf.
  const std::tuple<const char*, unsigned, const char*> glyphIcons[] = {
      {"icon_close", 0xfa5252, "X"},
      {"icon_settings", 0x868e96, "\xe2\x89\xa1"},
      {"icon_sound", 0x339af0, "\xe2\x99\xaa"},
      {"icon_sound_off", 0x868e96, "\xe2\x99\xaa"},
      {"icon_vibrate", 0x7950f2, "~"},
      {"icon_video", 0x40c057, "\xe2\x96\xb6"},
      {"icon_lock", 0x495057, "\xe2\x96\xa0"},
      {"icon_star", 0xfab005, "\xe2\x98\x85"},
      {"icon_shop", 0xf76707, "$"},
      {"icon_speed", 0x15aabf, ">>"},
      {"icon_battle", 0xe03131, "\xe2\x96\xb2"},
      {"icon_home", 0x1c7ed6, "H"},
      {"icon_check", 0x2f9e44, "\xe2\x9c\x94"},
      {"icon_vip", 0xae3ec9, "V"},
      {"icon_signin", 0xf03e3e, "7"},
      {"icon_wheel", 0xfd7e14, "\xe2\x97\x8e"},
      {"icon_ticket", 0xfab005, "T"},
      {"icon_clock", 0x495057, "\xe2\x8a\x99"},
      {"icon_plus", 0x40c057, "+"},
      {"icon_sale", 0xc92a2a, "\xe2\x9c\x96"},
      {"icon_scene", 0x20c997, "\xe2\x99\xa3"},
      {"icon_notice", 0xf59f00, "!"},
      {"icon_rate", 0xfab005, "\xe2\x99\xa5"},
      {"icon_exchange", 0x12b886, "\xe2\x87\x84"}};
  for (auto [name, rgb, text] : glyphIcons) {
    Color c = Color::FromHex(rgb);
    // The stored function keeps its own copy of the text. The inner lambda may take it by
    // reference, because Icon calls it before returning.
    std::string glyph = text;
    ui.sprites.push_back(Square(name, 96, [c, glyph](Raster& r) {
      Icon(r, c, [&](Raster& l, float s) { Glyph(l, glyph, s); });
    }));
  }
  ui.sprites.push_back(Square("dot_red", 32, [](Raster& r) {
    r.Fill(Whole(r), Circle({16, 16}, 15), Color::FromHex(0xfa5252));
  }));
  ui.sprites.push_back(Square("mask_circle", 128, [](Raster& r) {
    r.Fill(Whole(r), Circle({64, 64}, 63), Color::White());
  }));
  ui.sprites.push_back(Sliced("white", 16, 16, 0, [](Raster& r) {
    r.Fill(
        Whole(r), [](Vector2) { return true; }, Color::White());
  }));
  ui.sprites.push_back(Square("glow", 128, [](Raster& r) { Soft(r, Color::FromHex(0xfff3bf)); }));
  sets.push_back(std::move(ui));

  SetSpec luck{"Sprite/sprite_luckdraw", 100, {}};
  luck.sprites.push_back(Square("luck_gold", 120, [](Raster& r) { Coin(r, 1); }));
  luck.sprites.push_back(Square("luck_gold_big", 120, [](Raster& r) {
    // One coin is painted once and laid down three times, two below and then one above in front.
    // The rightmost ends at 44 + 72 = 116, within the 120 pixels.
    Raster one(72, 72);
    Coin(one, 1);
    r.Draw(one, 4, 30);
    r.Draw(one, 44, 30);
    r.Draw(one, 24, 4);
  }));
  luck.sprites.push_back(Square("luck_diamond", 120, [](Raster& r) { Diamond(r); }));
  luck.sprites.push_back(Square("luck_diamond_big", 120, [](Raster& r) {
    Raster one(72, 72);
    Diamond(one);
    // The order matters as the copies overlap: the upper one is drawn last and stands in front.
    r.Draw(one, 4, 36);
    r.Draw(one, 44, 36);
    r.Draw(one, 24, 6);
  }));
  luck.sprites.push_back(Square("luck_gift", 120, [](Raster& r) {
    GiftBox(r, Color::FromHex(0xe64980), Color::FromHex(0xffe066));
  }));
  luck.sprites.push_back(Square("luck_speed", 120, [](Raster& r) {
    Icon(r, Color::FromHex(0x15aabf), [](Raster& l, float s) { Glyph(l, ">>", s); });
  }));
  luck.sprites.push_back(Square("wheel_disc", 600, [](Raster& r) { WheelDisc(r); }));
  luck.sprites.push_back(
      {"wheel_pointer", 80, 120, [](Raster& r) {
         WithOutline(r, 3, [](Raster& l) {
           l.Fill(Whole(l), Polygon({{10, 10}, {70, 10}, {40, 112}}), Color::FromHex(0xfa5252));
         });
       }});
  sets.push_back(std::move(luck));

  // Backgrounds at a quarter of the design size, 25 pixels per unit: 10.8 x 19.2 units.
  SetSpec scene{"Sprite/sprite_scene", 25, {}};
  for (int k = 1; k <= 6; ++k) {
    // Names count from 1 while Background takes an index from 0, hence k - 1.
    scene.sprites.push_back(
        {"bg_" + std::to_string(k), 270, 480, [k](Raster& r) { Background(r, k - 1); }});
  }
  sets.push_back(std::move(scene));
  return sets;
}

// ---- packing and output -----------------------------------------------------------

struct Placed {
  // Points into the set given to Write, which has to outlive this.
  const SpriteSpec* spec;
  Raster raster;
  // Top left corner in the sheet, filled in by the shelf loop.
  int x = 0, y = 0;
};

// Paints the sprites of a set, packs them into one sheet, then writes the PNG and the JSON beside
// it. The result is false when the PNG could not be made or saved.
bool Write(const SetSpec& set, const fs::path& outDir) {
  std::vector<Placed> placed;
  for (const SpriteSpec& spec : set.sprites) {
    Raster raster(spec.width, spec.height);
    spec.draw(raster);
    placed.push_back({&spec, std::move(raster)});
  }
  // Shelves, tallest first, in a sheet at most 2048 wide; 2 pixels apart.
  std::vector<Placed*> order;
  // Only pointers are sorted, so `placed` keeps the set's order for the JSON. Nothing may be added
  // to `placed` from here on, as growing it would invalidate them.
  for (Placed& p : placed) order.push_back(&p);
  // Tallest first, so the first sprite sets the height of its shelf and little is wasted below the
  // rest. The stable sort keeps the set's order among equal heights, which makes the layout
  // repeatable.
  std::stable_sort(order.begin(), order.end(),
                   [](Placed* a, Placed* b) { return a->spec->height > b->spec->height; });
  const int maxWidth = 2048, pad = 2;
  int x = 0, y = 0, shelf = 0, width = 0;
  for (Placed* p : order) {
    // Starts a new shelf when the sprite would not fit. Sprites of 160 take 162 each, so the
    // thirteenth would end at 1944 + 160 = 2104 and moves down. The test x > 0 keeps a sprite
    // wider than the sheet from leaving an empty shelf above it.
    if (x > 0 && x + p->spec->width > maxWidth) {
      x = 0;
      y += shelf + pad;
      shelf = 0;
    }
    p->x = x;
    p->y = y;
    x += p->spec->width + pad;
    shelf = std::max(shelf, p->spec->height);
    width = std::max(width, x);
  }
  // The last shelf needs no gap below it. The 50 planes of 160 fill five shelves: 4 * 162 + 160 =
  // 808.
  int height = y + shelf;
  Raster sheet(width, height);
  // The sheet starts clear and the sprites do not overlap, so blending here amounts to a copy and
  // the gaps stay transparent.
  for (const Placed& p : placed) sheet.Draw(p.raster, p.x, p.y);

  fs::path base = outDir / set.path;
  fs::create_directories(base.parent_path());
  std::string stem = base.filename().string();
  std::vector<uint8_t> bytes = sheet.Bytes();
  // The surface borrows the memory of `bytes` without copying it, so `bytes` must stay alive and
  // unresized until the surface is freed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  fs::path png = base.parent_path() / (stem + ".png");
  bool ok = surface && IMG_SavePNG(surface, png.string().c_str()) == 0;
  if (!ok)
    std::fprintf(stderr, "spritegen: cannot write %s: %s\n", png.string().c_str(), IMG_GetError());
  // Accepts null, so a surface that could not be created needs no branch.
  SDL_FreeSurface(surface);

  nlohmann::json json;
  json["image"] = stem + ".png";
  json["pixelsPerUnit"] = set.pixelsPerUnit;
  nlohmann::json frames = nlohmann::json::array();
  // Frames are listed in the set's order, not in the order of the shelves; x and y tell where each
  // one ended up.
  for (const Placed& p : placed) {
    const SpriteSpec& s = *p.spec;
    frames.push_back({{"name", s.name},
                      {"x", p.x},
                      {"y", p.y},
                      {"w", s.width},
                      {"h", s.height},
                      {"pivotX", s.pivot.x},
                      {"pivotY", s.pivot.y},
                      {"border", {s.border[0], s.border[1], s.border[2], s.border[3]}}});
    // Whether every pixel is solid: what is drawn under it cannot show through.
    bool opaque = true;
    // Scans the sprite's own raster and stops at the first pixel that is not solid. The limit
    // matches Bytes, which rounds an alpha of 254.5 / 255 or more to 255.
    for (int y = 0; y < p.raster.Height() && opaque; ++y) {
      for (int x = 0; x < p.raster.Width() && opaque; ++x)
        opaque = p.raster.At(x, y).a >= 254.5f / 255;
    }
    // Written only when true, so a reader has to take a missing key as false.
    if (opaque) frames.back()["opaque"] = true;
  }
  json["sprites"] = frames;
  // The temporary stream is flushed and closed at the end of this statement.
  std::ofstream(base.parent_path() / (stem + ".json")) << json.dump(1) << "\n";
  return ok;
}

}  // namespace
}  // namespace tools

// Exits with 2 for wrong arguments, 1 when SDL_ttf does not start or a set fails, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output dir>\n", argv[0]);
    return 2;
  }
  // Has to come before Write, because the draw functions open fonts when they paint a label.
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "spritegen: TTF_Init: %s\n", TTF_GetError());
    return 1;
  }
  bool ok = true;
  // Write stands left of &&, so the remaining sets are still written after one fails. The list
  // from Sets() lives until the loop ends, which keeps the references to its specs valid.
  for (const tools::SetSpec& set : tools::Sets()) ok = tools::Write(set, argv[1]) && ok;
  tools::CloseFonts();
  TTF_Quit();
  return ok ? 0 : 1;
}
