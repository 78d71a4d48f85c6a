/*
 * Steps particle systems through a RenderWorld by hand and checks how many particles live, where
 * they are and how they are drawn. A system starts playing when it is added to an active object,
 * but particles are born only inside RenderWorld::Step, so the tests call Run before they count. A
 * fixed seed and fixed steps of 0.1 s make the counts and positions repeatable. The drawing tests
 * also add a camera and read back the commands that RecordingGraphics collected.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"

namespace engine::test {
namespace {

class ParticleSystemTest : public RenderTest {
 protected:
  // A one-shot burst whose particles live half the period, so their death and the end of playing
  // can be told apart. No sprite is set; tests change the copy they get.
  ParticleSettings Burst() {
    ParticleSettings s;
    s.durationSeconds = 1;
    s.burstCount = 8;
    s.lifetimeSeconds = 0.5f;
    s.seed = 42;
    return s;
  }
  // Passes dt as both game time and real time, so systems on either clock advance alike.
  void Run(int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) world_.Step(dt, dt);
  }
  RenderWorld world_;
};

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
  ParticleSystem& a = Make("a", {1, 2, 0}).AddComponent<ParticleSystem>(Burst());
  ParticleSystem& b = Make("b", {1, 2, 0}).AddComponent<ParticleSystem>(Burst());
  Run(3);
  // Asserted, not just expected: the loop below indexes eight particles in both systems.
  ASSERT_EQ(a.Particles().size(), 8u);
  ASSERT_EQ(b.Particles().size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
    EXPECT_FLOAT_EQ(a.Particles()[i].size, b.Particles()[i].size);
  }
  // Replaying repeats the run exactly.
  std::vector<Particle> first = a.Particles();
  // `first` is a vector of its own, so restarting `a` cannot alter the values compared.
  a.Stop(true);
  a.Play();
  Run(3);
  ASSERT_EQ(a.Particles().size(), first.size());
  EXPECT_EQ(a.Particles()[5].position, first[5].position);
}

TEST_F(ParticleSystemTest, OneShotEndsWhenLastParticleDies) {
  ParticleSystem& p = Make("fx").AddComponent<ParticleSystem>(Burst());
  EXPECT_TRUE(p.IsPlaying());  // played on enable
  Run(1);
  EXPECT_EQ(p.Particles().size(), 8u);
  // Born at age 0 in the first step, the burst reaches age 0.5, its whole lifetime, after five
  // more.
  Run(5);  // 0.6 s: lifetimes over, period (1 s) not yet
  EXPECT_TRUE(p.Particles().empty());
  EXPECT_TRUE(p.IsPlaying());
  // Eleven steps make 1.1 s, a full step beyond the period, so rounding in the summed 0.1f cannot
  // decide the result.
  Run(5);  // past the period
  EXPECT_FALSE(p.IsPlaying());
  EXPECT_FALSE(p.IsAlive());
}

TEST_F(ParticleSystemTest, LoopBurstsEveryPeriodUntilStopped) {
  ParticleSettings s = Burst();
  s.loop = true;
  // Outlives several periods, so bursts add up instead of replacing one another.
  s.lifetimeSeconds = 5;
  ParticleSystem& p = Make("fx").AddComponent<ParticleSystem>(s);
  Run(1);
  EXPECT_EQ(p.Particles().size(), 8u);
  Run(10);  // crosses one period end
  EXPECT_EQ(p.Particles().size(), 16u);
  p.Stop();
  EXPECT_FALSE(p.IsPlaying());
  // Two more seconds would cross two period ends if it still looped; the oldest particles are only
  // about 3 s old.
  Run(20);
  EXPECT_EQ(p.Particles().size(), 16u);  // stopped: none new, the old ones live on
  // At 7.1 s in all, even the second burst, born near 1 s, is past its 5 s.
  Run(40);
  EXPECT_TRUE(p.Particles().empty());
}

TEST_F(ParticleSystemTest, RateEmitsOverThePeriodAndRespectsTheCap) {
  ParticleSettings s = Burst();
  s.burstCount = 0;
  s.ratePerSecond = 20;
  s.lifetimeSeconds = 10;
  s.maxParticles = 15;
  ParticleSystem& p = Make("fx").AddComponent<ParticleSystem>(s);
  Run(5);  // 0.5 s at 20 per second
  EXPECT_EQ(p.Particles().size(), 10u);
  // At 1.5 s the one-second period is over: 20 particles would have been emitted, and none has
  // died to make room under the cap.
  Run(10);
  EXPECT_EQ(p.Particles().size(), 15u);
}

TEST_F(ParticleSystemTest, StoppedBeforeFirstStepEmitsNothing) {
  ParticleSystem& p = Make("fx").AddComponent<ParticleSystem>(Burst());
  // The burst waits for the first step, so stopping here cancels it although the system was
  // already playing.
  p.Stop();
  Run(3);
  EXPECT_TRUE(p.Particles().empty());
  p.Play();
  Run(1);
  EXPECT_EQ(p.Particles().size(), 8u);
}

TEST_F(ParticleSystemTest, ColourOverLifetimeFadesFromStartColour) {
  ParticleSettings s = Burst();
  s.startColor = Color(1, 0.5f, 0, 1);
  s.colorOverLifetime = true;
  s.lifetimeStart = Color::White();
  // The lifetime colour multiplies the start colour: halfway through, white at alpha 0.5 leaves
  // red and green as they were and halves alpha.
  s.lifetimeEnd = Color::White().WithAlpha(0);
  s.lifetimeSeconds = 1;
  ParticleSystem& p = Make("fx").AddComponent<ParticleSystem>(s);
  Run(1);  // born this step: age 0
  EXPECT_EQ(p.ParticleColor(p.Particles()[0]), Color(1, 0.5f, 0, 1));
  Run(5);  // age 0.5
  EXPECT_EQ(p.ParticleColor(p.Particles()[0]), Color(1, 0.5f, 0, 0.5f));
  // A single colour replaces the fade. Both setters reach particles already born, because white
  // times red gives red at age 0.5 too.
  p.SetColorOverLifetime(Color::Red());
  p.SetStartColor(Color::White());
  EXPECT_EQ(p.ParticleColor(p.Particles()[0]), Color::Red());
}

TEST_F(ParticleSystemTest, InactiveSystemsDoNotAdvanceAndUnscaledOnesIgnoreTimeScale) {
  ParticleSettings s = Burst();
  s.unscaledTime = true;
  ParticleSystem& p = Make("fx").AddComponent<ParticleSystem>(s);
  world_.Step(0, 0.1f);  // paused game, real time runs
  EXPECT_EQ(p.Particles().size(), 8u);
  EXPECT_NEAR(p.Time(), 0.1f, 1e-6f);
  p.GetGameObject().SetActive(false);
  // Both clocks move here, so the unchanged time comes from the inactive object alone.
  world_.Step(0.1f, 0.1f);
  EXPECT_NEAR(p.Time(), 0.1f, 1e-6f);
}

TEST_F(ParticleSystemTest, MaterialBoxClipsAndMaterialColourTints) {
  Make("MainCamera", {0, 0, -10}).AddComponent<Camera>();
  ParticleSettings s = Burst();
  s.burstCount = 40;
  s.startSpeedMin = s.startSpeedMax = 2;
  s.sprite.name = "dot";
  s.sprite.texture = "dot.png";
  s.sprite.rect = {0, 0, 8, 8};
  ParticleSystem& p = Make("fx").AddComponent<ParticleSystem>(s);
  Run(2);  // spread out from the centre in every direction
  RecordingGraphics all;
  world_.Draw(all);
  EXPECT_EQ(all.Commands().size(), 40u);
  // A mask box over the right half only (what a scroll view's particle mask sets).
  p.SetMaterialFloat("_MinX", 0);
  // The other three sides lie far beyond the particles, so only _MinX cuts.
  p.SetMaterialFloat("_MinY", -10);
  p.SetMaterialFloat("_MaxX", 10);
  p.SetMaterialFloat("_MaxY", 10);
  p.SetMaterialColor(Color(1, 0, 0, 0.5f));
  RecordingGraphics clipped;
  world_.Draw(clipped);
  std::size_t right = 0;
  // Adds 1 for a centre at or right of x = 0: clipping goes by the particle's centre, not by its
  // edges.
  for (const Particle& particle : p.Particles()) right += particle.position.x >= 0;
  EXPECT_EQ(clipped.Commands().size(), right);
  // These bounds keep the comparison from passing with a box that drops everything or nothing.
  EXPECT_GT(right, 5u);
  EXPECT_LT(right, 35u);
  for (const auto& command : clipped.Commands()) {
    // World x = 0 is drawn at 540, the middle of the 1080 wide design; 0.1 is left for rounding.
    EXPECT_GT(command.image.center.x, 539.9f);
    EXPECT_EQ(command.image.color, Color(1, 0, 0, 0.5f));
  }
}

TEST_F(ParticleSystemTest, WithoutASpriteParticlesAreDiscs) {
  Make("MainCamera", {0, 0, -10}).AddComponent<Camera>();
  Make("fx").AddComponent<ParticleSystem>(Burst());
  Run(1);
  RecordingGraphics graphics;
  world_.Draw(graphics);
  ASSERT_EQ(graphics.Commands().size(), 8u);
  for (const auto& command : graphics.Commands()) {
    // With no sprite there is no image to draw, so a particle becomes one triangle command of its
    // own.
    EXPECT_EQ(command.kind, RecordingGraphics::Command::Kind::Triangles);
    EXPECT_EQ(command.vertexCount, 24u);
  }
}

}  // namespace
}  // namespace engine::test
