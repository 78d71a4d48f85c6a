/*
 * Keeps the draw calls of the current frame as plain data, so they can be inspected without a
 * window.
 */
#include "engine/render/Graphics.h"

namespace engine {

void RecordingGraphics::Begin(Color color) {
  // Only the commands start afresh; the frame and layer counts run on across frames.
  commands_.clear();
  clear_ = color;
}

void RecordingGraphics::DrawImage(const ImageDraw& image) {
  Command command;
  command.kind = Command::Kind::Image;
  command.sprite = image.sprite ? image.sprite->name : std::string();
  command.image = image;
  // The name was copied above, so a stored command does not depend on the caller's sprite staying
  // alive.
  command.image.sprite = nullptr;
  commands_.push_back(std::move(command));
}

void RecordingGraphics::DrawTriangles(const Sprite* sprite, const std::vector<Vertex>& vertices) {
  Command command;
  command.kind = Command::Kind::Triangles;
  command.sprite = sprite ? sprite->name : std::string();
  command.vertexCount = vertices.size();
  commands_.push_back(std::move(command));
}

void RecordingGraphics::DrawText(const TextDraw& text) {
  Command command;
  command.kind = Command::Kind::Text;
  for (const TextRun& run : text.runs) command.text += run.text;
  command.runs = text.runs;
  command.box = text.box;
  commands_.push_back(std::move(command));
}

Vector2 RecordingGraphics::MeasureText(std::string_view text, float pixelSize) {
  // Four bytes at size 32 measure 64 by 32; a multi-byte UTF-8 character counts once per byte.
  return {float(text.size()) * pixelSize * 0.5f, pixelSize};
}

}  // namespace engine
