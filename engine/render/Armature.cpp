/*
 * Times named animations and tells listeners about their start, passes and end. Play only records
 * the request; Tick raises the events, so listeners run during a step and may call Play or Stop
 * themselves. For that reason the state is updated before each event and playing_ is checked again
 * after it. Drawing uses the same clock to swell the sprite.
 */
#include "engine/render/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Transform.h"

namespace engine {

Armature::Armature(std::vector<ArmatureAnimation> animations) {
  for (ArmatureAnimation& a : animations) AddAnimation(std::move(a));
}

void Armature::AddAnimation(ArmatureAnimation animation) {
  for (ArmatureAnimation& existing : animations_) {
    if (existing.name == animation.name) {
      existing = std::move(animation);
      return;
    }
  }
  animations_.push_back(std::move(animation));
}

bool Armature::HasAnimation(std::string_view name) const {
  return std::any_of(animations_.begin(), animations_.end(),
                     [&](const ArmatureAnimation& a) { return a.name == name; });
}

float Armature::CurrentLength() const {
  for (const ArmatureAnimation& a : animations_) {
    if (a.name == animation_) return a.lengthSeconds;
  }
  return 0;  // unknown: completes on the next step
}

void Armature::Play(std::string_view name, int playTimes) {
  if (!HasAnimation(name)) {
    Log::Error("Armature::Play: no animation \"" + std::string(name) + "\" on " +
               GetGameObject().Name());
  }
  // An unknown name is taken too: its length counts as 0, so the next Tick finishes it at once.
  animation_ = std::string(name);
  // Negative counts become 0, which means forever.
  playTimes_ = std::max(0, playTimes);
  pass_ = 0;
  time_ = 0;
  playing_ = true;
  startDue_ = true;
}

void Armature::Stop() {
  playing_ = false;
  startDue_ = false;
}

float Armature::Progress() const {
  float length = CurrentLength();
  // With no length to divide by, progress is 0 while playing and 1 otherwise.
  return length > 0 ? Clamp01(time_ / length) : (playing_ ? 0.0f : 1.0f);
}

int Armature::AddEventListener(std::string type, Listener listener) {
  int token = nextToken_++;
  listeners_.push_back({token, std::move(type), std::move(listener)});
  return token;
}

void Armature::RemoveEventListener(int token) {
  std::erase_if(listeners_, [&](const Entry& e) { return e.token == token; });
}

void Armature::Raise(const std::string& type) {
  // A copy: listeners added or removed by a listener change the next event, not this one.
  std::vector<Entry> listeners = listeners_;
  // Copied because a listener may call Play, which overwrites animation_ while later listeners
  // still need the old name.
  std::string animation = animation_;
  for (const Entry& entry : listeners) {
    if (entry.type == type && entry.listener) entry.listener(type, animation);
  }
}

void Armature::Tick(float dt, float /*unscaledDt*/) {
  if (!playing_) return;
  if (startDue_) {
    // Cleared first, so a Play from a "start" listener can ask for its own start event on the next
    // Tick.
    startDue_ = false;
    Raise("start");
    if (!playing_) return;
  }
  if (dt > 0) time_ += dt;
  float length = CurrentLength();
  // One long step can cover several passes: with length 1, three plays and dt 2.5, "loopComplete"
  // comes twice and 0.5 s remains.
  while (playing_ && time_ >= length) {
    ++pass_;
    if (playTimes_ != 0 && pass_ >= playTimes_) {
      time_ = length;
      // Already stopped when "complete" goes out, so a listener can start the next animation and
      // the return leaves it untouched.
      playing_ = false;
      Raise("complete");
      return;
    }
    if (length <= 0) {  // looping forever over nothing: one pass a step
      time_ = 0;
      Raise("loopComplete");
      return;
    }
    // Subtracted before the event; otherwise a Play from a listener would have its fresh zero time
    // reduced.
    time_ -= length;
    Raise("loopComplete");
  }
}

Rect Armature::Bounds() const {
  Vector3 p = GetTransform().Position();
  if (!sprite_.IsSet()) return {p.x, p.y, 0, 0};
  Vector3 s = GetTransform().LossyScale();
  Vector2 size = sprite_.WorldSize();
  // Negative scales mirror the sprite, and the absolute value keeps width and height positive.
  float w = std::fabs(size.x * s.x), h = std::fabs(size.y * s.y);
  return {p.x - w / 2, p.y - h / 2, w, h};
}

void Armature::Draw(const DrawContext& context) const {
  if (!visible_ || !sprite_.IsSet()) return;
  Rect bounds = Bounds();
  // A pulse over each pass stands in for the skeleton's motion.
  float pulse = playing_ ? 1 + 0.12f * std::sin(Progress() * kPi) : 1;
  ImageDraw image;
  image.sprite = &sprite_;
  image.center = context.ToScreen(Vector3(bounds.Center()));
  // The pulse factor is 1 at both ends of a pass and 1.12 halfway through.
  image.size = bounds.Size() * (context.PixelsPerUnit() * pulse);
  image.rotationDegrees = GetTransform().EulerAngles().z;
  image.color = color_ * MaterialColor();
  context.graphics.DrawImage(image);
}

}  // namespace engine
