#pragma once
/// SdlGraphics: Graphics over SDL_Renderer. Two kinds: a window's renderer (made by
/// Window), or a software renderer drawing into memory for screenshots, which needs no
/// display and gives the same pixels on every machine. The design area is letterboxed
/// into the output. Sprite sheets load on first use (SDL2_image) and stay cached;
/// text is drawn with SDL2_ttf in WenQuanYi Micro Hei (Latin and CJK). A sheet or font
/// that fails to load is logged once and draws nothing.
#include <filesystem>
#include <memory>

#include "engine/render/Graphics.h"

struct SDL_Renderer;

namespace engine {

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
  Vector2 MeasureText(std::string_view text, float pixelSize) override;
  void End() override;

  /// Offscreen only: writes the image as PNG; false (logged) on failure.
  bool SavePng(const std::filesystem::path& file) const;
  /// Offscreen only: the colour of an image pixel (transparent black outside).
  Color PixelAt(int x, int y) const;

  /// The font used for text; must be set before the first text is drawn or measured.
  static void SetFontFile(std::filesystem::path file);

 private:
  struct Impl;
  explicit SdlGraphics(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
