/*
 * Checks the path from JSON text to C++ records and back. ParseJson turns text into a document
 * under a depth limit, ParseTable and ParseRecord fill structs through the member lists their
 * Fields functions give, and ReadTable adds loading by resource path. The rule throughout is to
 * keep going: a bad member keeps its initial value with a warning, a row that is not an object is
 * dropped with a warning, and an unusable document gives an empty result with an error. Log texts
 * are checked closely because they tell the reader where the bad data sits.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/json/JsonRecords.h"
#include "engine/json/JsonText.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Every scalar kind, with initial values that are not zero so "kept" is visible.
struct Cell {
  int i = 7;
  uint8_t u = 9;
  float f = 7;
  std::string s = "keep";
  bool b = false;
  // Compares all members, so a case also fails if reading one member disturbs another.
  bool operator==(const Cell&) const = default;
  // Ties each member to its JSON key; reading and writing both go by this list.
  static auto Fields() {
    return std::tuple(Field(&Cell::i, "i"), Field(&Cell::u, "u"), Field(&Cell::f, "f"),
                      Field(&Cell::s, "s"), Field(&Cell::b, "b"));
  }
};

struct CellCase {
  const char* row;
  Cell expected;
  bool warns;
};

// A Cell that differs from the initial one in a single member.
Cell With(auto member, auto value) {
  Cell cell;
  cell.*member = value;
  return cell;
}

class ReadsCell : public testing::TestWithParam<CellCase> {};

TEST_P(ReadsCell, ConvertsOrKeepsInitialValue) {
  const CellCase& c = GetParam();
  LogCapture log;
  // Tables are arrays, so the row is wrapped to become element 0.
  std::vector<Cell> rows = ParseTable<Cell>(std::string("[") + c.row + "]", "Json/Cell");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], c.expected) << c.row;
  EXPECT_EQ(log.Count(LogLevel::Warning), c.warns ? 1u : 0u) << c.row;
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  if (c.warns) {
    // The place is given as source, row index and then member, as in "Json/Cell[0].i".
    EXPECT_TRUE(log.Contains("Json/Cell[0].", LogLevel::Warning));
  }
}

// Conversions that lose nothing are silent: 3.0, " 12 " and true all fit an int. 3.7 is stored as
// 3 but warns, while "abc" or 3000000000, above the int limit of 2147483647, warns and keeps the
// initial 7. Null and unknown keys count as absent and do not warn. For the uint8_t member 255 is
// the last value that fits.
INSTANTIATE_TEST_SUITE_P(
    Members, ReadsCell,
    testing::Values(CellCase{R"({})", Cell{}, false},
                    CellCase{R"({"unknown":[1,2],"other":{}})", Cell{}, false},
                    CellCase{R"({"i":3})", With(&Cell::i, 3), false},
                    CellCase{R"({"i":3.0})", With(&Cell::i, 3), false},
                    CellCase{R"({"i":-4})", With(&Cell::i, -4), false},
                    CellCase{R"({"i":"12"})", With(&Cell::i, 12), false},
                    CellCase{R"({"i":" 12 "})", With(&Cell::i, 12), false},
                    CellCase{R"({"i":"3.0"})", With(&Cell::i, 3), false},
                    CellCase{R"({"i":true})", With(&Cell::i, 1), false},
                    CellCase{R"({"i":null})", Cell{}, false},
                    CellCase{R"({"i":3.7})", With(&Cell::i, 3), true},
                    CellCase{R"({"i":"abc"})", Cell{}, true}, CellCase{R"({"i":""})", Cell{}, true},
                    CellCase{R"({"i":1e20})", Cell{}, true},
                    CellCase{R"({"i":3000000000})", Cell{}, true},
                    CellCase{R"({"i":[1]})", Cell{}, true},
                    CellCase{R"({"u":255})", With(&Cell::u, uint8_t{255}), false},
                    CellCase{R"({"u":256})", Cell{}, true}, CellCase{R"({"u":-1})", Cell{}, true},
                    CellCase{R"({"f":2})", With(&Cell::f, 2.0f), false},
                    CellCase{R"({"f":"2.5"})", With(&Cell::f, 2.5f), false},
                    CellCase{R"({"f":0.1})", With(&Cell::f, 0.1f), false},
                    CellCase{R"({"f":"x"})", Cell{}, true},
                    CellCase{R"({"s":"text"})", With(&Cell::s, std::string("text")), false},
                    CellCase{R"({"s":5})", With(&Cell::s, std::string("5")), false},
                    CellCase{R"({"s":2.5})", With(&Cell::s, std::string("2.5")), false},
                    CellCase{R"({"s":{"a":1}})", Cell{}, true},
                    CellCase{R"({"b":true})", With(&Cell::b, true), false},
                    CellCase{R"({"b":1})", With(&Cell::b, true), false},
                    CellCase{R"({"b":"true"})", With(&Cell::b, true), false},
                    CellCase{R"({"b":"yes"})", Cell{}, true}));

// The values leave a gap at 1; JSON holds the number, so "kind": 2 reads as Boss.
enum class Kind { Normal = 0, Boss = 2 };

struct Reward {
  int id = 0;
  int count = 0;
  bool operator==(const Reward&) const = default;
  static auto Fields() {
    return std::tuple(Field(&Reward::id, "id"), Field(&Reward::count, "count"));
  }
};

// Adds what Cell lacks: 64-bit and double numbers, an enum, lists, a nested record and a list of
// records. Its initial values are zero or empty, so absent members show as such.
struct Level {
  int id = 0;
  int64_t unlockTime = 0;
  double speedUpRate = 0;
  float scale = 0;
  std::string name;
  Kind kind = Kind::Normal;
  bool isBoss = false;
  std::vector<int> cubes;
  std::vector<std::string> tags;
  Reward reward;
  std::vector<Reward> rewards;
  bool operator==(const Level&) const = default;
  static auto Fields() {
    return std::tuple(Field(&Level::id, "id"), Field(&Level::unlockTime, "unlockTime"),
                      Field(&Level::speedUpRate, "speedUpRate"), Field(&Level::scale, "scale"),
                      Field(&Level::name, "name"), Field(&Level::kind, "kind"),
                      Field(&Level::isBoss, "isBoss"), Field(&Level::cubes, "cubes"),
                      Field(&Level::tags, "tags"), Field(&Level::reward, "reward"),
                      Field(&Level::rewards, "rewards"));
  }
};

TEST(JsonRecords, ReadsNestedRecordsListsAndKeepsAbsentMembersZero) {
  LogCapture log;
  auto rows = ParseTable<Level>(R"([
    {"id": 1, "unlockTime": 1767225600123, "speedUpRate": 1.5, "name": "飞机", "kind": 2,
     "cubes": [1, "2", 3.0], "tags": ["a", 5], "reward": {"id": 3, "count": 10, "extra": 1},
     "rewards": [{"id": 4}, {"count": 2}], "comment": "ignored"},
    {"id": 2},
    {"id": 3, "cubes": [1, "x", 3], "reward": 5}
  ])",
                                "Json/Level");
  ASSERT_EQ(rows.size(), 3u);
  // Values follow the declaration order of Level. The unlock time needs more than 32 bits, list
  // elements convert like single members ("2" to 2, 5 to "5"), and each reward lacks one member,
  // which stays 0.
  Level first{1,     1767225600123, 1.5,        0,       "飞机",          Kind::Boss,
              false, {1, 2, 3},     {"a", "5"}, {3, 10}, {{4, 0}, {0, 2}}};
  EXPECT_EQ(rows[0], first);
  Level second;
  second.id = 2;
  EXPECT_EQ(rows[1], second);
  // A bad element keeps its zero value; a bad nested record keeps its zeros.
  EXPECT_EQ(rows[2].cubes, (std::vector<int>{1, 0, 3}));
  EXPECT_EQ(rows[2].reward, Reward{});
  EXPECT_TRUE(log.Contains("Json/Level[2].cubes[1]", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("Json/Level[2].reward", LogLevel::Warning));
  // One for the list element and one for the nested record; the unknown "extra" and "comment" keys
  // add none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

// `error` is a part of the expected message, not the whole of it.
struct BadDocument {
  const char* name;
  const char* text;
  const char* error;
};

class RejectsDocument : public testing::TestWithParam<BadDocument> {};

TEST_P(RejectsDocument, WithErrorNamingSource) {
  LogCapture log;
  EXPECT_TRUE(ParseTable<Reward>(GetParam().text, "Json/Reward").empty());
  EXPECT_TRUE(log.Contains("Json/Reward: ", LogLevel::Error));
  EXPECT_TRUE(log.Contains(GetParam().error, LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(Documents, RejectsDocument,
                         testing::Values(BadDocument{"Truncated", R"([{"id":1},)", "malformed"},
                                         BadDocument{"Empty", "", "malformed"},
                                         BadDocument{"TrailingComma", R"([{"id":1,}])",
                                                     "malformed"},
                                         BadDocument{"Object", R"({"id":1})", "expected an array"},
                                         BadDocument{"Number", "5", "expected an array"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonRecords, SkipsRowsThatAreNotObjects) {
  LogCapture log;
  auto rows = ParseTable<Reward>(R"([1, {"id": 2}, "x", null])", "Json/Reward");
  // Bad rows are left out and not replaced by zeros, so the result is shorter than the array. The
  // index in a warning is the position in the JSON, not in the result.
  EXPECT_EQ(rows, (std::vector<Reward>{{2, 0}}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
  EXPECT_TRUE(log.Contains("Json/Reward[0]", LogLevel::Warning));
}

// n arrays inside each other around `inner`.
std::string Nested(int n, const std::string& inner = "1") {
  return std::string(n, '[') + inner + std::string(n, ']');
}

TEST(JsonText, RefusesDocumentsNestedDeeperThanTheLimit) {
  struct DeepCase {
    std::string text;
    bool refused;
  };
  // The limit itself is still accepted and one level more is refused. Brackets inside a string are
  // text and do not count. In the last case the depth must be reported even though the document is
  // also cut off.
  const DeepCase cases[] = {
      {Nested(kMaxJsonDepth), false},
      {Nested(kMaxJsonDepth + 1), true},
      {"[" + Nested(70000, R"({"id":1})") + "]", true},            // 140 KB, once a crash
      {R"([{"id":")" + std::string(5000, '[') + R"("}])", false},  // brackets in a string
      {"[" + std::string(200000, '{'), true},                      // deep and truncated
  };
  for (const DeepCase& c : cases) {
    std::string error;
    const auto document = ParseJson(c.text, &error);
    EXPECT_EQ(!document, c.refused) << c.text.substr(0, 60);
    if (c.refused) {
      EXPECT_NE(error.find("nested deeper than 100"), std::string::npos) << error;
    }

    LogCapture log;
    // The accepted texts run through here too; they may log warnings about their rows, but not the
    // depth error.
    ParseTable<Reward>(c.text, "Json/Deep");
    EXPECT_EQ(log.Contains("nested deeper", LogLevel::Error), c.refused);
    // Inputs reach 200 KB, so a message that quoted its source in full would fail here.
    for (const LogEntry& line : log.Entries()) EXPECT_LT(line.text.size(), 300u);
  }
}

// A document parsed ahead is what parsing its text gives, taken once; a file that does
// not parse is left to its reader, who is told why.
TEST(JsonText, PrefetchedDocumentsAreTheParsedOnesTakenOnce) {
  // The process id keeps test runs at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("json_prefetch_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  struct Case {
    const char* name;
    const char* text;
    bool parses;
  };
  const Case cases[] = {{"table.json", R"([{"id":1,"name":"a"},{"id":2,"name":"b"}])", true},
                        {"layout.json", R"({"name":"root","children":[{"name":"x"}]})", true},
                        {"twin.json", R"({"name":"root","children":[{"name":"x"}]})", true},
                        {"broken.json", R"({"name": )", false}};
  std::vector<std::filesystem::path> files;
  for (const Case& c : cases) {
    std::ofstream(folder / c.name) << c.text;
    files.push_back(folder / c.name);
  }
  // A file that does not exist must not keep the others from being parsed.
  files.push_back(folder / "missing.json");
  PrefetchJsonFiles(files);
  // Without waiting, the first round might run before the documents are ready and test nothing but
  // plain parsing.
  WaitForJsonPrefetch();
  // Each text twice: once from the files parsed ahead (the twins share a text, so
  // both of its readers may be served), then parsed anew.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      std::string error;
      // No path is passed, so a document parsed ahead can only be matched by its text.
      const std::optional<nlohmann::json> document = ParseJson(c.text, &error);
      ASSERT_EQ(document.has_value(), c.parses) << c.name << " round " << round;
      if (c.parses) {
        EXPECT_EQ(*document, nlohmann::json::parse(c.text)) << c.name << " round " << round;
      } else {
        EXPECT_FALSE(error.empty()) << c.name;
      }
    }
  }
  std::filesystem::remove_all(folder);
}

TEST(JsonText, ExcerptsAreBoundedWhateverTheValue) {
  EXPECT_EQ(JsonExcerpt(nlohmann::json::parse(R"({"a":[1,"x",null],"b":{}})")),
            R"({"a":[1,"x",null],"b":{}})");
  const std::string deep = JsonExcerpt(*ParseJson(Nested(kMaxJsonDepth)), 40);
  // The limit counts characters of the value; the three dots come on top of it.
  EXPECT_EQ(deep, std::string(40, '[') + "...");
  nlohmann::json wide = nlohmann::json::array();
  for (int i = 0; i < 100000; ++i) wide.push_back(i);
  // "[0,1,2,3,4" is exactly 10 characters.
  EXPECT_EQ(JsonExcerpt(wide, 10), "[0,1,2,3,4...");
  // The opening quote takes one of the five characters, leaving four for the string.
  EXPECT_EQ(JsonExcerpt(std::string(1000000, 'z'), 5), "\"zzzz...");
  // The line break becomes a space, which keeps an excerpt on one line of the log.
  EXPECT_EQ(TextExcerpt("ab\ncd", 3), "ab ...");
}

struct PlaceVO {
  int placeIndex = 0;
  int id = 0;
  bool operator==(const PlaceVO&) const = default;
  static auto Fields() {
    return std::tuple(Field(&PlaceVO::placeIndex, "placeIndex"), Field(&PlaceVO::id, "id"));
  }
};

TEST(JsonRecords, WritesInFieldOrderAndReadsBack) {
  std::vector<PlaceVO> places{{0, 1}, {3, 12}};
  // placeIndex comes before id as in Fields; sorting keys by name would put id first.
  EXPECT_EQ(WriteTable(places), R"([{"placeIndex":0,"id":1},{"placeIndex":3,"id":12}])");
  EXPECT_EQ(ParseTable<PlaceVO>(WriteTable(places), "MergeTargets"), places);
  EXPECT_EQ(WriteTable(std::vector<PlaceVO>{}), "[]");

  Level level{7,      -5,    0.25,   0.1f,    "a \"quoted\"\nline", Kind::Boss, true,
              {1, 2}, {"x"}, {1, 2}, {{3, 4}}};
  std::string text = WriteRecord(level);
  // The float must be written in its own short form. Widened to double, 0.1f would come out as
  // 0.10000000149011612.
  EXPECT_NE(text.find(R"("scale":0.1,)"), std::string::npos) << text;
  EXPECT_EQ(ParseRecord<Level>(text, "level"), level);
  // The default Level checks that empty strings and lists survive the round trip as well.
  EXPECT_EQ(ParseTable<Level>(WriteTable(std::vector{level, Level{}}), "levels"),
            (std::vector{level, Level{}}));
}

TEST(JsonRecords, ParseRecordRejectsNonObjects) {
  LogCapture log;
  EXPECT_EQ(ParseRecord<PlaceVO>("[1]", "Place"), std::nullopt);
  EXPECT_EQ(ParseRecord<PlaceVO>("{", "Place"), std::nullopt);
  // One error for the array and one for the truncated text.
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

// Gives each test a temporary resource root with one good and one malformed table.
class ReadTableTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/skymerge-json-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // mkdtemp has replaced the X characters in place, so `pattern` now holds the real folder name.
    root_ = pattern;
    std::filesystem::create_directories(root_ / "Json");
    std::ofstream(root_ / "Json/Place.json") << R"([{"placeIndex":1,"id":2}])";
    std::ofstream(root_ / "Json/Bad.json") << R"([{"placeIndex":1,)";
    Resources::SetRoot(root_);
  }
  void TearDown() override {
    // Resources let go of the folder before it is deleted, and later tests get the default roots
    // back.
    Resources::ResetForTests();
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path root_;
};

TEST_F(ReadTableTest, LoadsByResourcePath) {
  EXPECT_EQ(ReadTable<PlaceVO>("Json/Place"), (std::vector<PlaceVO>{{1, 2}}));
}

TEST_F(ReadTableTest, MissingOrMalformedGivesEmptyTableAndNamesPath) {
  for (const char* path : {"Json/Missing", "Json/Bad"}) {
    LogCapture log;
    EXPECT_TRUE(ReadTable<PlaceVO>(path).empty());
    // Just one error in either case: a missing file must not also be reported as malformed text.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << path;
    EXPECT_TRUE(log.Contains(path, LogLevel::Error)) << path;
  }
}

}  // namespace
}  // namespace engine
