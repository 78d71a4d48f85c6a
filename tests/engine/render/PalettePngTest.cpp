#include "engine/render/PalettePng.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine::test {
namespace {

namespace fs = std::filesystem;

PixelImage Fill(int width, int height, auto colourAt) {
  PixelImage image{width, height, std::vector<uint8_t>(std::size_t(width) * std::size_t(height) * 4)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::array<uint8_t, 4> c = colourAt(x, y);
      std::copy(c.begin(), c.end(), image.rgba.begin() + (std::ptrdiff_t(y) * width + x) * 4);
    }
  }
  return image;
}

// 256 colours exactly, some of them translucent or clear.
PixelImage FewColours() {
  return Fill(64, 40, [](int x, int y) {
    const int k = (y * 64 + x) % 256;
    const uint8_t alpha = k < 8 ? uint8_t(k * 32) : 255;
    return std::array<uint8_t, 4>{uint8_t(k), uint8_t(255 - k), uint8_t(k * 7), alpha};
  });
}

// A two-way gradient of tens of thousands of colours, with a white and a black bar on it
// (text on a button): a few pixels of colours far from all the rest.
PixelImage ManyColours() {
  return Fill(320, 200, [](int x, int y) {
    if (y >= 90 && y < 96 && x >= 40 && x < 120) return std::array<uint8_t, 4>{255, 255, 255, 255};
    if (y >= 100 && y < 104 && x >= 200 && x < 280) return std::array<uint8_t, 4>{0, 0, 0, 255};
    return std::array<uint8_t, 4>{uint8_t(40 + x * 180 / 320), uint8_t(60 + y * 150 / 200),
                                  uint8_t(200 - (x + y) / 4), 255};
  });
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class PalettePng : public ::testing::Test {
 protected:
  PalettePng() {
    dir_ = fs::temp_directory_path() / ("skymerge_palette_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  ~PalettePng() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(PalettePng, AnImageOfAtMost256ColoursReadsBackExactlyFromAnIndexedFile) {
  const PixelImage image = FewColours();
  const fs::path file = dir_ / "few.png";
  ASSERT_EQ(WritePicture(image, file), PictureWrite::Written);
  const std::string bytes = Bytes(file);
  ASSERT_GT(bytes.size(), 26u);
  EXPECT_EQ(bytes[25], 3) << "colour type: indexed";

  const PixelImage back = ReadImageFile(file);
  ASSERT_EQ(back.width, image.width);
  ASSERT_EQ(back.height, image.height);
  EXPECT_TRUE(back.rgba == image.rgba);
}

TEST_F(PalettePng, ManyColoursComeWithin256WithoutBandsAndRareFarColoursStay) {
  const PixelImage image = ManyColours();
  const PaletteImage reduced = ReduceColours(image);
  ASSERT_LE(reduced.palette.size(), 256u);
  const PixelImage shown = reduced.Pixels();
  ASSERT_EQ(shown.rgba.size(), image.rgba.size());
  // Over every 8 x 8 block inside the gradient the shown colour averages to the true one:
  // flat bands of the nearest colours would be off by up to half a palette step. (The
  // gradient's far ends lie outside the palette's means, which no dithering can reach.)
  double worst = 0;
  for (int by = 8; by < 192; by += 8) {
    for (int bx = 8; bx < 312; bx += 8) {
      if (by + 8 > 88 && by < 104 && ((bx + 8 > 40 && bx < 120) || (bx + 8 > 200 && bx < 280))) {
        continue;  // the bars and their edges
      }
      for (std::size_t k = 0; k < 3; ++k) {
        double error = 0;
        for (int y = by; y < by + 8; ++y) {
          for (int x = bx; x < bx + 8; ++x) {
            const std::size_t i = (std::size_t(y) * 320 + std::size_t(x)) * 4 + k;
            error += double(shown.rgba[i]) - double(image.rgba[i]);
          }
        }
        worst = std::max(worst, std::abs(error / 64));
      }
    }
  }
  EXPECT_LT(worst, 2.5) << "largest error of a block's mean channel (3.8 undithered)";
  EXPECT_EQ(shown.At(50, 92), Color(1, 1, 1, 1));  // the white bar
  EXPECT_EQ(shown.At(250, 101), Color(0, 0, 0, 1));  // the black bar

  // What is written is what ReduceColours gives.
  const fs::path file = dir_ / "many.png";
  ASSERT_EQ(WritePicture(image, file), PictureWrite::Written);
  EXPECT_TRUE(ReadImageFile(file).rgba == shown.rgba);
}

TEST_F(PalettePng, TheSamePixelsLeaveTheFileUntouchedAndAChangedPixelRewritesIt) {
  PixelImage image = ManyColours();
  const fs::path file = dir_ / "same.png";
  ASSERT_EQ(WritePicture(image, file), PictureWrite::Written);
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(file, old);
  const std::string bytes = Bytes(file);

  EXPECT_EQ(WritePicture(image, file), PictureWrite::Unchanged);
  EXPECT_EQ(fs::last_write_time(file), old);
  EXPECT_EQ(Bytes(file), bytes);

  image.rgba[(10 * 320 + 10) * 4] = 255;  // red in the top left
  image.rgba[(10 * 320 + 10) * 4 + 1] = 0;
  image.rgba[(10 * 320 + 10) * 4 + 2] = 0;
  EXPECT_EQ(WritePicture(image, file), PictureWrite::Written);
  EXPECT_NE(fs::last_write_time(file), old);
  EXPECT_EQ(ReadImageFile(file).At(10, 10), Color(1, 0, 0, 1));
}

TEST_F(PalettePng, AFullColourFileOfTheSamePixelsIsRewrittenIndexed) {
  const PixelImage image = FewColours();
  const fs::path file = dir_ / "full.png";
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0);
  SDL_FreeSurface(surface);
  ASSERT_NE(Bytes(file)[25], 3);

  EXPECT_EQ(WritePicture(image, file), PictureWrite::Written);
  EXPECT_EQ(Bytes(file)[25], 3);
  EXPECT_TRUE(ReadImageFile(file).rgba == image.rgba);
}

TEST_F(PalettePng, NoImageOrNoFolderFails) {
  EXPECT_EQ(WritePicture(PixelImage{}, dir_ / "empty.png"), PictureWrite::Failed);
  EXPECT_FALSE(fs::exists(dir_ / "empty.png"));
  EXPECT_EQ(WritePicture(FewColours(), dir_ / "missing" / "few.png"), PictureWrite::Failed);
}

}  // namespace
}  // namespace engine::test
