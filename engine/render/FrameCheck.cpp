/*
 * Checks that what the window shows has the same colours as a complete redraw of the frame. Before
 * requests a capture, the frame is drawn, and After reads it back, draws everything offscreen at
 * the same size and compares the two pixel by pixel. Differences are logged, and the first few
 * also get pictures and a list of the draws in that area. Counters and text build up in members,
 * from which WriteReport rewrites the report.
 */
#include "engine/render/FrameCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Letterbox.h"
#include "engine/render/PalettePng.h"
#include "engine/render/SdlGraphics.h"

namespace engine {
namespace {

// Frames written out as pictures; the rest are counted.
constexpr std::size_t kFramesPictured = 3;

std::string RectText(float x, float y, float w, float h) {
  char text[96];
  std::snprintf(text, sizeof text, "%.0f,%.0f %.0fx%.0f", x, y, w, h);
  return text;
}

// The frame's images and texts that reach `area` (design pixels), drawn in this order.
std::string DrawsOver(const Rect& area, const std::function<void(Graphics&)>& drawWhole) {
  // The frame is drawn once more into a recorder, which yields its commands instead of pixels.
  RecordingGraphics recorded;
  drawWhole(recorded);
  std::string list;
  int index = 0;
  for (const RecordingGraphics::Command& command : recorded.Commands()) {
    // Counts skipped commands as well, so the number is the place in the whole frame's order.
    ++index;
    Rect bounds;
    std::string what;
    if (command.kind == RecordingGraphics::Command::Kind::Image) {
      const ImageDraw& image = command.image;
      // Images are placed by their centre: centre 100 with width 40 starts at 80.
      bounds = {image.center.x - image.size.x / 2, image.center.y - image.size.y / 2, image.size.x,
                image.size.y};
      char colour[64];
      std::snprintf(colour, sizeof colour, " colour %.2f %.2f %.2f %.2f", image.color.r,
                    image.color.g, image.color.b, image.color.a);
      what = "image " + (command.sprite.empty() ? std::string("(plain)") : command.sprite) + colour;
    } else if (command.kind == RecordingGraphics::Command::Kind::Text) {
      bounds = command.box;
      what = "text \"" + command.text + "\"";
    } else {
      continue;
    }
    if (!bounds.Overlaps(area)) continue;
    list += "    " + std::to_string(index) + ": " + what + " at " +
            RectText(bounds.x, bounds.y, bounds.width, bounds.height) + "\n";
  }
  return list;
}

}  // namespace

std::unique_ptr<FrameCheck> FrameCheck::FromEnvironment(Graphics& window) {
  const char* folder = std::getenv("SKYMERGE_FRAME_CHECK");
  // An unset or empty variable turns the check off, and the caller gets null.
  if (!folder || !*folder) return nullptr;
  auto* graphics = dynamic_cast<SdlGraphics*>(&window);
  if (!graphics || !graphics->InWindow()) return nullptr;
  return std::make_unique<FrameCheck>(*graphics, folder);
}

FrameCheck::FrameCheck(SdlGraphics& window, std::filesystem::path folder)
    : window_(window), folder_(std::move(folder)) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // Written at once, so a report with zero counts is there before any frame is checked.
  WriteReport();
}

FrameCheck::~FrameCheck() {
  WriteReport();
}

void FrameCheck::Before() {
  // Has to come before the frame is drawn, as After reads the capture requested here.
  window_.CaptureNextFrame();
}

void FrameCheck::After(bool partial, const Rect& area,
                       const std::function<void(Graphics&)>& drawWhole) {
  // Counts frames that cannot be captured too, so frame_ may run ahead of checked_.
  ++frame_;
  const PixelImage shown = window_.Capture();
  if (shown.rgba.empty()) return;
  // The offscreen target is kept between frames and remade only when the window's image changes
  // size, since the comparison needs equal dimensions.
  if (!whole_ || wholeWidth_ != shown.width || wholeHeight_ != shown.height) {
    whole_ = SdlGraphics::CreateOffscreen(shown.width, shown.height);
    if (!whole_) return;
    wholeWidth_ = shown.width;
    wholeHeight_ = shown.height;
  }
  drawWhole(*whole_);
  const PixelImage whole = whole_->Capture();
  ++checked_;
  if (partial) ++checkedPartial_;
  // Colour only: a window's image may keep no alpha.
  int x0 = shown.width, y0 = shown.height, x1 = -1, y1 = -1;
  std::size_t pixels = 0;
  const auto at = [&](const PixelImage& image, int x, int y) {
    // Rows follow each other without gaps, four bytes a pixel: in an image 100 wide, (5, 2) starts
    // at byte 820.
    return image.rgba.data() + (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4;
  };
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      const uint8_t* a = at(shown, x, y);
      const uint8_t* b = at(whole, x, y);
      if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) continue;
      ++pixels;
      // The box starts inside out, with its minimums at the image size and its maximums at -1, so
      // the first differing pixel sets all four edges.
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (pixels == 0) return;
  ++differing_;
  const Letterbox box = Letterbox::Fit(shown.width, shown.height);
  const Vector2 from = box.ToDesign({float(x0), float(y0)});
  // The maximums are the last differing pixels themselves; adding 1 gives the far edge, so a
  // single pixel still has a width and height of 1.
  const Vector2 to = box.ToDesign({float(x1 + 1), float(y1 + 1)});
  const Rect design{from.x, from.y, to.x - from.x, to.y - from.y};
  std::string line =
      "frame " + std::to_string(frame_) +
      (partial ? " drawn in part over " + RectText(area.x, area.y, area.width, area.height) +
                     " (design pixels)"
               : std::string(" drawn whole")) +
      ": " + std::to_string(pixels) + " pixels differ in " +
      RectText(float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)) +
      " (window pixels), " + RectText(design.x, design.y, design.width, design.height) +
      " (design pixels)";
  Log::Error("FrameCheck: " + line);
  // The count already includes this frame, so frames 1 to 3 that differ get pictures. Later ones
  // are logged and counted, but their line is not added to the report.
  if (differing_ > kFramesPictured) {
    WriteReport();
    return;
  }
  const std::string name = "frame-" + std::to_string(frame_);
  window_.SavePng(folder_ / (name + "-shown.png"));
  whole_->SavePng(folder_ / (name + "-whole.png"));
  // The whole frame darkened, the pixels that differ in magenta.
  PixelImage diff = whole;
  for (std::size_t i = 0; i < diff.rgba.size(); i += 4) {
    const bool differs = shown.rgba[i] != whole.rgba[i] || shown.rgba[i + 1] != whole.rgba[i + 1] ||
                         shown.rgba[i + 2] != whole.rgba[i + 2];
    // Matching channels keep a third of their value, 240 becoming 80, so the full-strength marks
    // stand out.
    diff.rgba[i] = differs ? 255 : uint8_t(whole.rgba[i] / 3);
    diff.rgba[i + 1] = differs ? 0 : uint8_t(whole.rgba[i + 1] / 3);
    diff.rgba[i + 2] = differs ? 255 : uint8_t(whole.rgba[i + 2] / 3);
    diff.rgba[i + 3] = 255;
  }
  WritePicture(diff, folder_ / (name + "-diff.png"));
  // The list is limited to draws that overlap the differing box, which narrows down what was drawn
  // wrongly there.
  differences_ += line + "; drawn there:\n" + DrawsOver(design, drawWhole);
  WriteReport();
}

void FrameCheck::WriteReport() const {
  // Truncated on each write, because the members hold the full text and appending would repeat it.
  std::ofstream out(folder_ / "report.txt", std::ios::trunc);
  out << "checked " << checked_ << " frames, " << checkedPartial_ << " drawn in part\n"
      << "differing " << differing_ << "\n"
      << differences_;
}

}  // namespace engine
