/*
 * Checks how animators, clips and armatures keep time, end and report it, by stepping a
 * RenderWorld by hand. The tests put a component on a fresh object, hook up callbacks, start
 * playback and call Run, so the expected values follow from the number of steps times 0.1 s
 * against the length of the state or clip. Callbacks write to locals of the test body by
 * reference, so the world must not be stepped after that body returns.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/base/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Armature.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"

namespace engine::test {
namespace {

class AnimationTest : public RenderTest {
 protected:
  // Hands the same dt to both time arguments of Step; with the default, ten frames make one
  // second.
  void Run(int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) world_.Step(dt, dt);
  }
  // Being a member of the derived fixture, it is built after RenderTest's part and destroyed
  // before it.
  RenderWorld world_;
};

TEST_F(AnimationTest, AnimatorStateFinishesAfterItsLength) {
  Animator& anim = Make("plane").AddComponent<Animator>(std::vector<AnimatorState>{
      {"idle", 1, true}, {"anim_player_die", 0.5f, false}, {"anim_player_recover", 1, false}});
  // The first state in the list is current before any call to Play.
  EXPECT_EQ(anim.CurrentState(), "idle");
  std::vector<std::string> finished;
  anim.SetOnFinished([&](const std::string& state) { finished.push_back(state); });
  anim.Play("anim_player_die");
  EXPECT_NEAR(anim.CurrentStateLength(), 0.5f, 1e-6f);
  // Four steps are 0.4 s of 0.5, hence 0.8; the fifth reaches the length, and the time then holds
  // at 1.
  Run(4);
  EXPECT_FALSE(anim.IsFinished());
  EXPECT_NEAR(anim.NormalizedTime(), 0.8f, 1e-5f);
  Run(1);
  EXPECT_TRUE(anim.IsFinished());
  EXPECT_NEAR(anim.NormalizedTime(), 1, 1e-6f);
  Run(3);
  EXPECT_EQ(finished, std::vector<std::string>{"anim_player_die"});  // once
  anim.Play("anim_player_recover");
  EXPECT_FALSE(anim.IsFinished());
  EXPECT_TRUE(anim.IsInState("anim_player_recover"));
}

TEST_F(AnimationTest, AnimatorLoopingStateNeverFinishesAndUnknownIsLogged) {
  Animator& anim =
      Make("fx").AddComponent<Animator>(std::vector<AnimatorState>{{"spin", 0.5f, true}});
  Run(15);
  EXPECT_FALSE(anim.IsFinished());
  // 15 steps are 1.5 s, three rounds of 0.5 s: the normalized time counts rounds and does not wrap
  // to 0.
  EXPECT_NEAR(anim.NormalizedTime(), 3, 1e-4f);
  LogCapture log;
  anim.Play("missing");
  EXPECT_TRUE(log.Contains("missing", LogLevel::Warning));
  // An unknown name leaves the playing state in place.
  EXPECT_EQ(anim.CurrentState(), "spin");
}

TEST_F(AnimationTest, AnimationClipStopsAtItsEnd) {
  Animation& anim = Make("obj").AddComponent<Animation>();
  anim.AddClip({"pop", 0.3f, false});
  anim.AddClip({"wiggle", 0.2f, true});
  EXPECT_FALSE(anim.IsPlaying());
  // Without a name Play starts "pop", the clip added first; its 0.3 s are over after three steps.
  EXPECT_TRUE(anim.Play());
  EXPECT_TRUE(anim.IsPlaying("pop"));
  Run(3);
  EXPECT_FALSE(anim.IsPlaying());
  EXPECT_TRUE(anim.Play("wiggle"));
  Run(10);
  EXPECT_TRUE(anim.IsPlaying("wiggle"));
  EXPECT_FALSE(anim.Play("nope"));
}

TEST_F(AnimationTest, ArmatureRaisesCompleteAfterItsLength) {
  GameObject& object = Make("dgSpeedUp");
  Armature& armature =
      object.AddComponent<Armature>(std::vector<ArmatureAnimation>{{"speedup_en", 1.0f}});
  std::vector<std::string> events;
  armature.AddEventListener("complete", [&](const std::string& type, const std::string& animation) {
    events.push_back(type + ":" + animation);
    object.SetActive(false);  // the celebration hides itself
  });
  armature.AddEventListener(
      "start", [&](const std::string& type, const std::string&) { events.push_back(type); });
  armature.Play("speedup_en");
  // Nine steps stop at 0.9 s, short of the 1 s length. The two after them pass it, and the
  // listener may deactivate its own object in the middle of the event.
  Run(9);
  EXPECT_EQ(events, std::vector<std::string>{"start"});
  Run(2);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete:speedup_en"}));
  EXPECT_FALSE(object.ActiveSelf());
  EXPECT_FALSE(armature.IsPlaying());
}

TEST_F(AnimationTest, ArmatureRepeatsAndListenersAddedDuringAnEventWait) {
  Armature& armature =
      Make("box").AddComponent<Armature>(std::vector<ArmatureAnimation>{{"open", 0.2f}});
  int loops = 0, completes = 0, late = 0;
  armature.AddEventListener("loopComplete", [&](const std::string&, const std::string&) {
    ++loops;
    armature.AddEventListener("loopComplete",
                              [&](const std::string&, const std::string&) { ++late; });
  });
  armature.AddEventListener("complete",
                            [&](const std::string&, const std::string&) { ++completes; });
  // Three plays of 0.2 s end at 0.2, 0.4 and 0.6 s, within the seven steps. The first two ends
  // raise loopComplete and the last raises complete instead, so loops is 2.
  armature.Play("open", 3);
  Run(7);
  EXPECT_EQ(loops, 2);
  EXPECT_EQ(late, 1);  // added at the first loop, heard only the second
  EXPECT_EQ(completes, 1);
}

TEST_F(AnimationTest, ArmatureUnknownAnimationStillCompletes) {
  Armature& armature = Make("box").AddComponent<Armature>();
  int completes = 0;
  int token = armature.AddEventListener(
      "complete", [&](const std::string&, const std::string&) { ++completes; });
  LogCapture log;
  armature.Play("speedup_xx");
  EXPECT_TRUE(log.Contains("speedup_xx", LogLevel::Error));
  // The unknown name still raises complete by the end of one step, so code waiting for that event
  // goes on.
  Run(1);
  EXPECT_EQ(completes, 1);
  armature.RemoveEventListener(token);
  armature.Play("speedup_xx");
  Run(1);
  EXPECT_EQ(completes, 1);
  armature.Hide();
  EXPECT_FALSE(armature.IsShown());
}

TEST_F(AnimationTest, ComponentDestroyedDuringStepIsSkipped) {
  GameObject& a = Make("a");
  GameObject& b = Make("b");
  Armature& first = a.AddComponent<Armature>(std::vector<ArmatureAnimation>{{"x", 0.1f}});
  Animator& second = b.AddComponent<Animator>(std::vector<AnimatorState>{{"s", 1}});
  first.AddEventListener(
      "complete", [&](const std::string&, const std::string&) { scene_.DestroyImmediate(b); });
  // The listener destroys b while the world is stepping, which leaves the reference second
  // dangling; the Ref can still be asked.
  Ref<Animator> watched(&second);
  first.Play("x");
  Run(2);
  EXPECT_FALSE(IsSet(watched));
  // No expectation follows: this step has to get by without the destroyed animator.
  Run(1);
}

TEST_F(AnimationTest, LightIsAFlag) {
  Light& light = Make("Point Light").AddComponent<Light>();
  EXPECT_TRUE(light.IsOn());
  light.SetOn(false);
  EXPECT_FALSE(light.IsOn());
}

}  // namespace
}  // namespace engine::test
