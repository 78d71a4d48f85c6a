// Effect pools: the cap per layout, reuse, lifetimes on unscaled time, sorting offsets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/effects/AnimatorEffectComponent.h"
#include "game/core/effects/ParticleEffectComponent.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace {

// Probe layouts of known shape, written for this process: the shipped effects may be
// retuned at any time.
constexpr const char* kChip = "Effect/probe_particles";
// The name is the path below the resource root without ".layout.json", so it has to match the file
// the fixture writes.
constexpr const char* kBurst = "Effect/probe_animator";

// The component's own duration is 0, so its life comes from the longest child, 1.5 s. Its order of
// 10 goes on top of each child's 5, and "slow" is the one child picked for tinting. "fast" stands
// first, which makes it systems[0] in the sorting test.
constexpr const char* kChipLayout = R"({
  "name": "probe_particles", "transform": {},
  "components": [{"type": "ParticleEffectComponent", "duration": 0, "order": 10,
                  "changeColorParticles": ["slow"]}],
  "children": [
    {"name": "fast", "components": [{"type": "ParticleSystem", "duration": 0.8, "sortingOrder": 5}]},
    {"name": "slow", "components": [{"type": "ParticleSystem", "duration": 1.5, "sortingOrder": 5}]}
  ]})";
// Here the life comes from the length of the "play" state, 0.75 s, and the sprite's order becomes
// 2 + 10 = 12.
constexpr const char* kBurstLayout = R"({
  "name": "probe_animator", "transform": {},
  "components": [{"type": "SpriteRenderer", "sortingOrder": 2},
                 {"type": "Animator", "states": [{"name": "play", "length": 0.75}]},
                 {"type": "AnimatorEffectComponent", "duration": 0, "order": 10}]})";

class Effects : public screens_test::ScreensFixture {
 protected:
  // The files have to be complete before the root is set. Each ofstream is a temporary, so it is
  // flushed and closed at the end of its own statement.
  Effects() {
    // The process id keeps test processes that run side by side from writing to, or deleting, each
    // other's directory.
    root_ =
        std::filesystem::temp_directory_path() / ("skymerge-effects-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "Effect");
    std::ofstream(root_ / "Effect/probe_particles.layout.json") << kChipLayout;
    std::ofstream(root_ / "Effect/probe_animator.layout.json") << kBurstLayout;
    engine::Resources::SetGeneratedRoot(root_);
  }
  // The root is taken back before the directory goes, so that no later lookup points at deleted
  // files.
  ~Effects() override {
    engine::Resources::SetGeneratedRoot({});
    std::filesystem::remove_all(root_);
  }
  EffectHelper& Helper() { return EffectHelper::Instance(); }

 private:
  std::filesystem::path root_;
};

TEST_F(Effects, ALayoutGetsFiftyOneInstancesAtMost) {
  std::vector<EffectComponent*> spawned;
  for (int i = 0; i < 51; ++i) {
    auto* effect = Helper().SpawnEffect<ParticleEffectComponent>(kChip);
    ASSERT_NE(effect, nullptr) << "instance " << i;
    // Playing marks the instance as in use. Without it each spawn would hand out the same free
    // instance and the cap would not be reached.
    effect->OnPlay();
    spawned.push_back(effect);
  }
  // At the cap the caller gets null and the pool does not grow, so callers have to check the
  // result.
  EXPECT_EQ(Helper().SpawnEffect<ParticleEffectComponent>(kChip), nullptr);
  EXPECT_EQ(Helper().InstanceCount(kChip), 51u);

  // Clearing one instance in the middle makes room again, and the pool returns that very object
  // instead of building another.
  spawned[7]->OnClear();
  EXPECT_EQ(Helper().SpawnEffect<ParticleEffectComponent>(kChip), spawned[7])
      << "freed one is reused";
}

TEST_F(Effects, UnplayedInstanceStaysFreeAndIsHandedOutAgain) {
  auto* first = Helper().SpawnEffect<EffectComponent>(kChip);
  // Spawning alone does not reserve an instance: until OnPlay is called, a second caller receives
  // the same one.
  EXPECT_EQ(Helper().SpawnEffect<EffectComponent>(kChip), first);
  first->OnPlay();
  EXPECT_NE(Helper().SpawnEffect<EffectComponent>(kChip), first);
}

TEST_F(Effects, LifetimeIsTheLongestSystemOnUnscaledTime) {
  // The probe carries systems of 0.8 s and 1.5 s.
  auto* effect = Helper().SpawnEffect<ParticleEffectComponent>(kChip);
  ASSERT_NE(effect, nullptr);
  EXPECT_FLOAT_EQ(effect->duration, 1.5f);
  int completions = 0;
  effect->setOnComplete([&](engine::GameObject&) { ++completions; });
  effect->OnPlay();
  // Scaled time stands still from here on, so an effect that still ends must be counting unscaled
  // time.
  engine::Time::SetTimeScale(0);
  // 1.4 and 1.6 lie on either side of the 1.5 s life: still active at the first, finished at the
  // second.
  RunUntil(1.4);
  EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
  RunUntil(1.6);
  // The scale is global, so it is put back before the results are checked.
  engine::Time::SetTimeScale(1);
  EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
  EXPECT_FALSE(effect->isDirty);
  // The callback runs once, at the natural end of the life.
  EXPECT_EQ(completions, 1);
}

TEST_F(Effects, SortingOffsetIsAddedOnceAtCreation) {
  auto* effect = Helper().SpawnEffect<ParticleEffectComponent>(kChip);
  auto systems = effect->GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
  ASSERT_EQ(systems.size(), 2u);
  EXPECT_EQ(systems[0]->SortingOrder(), 15) << "order 10 over the layout's 5";
  effect->OnPlay();
  effect->OnClear();
  // The same object comes back, so an offset applied on each spawn would show here as 25 instead
  // of 15.
  EXPECT_EQ(Helper().SpawnEffect<ParticleEffectComponent>(kChip), effect);
  EXPECT_EQ(systems[0]->SortingOrder(), 15);
}

TEST_F(Effects, AnimatorEffectLastsItsStateAndCleanFreesEverything) {
  auto* burst = Helper().SpawnEffect<EffectComponent>(kBurst);
  // Spawning through the base type still yields the component named in the layout.
  ASSERT_NE(dynamic_cast<AnimatorEffectComponent*>(burst), nullptr);
  EXPECT_FLOAT_EQ(burst->duration, 0.75f);
  EXPECT_EQ(burst->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 12);
  auto* chip = Helper().SpawnEffect<EffectComponent>(kChip);
  burst->OnPlay();
  chip->OnPlay();
  int completions = 0;
  chip->setOnComplete([&](engine::GameObject&) { ++completions; });
  // Clean stops both running effects and marks them free without calling their completion
  // callbacks. The instances stay in the pool: the last check gets the same chip object back.
  Helper().Clean();
  EXPECT_FALSE(burst->isDirty);
  EXPECT_FALSE(chip->GetGameObject().ActiveSelf());
  EXPECT_EQ(completions, 0) << "cleaning is not completing";
  EXPECT_EQ(Helper().SpawnEffect<EffectComponent>(kChip), chip);
}

TEST_F(Effects, TintsReachRenderersAndParticles) {
  auto* effect = Helper().SpawnEffect<ParticleEffectComponent>(kChip);
  ASSERT_EQ(effect->changeColorParticles.size(), 1u);
  effect->SetColorParticles(engine::Color::Red());
  EXPECT_EQ(effect->changeColorParticles[0]->Settings().startColor, engine::Color::Red());
  // The tint covers the start colour and the end-of-life colour; with the start alone, particles
  // would fade back to the old one.
  EXPECT_EQ(effect->changeColorParticles[0]->Settings().lifetimeEnd, engine::Color::Red());

  // Renderer tints go to each renderer's own material.
  effect->OnPlay();  // in use, so the next spawn is another instance
  auto* other = Helper().SpawnEffect<ParticleEffectComponent>(kChip);
  ASSERT_NE(other, effect);
  // White first, so that the blue found below must come from SetColorRenderer.
  for (const auto& renderer : effect->particleRenderers) {
    if (renderer) renderer->SetMaterialColor(engine::Color::White());
  }
  effect->SetColorRenderer(engine::Color(0, 0, 1, 1));
  for (const auto& renderer : effect->particleRenderers) {
    EXPECT_EQ(renderer->MaterialColor(), engine::Color(0, 0, 1, 1));
  }
  // With one material shared between instances, the other effect would have turned blue as well.
  for (const auto& renderer : other->particleRenderers) {
    EXPECT_NE(renderer->MaterialColor(), engine::Color(0, 0, 1, 1));
  }
}

TEST_F(Effects, MissingLayoutGivesNothing) {
  // A missing layout gives null and logs an error instead of throwing, so the caller can go on
  // without the effect.
  EXPECT_EQ(Helper().SpawnEffect<EffectComponent>("Effect/eff_none"), nullptr);
  EXPECT_GT(app.Log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace

#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/effects/ParticleSystemMask.h"

namespace {

TEST_F(Effects, ParticleMaskTakesTheWorldRectangleOfItsArea) {
  engine::GameObject& area = engine::CreateObject("area");
  auto& rect = engine::RectTransform::Ensure(area);
  rect.SetSizeDelta({200, 100});
  rect.SetPosition({300, 400, 0});
  auto& mask = engine::CreateObject("mask").AddComponent<ParticleSystemMask>();
  auto& sparks = engine::CreateObject("sparks").AddComponent<engine::ParticleSystem>();
  // Both fields have to be set before the step below, because Start reads the area and hands it to
  // the particle systems.
  mask._maskRectTran = &rect;
  mask._particlesSystems.emplace_back(&sparks);
  app.Step();  // Start takes the rectangle
  const engine::Rect clip = mask.ClipRect();
  // The position is the centre of the area: 300 - 200 / 2 = 200 and 400 - 100 / 2 = 350 give the
  // lower corner.
  EXPECT_FLOAT_EQ(clip.x, 200);
  EXPECT_FLOAT_EQ(clip.y, 350);
  EXPECT_FLOAT_EQ(clip.width, 200);
  EXPECT_FLOAT_EQ(clip.height, 100);
  // The particle renderer clips to these material floats.
  EXPECT_FLOAT_EQ(sparks.MaterialFloat("_MinX"), 200);
  // The material takes corners rather than a size: the maxima are 200 + 200 = 400 and 350 + 100 =
  // 450.
  EXPECT_FLOAT_EQ(sparks.MaterialFloat("_MinY"), 350);
  EXPECT_FLOAT_EQ(sparks.MaterialFloat("_MaxX"), 400);
  EXPECT_FLOAT_EQ(sparks.MaterialFloat("_MaxY"), 450);
}

}  // namespace

namespace {

// Built straight on ScreensFixture and not on Effects, so the resource root is not pointed at the
// probe directory and the game's own layouts are loaded.
class ShippedEffects : public screens_test::ScreensFixture,
                       public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedEffects, BuildWithAnEffectComponentAndAFiniteLife) {
  auto* effect = EffectHelper::Instance().SpawnEffect<EffectComponent>(GetParam());
  // Stops here on null, since the next line reads through the pointer.
  ASSERT_NE(effect, nullptr) << GetParam();
  EXPECT_GT(effect->duration, 0) << GetParam();
  EXPECT_EQ(app.Log().Count(engine::LogLevel::Error), 0u) << GetParam();
}

// Each name runs as a test of its own with a new fixture, so a failure points to one layout. A new
// effect is covered by adding its name to this list.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ShippedEffects,
    ::testing::Values("Effect/eff_cube_chip", "Effect/eff_cube_gold_chip",
                      "Effect/eff_cube_boss_chip", "Effect/eff_cube_itemcube_chip",
                      "Effect/eff_cube_missile_bomb", "Effect/eff_missile_tip",
                      "Effect/eff_cube_bomb_all", "Effect/eff_cube_bomb_columns",
                      "Effect/eff_cube_bomb_row", "Effect/eff_plane_die",
                      "Effect/eff_item_get_flash", "Effect/eff_item_magnet",
                      "Effect/eff_item_rush_line", "Effect/eff_item_rush_plane",
                      "Effect/eff_plane_maingun_hit", "Effect/eff_place_unlock"));

}  // namespace
