#pragma once
/// SdlGraphics: Graphics over SDL_Renderer. Two kinds: a window's renderer (made by
/// Window), or a software renderer drawing into memory for screenshots, which needs no
/// display and gives the same pixels on every machine. The design area is letterboxed
/// into the output. Sprite sheets load on first use (SDL2_image) and stay while drawn;
/// text is drawn with SDL2_ttf in WenQuanYi Micro Hei (Latin and CJK). A sheet or font
/// that fails to load is logged once and draws nothing.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Graphics.h"

struct SDL_Renderer;

namespace engine {

/// Pixels read back from a frame, RGBA bytes row by row.
struct PixelImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  /// Transparent black outside the image.
  Color At(int x, int y) const;
};

/// The pixels of an image file (PNG, JPEG, ...) as RGBA; empty when it cannot be read.
/// Main thread only, as the image library is.
PixelImage ReadImageFile(const std::filesystem::path& file);

class SdlGraphics : public Graphics {
 public:
  /// A software renderer into a width x height image (the design size by default).
  /// Empty, logged, when the image cannot be made.
  static std::unique_ptr<SdlGraphics> CreateOffscreen(int width = 1080, int height = 1920);
  /// Draws with a window's renderer, which the caller keeps alive longer than this.
  static std::unique_ptr<SdlGraphics> ForRenderer(SDL_Renderer* renderer);
  ~SdlGraphics() override;

  void Begin(Color color) override;
  void DrawImage(const ImageDraw& image) override;
  void DrawTriangles(const Sprite* sprite, const std::vector<Vertex>& vertices) override;
  void DrawText(const TextDraw& text) override;
  void SetClip(const Rect* clip) override;
  void BeginLayer() override;
  void EndLayer(const std::vector<Vector2>& shape, bool keepInside, float alpha) override;
  Vector2 MeasureText(std::string_view text, float pixelSize) override;
  void End() override;
  /// In a window, over the last frame when it was kept: a whole frame goes straight to
  /// the window unless a partial frame was asked for just before it (and refused), in
  /// which case it is drawn into a texture kept for the frames after it, which may then
  /// redraw a part of it. So a screen changing all over pays no copy, a still one with
  /// a small animation redraws only that.
  bool BeginPartial(Color color, Rect& area) override;

  /// Offscreen: writes the image as PNG; in a window, the last captured frame. False
  /// (logged) on failure or when there is nothing to write.
  bool SavePng(const std::filesystem::path& file) const;
  /// Offscreen only: the colour of an image pixel (transparent black outside).
  Color PixelAt(int x, int y) const;
  /// In a window: read the next frame back just before it is shown (a window's frame
  /// cannot be read after). Offscreen images need no asking.
  void CaptureNextFrame() { captureNext_ = true; }
  /// Draws into a window (not an image in memory).
  bool InWindow() const;
  /// Offscreen: the image now; in a window: the last captured frame (empty if none).
  PixelImage Capture() const;

  /// Starts decoding sheet images on worker threads; the first draw from one waits for
  /// its own only. Start-up: the sheets decode while the game builds its scene.
  void PrefetchSheets(const std::vector<std::filesystem::path>& files);
  /// The same before there is a renderer, for the software one or another; the next
  /// ForRenderer takes them over.
  static void PrefetchSheetsEarly(const std::vector<std::filesystem::path>& files,
                                  bool softwareRenderer);
  /// Sheets loaded now. A sheet no frame has drawn for 5 seconds (of Clock's monotonic
  /// time) is let go, and loads again when next drawn.
  std::size_t SheetsHeld() const;

  /// Starts loading the image library on a thread of its own (a window does it before
  /// it connects to the display); otherwise the first image loads it. Main thread only.
  static void PreloadImageLibrary();

  /// The font used for text; must be set before the first text is drawn or measured.
  static void SetFontFile(std::filesystem::path file);

 private:
  struct Impl;
  explicit SdlGraphics(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  bool captureNext_ = false;
  PixelImage captured_;
};

}  // namespace engine
