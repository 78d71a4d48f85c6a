/*
 * Exercises sequences, which place tweens, gaps and callbacks on one shared timeline. Each test
 * builds a sequence, advances it with Run, where one step is 0.1 s, and compares transforms and
 * the recorded events at chosen moments. The first tests cover placement, the middle ones loops
 * and easing of the whole timeline, and the last ones killing, destroyed targets, nesting and
 * ownership of a child. Most children use linear easing so that expected values can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

class SequenceTest : public TweenTest {
 protected:
  std::vector<std::string> events;
  // Returns a callback that logs its name, so a test can check both which callbacks ran and in
  // what order. The name is captured by value because the callback outlives this call.
  auto Mark(std::string name) {
    return [this, name] { events.push_back(name); };
  }
};

TEST_F(SequenceTest, AppendedTweensRunOneAfterAnother) {
  // A gift box falling in: a 1 s drop, then a squash to 0.8 and back in 0.3 s each.
  Transform& box = NewTransform();
  box.SetLocalPosition({0, 5, 0});
  Sequence fall = Tweens::CreateSequence()
                      .Append(Tweens::LocalMoveY(box, 0, 1).SetEase(Ease::Linear))
                      .Append(Tweens::ScaleY(box, 0.8f, 0.3f).SetEase(Ease::Linear))
                      .Append(Tweens::ScaleY(box, 1, 0.3f).SetEase(Ease::Linear))
                      .OnComplete(Mark("fallen"));
  EXPECT_NEAR(fall.Duration(), 1.6f, 1e-5f);
  Run(5);
  EXPECT_NEAR(box.LocalPosition().y, 2.5f, 1e-4f);
  // Exact comparison: the squash has not begun at 0.5 s, so the scale must be untouched.
  EXPECT_EQ(box.LocalScale().y, 1);
  Run(5);
  EXPECT_NEAR(box.LocalPosition().y, 0, 1e-4f);
  Run(3);
  EXPECT_NEAR(box.LocalScale().y, 0.8f, 1e-4f);
  Run(2);
  EXPECT_NEAR(box.LocalScale().y, 0.8f + 0.2f * 2 / 3, 1e-4f);  // the second squash read 0.8
  EXPECT_TRUE(events.empty());
  Run(1);
  EXPECT_NEAR(box.LocalScale().y, 1, 1e-4f);
  EXPECT_EQ(events, std::vector<std::string>{"fallen"});
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, JoinInsertAndCallbacksLandOnTheTimeline) {
  // An earning tip: shown at the start, rises and grows together, then fades.
  Transform& tip = NewTransform();
  tip.SetLocalScale({0, 0, 0});
  float alpha = 1;
  // Join starts with the tween appended before it, so move and scale both span 0 to 0.3 s. The
  // fade follows from 0.3 to 0.6 s. InsertCallback takes an absolute time, so 0.45 falls halfway
  // through the fade, and the last callback lands at 0.6.
  Tweens::CreateSequence()
      .AppendCallback(Mark("shown"))
      .Append(Tweens::LocalMoveY(tip, 100, 0.3f).SetEase(Ease::Linear))
      .Join(Tweens::Scale(tip, 1, 0.3f).SetEase(Ease::Linear))
      .Append(Tweens::To<float>(
                  nullptr, [&] { return alpha; }, [&](float a) { alpha = a; }, 0, 0.3f)
                  .SetEase(Ease::Linear))
      .InsertCallback(0.45f, Mark("half faded"))
      .AppendCallback(Mark("end"));
  Run(1);
  EXPECT_EQ(events, std::vector<std::string>{"shown"});
  Run(2);
  EXPECT_NEAR(tip.LocalPosition().y, 100, 1e-3f);
  EXPECT_NEAR(tip.LocalScale().x, 1, 1e-4f);
  EXPECT_EQ(alpha, 1);
  Run(2);
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "half faded"}));
  Run(1);
  EXPECT_NEAR(alpha, 0, 1e-4f);
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "half faded", "end"}));
}

TEST_F(SequenceTest, DelaysOfChildrenAreTheirPlaceOnTheTimeline) {
  // A crate swinging: moves begun together with growing delays.
  Transform& crate = NewTransform();
  // The delay moves the second tween to 1 to 2 s although both are inserted at 0. It reads its
  // start value when it begins, which is why x is 0 at 1.5 s, midway from -1 to 1; a start read at
  // 0 would give 0.5.
  Tweens::CreateSequence()
      .Insert(0, Tweens::MoveX(crate, -1, 1).SetEase(Ease::Linear))
      .Insert(0, Tweens::MoveX(crate, 1, 1).SetEase(Ease::Linear).SetDelay(1))
      .OnComplete(Mark("done"));
  Run(10);
  EXPECT_NEAR(crate.Position().x, -1, 1e-4f);
  Run(5);
  EXPECT_NEAR(crate.Position().x, 0, 1e-4f);
  Run(5);
  EXPECT_NEAR(crate.Position().x, 1, 1e-4f);
  EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(SequenceTest, IntervalsAndPrependShiftTheRest) {
  Transform& t = NewTransform();
  // The prepended 0.2 s pushes back what was already added: the move runs from 0.2 to 0.7 s and
  // the callback waits until 0.7 + 0.5 = 1.2 s.
  Sequence seq = Tweens::CreateSequence()
                     .Append(Tweens::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
                     .AppendInterval(0.5f)
                     .AppendCallback(Mark("after interval"))
                     .PrependInterval(0.2f);
  EXPECT_NEAR(seq.Duration(), 1.2f, 1e-5f);
  Run(2);
  EXPECT_NEAR(t.LocalPosition().x, 0, 1e-4f);
  Run(5);
  EXPECT_NEAR(t.LocalPosition().x, 1, 1e-4f);
  EXPECT_TRUE(events.empty());
  Run(5);
  EXPECT_EQ(events, std::vector<std::string>{"after interval"});
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
  Transform& t = NewTransform();
  int loops = 0;
  Tweens::CreateSequence()
      .Append(Tweens::LocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear))
      .AppendCallback(Mark("tick"))
      .SetLoops(3)
      .OnStepComplete([&] { ++loops; });
  Run(7);  // 0.7 s: second loop, 0.2 in
  // 0.2 of 0.5 s is 40% of the way from 0 to 2. The replay must begin at the original 0; starting
  // from the reached 2 would leave x at 2.
  EXPECT_NEAR(t.LocalPosition().x, 0.8f, 1e-3f);
  Run(8);
  EXPECT_NEAR(t.LocalPosition().x, 2, 1e-3f);
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(loops, 3);
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwards) {
  Transform& t = NewTransform();
  Tweens::CreateSequence()
      .Append(Tweens::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::LocalMoveY(t, 1, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  Run(13);  // 1.3 s: back through the y move, 0.3 from its end
  // At 1.3 s the timeline stands at 2 - 1.3 = 0.7 s, which is 0.2 of 0.5 s into the y move, hence
  // 0.4. The x move ends at 0.5 s, so it still holds 1.
  EXPECT_NEAR(t.LocalPosition().y, 0.4f, 1e-3f);
  EXPECT_NEAR(t.LocalPosition().x, 1, 1e-3f);
  Run(7);
  EXPECT_NEAR(t.LocalPosition().x, 0, 1e-3f);
  EXPECT_NEAR(t.LocalPosition().y, 0, 1e-3f);
}

TEST_F(SequenceTest, SequenceEaseShapesTheWholeTimeline) {
  Transform& t = NewTransform();
  Tweens::CreateSequence()
      .Append(Tweens::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::LocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear))
      .SetEase(Ease::InQuad);
  Run(5);  // timeline at 0.25 s of 1 s
  // InQuad maps half the time to 0.5 * 0.5 = 0.25, halfway through the first move. Without the
  // sequence's ease x would already be 1.
  EXPECT_NEAR(t.LocalPosition().x, 0.5f, 1e-3f);
  Run(5);
  EXPECT_NEAR(t.LocalPosition().x, 2, 1e-3f);
}

TEST_F(SequenceTest, KillByTargetOfAChildKillsTheSequence) {
  Transform& a = NewTransform("a");
  Transform& b = NewTransform("b");
  Sequence seq = Tweens::CreateSequence()
                     .Append(Tweens::LocalMoveX(a, 1, 1))
                     .Append(Tweens::LocalMoveX(b, 1, 1))
                     .OnComplete(Mark("complete"));
  Run(2);
  // The tween on b has not started at 0.2 s, yet its target still finds the sequence. The result
  // is 1 because the sequence is ended as one unit.
  EXPECT_EQ(Tweens::Kill(b), 1);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  Run(20);
  EXPECT_EQ(b.LocalPosition().x, 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, KillWithCompleteFinishesEveryChild) {
  Transform& a = NewTransform("a");
  Transform& b = NewTransform("b");
  Tweens::CreateSequence()
      .Append(Tweens::LocalMoveX(a, 1, 1))
      .Append(Tweens::LocalMoveX(b, 3, 1))
      .OnComplete(Mark("complete"));
  Run(2);
  // Completing through a also carries b to its end value, though b's tween would only start at 1
  // s.
  Tweens::Kill(a, true);
  EXPECT_NEAR(a.LocalPosition().x, 1, 1e-4f);
  EXPECT_NEAR(b.LocalPosition().x, 3, 1e-4f);
  EXPECT_EQ(events, std::vector<std::string>{"complete"});
}

TEST_F(SequenceTest, DestroyedChildTargetDropsTheSequenceSilently) {
  GameObject& doomed = scene.CreateObject("doomed");
  Transform& kept = NewTransform("kept");
  Tweens::CreateSequence()
      .Append(Tweens::LocalMoveX(kept, 1, 0.5f))
      .Append(Tweens::LocalMoveX(doomed.GetTransform(), 1, 0.5f))
      .AppendCallback(Mark("callback"))
      .OnComplete(Mark("complete"))
      .OnKill(Mark("kill"));
  Run(2);
  // At 0.2 s only the tween on the kept object is running. Losing the later target still drops the
  // whole sequence, and even OnKill stays silent, unlike an ordinary completion.
  scene.DestroyImmediate(doomed);
  Run(20);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, NestedSequencePlaysInItsParentsTimeline) {
  Transform& t = NewTransform();
  Sequence inner = Tweens::CreateSequence()
                       .Append(Tweens::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
                       .AppendCallback(Mark("inner end"));
  // The inner sequence occupies 0.5 to 1 s of the outer one, so at 0.7 s its move is 0.2 / 0.5 =
  // 0.4 done. Its own callback fires at 1 s, before the y move that ends at 1.5 s.
  Tweens::CreateSequence()
      .AppendInterval(0.5f)
      .Append(inner.AsTween())
      .Append(Tweens::LocalMoveY(t, 1, 0.5f).SetEase(Ease::Linear))
      .OnComplete(Mark("outer end"));
  Run(7);
  EXPECT_NEAR(t.LocalPosition().x, 0.4f, 1e-3f);
  Run(3);
  EXPECT_EQ(events, std::vector<std::string>{"inner end"});
  Run(5);
  EXPECT_NEAR(t.LocalPosition().y, 1, 1e-3f);
  EXPECT_EQ(events, (std::vector<std::string>{"inner end", "outer end"}));
}

TEST_F(SequenceTest, ATweenJoinsOneSequenceOnly) {
  Transform& t = NewTransform();
  Tween move = Tweens::LocalMoveX(t, 1, 1);
  Sequence first = Tweens::CreateSequence().Append(move);
  // Capture starts before the second Append, which is the call expected to log. The refused tween
  // adds no time to the second sequence and stays in the first.
  LogCapture log;
  Sequence second = Tweens::CreateSequence().Append(move);
  EXPECT_TRUE(log.Contains("one sequence", LogLevel::Error));
  EXPECT_NEAR(second.Duration(), 0, 1e-6f);
  EXPECT_NEAR(first.Duration(), 1, 1e-6f);
}

}  // namespace
}  // namespace engine::testing
