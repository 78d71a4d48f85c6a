// Sprite and texture sets by path, and flip-books.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/core/sprites/SpriteAnimation.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace {

// Each test builds its flip-book through MakeAnimation and then steps the app, since playing
// begins in Start on the first step and not when the component is added.
class Sprites : public screens_test::ScreensFixture {
 protected:
  // Returns a flip-book that has not started yet: the frames and the loop flag are filled in after
  // AddComponent, which works because nothing plays before the first app.Step(). Frame index i
  // holds the sprite coin_(i+1), so index 0 is coin_1.
  SpriteUpdateAnimation& MakeAnimation(int frameCount, bool loop) {
    engine::GameObject& object = engine::CreateObject("anim");
    object.AddComponent<engine::SpriteRenderer>();
    auto& anim = object.AddComponent<SpriteUpdateAnimation>();
    auto& set = SpriteResHelper::Instance().GetSpriteRes("Sprite/sprite_game");
    for (int i = 1; i <= frameCount; ++i) {
      anim.frames.push_back(set.GetSprite("coin_" + std::to_string(i)));
    }
    anim.loop = loop;
    return anim;
  }
};

TEST_F(Sprites, SetsLoadOnceAndAnswerByName) {
  auto& first = SpriteResHelper::Instance().GetSpriteRes("Sprite/sprite_game");
  auto& second = SpriteResHelper::Instance().GetSpriteRes("Sprite/sprite_game");
  EXPECT_EQ(&first, &second);
  // Two requests for one path count as a single loaded set.
  EXPECT_EQ(SpriteResHelper::Instance().LoadedCount(), 1u);
  EXPECT_EQ(first.GetSprite("coin_3").name, "coin_3");
  try {
    first.GetSprite("coin_99");
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Sprite key is null:coin_99");
  }
  auto& scenes = SpriteResHelper::Instance().GetTextureRes("Sprite/sprite_scene");
  EXPECT_EQ(scenes.GetTexture("bg_2"), "Sprite/sprite_scene/bg_2");
  EXPECT_THROW(scenes.GetTexture("bg_9"), std::out_of_range);
}

TEST_F(Sprites, LoopingFlipBookCyclesAtItsFrameRate) {
  auto& anim = MakeAnimation(4, true);
  app.Step();  // Start plays
  std::vector<int> seen{anim.frameIndex};
  std::vector<double> at{Now()};
  while (Now() < 0.5) {
    app.Step();
    if (anim.frameIndex != seen.back()) {
      seen.push_back(anim.frameIndex);
      at.push_back(Now());
    }
  }
  // At least six entries take the index past the wrap: 0, 1, 2, 3, 0, 1.
  ASSERT_GE(seen.size(), 6u);
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], static_cast<int>(i % 4));
  // A frame lasts 0.05 s. Only the lower bound is checked, because a change shows at the first
  // step after it falls due.
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 0.05 - 1e-6);
  auto* renderer = anim.GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(renderer->GetSprite().name, "coin_" + std::to_string(anim.frameIndex + 1));
}

TEST_F(Sprites, OneShotFlipBookStopsOnItsLastFrameAndRestarts) {
  auto& anim = MakeAnimation(4, false);
  int completions = 0;
  anim.OnComplete([&] { ++completions; });
  app.Step();
  // Four frames take 0.2 s, so 0.6 s leaves room for a second pass or a second completion to show
  // up if the flip-book failed to stop.
  RunUntil(0.6);
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_EQ(anim.frameIndex, 3);
  EXPECT_EQ(completions, 1);
  anim.Play();
  EXPECT_EQ(anim.frameIndex, 0);
  EXPECT_TRUE(anim.isPlaying());
}

TEST_F(Sprites, UnscaledFlipBookRunsAtTimeScaleZero) {
  auto& anim = MakeAnimation(4, true);
  app.Step();
  // The scale is global, so it goes back to 1 before the check. RunUntil still ends because it
  // counts real time.
  engine::Time::SetTimeScale(0);
  RunUntil(0.3);
  engine::Time::SetTimeScale(1);
  EXPECT_NE(anim.frameIndex, 0);
}

TEST_F(Sprites, LengthIsFramesOverRate) {
  auto& anim = MakeAnimation(6, true);
  // Twelve frames at 0.05 s each give 0.6 s; the six added ones repeat the first sprite, as only
  // the count matters.
  anim.frames.resize(12, anim.frames.front());
  EXPECT_FLOAT_EQ(anim.GetAnimLength(), 0.6f);
}

}  // namespace
