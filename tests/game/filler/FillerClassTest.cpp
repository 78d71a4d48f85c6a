#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/Dispatch.h"
#include "engine/scene/Scene.h"
#include "game/filler/AeroplaneMainAnnouncement.h"
#include "game/filler/AeroplaneSpawnerBullet.h"
#include "game/filler/AeroplaneSpawnerPropsFor.h"
#include "game/filler/AeroplaneTutorialUserUtils.h"
#include "game/filler/EntityTrackerAeroplane.h"
#include "game/filler/FillerKinds.h"
#include "game/filler/FillerRegistry.h"
#include "game/filler/PropsForMissionAeroplane.h"
#include "tests/game/filler/ClassesTxt.h"
#include "tests/game/filler/QuietLog.h"
#include "tools/filler/ClassFile.h"

namespace codenamespace {
namespace {

using engine::Vector3;
using engine::detail::Dispatch;

// Tests build inactive objects unless they want the cascade: adding a filler class to an
// active object runs its created and enabled messages, which add (and so on) thousands of
// components for many classes.
class Filler : public ::testing::Test {
 protected:
  QuietLog quiet;  // before the scene
  engine::LogCapture log;
  engine::Scene scene;

  // An object with n children under a parent "grand".
  engine::GameObject& Holder(int children, bool active = false) {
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
};

TEST_F(Filler, NewComponentHoldsZeroFalseUnsetAndQuitClearsToEmptyText) {
  engine::GameObject& o = Holder(0);
  auto& c = o.AddComponent<AeroplaneSpawnerBullet>();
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

  Dispatch::OnApplicationQuit(c);
  EXPECT_EQ(c.getdata_lvvedioinit_(), std::string());
  EXPECT_EQ(c.gettotalFireValuega_APl(), std::string());  // never set: "" too
  EXPECT_EQ(c.getAPltotal_data_lvvedio(), 0);
  EXPECT_EQ(c.getusercur_(), 0.0);
  EXPECT_FALSE(c.getdeviceNamecur_());
  EXPECT_EQ(o.ComponentCount(), 2u);  // the clearing adds nothing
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
// The holder is inactive (its parent "grand" is active), so A? looks at grand.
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

TEST_F(Filler, EveryRunOfAMessageAddsFreshComponents) {
  engine::GameObject& o = Holder(0);
  auto& c = o.AddComponent<AeroplaneSpawnerBullet>();
  // Frame: a MissionTyppeMonoAeroplane, an AeroplaneServiceDefenseBullet and an
  // AeroplaneGoldCoinSprinter, each called with constant setters only.
  for (std::size_t run = 1; run <= 3; ++run) {
    Dispatch::Update(c);
    EXPECT_EQ(o.ComponentCount(), 2 + 3 * run);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// Through the frame loop: AeroplaneMainAnnouncement's frame message adds one
// PropsForMissionAeroplane (a class whose messages are empty) on every frame.
TEST_F(Filler, EveryFrameAddsAFreshComponent) {
  engine::GameObject& o = Holder(0, true);
  o.AddComponent<AeroplaneMainAnnouncement>();
  scene.RunStartAndUpdate();
  std::size_t props = o.GetComponents<PropsForMissionAeroplane>().size();
  for (int frame = 0; frame < 3; ++frame) {
    std::size_t before = o.ComponentCount();
    scene.RunStartAndUpdate();
    EXPECT_EQ(o.ComponentCount(), before + 1);
    EXPECT_EQ(o.GetComponents<PropsForMissionAeroplane>().size(), ++props);
  }
}

// EntityTrackerAeroplane's created message first adds an AeroplaneTutorialUserUtils, whose
// own created message fails at its second addition (a mover called on the fresh
// AeroplaneMainAnnouncement); the adding message goes on and calls three constant setters.
TEST_F(Filler, FailureInAddedComponentsCreatedEndsOnlyThatMessage) {
  engine::GameObject& o = Holder(0, true);
  o.AddComponent<EntityTrackerAeroplane>();
  EXPECT_TRUE(log.Contains("AeroplaneTutorialUserUtils.Awake: AeroplaneMainAnnouncement.",
                           engine::LogLevel::Error));
  auto* utils = o.GetComponent<AeroplaneTutorialUserUtils>();
  ASSERT_NE(utils, nullptr);
  EXPECT_EQ(utils->getUserUpgradedinit_(), 8157);  // data_levelObtain
  EXPECT_EQ(utils->getisVediotime_APl(), 2038);    // deviceNameReduce
  EXPECT_FALSE(utils->getgameNamedata_());         // UserUpgradedAeroplane: false
}

// What one run of each message does on an inactive object with no children, read from the
// data file: each entry adds one component (nothing cascades), and the first mover called
// on a fresh component ends the message, since every reference is unset.
struct Expected {
  std::size_t added = 0;
  bool fails = false;
};
Expected OneRun(const fillergen::ClassFile& file, const fillergen::ClassDef& c,
                fillergen::Message m) {
  Expected e;
  for (const fillergen::Addition& a : c.on[m]) {
    ++e.added;
    const fillergen::ClassDef& added = *file.Find(a.added);
    for (const fillergen::Call& call : a.calls) {
      for (const fillergen::Mover& mover : added.movers) {
        if (mover.name == call.method) return {e.added, true};
      }
    }
  }
  return e;
}

TEST_F(Filler, EveryMessageOfEveryClassRunsItsEntriesUntilTheFirstFailure) {
  const std::function<void(engine::Behaviour&)> messages[] = {
      Dispatch::Awake,       Dispatch::OnEnable, Dispatch::Reset,      Dispatch::Start,
      Dispatch::FixedUpdate, Dispatch::Update,   Dispatch::LateUpdate, Dispatch::OnGUI,
      Dispatch::OnDisable,   Dispatch::OnDestroy};
  std::size_t runs = 0;
  for (const fillergen::ClassDef& def : ClassesTxt().classes) {
    const filler::ClassEntry* entry = filler::FindClass(def.name);
    ASSERT_NE(entry, nullptr) << def.name;
    for (int m = 0; m < fillergen::kMessageCount; ++m) {
      SCOPED_TRACE(def.name + "." + fillergen::MessageKeyword(fillergen::Message(m)));
      engine::GameObject& o = Holder(0);
      engine::Behaviour& b = entry->add(o);
      log.Clear();
      messages[m](b);
      Expected e = OneRun(ClassesTxt(), def, fillergen::Message(m));
      EXPECT_EQ(o.ComponentCount(), 2 + e.added);
      EXPECT_EQ(log.Count(engine::LogLevel::Error), e.fails ? 1u : 0u);
      Dispatch::OnApplicationQuit(b);
      scene.DestroyImmediate(Parent(o));
      ++runs;
    }
  }
  EXPECT_EQ(runs, 2500u);
}

// The same rule through whole cascades: on an active object every addition first runs the
// added component's created and enabled messages.
std::size_t Cascade(const fillergen::ClassFile& file, const std::string& name,
                    std::map<std::string, std::size_t>& memo) {
  if (auto it = memo.find(name); it != memo.end()) return it->second;
  const fillergen::ClassDef& c = *file.Find(name);
  std::size_t total = 0;
  for (fillergen::Message m : {fillergen::kCreated, fillergen::kEnabled}) {
    for (const fillergen::Addition& a : c.on[m]) {
      total += 1 + Cascade(file, a.added, memo);
      bool failed = false;
      for (const fillergen::Call& call : a.calls) {
        for (const fillergen::Mover& mover : file.Find(a.added)->movers) {
          failed = failed || mover.name == call.method;
        }
      }
      if (failed) break;
    }
  }
  return memo[name] = total;
}

TEST_F(Filler, AttachingToAnActiveObjectRunsTheWholeCascade) {
  std::map<std::string, std::size_t> memo;
  std::size_t checked = 0;
  for (const fillergen::ClassDef& def : ClassesTxt().classes) {
    std::size_t expected = Cascade(ClassesTxt(), def.name, memo);
    if (expected > 500) continue;  // the cheap ones; the rule is the same for all
    SCOPED_TRACE(def.name);
    engine::GameObject& o = Holder(0);
    engine::Behaviour& b = filler::FindClass(def.name)->add(o);
    o.SetActive(true);
    EXPECT_EQ(o.ComponentCount(), 2 + expected);
    o.SetActive(false);
    Dispatch::OnApplicationQuit(b);
    scene.DestroyImmediate(Parent(o));
    ++checked;
  }
  EXPECT_GT(checked, 50u);
}

// The figures game/filler/README.md quotes, counted on the scene: attaching the class to an
// active object adds this many components before the add returns (the object then holds
// them, its transform and the attached component). A change of the data file that moves
// them is worth a look, and the README follows.
TEST_F(Filler, AttachingToAnActiveObjectAddsTheQuotedNumberOfComponents) {
  std::map<std::string, std::size_t> memo;
  for (auto [name, additions] : {std::pair<const char*, std::size_t>{"EntityTrackerAeroplane", 421},
                                 {"AeroplaneSpawnerBullet", 88319}}) {
    SCOPED_TRACE(name);
    engine::GameObject& o = Holder(0);
    engine::Behaviour& b = filler::FindClass(name)->add(o);
    o.SetActive(true);
    EXPECT_EQ(o.ComponentCount(), 2 + additions);
    EXPECT_EQ(Cascade(ClassesTxt(), name, memo), additions);
    o.SetActive(false);
    Dispatch::OnApplicationQuit(b);
    scene.DestroyImmediate(Parent(o));
  }
}

}  // namespace
}  // namespace codenamespace
