// The family's worked examples, run: a mover, a constant setter or a message of a named
// class, with what each step leaves in the scene and in the fields. Where a mover has a
// lookup the generated class is called on an inactive object (so that nothing cascades);
// where its element can only come from a message, or the example needs the element's
// parent active, its steps are read from classes.txt and run on a small hierarchy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/Dispatch.h"
#include "engine/scene/Scene.h"
#include "game/filler/AeroplaneBaseInitItem.h"
#include "game/filler/AeroplaneMacEffect.h"
#include "game/filler/AeroplaneSetAnnouncement.h"
#include "game/filler/AeroplaneTutorialUserUtils.h"
#include "game/filler/FillerKinds.h"
#include "game/filler/FillerRuntime.h"
#include "game/filler/GameCodeTutorialUserAeroplane.h"
#include "game/filler/InitItemGradingAeroplane.h"
#include "game/filler/MatchScoreAeroplane.h"
#include "game/filler/PropsForMissionAeroplane.h"
#include "game/filler/RockBombBulletGameAeroplane.h"
#include "game/filler/SettlementScoreAeroplane.h"
#include "tests/game/filler/ClassesTxt.h"
#include "tests/game/filler/QuietLog.h"
#include "tools/filler/ClassFile.h"

namespace codenamespace {
namespace {

using engine::Vector3;
using engine::detail::Dispatch;

// A mover's steps as classes.txt gives them, for the runtime.
std::vector<filler::Step> StepsOf(const std::string& cls, const std::string& mover) {
  const fillergen::ClassDef* c = ClassesTxt().Find(cls);
  EXPECT_NE(c, nullptr) << cls;
  std::vector<filler::Step> steps;
  if (!c) return steps;
  for (const fillergen::Mover& m : c->movers) {
    if (m.name != mover) continue;
    for (const fillergen::StepToken& t : m.steps) {
      using filler::Op;
      switch (t.op) {
        case 'L':
          steps.push_back({Op::L, int8_t(t.x), int8_t(t.y), int8_t(t.z)});
          break;
        case 'W':
          steps.push_back({Op::W, int8_t(t.x), int8_t(t.y), int8_t(t.z)});
          break;
        case 'R':
          steps.push_back({Op::R});
          break;
        case 'P':
          steps.push_back({Op::P});
          break;
        case 'a':
          steps.push_back({Op::GuardActive});
          break;
        case 'z':
          steps.push_back({Op::GuardMoved});
          break;
        case 'A':
          steps.push_back({Op::IfActive});
          break;
        case 'Z':
          steps.push_back({Op::IfMoved});
          break;
        default:
          steps.push_back({Op::End});
          break;
      }
    }
    return steps;
  }
  ADD_FAILURE() << cls << "." << mover << " is not in classes.txt";
  return steps;
}

// Carries an element field of kind K, as a filler class does.
template <class K>
class Carrier : public engine::Behaviour {
 public:
  engine::Ref<K> element;
  engine::Ref<K> Run(const std::vector<filler::Step>& steps) {
    return filler::RunMover("Carrier.Run", *this, element, filler::Lookup::None(), steps);
  }
};

class Worked : public ::testing::Test {
 protected:
  QuietLog quiet;  // before the scene
  engine::LogCapture log;
  engine::Scene scene;

  // An inactive object with n children under an active parent "grand".
  engine::GameObject& Holder(int children) {
    engine::GameObject& grand = scene.CreateObject("grand");
    engine::GameObject& holder = scene.CreateObject("holder", &grand.GetTransform());
    for (int i = 0; i < children; ++i) {
      scene.CreateObject("child" + std::to_string(i), &holder.GetTransform());
    }
    holder.SetActive(false);
    return holder;
  }
  static engine::GameObject& Parent(engine::GameObject& o) {
    return o.GetTransform().Parent()->GetGameObject();
  }
  static Vector3 Local(engine::GameObject& o) { return o.GetTransform().LocalPosition(); }
  static Vector3 World(engine::GameObject& o) { return o.GetTransform().Position(); }
};

// root > top > mid > leaf, each carrying a K; the carrier sits on an object of its own.
template <class K>
class Chain : public Worked {
 protected:
  engine::GameObject& root = scene.CreateObject("root");
  engine::GameObject& top = scene.CreateObject("top", &root.GetTransform());
  engine::GameObject& mid = scene.CreateObject("mid", &top.GetTransform());
  engine::GameObject& leaf = scene.CreateObject("leaf", &mid.GetTransform());
  K& topK = top.AddComponent<K>();
  K& midK = mid.AddComponent<K>();
  K& leafK = leaf.AddComponent<K>();
  Carrier<K>& carrier = scene.CreateObject("own").AddComponent<Carrier<K>>();
  void SetUp() override { carrier.element = &leafK; }
};
using ImageChain = Chain<engine::Image>;
using TextChain = Chain<engine::Text>;
using ButtonChain = Chain<engine::Button>;

// AeroplaneBaseInitItem.deviceNameObtain: sets bioUpgradeWeaponlevel_APl = 2399; child 83
// when unset; W(82,11,76) L(65,50,18) A{ R P } Z? R P.
class DeviceNameObtain : public Worked {
 protected:
  engine::GameObject& holder = Holder(84);
  engine::GameObject& child83 = holder.ChildObject(83);
  engine::Image& childImage = child83.AddComponent<engine::Image>();
  engine::Image& holderImage = holder.AddComponent<engine::Image>();
  engine::Image& grandImage = Parent(holder).AddComponent<engine::Image>();
  AeroplaneBaseInitItem& c = holder.AddComponent<AeroplaneBaseInitItem>();
};

TEST_F(DeviceNameObtain, InactiveParentSkipsTheBlockAndTheLastStepsRepoint) {
  // The element is child 83's image; its parent, the holder, is inactive.
  EXPECT_EQ(c.deviceNameObtain().Get(), &holderImage);
  EXPECT_EQ(c.getbioUpgradeWeaponlevel_APl(), 2399.0f);
  EXPECT_EQ(c.getAPldata_operatingSystemImage().Get(), &holderImage);
  EXPECT_EQ(Local(child83), Vector3(65, 50, 18));                      // the world move came first
  EXPECT_EQ(child83.GetTransform().Parent(), &holder.GetTransform());  // R changes nothing
}

TEST_F(DeviceNameObtain, ActiveParentRunsTheBlockAndAZeroPositionReturns) {
  c.deviceNameObtain();
  // Now no lookup: the holder's image moves; its parent "grand" is active, so the block
  // re-points to grand's image, which sits at local zero: the mover returns it.
  EXPECT_EQ(c.deviceNameObtain().Get(), &grandImage);
  EXPECT_EQ(Local(holder), Vector3(65, 50, 18));
  EXPECT_EQ(Local(Parent(holder)), Vector3(0, 0, 0));
  // A third call moves grand, which has no parent: the block's test fails.
  EXPECT_THROW(c.deviceNameObtain(), engine::NullReference);
  EXPECT_EQ(Local(Parent(holder)), Vector3(65, 50, 18));
}

TEST_F(ImageChain, DeviceNameObtainReadFromTheDataFile) {
  const auto steps = StepsOf("AeroplaneBaseInitItem", "deviceNameObtain");
  // mid active: W, L on the leaf; self-parent; re-point to mid's image; mid at local zero.
  EXPECT_EQ(carrier.Run(steps).Get(), &midK);
  EXPECT_EQ(Local(leaf), Vector3(65, 50, 18));
  EXPECT_EQ(Local(mid), Vector3(0, 0, 0));
  // mid off zero: the mover goes on, self-parents and re-points once more, to top's image.
  carrier.element = &leafK;
  mid.GetTransform().SetLocalPosition({1, 2, 3});
  EXPECT_EQ(carrier.Run(steps).Get(), &topK);
}

// GameCodeTutorialUserAeroplane: accessors and constant setters.
TEST_F(Worked, GameCodeTutorialUserAeroplaneAccessorsAndConstantSetters) {
  auto& c = Holder(0).AddComponent<GameCodeTutorialUserAeroplane>();
  c.setisVediolv_APl(41);
  EXPECT_EQ(c.getisVediolv_APl(), 41);
  EXPECT_EQ(c.getdata_lvfaileddpsaveAPldata_(), 0.0f);
  EXPECT_FALSE(c.getdeviceTypecur_Image());

  EXPECT_FALSE(c.totalFireValueAeroplane());  // returns showVedioga_Canvas, still unset
  EXPECT_EQ(c.getfailedTimestime_APl(), 7338.0);
  EXPECT_FALSE(c.deviceNameObtain());
  EXPECT_EQ(c.getAPlinit_initVersion(), "data_lvfaileddpsave");
  EXPECT_FALSE(c.bioUpgradeWeaponAeroplane());
  EXPECT_TRUE(c.getfireLvAPltime_());
  // deviceTypeProduce writes nothing: every value field keeps what it held.
  c.setfireLvAPltime_(false);
  EXPECT_FALSE(c.deviceTypeProduce());
  EXPECT_FALSE(c.getfireLvAPltime_());
  EXPECT_EQ(c.getfailedTimestime_APl(), 7338.0);
}

TEST_F(Worked, GameCodeTutorialUserAeroplaneMoversWithoutAFetchFailOnAFreshComponent) {
  auto& c = Holder(0).AddComponent<GameCodeTutorialUserAeroplane>();
  EXPECT_THROW(c.ObtainfailedTimes(), engine::NullReference);
  EXPECT_EQ(c.getdata_lvfaileddpsavedata_(), "path");  // written before the first step
  EXPECT_FALSE(c.getdeviceTypecur_Image());
  EXPECT_THROW(c.timeAeroplane(), engine::NullReference);
  EXPECT_THROW(c.Rideuser(), engine::NullReference);
  EXPECT_EQ(c.getoperatingSystemtotal_APl(), 8831);
}

// ObtainfailedTimes: W(94,58,53) L(27,58,90) A{ L(24,24,97) W(12,59,24) R } Z? R P.
TEST_F(ImageChain, ObtainfailedTimes) {
  const auto steps = StepsOf("GameCodeTutorialUserAeroplane", "ObtainfailedTimes");
  EXPECT_EQ(carrier.Run(steps).Get(), &midK);  // mid active: the block ran
  EXPECT_EQ(World(leaf), Vector3(12, 59, 24));
  // The block's world move puts the leaf on its parent's origin: the zero return fires.
  carrier.element = &leafK;
  mid.GetTransform().SetPosition({12, 59, 24});
  EXPECT_EQ(carrier.Run(steps).Get(), &leafK);
  EXPECT_EQ(Local(leaf), Vector3(0, 0, 0));
  // mid inactive: the block is skipped, the leaf stays at (27,58,90) locally and re-points.
  mid.SetActive(false);
  EXPECT_EQ(carrier.Run(steps).Get(), &midK);
  EXPECT_EQ(Local(leaf), Vector3(27, 58, 90));
}

// ExceptData_EndBattleEach: sets APllv_speedLv = false; child 48 when unset;
// L(82,86,67) W(89,99,31) R A{ L(69,54,29) W(53,18,9) } Z? L(60,20,50) W(97,93,23).
TEST_F(Worked, ExceptData_EndBattleEach) {
  engine::GameObject& holder = Holder(49);
  engine::Button& button = holder.ChildObject(48).AddComponent<engine::Button>();
  auto& c = holder.AddComponent<GameCodeTutorialUserAeroplane>();
  c.setAPllv_speedLv(true);
  holder.GetTransform().SetPosition({1, 1, 1});
  EXPECT_EQ(c.ExceptData_EndBattleEach().Get(), &button);
  EXPECT_FALSE(c.getAPllv_speedLv());
  EXPECT_EQ(c.getgaidAPlga_Button().Get(), &button);
  EXPECT_EQ(World(holder.ChildObject(48)), Vector3(97, 93, 23));
  EXPECT_EQ(Local(holder.ChildObject(48)), Vector3(96, 92, 22));
}

// Reduceuser: sets gaidtime_APl = 2179; root when unset; L(45,22,69) W(27,91,84) P
// A{ W(26,26,31) L(88,60,75) } Z? A? L(76,31,45).
TEST_F(Worked, ReduceuserFetchesTheRootWhoseMissingParentEndsIt) {
  engine::GameObject& holder = Holder(0);
  engine::Text& rootText = Parent(holder).AddComponent<engine::Text>();
  auto& c = holder.AddComponent<GameCodeTutorialUserAeroplane>();
  EXPECT_THROW(c.Reduceuser(), engine::NullReference);  // P on the root
  EXPECT_EQ(c.getgaidtime_APl(), 2179);
  EXPECT_EQ(c.getData_EndBattleEachAPllv_Text().Get(), &rootText);
  EXPECT_EQ(World(Parent(holder)), Vector3(27, 91, 84));
}

TEST_F(TextChain, ReduceuserTestsBothConditionsInTheLastGroup) {
  const auto steps = StepsOf("GameCodeTutorialUserAeroplane", "Reduceuser");
  // Re-point to mid's text; top active: W then L on mid; mid off zero and top active.
  EXPECT_EQ(carrier.Run(steps).Get(), &midK);
  EXPECT_EQ(Local(mid), Vector3(76, 31, 45));
  // top inactive: the block is skipped and the mover returns at the second test.
  carrier.element = &leafK;
  mid.GetTransform().SetLocalPosition({5, 5, 5});
  top.SetActive(false);
  EXPECT_EQ(carrier.Run(steps).Get(), &midK);
  EXPECT_EQ(Local(mid), Vector3(5, 5, 5));
}

// timeAeroplane: W(77,16,23) L(44,34,26) A{ R P } Z? L(0,87,62) P. The zero test reads the
// image that the block left when it ran, the first element when it did not.
TEST_F(ImageChain, TimeAeroplaneZeroTestSeesWhatTheBlockLeft) {
  const auto steps = StepsOf("GameCodeTutorialUserAeroplane", "timeAeroplane");
  EXPECT_EQ(carrier.Run(steps).Get(), &midK);  // block re-pointed to mid, which is at zero
  EXPECT_EQ(Local(mid), Vector3(0, 0, 0));
  carrier.element = &leafK;
  mid.SetActive(false);  // block skipped: the leaf is off zero, moves, then re-points
  EXPECT_EQ(carrier.Run(steps).Get(), &midK);
  EXPECT_EQ(Local(leaf), Vector3(0, 87, 62));
}

// Its created message: adds PropsForMissionAeroplane (ExceptcurGold), then
// InitItemGradingAeroplane (Exceptversion, bioUpgradegoldPut), then
// AeroplaneMainAnnouncement. On a fresh InitItemGradingAeroplane the mover Exceptversion
// has no element and no fetch, so the message ends there.
TEST_F(Worked, GameCodeTutorialUserAeroplaneCreatedEndsAtTheFirstMoverOnAFreshComponent) {
  engine::GameObject& holder = Holder(0);
  auto& c = holder.AddComponent<GameCodeTutorialUserAeroplane>();
  Dispatch::Awake(c);
  EXPECT_EQ(holder.ComponentCount(), 4u);
  auto* grading = holder.GetComponent<InitItemGradingAeroplane>();
  ASSERT_NE(grading, nullptr);
  ASSERT_NE(holder.GetComponent<PropsForMissionAeroplane>(), nullptr);
  EXPECT_EQ(grading->getfireLvga_APl(), 8964);
  EXPECT_EQ(grading->getinitVersionlv_(), 0);  // bioUpgradegoldPut never ran
  EXPECT_TRUE(log.Contains("InitItemGradingAeroplane.Exceptversion", engine::LogLevel::Error));
  EXPECT_FALSE(c.getdeviceTypecur_Image());
}

// AeroplaneMacEffect.DolvId: sets getOfflineGoldcur_ = 6713; child 96 when unset;
// A{ L(89,35,67) } A{ L(33,52,44) W(1,55,9) R P } Z{ L(21,70,43) W(88,17,67) R }.
TEST_F(Worked, DolvIdOnAnInactiveParent) {
  engine::GameObject& holder = Holder(97);
  engine::GameObject& child = holder.ChildObject(96);
  engine::Button& button = child.AddComponent<engine::Button>();
  auto& c = holder.AddComponent<AeroplaneMacEffect>();
  EXPECT_EQ(c.DolvId().Get(), &button);  // both blocks skipped, at zero: nothing moves
  EXPECT_EQ(c.getgetOfflineGoldcur_(), 6713);
  EXPECT_EQ(Local(child), Vector3(0, 0, 0));
  child.GetTransform().SetLocalPosition({0.000001f, 0, 0});  // squared 1e-12: still zero
  c.DolvId();
  EXPECT_EQ(Local(child), Vector3(0.000001f, 0, 0));
  child.GetTransform().SetLocalPosition({0.001f, 0, 0});  // squared 1e-6: moved
  EXPECT_EQ(c.DolvId().Get(), &button);
  EXPECT_EQ(World(child), Vector3(88, 17, 67));
}

TEST_F(ButtonChain, DolvIdOnAnActiveParentTestsItTwice) {
  const auto steps = StepsOf("AeroplaneMacEffect", "DolvId");
  mid.GetTransform().SetLocalPosition({1, 0, 0});
  EXPECT_EQ(carrier.Run(steps).Get(), &midK);  // second block re-pointed to mid
  EXPECT_EQ(Local(leaf), Vector3(0, 55, 9));   // moved to (1,55,9) while mid was at (1,0,0)
  EXPECT_EQ(World(mid), Vector3(88, 17, 67));  // mid off zero: the last block moved it
}

// AeroplaneSetAnnouncement's enabled message: adds AeroplaneTutorialUserUtils and calls
// gameNameAeroplane (dropped), gaidAeroplane (into curGoldtime_APlText) and
// failedTimesAeroplane, then adds NameAeroplaneInfo. gameNameAeroplane has no fetch, so on
// the fresh component it writes its constant and ends the message.
TEST_F(Worked, AeroplaneSetAnnouncementEnabledEndsAtItsFirstCall) {
  engine::GameObject& holder = Holder(0);
  auto& c = holder.AddComponent<AeroplaneSetAnnouncement>();
  Dispatch::OnEnable(c);
  EXPECT_EQ(holder.ComponentCount(), 3u);
  auto* utils = holder.GetComponent<AeroplaneTutorialUserUtils>();
  ASSERT_NE(utils, nullptr);
  EXPECT_EQ(utils->getbioUpgradegoldtotal_APl(), "showVedio");
  EXPECT_FALSE(utils->getbioMaxWeaponAPlu_().has_value());  // gaidAeroplane never ran
  EXPECT_FALSE(c.getcurGoldtime_APlText());
}

// RockBombBulletGameAeroplane.versionAeroplane: sets bioMaxWeaponlv_APl = false; root when
// unset; L(81,28,62) W(97,17,39) R P A{ R P } Z{ L(46,84,65) W(92,24,99) }.
TEST_F(Worked, VersionAeroplaneFetchesTheRootWhoseMissingParentEndsIt) {
  engine::GameObject& holder = Holder(0);
  engine::Text& rootText = Parent(holder).AddComponent<engine::Text>();
  auto& c = holder.AddComponent<RockBombBulletGameAeroplane>();
  c.setbioMaxWeaponlv_APl(true);
  EXPECT_THROW(c.versionAeroplane(), engine::NullReference);
  EXPECT_FALSE(c.getbioMaxWeaponlv_APl());
  EXPECT_EQ(c.getspeedLvga_APlText().Get(), &rootText);
  EXPECT_EQ(World(Parent(holder)), Vector3(97, 17, 39));
}

TEST_F(TextChain, VersionAeroplaneRepointsTwiceUnderAnActiveParent) {
  const auto steps = StepsOf("RockBombBulletGameAeroplane", "versionAeroplane");
  top.GetTransform().SetLocalPosition({0, 0, 0});
  EXPECT_EQ(carrier.Run(steps).Get(), &topK);  // mid, then top (mid's parent is active)
  EXPECT_EQ(Local(top), Vector3(0, 0, 0));     // top at its origin: the last block skipped
  carrier.element = &leafK;
  top.GetTransform().SetLocalPosition({3, 3, 3});
  EXPECT_EQ(carrier.Run(steps).Get(), &topK);
  EXPECT_EQ(World(top), Vector3(92, 24, 99));
  carrier.element = &leafK;
  mid.GetTransform().SetLocalPosition({2, 2, 2});
  top.SetActive(false);  // mid's parent inactive: one re-point, the last block on mid
  EXPECT_EQ(carrier.Run(steps).Get(), &midK);
  EXPECT_EQ(World(mid), Vector3(92, 24, 99));
}

// Its first-frame message: adds MatchScoreAeroplane (data_enterstageAeroplane into
// operatingSystemga_Animation, speedLvAeroplane into countrylv_APlButton, ExceptfireLv
// dropped), then SettlementScoreAeroplane (Calculationdata_enterstage into
// APlinit_Data_FunnelCollider, InitfireLv into operatingSystemga_Animation).
TEST_F(Worked, RockBombBulletGameAeroplaneFirstFrameRunsThrough) {
  engine::GameObject& holder = Holder(27);
  engine::Button& button = holder.ChildObject(26).AddComponent<engine::Button>();
  auto& c = holder.AddComponent<RockBombBulletGameAeroplane>();
  Dispatch::Start(c);
  EXPECT_EQ(holder.ComponentCount(), 4u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  auto* match = holder.GetComponent<MatchScoreAeroplane>();
  auto* settlement = holder.GetComponent<SettlementScoreAeroplane>();
  ASSERT_NE(match, nullptr);
  ASSERT_NE(settlement, nullptr);
  EXPECT_EQ(match->getfailedTimesgame(), 5439.0);
  EXPECT_EQ(match->getData_EndBattleEachinit_(), 2059);
  EXPECT_EQ(match->getAPltime_curGold(), 73);
  EXPECT_EQ(settlement->getdeviceNamecur_APl(), "bioUpgradeWeapon");
  EXPECT_EQ(settlement->getfailedTimesputAPl(), 8062);
  EXPECT_EQ(c.getcountrylv_APlButton().Get(), &button);  // the mover's fetched button
  EXPECT_FALSE(c.getoperatingSystemga_Animation());
  EXPECT_FALSE(c.getAPlinit_Data_FunnelCollider());
  // A second run adds a second pair beside the first.
  Dispatch::Start(c);
  EXPECT_EQ(holder.GetComponents<MatchScoreAeroplane>().size(), 2u);
  EXPECT_EQ(holder.GetComponents<SettlementScoreAeroplane>().size(), 2u);
}

}  // namespace
}  // namespace codenamespace
