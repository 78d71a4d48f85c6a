#include <gtest/gtest.h>

#include <string>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "game/filler/AeroplaneGameCodeBattleItemEnhanceBulletDamage.h"
#include "game/filler/AeroplaneGoldCoinSprinter.h"
#include "game/filler/AeroplaneSpawnerBullet.h"
#include "game/filler/AeroplaneSpawnerPropsFor.h"
#include "game/filler/AeroplaneSpecialItemRegenerationer.h"
#include "game/filler/AeroplaneSpecialTypeTracker.h"
#include "game/filler/AeroplaneTeamerBattleItemManager.h"
#include "game/filler/FillerKinds.h"
#include "game/filler/FillerRegistry.h"
#include "game/filler/GameCodeUserMatchDataAeroplane.h"

namespace codenamespace {
namespace {

using engine::Vector3;

class Filler : public ::testing::Test {
 protected:
  engine::LogCapture log;
  engine::Scene scene;

  // An object with n children under a parent "grand".
  engine::GameObject& Holder(int children, bool active = true) {
    engine::GameObject& grand = scene.CreateObject("grand");
    engine::GameObject& holder = scene.CreateObject("holder", &grand.GetTransform());
    for (int i = 0; i < children; ++i) {
      scene.CreateObject("child" + std::to_string(i), &holder.GetTransform());
    }
    holder.SetActive(active);
    return holder;
  }
  static engine::GameObject& Child(engine::GameObject& o, int i) { return o.ChildObject(i); }
  static engine::GameObject& Parent(engine::GameObject& o) {
    return o.GetTransform().Parent()->GetGameObject();
  }
  void Frame() {
    scene.RunFixedUpdate();
    scene.RunStartAndUpdate();
    scene.RunLateUpdate();
    scene.RunGui();
    scene.FlushDestroyed();
  }
};

TEST_F(Filler, NewComponentHoldsZeroFalseUnsetAndQuitClearsToEmptyText) {
  engine::GameObject& o = Holder(0, false);
  auto& c = o.AddComponent<AeroplaneSpawnerBullet>();
  EXPECT_EQ(o.ComponentCount(), 2u);  // inactive: its messages have not run
  EXPECT_EQ(c.getAPltotal_data_lvvedio(), 0);
  EXPECT_EQ(c.getusercur_(), 0.0);
  EXPECT_EQ(c.getdata_lvpassdpsaveAPlglobal_(), 0.0f);
  EXPECT_FALSE(c.getdeviceNamecur_());
  EXPECT_FALSE(c.getdata_lvvedioinit_().has_value());
  EXPECT_FALSE(c.getcurGoldgameImage());

  c.setdata_lvvedioinit_("word");
  c.setAPltotal_data_lvvedio(-5);
  c.setusercur_(2.5);
  c.setdeviceNamecur_(true);
  EXPECT_EQ(c.getdata_lvvedioinit_(), "word");
  EXPECT_EQ(c.getAPltotal_data_lvvedio(), -5);
  EXPECT_EQ(c.getusercur_(), 2.5);
  EXPECT_TRUE(c.getdeviceNamecur_());

  o.SetActive(true);
  scene.SendApplicationQuit();
  EXPECT_EQ(c.getdata_lvvedioinit_(), std::string());
  EXPECT_EQ(c.gettotalFireValuega_APl(), std::string());  // never set: "" too
  EXPECT_EQ(c.getAPltotal_data_lvvedio(), 0);
  EXPECT_EQ(c.getusercur_(), 0.0);
  EXPECT_FALSE(c.getdeviceNamecur_());
}

TEST_F(Filler, ConstantSettersAssignOneFieldAndReturnTheirReference) {
  auto& c = Holder(0).AddComponent<AeroplaneSpawnerBullet>();
  EXPECT_FALSE(c.AddData_StartBattleEach());
  EXPECT_EQ(c.getAPltotal_data_lvvedio(), 1218);
  EXPECT_FALSE(c.InitgameName());
  EXPECT_EQ(c.getbioMaxWeapongameAPl(), "mac");
  c.setfailedTimestime_(true);
  c.bioUpgradegoldProduce();
  EXPECT_FALSE(c.getfailedTimestime_());
  c.gameNameAeroplane();
  EXPECT_EQ(c.getdata_enterstageAPllevel_(), 1204.0);
  EXPECT_FALSE(c.getAPltotal_userId().has_value());  // untouched by the others
}

TEST_F(Filler, MoverWithoutLookupFailsOnItsUnsetElementAfterItsConstant) {
  auto& c = Holder(0).AddComponent<AeroplaneSpawnerBullet>();
  EXPECT_THROW(c.bioMaxWeaponPut(), engine::NullReference);
  EXPECT_EQ(c.getfireLvlv_APl(), 33);
}

// data_levelAeroplane: child 18 lookup; L(35,6,76) W(91,23,25) R P A? L(48,88,78) W(36,29,31).
class WorkedExample : public Filler {
 protected:
  engine::GameObject& holder = Holder(19);
  engine::Image& holderImage = holder.AddComponent<engine::Image>();
  engine::Image& childImage = Child(holder, 18).AddComponent<engine::Image>();
  AeroplaneSpawnerBullet& c = holder.AddComponent<AeroplaneSpawnerBullet>();
  void SetUp() override { holder.GetTransform().SetLocalPosition({1, 1, 1}); }
};

TEST_F(WorkedExample, LooksUpMovesReplacesAndMovesTheParent) {
  EXPECT_EQ(c.data_levelAeroplane().Get(), &holderImage);
  EXPECT_EQ(c.getdata_lvpassdpsaveAPlglobal_(), 9648.0f);
  EXPECT_EQ(c.getcurGoldgameImage().Get(), &holderImage);
  // Moved to (91,23,25) in the world while the holder stood at (1,1,1), then carried along.
  EXPECT_EQ(childImage.GetTransform().LocalPosition(), Vector3(90, 22, 24));
  EXPECT_EQ(Child(holder, 18).GetTransform().Parent(), &holder.GetTransform());  // R: no change
  EXPECT_EQ(holder.GetTransform().Position(), Vector3(36, 29, 31));
}

TEST_F(WorkedExample, InactiveGrandparentReturnsTheNewElementUnmoved) {
  Parent(holder).SetActive(false);
  EXPECT_EQ(c.data_levelAeroplane().Get(), &holderImage);
  EXPECT_EQ(holder.GetTransform().LocalPosition(), Vector3(1, 1, 1));
}

TEST_F(WorkedExample, SecondCallStartsFromWhatTheFirstLeft) {
  c.data_levelAeroplane();
  childImage.GetTransform().SetLocalPosition({0, 0, 0});
  // No lookup now: the holder's Image moves, then P finds no Image on grand and A? fails.
  EXPECT_THROW(c.data_levelAeroplane(), engine::NullReference);
  EXPECT_EQ(holder.GetTransform().Position(), Vector3(91, 23, 25));
  EXPECT_EQ(childImage.GetTransform().LocalPosition(), Vector3(0, 0, 0));
  EXPECT_FALSE(c.getcurGoldgameImage());
}

TEST_F(WorkedExample, DestroyedElementIsLookedUpAgain) {
  c.data_levelAeroplane();
  scene.Destroy(holderImage);
  engine::Image& replacement = holder.AddComponent<engine::Image>();
  scene.FlushDestroyed();
  childImage.GetTransform().SetLocalPosition({0, 0, 0});
  EXPECT_EQ(c.data_levelAeroplane().Get(), &replacement);
  EXPECT_EQ(childImage.GetTransform().LocalPosition(), Vector3(91, 23, 25) - Vector3(36, 29, 31));
}

TEST_F(Filler, ChildLookupPastTheChildrenEndsTheMoverAfterItsConstant) {
  auto& c = Holder(18).AddComponent<AeroplaneSpawnerBullet>();
  EXPECT_THROW(c.data_levelAeroplane(), engine::OutOfRange);
  EXPECT_EQ(c.getdata_lvpassdpsaveAPlglobal_(), 9648.0f);
  EXPECT_FALSE(c.getcurGoldgameImage());
}

// Data_EndBattleEachReduce: child 87; L W R P Z? L(38,32,10) W(90,87,82) P, on Buttons.
TEST_F(Filler, FinalParentStepFindingNothingReturnsUnset) {
  for (Vector3 start : {Vector3(0, 0, 0.000001f), Vector3(2, 0, 0)}) {
    engine::GameObject& holder = Holder(88);
    engine::Button& holderButton = holder.AddComponent<engine::Button>();
    Child(holder, 87).AddComponent<engine::Button>();
    auto& c = holder.AddComponent<AeroplaneSpawnerPropsFor>();
    holder.GetTransform().SetLocalPosition(start);
    engine::Ref<engine::Button> result = c.Data_EndBattleEachReduce();
    EXPECT_EQ(c.getgameNamelv_APl(), 7601.0);
    if (start.x == 0) {  // counts as zero: Z? returns the holder's Button unmoved
      EXPECT_EQ(result.Get(), &holderButton);
      EXPECT_EQ(holder.GetTransform().LocalPosition(), Vector3(0, 0, 0));
    } else {  // moved, then the last P finds no Button on grand
      EXPECT_FALSE(result);
      EXPECT_FALSE(c.getdata_lvfaileddpsavegameAPlButton());
      EXPECT_EQ(holder.GetTransform().Position(), Vector3(90, 87, 82));
    }
  }
}

TEST_F(Filler, CreatedAndEnabledRunInsideTheAddOnAnActiveObjectOnly) {
  engine::GameObject& o = Holder(0, false);
  o.AddComponent<AeroplaneGameCodeBattleItemEnhanceBulletDamage>();
  EXPECT_EQ(o.GetComponent<AeroplaneTeamerBattleItemManager>(), nullptr);
  o.SetActive(true);
  EXPECT_NE(o.GetComponent<AeroplaneTeamerBattleItemManager>(), nullptr);  // created
  EXPECT_NE(o.GetComponent<GameCodeUserMatchDataAeroplane>(), nullptr);    // enabled

  engine::GameObject& active = Holder(0);
  active.AddComponent<AeroplaneGameCodeBattleItemEnhanceBulletDamage>();
  EXPECT_NE(active.GetComponent<AeroplaneTeamerBattleItemManager>(), nullptr);
  EXPECT_NE(active.GetComponent<GameCodeUserMatchDataAeroplane>(), nullptr);
}

// AeroplaneSpecialItemRegenerationer's created message adds an
// AeroplaneGameCodeBattleItemEnhanceBulletDamage, whose own created message fails at a
// mover called on the AeroplaneTeamerBattleItemManager it has just added.
TEST_F(Filler, FailureInAddedComponentsCreatedEndsOnlyThatMessage) {
  engine::GameObject& o = Holder(0);
  o.AddComponent<AeroplaneSpecialItemRegenerationer>();

  EXPECT_TRUE(
      log.Contains("AeroplaneGameCodeBattleItemEnhanceBulletDamage.Awake: "
                   "AeroplaneTeamerBattleItemManager.failedTimesAdd",
                   engine::LogLevel::Error));
  auto* manager = o.GetComponent<AeroplaneTeamerBattleItemManager>();
  ASSERT_NE(manager, nullptr);
  // What came before the failure stays (the mover's constant); what came after never ran.
  EXPECT_EQ(manager->getdata_lvpassdpsavelv_APl(), "UserUpgraded");
  EXPECT_FALSE(manager->getAPlgoldcurGold());
  EXPECT_FALSE(manager->getpathglobal_APl());

  // The adding message went on: it called three constant setters on the component.
  auto* added = o.GetComponent<AeroplaneGameCodeBattleItemEnhanceBulletDamage>();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->getAPltime_operatingSystem(), 9736);
  EXPECT_EQ(added->getdeviceTypetotal_(), 1053);
  EXPECT_EQ(added->getdata_levelglobal_APl(), 2572);
  EXPECT_NE(o.GetComponent<GameCodeUserMatchDataAeroplane>(), nullptr);  // its enabled ran
}

TEST_F(Filler, PhysicsStepStoresTheResultOfACallOnTheAddedComponent) {
  engine::GameObject& o = Holder(0);
  auto& c = o.AddComponent<AeroplaneSpawnerPropsFor>();
  scene.RunStartAndUpdate();  // physics steps reach a behaviour once it has started
  EXPECT_EQ(o.GetComponent<AeroplaneSpecialTypeTracker>(), nullptr);
  scene.RunFixedUpdate();
  auto* tracker = o.GetComponent<AeroplaneSpecialTypeTracker>();
  ASSERT_NE(tracker, nullptr);
  EXPECT_EQ(tracker->getgaidAPltime_(), 9767.0);
  EXPECT_EQ(c.getgetOfflineGoldAPlgameCanvas(), tracker->gettimeAPlgoldCanvas());
}

TEST_F(Filler, EveryFrameAddsFreshComponents) {
  engine::GameObject& o = Holder(0);
  o.AddComponent<AeroplaneSpawnerBullet>();
  std::size_t before = o.ComponentCount();
  std::size_t sprinters = o.GetComponents<AeroplaneGoldCoinSprinter>().size();
  for (int frame = 0; frame < 3; ++frame) {
    scene.RunStartAndUpdate();
    EXPECT_GT(o.ComponentCount(), before);
    EXPECT_GT(o.GetComponents<AeroplaneGoldCoinSprinter>().size(), sprinters);
    before = o.ComponentCount();
    sprinters = o.GetComponents<AeroplaneGoldCoinSprinter>().size();
  }
}

// Every class of the data file on an active object through a few whole frames, a
// disable, the quit and the destruction: failures stay inside the messages.
TEST_F(Filler, EveryClassLivesThroughFramesAndTeardown) {
  for (const filler::ClassEntry& entry : filler::Classes()) {
    SCOPED_TRACE(entry.name);
    engine::GameObject& o = Holder(2);
    EXPECT_NO_THROW({
      entry.add(o);
      Frame();
      Frame();
      o.SetActive(false);
      o.SetActive(true);
      scene.SendApplicationQuit();
      scene.Destroy(Parent(o));
      scene.FlushDestroyed();
    });
  }
  EXPECT_EQ(scene.ObjectCount(), 0u);
  EXPECT_NE(filler::FindClass("AeroplaneSpawnerBullet"), nullptr);
  EXPECT_EQ(filler::FindClass("NoSuchClass"), nullptr);
}

}  // namespace
}  // namespace codenamespace
