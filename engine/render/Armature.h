#pragma once
/// Armature: a stand-in for a skeletal animation. It knows its animations by name and
/// length, plays one a number of times, and raises the events "start", "loopComplete"
/// (after each pass but the last) and "complete" (after the last) during
/// RenderWorld::Step. It draws its sprite, if any, with a light pulse while playing.
/// Show / hide are its visibility; a hidden armature still plays and raises events.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Ticking.h"

namespace engine {

struct ArmatureAnimation {
  std::string name;
  float lengthSeconds = 1;
};

class Armature : public Renderer, public detail::Ticking {
 public:
  using Listener = std::function<void(const std::string& type, const std::string& animation)>;

  Armature() = default;
  explicit Armature(std::vector<ArmatureAnimation> animations);

  void AddAnimation(ArmatureAnimation animation);
  bool HasAnimation(std::string_view name) const;

  /// Plays `name` `playTimes` times (0: forever). An unknown name is logged as an error
  /// and still completes on the next Step, so that whoever waits for "complete" goes on.
  void Play(std::string_view name, int playTimes = 1);
  void Stop();
  bool IsPlaying() const { return playing_; }
  const std::string& CurrentAnimation() const { return animation_; }
  /// 0..1 through the current pass.
  float Progress() const;

  /// Listeners for "start", "loopComplete", "complete". One added during an event
  /// hears from the next event on. Returns a token for RemoveEventListener.
  int AddEventListener(std::string type, Listener listener);
  void RemoveEventListener(int token);

  void Show() { visible_ = true; }
  void Hide() { visible_ = false; }
  bool IsShown() const { return visible_; }

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  Rect Bounds() const override;
  void Draw(const DrawContext& context) const override;
  void Tick(float dt, float unscaledDt) override;

 private:
  struct Entry {
    int token;
    std::string type;
    Listener listener;
  };
  void Raise(const std::string& type);
  float CurrentLength() const;

  std::vector<ArmatureAnimation> animations_;
  std::vector<Entry> listeners_;
  int nextToken_ = 1;
  std::string animation_;
  int playTimes_ = 1;
  int pass_ = 0;
  float time_ = 0;
  bool playing_ = false;
  bool startDue_ = false;
  bool visible_ = true;
  Sprite sprite_;
  Color color_ = Color::White();
};

}  // namespace engine
