// The unlocked level, the board's places and its aircraft checked against each other at
// the start of the real program. Boards of every size as play leaves them (played to a
// new level, or saved as play saves them) start again with no line and no board key
// changed; a save where they disagree logs the key and keeps the unlock, the places and
// the aircraft that agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/SavedPlay.h"

namespace {

namespace fs = std::filesystem;
using savedplay::Save;

constexpr const char* kFlags = "--seed 7 --clock 1767225600 --tz +08:00";
const char* kLook = "wait 1\nstate STATE\nquit\n";
// The keys a start checks against each other.
const char* const kBoardKeys[] = {"GameUnLockID",        "GameCurPlaneID", "MergePlaceCount",
                                  "MergeLockPlaceCount", "MergeTargets",   "MergeGifts"};

fs::path Work(const std::string& name) {
  return fs::path(TEST_WORK) / name;
}

// The places a board has at an unlocked level: levels 4, 6, ..., 14 each open one.
int PlacesAt(int unlocked) {
  int places = 6;
  for (int level = 4; level <= std::min(unlocked, 14); level += 2) ++places;
  return places;
}

// place index -> aircraft id, as "MergeTargets" rows.
using Board = std::map<int, int>;

std::string Rows(const Board& board) {
  nlohmann::json rows = nlohmann::json::array();
  for (auto [place, id] : board) rows.push_back({{"placeIndex", place}, {"id", id}});
  return rows.dump();
}

// A player past the tutorial flying the first look, saved ten seconds ago.
Save Saved(int unlocked, int places, int locked, const Board& board) {
  return {{"GameGold", std::string("50000")},
          {"GameUnLockID", unlocked},
          {"GameCurPlaneID", 1},
          {"PlayerNewGuideIndex", -1},
          {"signinTime", std::string("1767139200")},
          {"signinDays", 2},
          {"MergePlaceCount", places},
          {"MergeLockPlaceCount", locked},
          {"MergeTargets", Rows(board)},
          {"MergeOffline", std::string("1767225590")}};
}

// The board keys of a save folder; texts as parsed JSON (empty text: no rows).
std::map<std::string, nlohmann::json> BoardKeys(const fs::path& data) {
  auto store = engine::SqliteStore::Open(data);
  std::map<std::string, nlohmann::json> keys;
  for (const char* key : kBoardKeys) {
    if (store->KindOf(key) == engine::ValueKind::Int) {
      keys[key] = store->GetInt(key, 0);
    } else {
      const std::string text = store->GetString(key, "");
      keys[key] =
          text.empty() ? nlohmann::json::array() : nlohmann::json::parse(text, nullptr, false);
    }
  }
  return keys;
}

// The program once more on the folder as the last run left it.
savedplay::Played PlayAgain(const fs::path& folder, std::string script) {
  const fs::path state = folder / "state.json";
  fs::remove(state);
  script.replace(script.find("STATE"), 5, state.string());
  std::ofstream(folder / "again.txt") << script;
  const std::string command = std::string(SKYMERGE_BINARY) + " --headless --quiet " + kFlags +
                              " --data-dir " + (folder / "data").string() + " --script " +
                              (folder / "again.txt").string() + " > " +
                              (folder / "again.log").string() + " 2>&1";
  savedplay::Played run;
  run.status = std::system(command.c_str());
  run.log = savedplay::ReadText(folder / "again.log");
  run.state = nlohmann::json::parse(savedplay::ReadText(state), nullptr, false);
  return run;
}

struct Seen {
  int unlocked = 0;
  int places = 0;
  int locked = 0;
  Board board;
};

Seen Look(const nlohmann::json& state) {
  Seen seen;
  if (state.is_discarded()) return seen;
  seen.unlocked = state["values"]["unlockID"].get<int>();
  for (const nlohmann::json& place : state["board"]) {
    ++seen.places;
    if (place.value("locked", false)) ++seen.locked;
    if (place.contains("aircraft")) seen.board[place["index"].get<int>()] = place["aircraft"];
  }
  return seen;
}

std::string Describe(const Board& board) {
  std::string text;
  for (auto [place, id] : board) text += " " + std::to_string(place) + ":" + std::to_string(id);
  return text;
}

// --- Honest boards -------------------------------------------------------------------

struct HonestSave {
  const char* name;
  int unlocked;
  int locked;
  Board board;
};

void PrintTo(const HonestSave& c, std::ostream* os) {
  *os << c.name;
}

class HonestBoard : public testing::TestWithParam<HonestSave> {};

// Saved as play saves it at its level: the start keeps it, says nothing, and saves it
// again as it was.
TEST_P(HonestBoard, StartsAgainAsSaved) {
  const HonestSave& c = GetParam();
  const int places = PlacesAt(c.unlocked);
  const fs::path folder = Work(std::string("honest-") + c.name);
  const savedplay::Played run =
      savedplay::Play(folder, Saved(c.unlocked, places, c.locked, c.board), kLook, kFlags);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.log, "") << "an honest board is no damage";
  const Seen seen = Look(run.state);
  EXPECT_EQ(seen.unlocked, c.unlocked);
  EXPECT_EQ(seen.places, places);
  EXPECT_EQ(seen.locked, c.locked);
  EXPECT_EQ(seen.board, c.board) << Describe(seen.board);
  const std::map<std::string, nlohmann::json> keys = BoardKeys(folder / "data");
  EXPECT_EQ(keys.at("GameUnLockID"), c.unlocked);
  EXPECT_EQ(keys.at("MergePlaceCount"), places);
  EXPECT_EQ(keys.at("MergeLockPlaceCount"), c.locked);
  EXPECT_EQ(keys.at("MergeTargets"), nlohmann::json::parse(Rows(c.board)));
}

// Every size from 6 to 12 places, at the first and last level of each, locked or paid.
INSTANTIATE_TEST_SUITE_P(Levels, HonestBoard,
                         testing::Values(HonestSave{"FirstStart", 1, 2, {{0, 1}}},
                                         HonestSave{"Level2", 2, 2, {{0, 2}, {1, 1}}},
                                         HonestSave{"SixPlacesTop", 3, 0, {{0, 3}, {5, 2}}},
                                         HonestSave{"SevenPlaces", 4, 2, {{0, 4}, {4, 3}}},
                                         HonestSave{"SevenPlacesTop", 5, 1, {{0, 5}, {5, 4}}},
                                         HonestSave{"EightPlaces", 6, 2, {{0, 6}, {5, 5}}},
                                         HonestSave{"NinePlaces", 8, 2, {{0, 8}, {6, 7}}},
                                         HonestSave{"TenPlaces", 10, 0, {{0, 10}, {9, 9}}},
                                         HonestSave{"ElevenPlaces", 13, 2, {{0, 13}, {8, 12}}},
                                         HonestSave{"TwelvePlaces", 14, 2, {{0, 14}, {9, 13}}},
                                         HonestSave{
                                             "TwelvePlacesTopLevel", 50, 0, {{0, 50}, {11, 49}}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlayedUnlock {
  const char* name;
  int unlocked;  // two aircraft of it merge into the next
  int locked;
};

void PrintTo(const PlayedUnlock& c, std::ostream* os) {
  *os << c.name;
}

class PlayedBoard : public testing::TestWithParam<PlayedUnlock> {};

// A merge unlocks the next level and the board grows to its places; the next start finds
// what that play saved, says nothing and changes none of it.
TEST_P(PlayedBoard, MergeToANewLevelThenStartAgain) {
  const PlayedUnlock& c = GetParam();
  const int next = c.unlocked + 1;
  const fs::path folder = Work(std::string("played-") + c.name);
  const savedplay::Played played = savedplay::Play(
      folder, Saved(c.unlocked, PlacesAt(c.unlocked), c.locked, {{0, c.unlocked}, {1, c.unlocked}}),
      R"(wait 1
drag-object LayerUI_70/default_place[0] LayerUI_70/default_place[1] 0.5
wait-until screen NewPlaneView 5
wait 1
state STATE
quit
)",
      kFlags);
  ASSERT_EQ(played.status, 0) << played.log;
  EXPECT_EQ(played.log, "");
  const Seen reached = Look(played.state);
  EXPECT_EQ(reached.unlocked, next);
  EXPECT_EQ(reached.places, PlacesAt(next));
  EXPECT_EQ(reached.locked, c.locked);
  EXPECT_EQ(reached.board, (Board{{1, next}})) << Describe(reached.board);

  const std::map<std::string, nlohmann::json> saved = BoardKeys(folder / "data");
  EXPECT_EQ(saved.at("GameUnLockID"), next);
  EXPECT_EQ(saved.at("MergePlaceCount"), PlacesAt(next));
  const savedplay::Played again = PlayAgain(folder, kLook);
  ASSERT_EQ(again.status, 0) << again.log;
  EXPECT_EQ(again.log, "") << "what play saved is no damage";
  EXPECT_EQ(BoardKeys(folder / "data"), saved);
  const Seen restarted = Look(again.state);
  EXPECT_EQ(restarted.places, reached.places);
  EXPECT_EQ(restarted.locked, reached.locked);
  EXPECT_EQ(restarted.board, reached.board) << Describe(restarted.board);
}

// Levels that open a place (3 to 4: 6 to 7, 13 to 14: 11 to 12), one that opens none, one
// past the last place, and the top level.
INSTANTIATE_TEST_SUITE_P(
    Unlocks, PlayedBoard,
    testing::Values(PlayedUnlock{"SixToSeven", 3, 2}, PlayedUnlock{"SixToSevenPaid", 3, 0},
                    PlayedUnlock{"SevenStaysSeven", 4, 1}, PlayedUnlock{"ElevenToTwelve", 13, 2},
                    PlayedUnlock{"TwelveStaysTwelve", 14, 2}, PlayedUnlock{"TopLevel", 49, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Saves where they disagree ---------------------------------------------------------

struct Disagreeing {
  const char* name;
  int unlocked;
  int places;
  int locked;
  Board board;
  std::vector<std::string> lines;  // in the log, in this order; the first names the key
  Seen reads;                      // what the start keeps
};

void PrintTo(const Disagreeing& c, std::ostream* os) {
  *os << c.name;
}

class DisagreeingBoard : public testing::TestWithParam<Disagreeing> {};

TEST_P(DisagreeingBoard, LogsTheKeyAndKeepsWhatAgrees) {
  const Disagreeing& c = GetParam();
  const fs::path folder = Work(std::string("disagreeing-") + c.name);
  const savedplay::Played run =
      savedplay::Play(folder, Saved(c.unlocked, c.places, c.locked, c.board), kLook, kFlags);
  ASSERT_EQ(run.status, 0) << run.log;
  std::size_t from = 0;
  for (const std::string& line : c.lines) {
    const std::size_t at = run.log.find(line, from);
    ASSERT_NE(at, std::string::npos) << "no line \"" << line << "\" in order in:\n" << run.log;
    from = at + line.size();
  }
  const auto count = std::count(run.log.begin(), run.log.end(), '\n');
  EXPECT_EQ(static_cast<std::size_t>(count), c.lines.size()) << run.log;
  const Seen seen = Look(run.state);
  EXPECT_EQ(seen.unlocked, c.reads.unlocked);
  EXPECT_EQ(seen.places, c.reads.places);
  EXPECT_EQ(seen.locked, c.reads.locked);
  EXPECT_EQ(seen.board, c.reads.board) << Describe(seen.board);

  // What the start kept is what the next start finds, with nothing more to say.
  const std::map<std::string, nlohmann::json> saved = BoardKeys(folder / "data");
  const savedplay::Played again = PlayAgain(folder, kLook);
  ASSERT_EQ(again.status, 0) << again.log;
  EXPECT_EQ(again.log, "");
  EXPECT_EQ(BoardKeys(folder / "data"), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, DisagreeingBoard,
    testing::Values(
        // An aircraft far above its level is no level reached: the row goes, the unlock
        // and the other rows stay.
        Disagreeing{"AircraftAboveTheUnlock",
                    5,
                    7,
                    2,
                    {{0, 5}, {1, 50}, {2, 4}},
                    {"\"MergeTargets\" row 1 holds aircraft 50, above what play saves at the "
                     "unlocked level 5 (6); skipped"},
                    {5, 7, 2, {{0, 5}, {2, 4}}}},
        // Places beyond the level: cut to its 7, the aircraft on cut places moved to free
        // ones.
        Disagreeing{"TwelvePlacesAtLevel5",
                    5,
                    12,
                    2,
                    {{0, 5}, {1, 4}, {8, 3}, {9, 2}},
                    {"\"MergePlaceCount\" 12 is more than the unlocked level 5 opens; using 7",
                     "\"MergeTargets\" row on place 8 lies past the 5 free places the unlocked "
                     "level opens; moved to place 2",
                     "row on place 9 lies past the 5 free places the unlocked level opens; moved "
                     "to place 3"},
                    {5, 7, 2, {{0, 5}, {1, 4}, {2, 3}, {3, 2}}}},
        // ...and when the free places are all taken, the rest are logged and go.
        Disagreeing{"TwelvePlacesFullAtLevel1",
                    1,
                    12,
                    2,
                    {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}},
                    {"\"MergePlaceCount\" 12 is more than the unlocked level 1 opens; using 6",
                     "row on place 4 lies past the 4 free places the unlocked level opens; no "
                     "free place left, skipped",
                     "row on place 5 lies past the 4 free places the unlocked level opens; no "
                     "free place left, skipped"},
                    {1, 6, 2, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}}},
        Disagreeing{"EightPlacesAtLevel1",
                    1,
                    8,
                    0,
                    {{0, 1}, {7, 1}},
                    {"\"MergePlaceCount\" 8 is more than the unlocked level 1 opens; using 6",
                     "row on place 7 lies past the 6 free places the unlocked level opens; moved "
                     "to place 1"},
                    {1, 6, 0, {{0, 1}, {1, 1}}}},
        // A level beyond the board's places reads the level the board proves: its highest
        // aircraft, or the level that opened its last place.
        Disagreeing{"Level50OnSixPlaces",
                    50,
                    6,
                    2,
                    {{0, 3}, {1, 2}},
                    {"\"GameUnLockID\" is 50, a level that opens 12 places, above the saved 6"},
                    {3, 6, 2, {{0, 3}, {1, 2}}}},
        Disagreeing{"Level50OnNinePlacesWithLowAircraft",
                    50,
                    9,
                    2,
                    {{0, 2}},
                    {"\"GameUnLockID\" is 50, a level that opens 12 places, above the saved 9"},
                    {8, 9, 2, {{0, 2}}}},
        // An aircraft 5 proves its level: 6 places read level 5 and its seventh place.
        Disagreeing{"Level50OnSixPlacesWithAircraft5",
                    50,
                    6,
                    2,
                    {{0, 5}},
                    {"\"GameUnLockID\" is 50, a level that opens 12 places, above the saved 6",
                     "\"MergePlaceCount\" 6 is short of the places the unlocked level 5 opens; "
                     "using 7"},
                    {5, 7, 2, {{0, 5}}}},
        // Both raised together on a small board: the places bound the level (an
        // aircraft far above a level proves nothing), and the aircraft above it goes.
        Disagreeing{"Level50AndAircraft50OnEightPlaces",
                    50,
                    8,
                    2,
                    {{0, 50}, {1, 7}},
                    {"\"GameUnLockID\" is 50, a level that opens 12 places, above the saved 8",
                     "\"MergeTargets\" row 0 holds aircraft 50, above what play saves at the "
                     "unlocked level 7 (8); skipped"},
                    {7, 8, 2, {{1, 7}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- What older or interrupted play left ----------------------------------------------

// An older version saved a new level before the place it opens; a kill between the two
// left the board one place short of a level its aircraft prove. The place is the
// player's: the start adds it.
TEST(OlderSave, BoardOnePlaceShortOfItsLevelGetsThePlace) {
  const fs::path folder = Work("older-one-place-short");
  const savedplay::Played run =
      savedplay::Play(folder, Saved(4, 6, 2, {{0, 4}, {1, 3}}), kLook, kFlags);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("\"MergePlaceCount\" 6 is short of the places the unlocked level 4 "
                         "opens; using 7"),
            std::string::npos)
      << run.log;
  EXPECT_EQ(run.log.find("GameUnLockID"), std::string::npos) << "the level stays";
  const Seen seen = Look(run.state);
  EXPECT_EQ(seen.unlocked, 4);
  EXPECT_EQ(seen.places, 7);
  EXPECT_EQ(seen.locked, 2);
  EXPECT_EQ(seen.board, (Board{{0, 4}, {1, 3}}));
}

// Saved in the 0.4 s between a merge and the unlock of its level: the start unlocks it
// and grows the board as the unlock would have.
TEST(InterruptedUnlock, AircraftOneAboveItsLevelUnlocksIt) {
  const fs::path folder = Work("interrupted-unlock");
  const savedplay::Played run = savedplay::Play(folder, Saved(5, 7, 2, {{0, 6}}), kLook, kFlags);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.log.find("MergeTargets"), std::string::npos) << run.log;
  EXPECT_EQ(run.log.find("MergePlaceCount"), std::string::npos) << run.log;
  const Seen seen = Look(run.state);
  EXPECT_EQ(seen.unlocked, 6);
  EXPECT_EQ(seen.places, 8);
  EXPECT_EQ(seen.board, (Board{{0, 6}}));
  EXPECT_EQ(BoardKeys(folder / "data").at("MergePlaceCount"), 8);
}

}  // namespace
