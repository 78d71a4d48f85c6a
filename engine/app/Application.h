#pragma once
/// Application: the running engine. Owns the scene, the input and the per-frame
/// services, installs them as the current ones for game code, and runs one frame per
/// Frame(dt) call in this order:
///   1. drain the main-thread queue; sound, the ad SDK's video and HTTP replies move on;
///   2. input (UI first, then colliders);
///   3. fixed steps of 0.02 s of scaled time: FixedUpdate, then the physics step;
///   4. Start for behaviours enabled since the last frame, then Update;
///   5. routines that are due, timers, tweens, world animation (particles, animators);
///   6. LateUpdate (the UI lays itself out here), the GUI pass;
///   7. destruction of what was destroyed during the frame.
/// Drawing is the runner's business, after Frame. One Application at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class Input;
class Timers;
class Audio;
class Physics2D;
class ColliderPointer;
class EventSystem;
class RenderWorld;
class HttpClient;
namespace android {
class AndroidPlatform;
}
class Tweens;

struct ApplicationOptions {
  uint64_t seed = 1;
  /// Device language as the game reads it ("en", "cn", "tc").
  std::string language = "en";
  std::string platform = "Linux";
  /// Move a fake engine::Clock forward by each frame's unscaled time, so wall-clock
  /// rules (offline earnings, refills) see the frames pass.
  bool advanceFakeClock = true;
  /// Open the sound device (the windowed runner); otherwise sound plays silently on the
  /// same timeline.
  bool openAudioDevice = false;
  /// Send OnApplicationPause(false) once in the first frame, after Start and before
  /// Update, as a phone does when it launches an app.
  bool resumeAfterLaunch = false;
  /// No network: every HTTP request ends at once with the error "offline" (tests and
  /// headless runs).
  bool networkOffline = false;
  /// Before each frame, wait for the stand-in platform threads (the host's UI thread,
  /// the ad SDK's callback thread) to finish what they were given, so their callbacks
  /// reach the game on a frame the session decides, not the machine's load (headless
  /// runs). HTTP replies are deterministic already when the network is off.
  bool settleAsyncEachFrame = false;
};

enum class LifecycleEvent { Pause, Resume, Quit };

class Application {
 public:
  explicit Application(ApplicationOptions options = {});
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// The running application; throws NullReference when none runs.
  static Application& Current();
  static Application* CurrentOrNull();

  /// One frame of `unscaledSeconds` (clamped to [0, 1/3]: a long stall does not turn
  /// into a burst of fixed steps).
  void Frame(float unscaledSeconds);
  uint64_t FrameCount() const;

  Scene& GetScene() { return *scene_; }
  Input& GetInput() { return *input_; }
  Timers& GetTimers() { return *timers_; }
  Tweens& GetTweens() { return *tweens_; }
  Audio& GetAudio() { return *audio_; }
  Physics2D& GetPhysics() { return *physics_; }
  EventSystem& GetEventSystem() { return *eventSystem_; }
  RenderWorld& GetRenderWorld() { return *renderWorld_; }
  HttpClient& GetHttp() { return *http_; }
  /// The stand-in Android side: host activity, ad SDK, vibrator, analytics.
  android::AndroidPlatform& GetAndroid() { return *android_; }

  /// Going to the background and back (the window losing focus, the script's
  /// `background`): OnApplicationPause / OnApplicationFocus to behaviours, then the
  /// listeners. Repeated calls in the same state do nothing.
  void Pause();
  void Resume();
  bool IsPaused() const { return paused_; }
  /// OnApplicationQuit to behaviours and listeners, then Save on the shared store.
  /// The runner stops after the current frame.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }

  using LifecycleListener = std::function<void(LifecycleEvent)>;
  int AddLifecycleListener(LifecycleListener listener);
  void RemoveLifecycleListener(int token);

  const std::string& Language() const { return options_.language; }
  void SetLanguage(std::string language) { options_.language = std::move(language); }
  const std::string& Platform() const { return options_.platform; }

 private:
  void SettleAsync();
  void Notify(LifecycleEvent event);

  ApplicationOptions options_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Timers> timers_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Physics2D> physics_;
  std::unique_ptr<ColliderPointer> colliderPointer_;
  std::unique_ptr<EventSystem> eventSystem_;
  std::unique_ptr<RenderWorld> renderWorld_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<android::AndroidPlatform> android_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::pair<int, LifecycleListener>> listeners_;
  int nextListener_ = 1;
  double fixedAccumulator_ = 0;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool launched_ = false;
};

}  // namespace engine
