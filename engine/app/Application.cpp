/*
 * Builds the engine's services, publishes them as the current ones, and advances them together one
 * frame at a time. Construction follows dependencies: the event system needs the scene, and the
 * collider pointer needs physics. The destructor takes things down by hand, starting with the
 * input handlers and the scene, because the scene's callbacks may still reach the services. Pause,
 * Resume and Quit tell the scene first and then the listeners, through Notify.
 */
#include "engine/app/Application.h"

#include <algorithm>

#include "engine/android/AndroidPlatform.h"
#include "engine/app/PhysicsLayout.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioLayout.h"
#include "engine/base/Clock.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/dispatch/MainQueue.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/timer/Timers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRegistry.h"

namespace engine {
namespace {

Application* current = nullptr;
constexpr float kMaxFrameSeconds = 1.0f / 3.0f;

}  // namespace

Application::Application(ApplicationOptions options) : options_(std::move(options)) {
  // Checked before anything is published, so a refused second instance leaves the running one's
  // services in place.
  if (current) throw NullReference("Application: another application is already running");
  current = this;
  Time::ResetForTests();
  Random::Shared().Seed(options_.seed);
  input_ = std::make_unique<Input>();
  Input::SetCurrent(input_.get());
  timers_ = std::make_unique<Timers>();
  Timers::SetCurrent(timers_.get());
  tweens_ = std::make_unique<Tweens>();
  Tweens::SetCurrent(tweens_.get());
  audio_ = options_.openAudioDevice ? std::make_unique<Audio>()
                                    : std::make_unique<Audio>(MakeSilentBackend());
  Audio::SetCurrent(audio_.get());
  RegisterAudioComponents(LayoutRegistry::Shared());
  RegisterRenderComponents(LayoutRegistry::Shared());
  RegisterPhysicsComponents(LayoutRegistry::Shared());
  HttpOptions httpOptions;
  httpOptions.offline = options_.networkOffline;
  http_ = std::make_unique<HttpClient>(httpOptions);
  HttpClient::SetCurrent(http_.get());
  android_ = std::make_unique<android::AndroidPlatform>();
  android::AndroidPlatform::SetCurrent(android_.get());
  physics_ = std::make_unique<Physics2D>();
  Physics2D::SetCurrent(physics_.get());
  renderWorld_ = std::make_unique<RenderWorld>();
  RenderWorld::SetCurrent(renderWorld_.get());
  scene_ = std::make_unique<Scene>();
  Scene::SetActive(scene_.get());
  // The finger reaches the UI first, then the colliders under the main camera.
  eventSystem_ = std::make_unique<EventSystem>(*scene_);
  EventSystem::SetCurrent(eventSystem_.get());
  // The camera is looked up on each conversion, so a change of main camera takes effect at once.
  // Without one, the screen point itself is used as the world point.
  colliderPointer_ = std::make_unique<ColliderPointer>(*physics_, [](Vector2 screen) {
    const Camera* camera = Camera::Main();
    if (!camera) return screen;
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return Vector2{world.x, world.y};
  });
  input_->AddHandler(*eventSystem_);
  input_->AddHandler(*colliderPointer_);
}

Application::~Application() {
  // Input outlives both handlers in this teardown, so they are unregistered while they still
  // exist.
  input_->RemoveHandler(*colliderPointer_);
  input_->RemoveHandler(*eventSystem_);
  // The scene goes first: behaviours' OnDisable / OnDestroy may still use the services.
  scene_.reset();
  Scene::SetActive(nullptr);
  EventSystem::SetCurrent(nullptr);
  eventSystem_.reset();
  colliderPointer_.reset();
  RenderWorld::SetCurrent(nullptr);
  renderWorld_.reset();
  Physics2D::SetCurrent(nullptr);
  physics_.reset();
  android::AndroidPlatform::SetCurrent(nullptr);
  android_.reset();
  HttpClient::SetCurrent(nullptr);
  http_.reset();
  audio_.reset();
  Tweens::SetCurrent(nullptr);
  tweens_.reset();
  Timers::SetCurrent(nullptr);
  timers_.reset();
  Input::SetCurrent(nullptr);
  input_.reset();
  current = nullptr;
}

Application& Application::Current() {
  if (!current) throw NullReference("Application::Current: no application is running");
  return *current;
}

Application* Application::CurrentOrNull() {
  return current;
}

uint64_t Application::FrameCount() const {
  return Time::FrameCount();
}

// Neither the paused nor the quit flag is consulted here; the caller decides whether to keep
// running frames.
void Application::Frame(float unscaledSeconds) {
  // A stall of 2 s counts as 1/3 s and a negative time as 0. The fake clock also moves by the
  // clamped value.
  const float dt = std::clamp(unscaledSeconds, 0.0f, kMaxFrameSeconds);
  Time::BeginFrame(dt);
  if (options_.advanceFakeClock && Clock::IsFake()) Clock::Advance(dt);
  Scene& scene = *scene_;

  // Settling comes before the drain, so work the platform threads queue for the main thread while
  // settling is handled in this frame.
  if (options_.settleAsyncEachFrame) SettleAsync();
  MainQueue::Drain();
  audio_->Step(dt);
  android_->Step(dt);
  http_->Step();
  input_->Step();

  const float fixed = Time::FixedDeltaTime();
  // The remainder carries over: with a step of 0.02, a frame of 0.05 runs two steps and leaves
  // 0.01 for the next frame.
  fixedAccumulator_ += Time::DeltaTime();
  // At most as many fixed steps as the longest frame holds; the rest is dropped.
  const int maxSteps = static_cast<int>(kMaxFrameSeconds / fixed) + 1;
  int steps = 0;
  // The small tolerance absorbs rounding, so an accumulated 0.0199999 still runs its step now
  // instead of a frame later.
  while (fixedAccumulator_ + 1e-6 >= fixed && steps < maxSteps) {
    Time::BeginFixedStep();
    scene.RunFixedUpdate();
    physics_->Step(fixed);
    Time::EndFixedStep();
    fixedAccumulator_ -= fixed;
    ++steps;
  }
  // Reached when scaled time exceeds the cap: at time scale 3, a 1/3 s frame adds 1 s, 17 steps
  // use 0.34, and the remaining 0.66 is cut to 0.02 so the backlog cannot grow.
  if (steps == maxSteps) fixedAccumulator_ = std::min<double>(fixedAccumulator_, fixed);

  scene.RunStart();
  if (options_.resumeAfterLaunch && !launched_) scene.SendApplicationPause(false);
  launched_ = true;
  scene.RunUpdate();
  scene.RunRoutines();
  timers_->Step(Time::DeltaTime());
  tweens_->Step(Time::DeltaTime(), Time::UnscaledDeltaTime());
  renderWorld_->Step(Time::DeltaTime(), Time::UnscaledDeltaTime());
  scene.RunLateUpdate();
  scene.RunGui();
  scene.FlushDestroyed();
}

void Application::SettleAsync() {
  // Long enough for any loaded machine; a stuck thread costs one warning, not a hang.
  constexpr std::chrono::seconds kPatience{20};
  if (!android_->WaitIdle(kPatience)) {
    Log::Warning("Application: the platform threads were still busy after 20 s; going on");
  }
}

void Application::Pause() {
  if (paused_) return;
  // Set before the callbacks, so a handler that calls Pause again returns at once instead of
  // recursing.
  paused_ = true;
  // A press held while the window loses focus would otherwise never see its release.
  eventSystem_->Cancel();
  audio_->SetPaused(true);
  scene_->SendApplicationFocus(false);
  scene_->SendApplicationPause(true);
  Notify(LifecycleEvent::Pause);
}

void Application::Resume() {
  if (!paused_) return;
  paused_ = false;
  audio_->SetPaused(false);
  // Mirrors Pause in reverse: there focus is lost before the pause, here the pause ends before
  // focus returns.
  scene_->SendApplicationPause(false);
  scene_->SendApplicationFocus(true);
  Notify(LifecycleEvent::Resume);
}

void Application::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  scene_->SendApplicationQuit();
  Notify(LifecycleEvent::Quit);
  // Saved last, so values that quit handlers put in the shared store are included.
  KeyValueStore::Shared().Save();
}

int Application::AddLifecycleListener(LifecycleListener listener) {
  // Tokens count up and are not reused after removal, so a stale token cannot remove someone
  // else's listener.
  const int token = nextListener_++;
  listeners_.emplace_back(token, std::move(listener));
  return token;
}

void Application::RemoveLifecycleListener(int token) {
  std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

void Application::Notify(LifecycleEvent event) {
  // A listener may add or remove listeners: walk a copy.
  auto listeners = listeners_;
  // Because of the copy, a listener removed during the walk still gets this event, and one added
  // first hears the next.
  for (auto& [token, listener] : listeners) {
    // One listener's std::exception does not keep the others from being told; anything else thrown
    // leaves Notify.
    try {
      listener(event);
    } catch (const std::exception& e) {
      Log::Error(std::string("Application: lifecycle listener threw: ") + e.what());
    }
  }
}

}  // namespace engine
