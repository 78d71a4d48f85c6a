// Text columns by device language, the slots and the aircraft texts.
#include <gtest/gtest.h>

#include "engine/testing/TestApp.h"
#include "game/core/GameGlobalData.h"
#include "game/core/LanguageConfig.h"
#include "game/core/LanguageManager.h"

namespace {

using G = GameGlobalData;

// Checks that the text slots are filled from the column of the language table that fits the device
// language. A test sets the device code first and then calls LanguageManager's Init, which fills
// the static slots, so a later change of device needs another Init. PlaneConfig is read without
// Init and answers in the language set at the time of the call.
class Texts : public testing::Test {
 protected:
  void SetUp() override {
    G::Load();
    LanguageManager::ResetForTests();
    LanguageConfig::ResetForTests();
  }
  // The slots are static, so the reset brings the built-in texts back for whichever test runs
  // next.
  void TearDown() override { LanguageConfig::ResetForTests(); }
  void Device(std::string code) { app.App().SetLanguage(std::move(code)); }
  engine::testing::TestApp app;
};

struct ColumnCase {
  const char* device;
  // A pointer to member, so that row.*column reads the expected column from whichever row is
  // checked.
  std::string LanguageStruct::*column;
  // Does not always follow the column: the tc and zh_TW cases read TC but still expect "cn".
  const char* suffix;
};

class Column : public Texts, public testing::WithParamInterface<ColumnCase> {};

TEST_P(Column, FollowsTheDeviceLanguage) {
  Device(GetParam().device);
  LanguageManager::Instance().Init();
  EXPECT_EQ(LanguageManager::Instance().language, GetParam().suffix);
  const LanguageStruct& row1 = G::LanguageJson[0];
  EXPECT_EQ(LanguageConfig::result_title, row1.*(GetParam().column));
  // A slot far down the table, at index 238, shows that the column holds beyond the first row.
  EXPECT_EQ(LanguageConfig::grade_submit, G::LanguageJson[238].*(GetParam().column));
  EXPECT_EQ(LanguageConfig::shop_earning, LanguageConfig::topbanner_second);
}

// The "de" case has no column of its own and falls back to En.
INSTANTIATE_TEST_SUITE_P(Devices, Column,
                         testing::Values(ColumnCase{"cn", &LanguageStruct::Cn, "cn"},
                                         ColumnCase{"zh-Hans", &LanguageStruct::Cn, "cn"},
                                         ColumnCase{"tc", &LanguageStruct::TC, "cn"},
                                         ColumnCase{"zh_TW", &LanguageStruct::TC, "cn"},
                                         ColumnCase{"en", &LanguageStruct::En, "en"},
                                         ColumnCase{"de", &LanguageStruct::En, "en"}));

TEST_F(Texts, EveryFormatSlotKeepsItsPlaceholder) {
  for (const char* device : {"cn", "tc", "en"}) {
    Device(device);
    LanguageManager::Instance().Init();
    for (const std::string* slot :
         {&LanguageConfig::topbanner_second, &LanguageConfig::result_title,
          &LanguageConfig::result_best_distance, &LanguageConfig::result_best_distance_tip,
          &LanguageConfig::offline_hour, &LanguageConfig::offline_mid,
          &LanguageConfig::main_goldLock, &LanguageConfig::signin_days,
          &LanguageConfig::vip_upgrade, &LanguageConfig::luckdraw_freeAdd}) {
      // A translation that lost its {0} would leave no place for the value to be filled in.
      EXPECT_NE(slot->find("{0}"), std::string::npos) << device << ": " << *slot;
    }
  }
  EXPECT_EQ(LanguageConfig::Slots().size(), 142u);
}

TEST_F(Texts, BuiltInTextsShowTheShapes) {
  // Init is not called in this test, so the slots still hold their built-in texts.
  EXPECT_EQ(LanguageConfig::common_loading, "加载中");
  EXPECT_EQ(LanguageConfig::common_noVedio, "暂时没有广告观看哦!");
  EXPECT_EQ(LanguageConfig::vip_upgrade, "恭喜升级VIP{0}");
}

TEST_F(Texts, MissingRowsLeaveEmptySlots) {
  // Index 238 is gone after the cut but index 0 remains, so grade_submit comes out empty while
  // result_title keeps its text.
  G::LanguageJson.resize(100);
  Device("en");
  LanguageManager::Instance().Init();
  EXPECT_EQ(LanguageConfig::grade_submit, "");
  EXPECT_FALSE(LanguageConfig::result_title.empty());
}

TEST_F(Texts, AircraftNamesAndDescriptions) {
  Device("en");
  PlaneConfig& planes = PlaneConfig::Instance();
  // The name of aircraft 1 is at index 120, so that of aircraft 50 is at 120 + 49 = 169.
  EXPECT_EQ(planes.GetPlaneName(50), G::LanguageJson[169].En);
  EXPECT_EQ(planes.GetPlaneDetail(1), G::LanguageJson[70].En);
  // Ids just outside the range, 51 and 0, give a fixed placeholder text instead of reading a
  // neighbouring row.
  EXPECT_EQ(planes.GetPlaneName(51), "需要修改对应配置表的飞机名字");
  EXPECT_EQ(planes.GetPlaneDetail(0), "需要修改对应配置表的描述");
  Device("cn");
  EXPECT_EQ(planes.GetPlaneName(1), G::LanguageJson[120].Cn);
}

}  // namespace
