/*
 * Reduces an RGBA picture to a palette image and stores it as an indexed PNG. WritePicture drives
 * the chain: ReduceColours counts the distinct colours, takes them as the palette or has
 * CutPalette build one, and maps the pixels to it; Dither then replaces indices in smooth areas
 * when colours were lost. The result is compared with the file in place, and EncodePng runs only
 * if the two differ. Colours are handled as packed 32-bit values, and the list sorted by that
 * value serves both the counting and the pixel lookup.
 */
#include "engine/render/PalettePng.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Log.h"

namespace engine {
namespace {

// A pixel's index is one byte, so 256 entries are the most it can address; the cast in Nearest
// depends on this.
constexpr std::size_t kMaxColours = 256;
constexpr int kRefineRounds = 4;

using Rgba = std::array<uint8_t, 4>;

// The first byte lands in the top bits whatever the machine's byte order, so sorted order is the
// same everywhere.
uint32_t Pack(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

Rgba Unpack(uint32_t c) {
  return {uint8_t(c >> 24), uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)};
}

struct Colour {
  uint32_t packed = 0;
  uint32_t count = 0;
  // k = 0 shifts by 24 and yields the first byte; k = 3 shifts by 0 and yields alpha.
  uint8_t Channel(int k) const { return uint8_t(packed >> (24 - 8 * k)); }
};

// Weighted sums of a run of colours: enough for its mean and squared error.
struct Sums {
  double n = 0;
  double sum[4] = {0, 0, 0, 0};
  double squares = 0;

  void Add(const Colour& c) {
    const double w = c.count;
    n += w;
    for (int k = 0; k < 4; ++k) {
      const double v = c.Channel(k);
      sum[k] += w * v;
      squares += w * v * v;
    }
  }
  // Squared distance to the mean, added over the channels without a second pass: the sum of
  // squares less (sum squared) / n. Values 10 and 20 in one channel, once each, give 500 - 900 / 2
  // = 50, which is 5 * 5 twice.
  double Error() const {
    if (n <= 0) return 0;
    double mean = 0;
    for (double s : sum) mean += s * s;
    return squares - mean / n;
  }
  // Needs n > 0, since it divides by it. A mean of bytes stays within 0 to 255, so the cast loses
  // nothing.
  Rgba Mean() const {
    Rgba m{};
    for (int k = 0; k < 4; ++k) m[k] = uint8_t(std::lround(sum[k] / n));
    return m;
  }
};

// A half-open range of the colour list with the sums of exactly that range. The boxes never
// overlap, so sorting inside one leaves the others valid.
struct Box {
  std::size_t begin = 0, end = 0;  // into the colour list
  Sums sums;
};

Sums SumsOf(const std::vector<Colour>& colours, std::size_t begin, std::size_t end) {
  Sums s;
  for (std::size_t i = begin; i < end; ++i) s.Add(colours[i]);
  return s;
}

// Sorts the box along its channel of widest spread and cuts it where the two halves'
// squared errors add up least; false when it holds one colour.
bool Split(std::vector<Colour>& colours, const Box& box, Box& low, Box& high) {
  if (box.end - box.begin < 2) return false;
  int axis = 0;
  double widest = -1;
  for (int k = 0; k < 4; ++k) {
    double squares = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
      const double v = colours[i].Channel(k);
      squares += colours[i].count * v * v;
    }
    // This channel's share of the box's squared error, weighted by pixel count, so a common colour
    // pulls harder than a rare one.
    const double spread = squares - box.sums.sum[k] * box.sums.sum[k] / box.sums.n;
    if (spread > widest) widest = spread, axis = k;
  }
  std::sort(colours.begin() + std::ptrdiff_t(box.begin), colours.begin() + std::ptrdiff_t(box.end),
            [axis](const Colour& a, const Colour& b) {
              const uint8_t va = a.Channel(axis), vb = b.Channel(axis);
              // The colours are distinct, so breaking ties by packed value makes the order total;
              // without it std::sort could order equal channel values differently between
              // libraries and change the palette.
              return va != vb ? va < vb : a.packed < b.packed;
            });
  Sums left;
  double best = std::numeric_limits<double>::infinity();
  std::size_t cut = box.begin + 1;
  // Stopping one short of the end keeps at least one colour in the upper half. The right half's
  // sums come from subtracting the left's from the box's, so one pass tries every cut.
  for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
    left.Add(colours[i]);
    Sums right = box.sums;
    right.n -= left.n;
    right.squares -= left.squares;
    for (int k = 0; k < 4; ++k) right.sum[k] -= left.sum[k];
    const double error = left.Error() + right.Error();
    if (error < best) best = error, cut = i + 1;
  }
  // `box` must not be the same object as `low`: its end is still read after `low` is assigned.
  low = {box.begin, cut, SumsOf(colours, box.begin, cut)};
  high = {cut, box.end, SumsOf(colours, cut, box.end)};
  return true;
}

uint32_t Distance(uint32_t colour, const Rgba& entry) {
  uint32_t d = 0;
  for (int k = 0; k < 4; ++k) {
    const int diff = int(uint8_t(colour >> (24 - 8 * k))) - int(entry[k]);
    d += uint32_t(diff * diff);
  }
  return d;
}

// Ties go to the lower index, and the scan stops at an exact match.
uint8_t Nearest(uint32_t colour, const std::vector<Rgba>& palette) {
  uint32_t best = std::numeric_limits<uint32_t>::max();
  std::size_t index = 0;
  for (std::size_t i = 0; i < palette.size() && best > 0; ++i) {
    const uint32_t d = Distance(colour, palette[i]);
    if (d < best) best = d, index = i;
  }
  return uint8_t(index);
}

// Takes the list by value because Split reorders it, while ReduceColours still needs its own copy
// in packed order.
std::vector<Rgba> CutPalette(std::vector<Colour> colours) {
  std::vector<Box> boxes{{0, colours.size(), SumsOf(colours, 0, colours.size())}};
  while (boxes.size() < kMaxColours) {
    std::size_t worst = 0;
    for (std::size_t i = 1; i < boxes.size(); ++i) {
      if (boxes[i].sums.Error() > boxes[worst].sums.Error()) worst = i;
    }
    Box low, high;
    // When even the worst box has no error there is nothing left to gain, so the palette may end
    // up with fewer entries than allowed.
    if (boxes[worst].sums.Error() <= 0 || !Split(colours, boxes[worst], low, high)) break;
    boxes[worst] = low;
    boxes.push_back(high);
  }
  std::vector<Rgba> palette;
  for (const Box& box : boxes) palette.push_back(box.sums.Mean());

  // Nearest averaging: each colour goes to its closest entry, each entry to the mean of
  // its colours (an entry left with none keeps its place).
  for (int round = 0; round < kRefineRounds; ++round) {
    // All colours are assigned against the palette as it stood when the round began; entries move
    // only afterwards, so the order of the colours does not matter.
    std::vector<Sums> gathered(palette.size());
    for (const Colour& c : colours) gathered[Nearest(c.packed, palette)].Add(c);
    for (std::size_t i = 0; i < palette.size(); ++i) {
      if (gathered[i].n > 0) palette[i] = gathered[i].Mean();
    }
  }
  return palette;
}

// Most significant byte first, as PNG stores its integers.
void PutUint32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// The length counts the data alone, while the checksum covers the type and the data but not the
// length; hence `start` is taken after the length is written.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutUint32(out, uint32_t(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutUint32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// A full-colour file is rewritten even when its pixels would not change, to shrink it.
bool IsPalettePng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char start[26] = {};
  in.read(start, sizeof start);
  // The signature takes 8 bytes and the chunk length 4, so the type is at 12; width, height and
  // bit depth follow, which puts the colour type at 25, where 3 means indexed. A missing or
  // shorter file fails the read and gives false.
  return in && std::string_view(start + 1, 3) == "PNG" && std::string_view(start + 12, 4) == "IHDR" &&
         start[25] == 3;
}

// Smooth areas (a sky's gradient) would show bands of flat colour: there the error of each
// pixel is spread to the pixels right and below (Floyd-Steinberg, three quarters of it:
// enough against the bands, less noise for deflate). Pixels next to an edge (text,
// outlines) keep their nearest colour and pass no error on, so edges stay crisp.
void Dither(const PixelImage& image, PaletteImage& out) {
  constexpr int kSmooth = 8;     // largest channel step to a neighbour in a smooth area
  constexpr int kMaxError = 8;   // carried error, per channel: more strews far colours about
  const int w = image.width, h = image.height;
  auto channel = [&](int x, int y, int k) {
    return int(image.rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4 + std::size_t(k)]);
  };
  auto smooth = [&](int x, int y) {
    const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& [nx, ny] : around) {
      if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
      for (int k = 0; k < 4; ++k) {
        if (std::abs(channel(x, y, k) - channel(nx, ny, k)) > kSmooth) return false;
      }
    }
    return true;
  };
  // Error carried to this row and the next, in sixteenths, one slot either side of the image.
  using Error = std::array<int, 4>;
  std::vector<Error> row(std::size_t(w) + 2), below(std::size_t(w) + 2);
  std::unordered_map<uint32_t, uint8_t> nearest;
  for (int y = 0; y < h; ++y) {
    // After the swap this buffer still holds the errors of the row just finished, which must not
    // leak into the next one.
    std::fill(below.begin(), below.end(), Error{});
    for (int x = 0; x < w; ++x) {
      // The pixel keeps the index ReduceColours gave it, and error carried to it is dropped.
      if (!smooth(x, y)) continue;
      const std::size_t at = std::size_t(x) + 1;
      uint8_t want[4];
      for (int k = 0; k < 4; ++k) {
        // Dividing by 64 after multiplying by 3 undoes the sixteenths and keeps three quarters. An
        // error of 10 leaves 70 in the slot to its right, where 70 * 3 / 64 adds 3.
        const int carried = std::clamp(row[at][std::size_t(k)] * 3 / 64, -kMaxError, kMaxError);
        want[k] = uint8_t(std::clamp(channel(x, y, k) + carried, 0, 255));
      }
      // Nearest scans the palette, so its answer is kept per wanted colour; the palette does not
      // change during the pass.
      auto found = nearest.find(Pack(want));
      if (found == nearest.end()) found = nearest.emplace(Pack(want), Nearest(Pack(want), out.palette)).first;
      out.indices[std::size_t(y) * std::size_t(w) + std::size_t(x)] = found->second;
      const Rgba& got = out.palette[found->second];
      for (std::size_t k = 0; k < 4; ++k) {
        // Measured from the clamped value, so whatever the clamps cut off is not passed on.
        const int error = int(want[k]) - int(got[k]);
        row[at + 1][k] += error * 7;
        below[at - 1][k] += error * 3;
        below[at][k] += error * 5;
        below[at + 1][k] += error;
      }
    }
    std::swap(row, below);
  }
}

}  // namespace

// Each index must be below the palette's size; it is not checked here.
PixelImage PaletteImage::Pixels() const {
  PixelImage image{width, height, std::vector<uint8_t>(indices.size() * 4)};
  for (std::size_t i = 0; i < indices.size(); ++i) {
    const Rgba& c = palette[indices[i]];
    std::copy(c.begin(), c.end(), image.rgba.begin() + std::ptrdiff_t(i * 4));
  }
  return image;
}

PaletteImage ReduceColours(const PixelImage& image) {
  const std::size_t pixels = std::size_t(image.width) * std::size_t(image.height);
  std::vector<uint32_t> packed(pixels);
  for (std::size_t i = 0; i < pixels; ++i) packed[i] = Pack(image.rgba.data() + i * 4);

  std::vector<uint32_t> sorted = packed;
  std::sort(sorted.begin(), sorted.end());
  std::vector<Colour> colours;
  for (uint32_t c : sorted) {
    // Equal colours are adjacent after the sort, so a new entry starts only when the value
    // changes: 5, 5, 9 becomes 5 counted twice and 9 once.
    if (colours.empty() || colours.back().packed != c) colours.push_back({c, 0});
    ++colours.back().count;
  }

  PaletteImage out{image.width, image.height, {}, std::vector<uint8_t>(pixels)};
  if (colours.size() <= kMaxColours) {
    // The entries follow the order of `colours`, so Nearest finds each at distance 0 and the
    // picture is kept exactly.
    for (const Colour& c : colours) out.palette.push_back(Unpack(c.packed));
  } else {
    out.palette = CutPalette(colours);
  }
  // Each distinct colour is looked up once; `colours` is still in packed order.
  std::vector<uint8_t> indexOf(colours.size());
  for (std::size_t i = 0; i < colours.size(); ++i) indexOf[i] = Nearest(colours[i].packed, out.palette);
  for (std::size_t i = 0; i < pixels; ++i) {
    // Every pixel's colour is in the list, so the lower bound is the colour itself and never the
    // end.
    const auto at = std::lower_bound(colours.begin(), colours.end(), packed[i],
                                     [](const Colour& c, uint32_t v) { return c.packed < v; });
    out.indices[i] = indexOf[std::size_t(at - colours.begin())];
  }
  if (colours.size() > kMaxColours) Dither(image, out);
  return out;
}

std::vector<uint8_t> EncodePng(const PaletteImage& image) {
  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  PutUint32(header, uint32_t(image.width));
  PutUint32(header, uint32_t(image.height));
  header.insert(header.end(), {8, 3, 0, 0, 0});  // 8-bit indexed, deflate, no interlace
  PutChunk(out, "IHDR", header);

  std::vector<uint8_t> colours, alphas;
  for (const Rgba& c : image.palette) {
    colours.insert(colours.end(), c.begin(), c.begin() + 3);
    alphas.push_back(c[3]);
  }
  PutChunk(out, "PLTE", colours);
  while (!alphas.empty() && alphas.back() == 255) alphas.pop_back();
  // Entries beyond the end of tRNS count as opaque, so trailing 255s can go: alphas 0, 128, 255,
  // 255 are stored as 0, 128.
  if (!alphas.empty()) PutChunk(out, "tRNS", alphas);

  // Rows unfiltered: filters rarely help an indexed image.
  const std::size_t w = std::size_t(image.width);
  std::vector<uint8_t> rows;
  rows.reserve((w + 1) * std::size_t(image.height));
  for (std::size_t y = 0; y < std::size_t(image.height); ++y) {
    // Each PNG row starts with its filter type; 0 is none.
    rows.push_back(0);
    rows.insert(rows.end(), image.indices.begin() + std::ptrdiff_t(y * w),
                image.indices.begin() + std::ptrdiff_t((y + 1) * w));
  }
  // The bound is the worst case; compress2 replaces `size` with the length really used, and the
  // buffer is cut to that.
  uLongf size = compressBound(uLong(rows.size()));
  std::vector<uint8_t> packed(size);
  if (compress2(packed.data(), &size, rows.data(), uLong(rows.size()), Z_BEST_COMPRESSION) !=
      Z_OK) {
    return {};  // nothing to write
  }
  packed.resize(size);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

PictureWrite WritePicture(const PixelImage& image, const std::filesystem::path& file) {
  // The later steps index the pixels by width and height unchecked, so the buffer must match them
  // exactly.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4) {
    Log::Error("WritePicture: no image to write to " + file.string());
    return PictureWrite::Failed;
  }
  const PaletteImage reduced = ReduceColours(image);
  if (IsPalettePng(file)) {
    const PixelImage now = ReadImageFile(file);
    const PixelImage next = reduced.Pixels();
    // Pixels are compared, not file bytes, so a file that was merely compressed differently still
    // counts as unchanged.
    if (now.width == next.width && now.height == next.height && now.rgba == next.rgba) {
      return PictureWrite::Unchanged;
    }
  }
  // Encoded before the file is opened, because opening truncates it and a failed compression would
  // cost the old picture.
  const std::vector<uint8_t> bytes = EncodePng(reduced);
  if (bytes.empty()) {
    Log::Error("WritePicture: cannot compress " + file.string());
    return PictureWrite::Failed;  // the file as it was
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Closing flushes the buffered bytes, so a late write failure shows in the check that follows.
  out.close();
  if (!out) {
    Log::Error("WritePicture: cannot write " + file.string());
    return PictureWrite::Failed;
  }
  return PictureWrite::Written;
}

}  // namespace engine
