#pragma once
/// FrameCheck: a check of a window's frames, on when the environment's
/// SKYMERGE_FRAME_CHECK names a folder (tests set it; otherwise a FrameFilter looks at
/// the environment once and nothing more is done). Each frame the filter passes on is
/// read back from the window as it is shown, drawn again whole from the same calls by
/// the software renderer into an image of the window's size, and the two are compared
/// pixel by pixel: a frame drawn in part over the last must show exactly what the whole
/// frame shows. The first frames that differ are written to the folder (frame-N-shown.png,
/// frame-N-whole.png and frame-N-diff.png, the differing pixels in magenta) and logged as errors
/// with their rectangles; report.txt holds the counts and those frames.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Math.h"

namespace engine {

class Graphics;
class SdlGraphics;

class FrameCheck {
 public:
  /// The check of the frames `window` shows, or null: unless SKYMERGE_FRAME_CHECK is set
  /// and `window` draws into a window.
  static std::unique_ptr<FrameCheck> FromEnvironment(Graphics& window);
  FrameCheck(SdlGraphics& window, std::filesystem::path folder);
  ~FrameCheck();

  /// Before a frame is passed on to the window.
  void Before();
  /// After it was shown: drawn in part (`partial`, over `area` in design pixels) or whole;
  /// `drawWhole` draws the same frame whole into another Graphics.
  void After(bool partial, const Rect& area, const std::function<void(Graphics&)>& drawWhole);

  std::size_t Checked() const { return checked_; }
  std::size_t CheckedPartial() const { return checkedPartial_; }
  /// Frames that show what the whole frame does not.
  std::size_t Differing() const { return differing_; }

 private:
  void WriteReport() const;

  SdlGraphics& window_;
  std::filesystem::path folder_;
  std::unique_ptr<SdlGraphics> whole_;  // the whole frames, the window's size
  int wholeWidth_ = 0, wholeHeight_ = 0;
  std::size_t frame_ = 0;  // frames passed on
  std::size_t checked_ = 0;
  std::size_t checkedPartial_ = 0;
  std::size_t differing_ = 0;
  std::string differences_;  // a line for each differing frame written out
};

}  // namespace engine
