// Timed power-ups: effects, refreshes, ends and the battle's clearing of them.
#include "game/battle/pickups/Pickups.h"
#include "game/battle/shots/Shooter.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using G = GameGlobalData;

class PowerUps : public BattleFixture {
 protected:
  PowerUps() {
    Send("GAME_START", LevelType::Level);
    Cubes().SetCubeHelp<battle_test::IdleLevelHelp>();
  }
  /// Thrown onto the aircraft and collected by touch.
  template <class T>
  void Catch(int id) {
    T* item = Items().Spawn<T>();
    ASSERT_NE(item, nullptr);
    item->id = id;
    const engine::Vector3 p = Plane().GetTransform().Position();
    item->OnShow({std::any{}, {p.x, p.y}});
    app.Step(3);
    EXPECT_TRUE(item->isRecycled());
  }
  bool SuperGun() { return dynamic_cast<ShooterSuper*>(Plane().shooter()) != nullptr; }
};

TEST_F(PowerUps, SecondDoubleAttackMovesTheEndWithoutSwitchingAgain) {
  Take<DoubleAtkItem>(5, 4);
  EXPECT_TRUE(SuperGun());
  EXPECT_FLOAT_EQ(G::Bullettimes, 2);
  Shooter* first = Plane().shooter();
  app.StepSeconds(2);
  Take<DoubleAtkItem>(5, 4);
  EXPECT_EQ(Plane().shooter(), first);  // no second switch
  app.StepSeconds(3);                   // 5 s: past the first end, before the second
  EXPECT_TRUE(SuperGun());
  app.StepSeconds(1.2f);
  EXPECT_FALSE(SuperGun());
  EXPECT_FLOAT_EQ(G::Addfirespeed, 0);
  EXPECT_TRUE(Plane().IsShooting());
}

TEST_F(PowerUps, MagnetShieldAndDoubleGoldRefreshInsteadOfAdding) {
  Take<MagnetItem>(6, 4);
  Take<ShieldItem>(7, 4);
  Take<DoubleGoldItem>(9, 4);
  EXPECT_TRUE(G::isMagnet);
  EXPECT_TRUE(G::isShield);
  EXPECT_DOUBLE_EQ(G::doubleGold, 2);
  app.StepSeconds(3);
  Take<MagnetItem>(6, 4);
  Take<ShieldItem>(7, 4);
  Take<DoubleGoldItem>(9, 4);
  app.StepSeconds(3);  // 6 s: the first pickups' ends have passed
  EXPECT_TRUE(G::isMagnet);
  EXPECT_TRUE(G::isShield);
  EXPECT_DOUBLE_EQ(G::doubleGold, 2);
  app.StepSeconds(1.2f);
  EXPECT_FALSE(G::isMagnet);
  EXPECT_FALSE(G::isShield);
  EXPECT_DOUBLE_EQ(G::doubleGold, 1);
}

TEST_F(PowerUps, SuperRushRestoresTheSpeedHalfASecondEarly) {
  const float normal = G::cubeMoveSpeed;
  Take<SuperItem>(8, 2);
  EXPECT_TRUE(G::isSuper);
  EXPECT_FLOAT_EQ(G::cubeMoveSpeed, 30);
  app.StepSeconds(1.7f);
  EXPECT_FLOAT_EQ(G::cubeMoveSpeed, normal);
  EXPECT_TRUE(G::isSuper);
  app.StepSeconds(0.5f);
  EXPECT_FALSE(G::isSuper);
}

TEST_F(PowerUps, TheBattlesEndUndoesEveryRunningEffectOnce) {
  Take<DoubleAtkItem>(5, 1);  // ends by itself during the battle
  Take<MagnetItem>(6, 30);
  Take<DoubleGoldItem>(9, 30);
  app.StepSeconds(1.5f);
  EXPECT_FALSE(SuperGun());
  Send("GAME_SUCCESS", false);  // straight to the result
  EXPECT_FALSE(G::isMagnet);
  EXPECT_DOUBLE_EQ(G::doubleGold, 1);
  EXPECT_EQ(PlayerManager::Instance().ItemEffectCount(), 0u);
  // The ended double attack was not undone again: the aircraft stays silent.
  EXPECT_FALSE(Plane().IsShooting());
}

TEST_F(PowerUps, TimePickupOutsideTheGoldLevelOnlyFlashes) {
  Catch<TimeItem>(10);
  EXPECT_EQ(PlayerManager::Instance().ItemEffectCount(), 0u);
}

}  // namespace
