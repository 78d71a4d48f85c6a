// The 27 saved values: defaults on an empty store, the exact read and write orders, the
// bool and list encodings, and corrupt values falling back to their defaults.
#include <gtest/gtest.h>

#include "RecordingStore.h"
#include "engine/base/Log.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"

namespace {

using G = GameGlobalData;

// Runs the real helper on a recording in-memory store. The game fields and the helper are
// process-wide, so both are reset before the new store is attached, or values from an earlier test
// would show through.
class Prefs : public testing::Test {
 protected:
  void SetUp() override {
    G::ResetFields();
    GamePrefsHelper::ResetForTests();
    GamePrefsHelper::Instance().SetPrefs(std::make_unique<GamePrefs>(store));
  }
  // Runs before the members are destroyed, so the helper lets go of its prefs while the store they
  // were built on still exists.
  void TearDown() override { GamePrefsHelper::ResetForTests(); }

  GamePrefsHelper& helper() { return GamePrefsHelper::Instance(); }
  RecordingStore store;
};

TEST_F(Prefs, EmptyStoreGivesTheDefaults) {
  helper().LoadGlobalData();
  EXPECT_EQ(G::gold, 1000);
  EXPECT_EQ(G::diamond, 0);
  EXPECT_EQ(G::unlockID, 1);
  EXPECT_EQ(G::planeID, 1);
  EXPECT_TRUE(G::isSound);
  EXPECT_TRUE(G::IsShake);
  EXPECT_EQ(G::speedUpRate, 1);
  EXPECT_EQ(G::speedupTime, 0);
  EXPECT_EQ(G::levelID, 0);
  // The saved level counts from 0 and the actual one from 1, so an empty store means level 1.
  EXPECT_EQ(G::actualLevelID(), 1);
  EXPECT_EQ(G::levelDynamicRate, 0);
  EXPECT_TRUE(G::planeGift.empty());
  EXPECT_TRUE(G::planeAirdropGift.empty());
  EXPECT_EQ(G::goldLevelFreeCount, 3);
  EXPECT_EQ(G::goldLevelRefreshTime, 0);
  EXPECT_TRUE(G::isFirstGoldLevel);
  // The store default differs from the field's own initial value (-1, finished).
  EXPECT_EQ(G::NewPlayerGuideIndex, 0);
  EXPECT_EQ(G::maxLevel, 0);
  EXPECT_EQ(G::luckDrawFreeCount, 3);
  EXPECT_EQ(G::luckDrawRefreshTime, 0);
  EXPECT_TRUE(G::sceneBoughtIDs.empty());
  EXPECT_EQ(G::endlessLevelFreeCount, 0);
  EXPECT_EQ(G::endlessLevelVideoCount, 0);
  EXPECT_TRUE(G::isFirstEndless);
  EXPECT_EQ(G::endlessLevelRefreshTime, 0);
  EXPECT_EQ(G::endlessBestDistance, 0);
  EXPECT_EQ(G::levelFailCount, 0);
  EXPECT_FALSE(G::gradeGP);
  // Loading must not save the defaults it falls back to.
  EXPECT_TRUE(store.writes.empty());
}

// Compares the complete list of keys read, so a read that is added, dropped or moved fails even
// when the loaded values are right.
TEST_F(Prefs, LoadReadsTheKeysInOrder) {
  helper().LoadGlobalData();
  // The three lists show up by their Count keys alone: an empty store has no elements to read. Key
  // texts must match character for character, or values saved under them would no longer be found.
  const std::vector<std::string> expected = {"GameGold",
                                             "GameDiamond",
                                             "GameUnLockID",
                                             "GameCurPlaneID",
                                             "GameSound",
                                             "GameShake",
                                             "SpeedUpRate",
                                             "SpeedUpTime",
                                             "GameLevelID",
                                             "GameLevelDynamicRate",
                                             "GamingPlaneGiftIDCount",
                                             "AirdropPlaneGiftIDCount",
                                             "GoldLevelFreeCount",
                                             "GoldLevelRefreshTime",
                                             "FirstGoldLevel",
                                             "PlayerNewGuideIndex",
                                             "MaxLevel",
                                             "LuckDrawFreeCount",
                                             "LuckDrawRefreshTime",
                                             "BoughtSceneIDsCount",
                                             "EndlessFreeCount",
                                             "EndlessVideoCount",
                                             "FirstEndless",
                                             "EndlessLevelRefreshTime",
                                             "EndlessBestDistance",
                                             "LevelFialCount",
                                             "GradeGP"};
  EXPECT_EQ(store.reads, expected);
}

// Sets the fields mostly to values other than their defaults, saves, checks the write order, then
// clears the fields and loads them back from the same store.
TEST_F(Prefs, SaveWritesTheKeysInOrderAndReadsBack) {
  G::gold = 52.5;
  G::diamond = 7;
  G::unlockID = 4;
  G::planeID = 3;
  G::isSound = false;
  G::IsShake = true;
  G::speedUpRate = 2;
  G::speedupTime = 120.25;
  G::levelID = 12;
  G::levelDynamicRate = 3.5f;
  G::planeGift = {5};
  G::planeAirdropGift = {2, 3};
  G::goldLevelFreeCount = 1;
  G::goldLevelRefreshTime = 1767225600;
  G::isFirstGoldLevel = false;
  G::NewPlayerGuideIndex = -1;
  G::maxLevel = 6;
  G::luckDrawFreeCount = 2;
  G::luckDrawRefreshTime = 1767225601;
  G::sceneBoughtIDs = {1, 4};
  G::endlessLevelFreeCount = 2;
  G::endlessLevelVideoCount = 1;
  G::isFirstEndless = false;
  G::endlessLevelRefreshTime = 1767225602;
  G::endlessBestDistance = 321.5f;
  G::levelFailCount = 2;
  G::gradeGP = true;
  helper().SaveGlobalData();
  // This is not the read order: GameCurPlaneID is written after the two gift lists but read
  // fourth. Each list writes its elements before its count. With one, two and two elements, the 27
  // values become 32 writes.
  std::vector<std::string> expected = {"GameGold",
                                       "GameDiamond",
                                       "GameUnLockID",
                                       "GameSound",
                                       "GameShake",
                                       "SpeedUpRate",
                                       "SpeedUpTime",
                                       "GameLevelID",
                                       "GameLevelDynamicRate",
                                       "GamingPlaneGiftID0",
                                       "GamingPlaneGiftIDCount",
                                       "AirdropPlaneGiftID0",
                                       "AirdropPlaneGiftID1",
                                       "AirdropPlaneGiftIDCount",
                                       "GameCurPlaneID",
                                       "GoldLevelFreeCount",
                                       "GoldLevelRefreshTime",
                                       "FirstGoldLevel",
                                       "PlayerNewGuideIndex",
                                       "MaxLevel",
                                       "LuckDrawFreeCount",
                                       "LuckDrawRefreshTime",
                                       "BoughtSceneIDs0",
                                       "BoughtSceneIDs1",
                                       "BoughtSceneIDsCount",
                                       "EndlessFreeCount",
                                       "EndlessVideoCount",
                                       "FirstEndless",
                                       "EndlessLevelRefreshTime",
                                       "EndlessBestDistance",
                                       "LevelFialCount",
                                       "GradeGP"};
  EXPECT_EQ(store.writes, expected);

  // Booleans are stored as 0 / 1 ints.
  EXPECT_EQ(std::get<int>(store.Values().at("GameSound")), 0);
  EXPECT_EQ(std::get<int>(store.Values().at("GradeGP")), 1);

  // Without this reset the checks below would pass on the values assigned at the top, even if
  // loading did nothing.
  G::ResetFields();
  helper().LoadGlobalData();
  // Fractions such as 52.5, 120.25 and 321.5 are exact in binary, so plain equality is the right
  // comparison here.
  EXPECT_EQ(G::gold, 52.5);
  EXPECT_EQ(G::unlockID, 4);
  EXPECT_FALSE(G::isSound);
  EXPECT_EQ(G::speedupTime, 120.25);
  EXPECT_EQ(G::levelDynamicRate, 3.5f);
  EXPECT_EQ(G::planeAirdropGift, (std::vector<int>{2, 3}));
  EXPECT_EQ(G::goldLevelRefreshTime, 1767225600);
  EXPECT_EQ(G::NewPlayerGuideIndex, -1);
  EXPECT_EQ(G::sceneBoughtIDs, (std::vector<int>{1, 4}));
  EXPECT_EQ(G::endlessBestDistance, 321.5f);
  EXPECT_TRUE(G::gradeGP);
}

// The first call writes elements 0 to 4 and a count of 5. The second overwrites elements 0 and 1
// and sets the count to 2, so element 4 still holds 5 in the store but the getter stops after {8,
// 9}.
TEST_F(Prefs, ShorterListLeavesTheStaleTailUnread) {
  helper().SetPlaneGift({1, 2, 3, 4, 5});
  helper().SetPlaneGift({8, 9});
  EXPECT_EQ(std::get<int>(store.Values().at("GamingPlaneGiftIDCount")), 2);
  EXPECT_EQ(std::get<int>(store.Values().at("GamingPlaneGiftID4")), 5);
  EXPECT_EQ(helper().GetPlaneGift(), (std::vector<int>{8, 9}));
}

// Setting a lower id than the saved one has no effect: 5 then 3 still reads 5.
TEST_F(Prefs, UnlockIdNeverFalls) {
  helper().SetUnlockID(5);
  helper().SetUnlockID(3);
  EXPECT_EQ(helper().GetUnlockID(), 5);
}

// A stored bool is true only when it equals 1. It is not a test for non-zero, so 2 reads as false.
TEST_F(Prefs, OnlyOneReadsTrue) {
  store.SetInt("GameSound", 2);
  EXPECT_FALSE(helper().GetSound());
  store.SetInt("GameShake", 1);
  EXPECT_TRUE(helper().GetShake());
}

// Gold is saved as text, and a double can need 17 significant digits to read back unchanged. Cut
// to 15 digits, this amount would come back more than 3000 away and fail the exact comparison.
TEST_F(Prefs, GoldKeepsEveryDigitAndReadsBothForms) {
  const double big = 1234567890123456789.0;
  helper().SetGold(big);
  EXPECT_EQ(helper().GetGold(), big);
  // Far beyond a 64-bit integer, so the text form cannot go through an integer type.
  helper().SetGold(1e300);
  EXPECT_EQ(helper().GetGold(), 1e300);
  // Texts written by the older 15-digit form still read.
  store.SetString("GameGold", "1.23456789012346E+18");
  // Compared with a tolerance of a few units in the last place, unlike the exact checks above.
  EXPECT_DOUBLE_EQ(helper().GetGold(), 1.23456789012346e18);
  store.SetString("GameGold", "1000");
  EXPECT_EQ(helper().GetGold(), 1000);
}

// One saved number given as text that must be refused, with the key it is stored under.
struct CorruptCase {
  const char* key;
  const char* text;
};

// Prefs already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class CorruptDouble : public Prefs, public testing::WithParamInterface<CorruptCase> {};

// Plants one bad text beside one good value and loads everything. The bad key must be named in an
// error, the good value must arrive, and the stored text must remain as it was.
TEST_P(CorruptDouble, FallsBackToTheDefaultWithALoggedError) {
  store.SetString(GetParam().key, GetParam().text);
  // GameUnLockID is read after GameGold, so in the gold cases its value shows that the load
  // carried on past the bad text.
  store.SetInt("GameUnLockID", 7);
  // Has to exist before the load, since it collects what is logged while it is alive.
  engine::LogCapture log;
  helper().LoadGlobalData();  // must not throw
  EXPECT_TRUE(log.Contains(GetParam().key, engine::LogLevel::Error));
  EXPECT_EQ(G::unlockID, 7);  // the other values still load
  // Nothing already saved is overwritten by the read.
  EXPECT_EQ(std::get<std::string>(store.Values().at(GetParam().key)), GetParam().text);
}

// Some of these texts would satisfy a lenient parser: strtod accepts nan and inf, and reads 1 from
// "1,5" and 12 from "12abc". The whole text has to be a finite number to count.
INSTANTIATE_TEST_SUITE_P(Values, CorruptDouble,
                         testing::Values(CorruptCase{"GameGold", "GameGold"},
                                         CorruptCase{"GameGold", ""},
                                         CorruptCase{"SpeedUpTime", "1,5"},
                                         CorruptCase{"GoldLevelRefreshTime", "nan"},
                                         CorruptCase{"LuckDrawRefreshTime", "12abc"},
                                         CorruptCase{"EndlessLevelRefreshTime", "inf"}));

// The single getter falls back to the same 1000 as an empty store, not to the 0 that the field
// starts with.
TEST_F(Prefs, CorruptGoldReadsTheDefaultAmount) {
  store.SetString("GameGold", "GameGold");
  engine::LogCapture log;
  EXPECT_EQ(helper().GetGold(), 1000);
}

// The count is refused as a whole, with an error naming its key, so the getter does not try to
// read two billion elements.
TEST_F(Prefs, AbsurdListCountReadsEmpty) {
  store.SetInt("BoughtSceneIDsCount", 2000000000);
  engine::LogCapture log;
  EXPECT_TRUE(helper().GetBoughtSceneIDs().empty());
  EXPECT_TRUE(log.Contains("BoughtSceneIDsCount", engine::LogLevel::Error));
}

}  // namespace
