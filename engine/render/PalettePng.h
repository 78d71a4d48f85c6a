#pragma once
/// Pictures kept in the repository (docs/): 8-bit palette PNGs, a third the size of
/// full-colour ones for the game's flat UI, rewritten only when their pixels change so
/// that a run that draws the same picture leaves the file (and git) alone. Screenshots
/// that must keep every colour use SdlGraphics::SavePng instead.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/SdlGraphics.h"

namespace engine {

/// At most 256 colours: a palette of RGBA entries and one index per pixel, row by row.
struct PaletteImage {
  int width = 0, height = 0;
  std::vector<std::array<uint8_t, 4>> palette;
  std::vector<uint8_t> indices;
  /// The pixels the palette image stands for.
  PixelImage Pixels() const;
};

/// `image` in at most 256 colours: exact when it has no more; otherwise its colours are
/// cut into 256 boxes (each time the box of the largest squared error, where the two
/// halves err least), the boxes' means refined by a few rounds of nearest averaging, and
/// smooth areas dithered so that gradients do not band (edges are not).
/// Deterministic: the same pixels give the same palette and indices.
PaletteImage ReduceColours(const PixelImage& image);

/// The PNG file of `image`: 8-bit indexed, with a transparency chunk when a palette
/// entry is not opaque.
std::vector<uint8_t> EncodePng(const PaletteImage& image);

enum class PictureWrite { Written, Unchanged, Failed };

/// Writes `image` to `file` as a palette PNG (ReduceColours), unless `file` already is
/// a palette PNG of exactly the pixels it would get, in which case it is not touched.
/// Failed (logged) when the image is empty or the file cannot be written.
PictureWrite WritePicture(const PixelImage& image, const std::filesystem::path& file);

}  // namespace engine
