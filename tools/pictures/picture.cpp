// skymerge_picture FILE...: rewrites each image file in place as a palette PNG
// (engine::WritePicture), leaving alone those that already are that palette PNG.
#include <cstdio>

#include "engine/render/PalettePng.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE...\n", argv[0]);
    return 2;
  }
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    const engine::PixelImage image = engine::ReadImageFile(argv[i]);
    if (image.rgba.empty()) {
      std::fprintf(stderr, "%s: cannot read\n", argv[i]);
      status = 1;
      continue;
    }
    switch (engine::WritePicture(image, argv[i])) {
      case engine::PictureWrite::Written: std::printf("%s: written\n", argv[i]); break;
      case engine::PictureWrite::Unchanged: std::printf("%s: unchanged\n", argv[i]); break;
      case engine::PictureWrite::Failed: status = 1; break;
    }
  }
  return status;
}
