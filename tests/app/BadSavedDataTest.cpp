// The whole game started on a save with one bad value: the start goes on, one clear
// line names the key, and every other value and every good saved aircraft is kept,
// then saved again as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "game/core/GameGlobalData.h"
#include "game/economy/MergePlaceMgr.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/MergeTarget.h"
#include "game/economy/MergeTargetMgr.h"
#include "game/rewards/SignInManager.h"
#include "tests/app/WholeGame.h"

namespace {

using engine::LogLevel;
using engine::MemoryStore;
using G = GameGlobalData;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int kIntMax = std::numeric_limits<int>::max();

// What the start read from the store.
struct Loaded {
  double gold = 0;
  float diamond = 0;
  int unlockID = 0;
  int planeID = 0;
  float speedUpRate = 0;
  double speedupTime = 0;
  int levelID = 0;
  int maxLevel = 0;
  double signinTime = 0;
  int placeCount = 0;
  int lockedCount = 0;
  std::map<int, int> board;  // place index -> aircraft id
  bool operator==(const Loaded&) const = default;
};

void PrintTo(const Loaded& v, std::ostream* os) {
  *os << "gold " << v.gold << ", diamond " << v.diamond << ", unlock " << v.unlockID << ", plane "
      << v.planeID << ", rate " << v.speedUpRate << ", speed-up " << v.speedupTime << ", level "
      << v.levelID << "+" << v.maxLevel << ", signin " << v.signinTime << ", places "
      << v.placeCount << " (" << v.lockedCount << " locked), board";
  for (auto [place, id] : v.board) *os << " " << place << ":" << id;
}

// A player some way into the game; the speed-up bank is empty so nothing moves the
// values during the few frames of the start.
void SaveGoodGame(MemoryStore& store) {
  store.SetString("GameGold", "5000");
  store.SetFloat("GameDiamond", 7.5f);
  store.SetInt("GameUnLockID", 4);  // its 7 places
  store.SetInt("GameCurPlaneID", 2);
  store.SetFloat("SpeedUpRate", 1);
  store.SetString("SpeedUpTime", "0");
  store.SetInt("GameLevelID", 4);
  store.SetInt("MaxLevel", 0);
  store.SetInt("PlayerNewGuideIndex", -1);
  store.SetString("signinTime", "1767139200");  // yesterday
  store.SetInt("signinDays", 2);
  store.SetInt("MergePlaceCount", 7);
  store.SetInt("MergeLockPlaceCount", 1);
  store.SetString("MergeTargets",
                  R"([{"placeIndex":0,"id":1},{"placeIndex":1,"id":2},{"placeIndex":2,"id":3},)"
                  R"({"placeIndex":5,"id":4}])");
  store.SetString("MergeOffline", "1767225000");
}

const Loaded kGood{5000, 7.5f, 4,          2, 1, 0,
                   4,    0,    1767139200, 7, 1, {{0, 1}, {1, 2}, {2, 3}, {5, 4}}};

Loaded Read() {
  Loaded v;
  v.gold = G::gold;
  v.diamond = G::diamond;
  v.unlockID = G::unlockID;
  v.planeID = G::planeID;
  v.speedUpRate = G::speedUpRate;
  v.speedupTime = G::speedupTime;
  v.levelID = G::levelID;
  v.maxLevel = G::maxLevel;
  v.signinTime = SignInManager::Instance().signinTime;
  MergeSystem& board = MergeSystem::Instance();
  v.placeCount = board.placeMgr()->Count();
  v.lockedCount = board.placeMgr()->LockedCount();
  for (MergeTarget* t : board.targetMgr()->GetList()) v.board[t->place->index] = t->data.id;
  return v;
}

struct BadValue {
  const char* name;
  const char* key;  // named by the one log line
  std::function<void(MemoryStore&)> store;
  std::function<void(Loaded&)> reads;  // what changes from the good game
  std::size_t lines = 1;               // the first names the key
};

void PrintTo(const BadValue& c, std::ostream* os) {
  *os << c.name;
}

auto Text(const char* key, std::string text) {
  return [key, text](MemoryStore& s) { s.SetString(key, text); };
}
auto Float(const char* key, float value) {
  return [key, value](MemoryStore& s) { s.SetFloat(key, value); };
}
auto Int(const char* key, int value) {
  return [key, value](MemoryStore& s) { s.SetInt(key, value); };
}

const std::string kDeep = std::string(70000, '[') + std::string(70000, ']');

const BadValue kBadValues[] = {
    {"GoldNegative", "GameGold", Text("GameGold", "-5"), [](Loaded& v) { v.gold = 1000; }},
    {"GoldNaN", "GameGold", Text("GameGold", "NaN"), [](Loaded& v) { v.gold = 1000; }},
    {"GoldInfinite", "GameGold", Text("GameGold", "inf"), [](Loaded& v) { v.gold = 1000; }},
    {"GoldBeyondDouble", "GameGold", Text("GameGold", "1e400"), [](Loaded& v) { v.gold = 1000; }},
    {"GoldWrongType", "GameGold", Int("GameGold", 5000), [](Loaded& v) { v.gold = 1000; }},
    {"DiamondNegative", "GameDiamond", Float("GameDiamond", -3), [](Loaded& v) { v.diamond = 0; }},
    {"DiamondInfinite", "GameDiamond", Float("GameDiamond", kInf),
     [](Loaded& v) { v.diamond = 0; }},
    {"DiamondNaN", "GameDiamond", Float("GameDiamond", kNaN), [](Loaded& v) { v.diamond = 0; }},
    {"DiamondWrongType", "GameDiamond", Text("GameDiamond", "lots"),
     [](Loaded& v) { v.diamond = 0; }},
    {"RateInfinite", "SpeedUpRate", Float("SpeedUpRate", kInf),
     [](Loaded& v) { v.speedUpRate = 1; }},
    {"RateNegative", "SpeedUpRate", Float("SpeedUpRate", -2), [](Loaded& v) { v.speedUpRate = 1; }},
    {"RateNaN", "SpeedUpRate", Float("SpeedUpRate", kNaN), [](Loaded& v) { v.speedUpRate = 1; }},
    {"SpeedUpTimeNegative", "SpeedUpTime", Text("SpeedUpTime", "-60"), [](Loaded&) {}},
    {"SpeedUpTimeHuge", "SpeedUpTime", Text("SpeedUpTime", "1e300"), [](Loaded&) {}},
    // Out of range reads what the board proves: its level-4 aircraft, never the top.
    {"UnlockAboveTable", "GameUnLockID", Int("GameUnLockID", 51), [](Loaded&) {}},
    {"UnlockIntMax", "GameUnLockID", Int("GameUnLockID", kIntMax), [](Loaded&) {}},
    {"UnlockNegative", "GameUnLockID", Int("GameUnLockID", -7), [](Loaded&) {}},
    {"UnlockWrongType", "GameUnLockID", Text("GameUnLockID", "3"), [](Loaded&) {}},
    {"PlaneAboveTable", "GameCurPlaneID", Int("GameCurPlaneID", 99),
     [](Loaded& v) { v.planeID = 1; }},
    {"PlaneAboveUnlocked", "GameCurPlaneID", Int("GameCurPlaneID", 40),
     [](Loaded& v) { v.planeID = 1; }},
    {"LevelIntMax", "GameLevelID", Int("GameLevelID", kIntMax), [](Loaded& v) { v.levelID = 0; }},
    {"LevelNegative", "GameLevelID", Int("GameLevelID", -1), [](Loaded& v) { v.levelID = 0; }},
    {"MaxLevelIntMax", "MaxLevel", Int("MaxLevel", kIntMax), [](Loaded& v) { v.maxLevel = 0; }},
    // The aircraft stand on 6 places and one more was locked: 7 again.
    {"PlaceCountNegative", "MergePlaceCount", Int("MergePlaceCount", -1), [](Loaded&) {}},
    {"PlaceCountZero", "MergePlaceCount", Int("MergePlaceCount", 0), [](Loaded&) {}},
    {"PlaceCountAboveBoard", "MergePlaceCount", Int("MergePlaceCount", 99), [](Loaded&) {}},
    {"PlaceCountWrongType", "MergePlaceCount", Float("MergePlaceCount", 7), [](Loaded&) {}},
    {"LockCountAboveBoard", "MergeLockPlaceCount", Int("MergeLockPlaceCount", 99),
     [](Loaded&) {}},  // the default 2 would lock place 5's aircraft: 1
    {"LockCountNegative", "MergeLockPlaceCount", Int("MergeLockPlaceCount", -4), [](Loaded&) {}},
    // No more than 2 places are ever locked: 3 is damage, read as the locks the saved
    // aircraft leave room for (place 5's aircraft stays: 1).
    {"LockCountAboveTwo", "MergeLockPlaceCount", Int("MergeLockPlaceCount", 3), [](Loaded&) {}},
    {"SigninTimeHuge", "signinTime", Text("signinTime", "1e300"),
     [](Loaded& v) { v.signinTime = 0; }},
    {"SigninTimeLongText", "signinTime", Text("signinTime", std::string(5000, '9')),
     [](Loaded& v) { v.signinTime = 0; }},
    {"TargetsNestedTooDeep", "MergeTargets", Text("MergeTargets", kDeep),
     [](Loaded& v) {
       v.board = {{0, 1}};
     }},
};

// Warnings and errors, but for the server-time request that a test run cannot send.
std::vector<std::string> Complaints(const engine::LogCapture& log) {
  std::vector<std::string> lines;
  for (const engine::LogEntry& line : log.Entries()) {
    if (line.level == LogLevel::Message) continue;
    if (line.text.find("[UrlController]") != std::string::npos) continue;
    lines.push_back(line.text);
  }
  return lines;
}

class BadSavedValue : public testing::TestWithParam<BadValue> {};

TEST(GoodSave, StartsWithEveryValueAndNoComplaint) {
  WholeGame game;
  engine::testing::TestApp& app = game.app;
  SaveGoodGame(app.Store());
  game.Build();
  app.Step(2);
  EXPECT_EQ(Read(), kGood);
  EXPECT_EQ(Complaints(app.Log()), std::vector<std::string>{});
}

TEST_P(BadSavedValue, ReadsItsFallbackWithOneLineAndKeepsTheRest) {
  const BadValue& c = GetParam();
  WholeGame game;
  engine::testing::TestApp& app = game.app;
  SaveGoodGame(app.Store());
  c.store(app.Store());
  MemoryStore before = app.Store();
  game.Build();
  app.Step(2);

  Loaded expected = kGood;
  c.reads(expected);
  EXPECT_EQ(Read(), expected);
  const std::vector<std::string> lines = Complaints(app.Log());
  ASSERT_EQ(lines.size(), c.lines) << testing::PrintToString(lines);
  EXPECT_NE(lines[0].find(c.key), std::string::npos) << lines[0];
  EXPECT_LT(lines[0].size(), 300u);

  // Saving writes back what was read; every key the bad one does not touch is as it was.
  app.App().Pause();
  app.App().Resume();
  for (const char* key :
       {"GameGold", "GameDiamond", "GameUnLockID", "GameCurPlaneID", "SpeedUpRate", "GameLevelID",
        "MaxLevel", "signinDays", "MergePlaceCount", "MergeLockPlaceCount", "MergeTargets"}) {
    if (std::string(key) == c.key) continue;
    EXPECT_EQ(app.Store().GetString(key, "?"), before.GetString(key, "?")) << key;
    EXPECT_EQ(app.Store().GetInt(key, -99), before.GetInt(key, -99)) << key;
    EXPECT_EQ(app.Store().GetFloat(key, -99), before.GetFloat(key, -99)) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, BadSavedValue, testing::ValuesIn(kBadValues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
