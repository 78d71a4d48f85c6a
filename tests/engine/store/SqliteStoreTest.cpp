/*
 * Tests the key-value store against real SQLite files in a temporary folder: what survives
 * reopening, a killed process, a failed write, a damaged file or a folder without write access.
 * Most tests write through one store, let it go, and read through a second one, so results come
 * from disk and not from memory. A store also saves when it is destroyed, so a scope or a
 * temporary is enough to write a file. Some tests alter the file through a separate SQLite
 * connection to create states the store would not write itself. The clock is faked, which makes
 * the names of moved-aside files predictable.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/store/SqliteStore.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// 2026-01-01 00:00:00 UTC: names moved-aside files predictably.
constexpr double kNewYear = 1767225600.0;

// Gives an empty string for a file that cannot be opened, so a missing file and an empty one look
// the same to callers.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class SqliteStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/skymerge-store-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    // Clock is global state; TearDown switches it back so that later tests see real time.
    Clock::UseFake(kNewYear);
  }
  void TearDown() override {
    Clock::UseReal();
    fs::remove_all(folder_);
  }

  fs::path DbPath() const { return folder_ / "store.db"; }
  std::unique_ptr<SqliteStore> Open() const { return SqliteStore::Open(folder_); }

  void WriteFile(const fs::path& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // Runs body in a child process that is killed right after; returns its exit signal.
  template <class Body>
  int InKilledChild(Body body) {
    // The child gets a copy of the test's memory, so what body changes reaches the parent through
    // the file system only.
    pid_t pid = fork();
    if (pid == 0) {
      body();
      // SIGKILL cannot be caught, so no destructor or exit handler gets the chance to save. The
      // _exit is there only in case raise comes back.
      raise(SIGKILL);
      _exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Zero means the child exited by itself, which callers can tell from a kill.
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }

  fs::path folder_;
};

TEST_F(SqliteStoreTest, ValuesSurviveReopenWithTheirTypes) {
  // The length is given explicitly, otherwise the string would end at the embedded zero after one
  // character.
  const std::string withNul("a\0b", 3);
  {
    auto store = Open();
    ASSERT_TRUE(store->IsDurable());
    store->SetInt("min", std::numeric_limits<int>::min());
    store->SetInt("max", std::numeric_limits<int>::max());
    store->SetFloat("float", 0.1f);
    store->SetString("text", "飞机 plane");
    store->SetString("nul", withNul);
    store->SetString("", "empty key");
    store->SetString("emptyValue", "");
    store->SetInt("retyped", 5);
    // Setting a key again replaces its type along with its value.
    store->SetString("retyped", "now text");
    store->Save();
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
  // Exact comparison is right here: SQLite keeps reals as doubles, and a float goes to double and
  // back without loss.
  EXPECT_EQ(store->GetFloat("float"), 0.1f);
  EXPECT_EQ(store->GetString("text"), "飞机 plane");
  EXPECT_EQ(store->GetString("nul"), withNul);
  EXPECT_EQ(store->GetString(""), "empty key");
  EXPECT_TRUE(store->HasKey("emptyValue"));
  EXPECT_EQ(store->GetString("retyped"), "now text");
  // A read of another type gives the default, as in memory.
  EXPECT_EQ(store->GetInt("retyped", -1), -1);
  EXPECT_EQ(store->GetFloat("text", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("min", "d"), "d");
  EXPECT_FALSE(store->HasKey("absent"));
}

TEST_F(SqliteStoreTest, DeletesArePersisted) {
  {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetInt("c", 3);
    store->Save();
    store->DeleteKey("a");
    // Deleting a key that does not exist must not disturb the save.
    store->DeleteKey("never-set");
    store->Save();
  }
  {
    auto store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);
    // Keys set after DeleteAll and before the Save stay.
    store->DeleteAll();
    store->SetInt("d", 4);
    // The deletion is visible at once, before anything is written.
    EXPECT_FALSE(store->HasKey("b"));
    store->Save();
  }
  auto store = Open();
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_EQ(store->GetInt("d"), 4);
}

TEST_F(SqliteStoreTest, SavedValueSurvivesKillUnsavedDoesNot) {
  int signal = InKilledChild([&] {
    auto store = Open();  // leaked on purpose: no destructor, no clean close
    store->SetInt("coins", 120);
    store->SetString("places", R"([{"placeIndex":0,"id":1}])");
    store->Save();
    // These two changes come after the Save, so the kill must lose them and bring back 120.
    store->SetInt("coins", 999);
    store->SetInt("unsaved", 1);
    (void)store.release();
  });
  // Confirms that the child reached the end of body and did not exit or crash earlier.
  ASSERT_EQ(signal, SIGKILL);
  auto store = Open();
  EXPECT_EQ(store->GetInt("coins"), 120);
  EXPECT_EQ(store->GetString("places"), R"([{"placeIndex":0,"id":1}])");
  EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(SqliteStoreTest, DestructionSaves) {
  {
    auto store = Open();
    store->SetInt("level", 7);
    EXPECT_TRUE(store->HasPendingChanges());
  }
  // The first store is closed by now, and its destructor is the only thing that could have written
  // the value.
  EXPECT_EQ(Open()->GetInt("level"), 7);
}

// Another connection to the same file, for changing it under the store.
void ExecOn(const fs::path& db, const char* sql) {
  sqlite3* handle = nullptr;
  // An assert in a helper leaves just the helper; the calling test continues.
  ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(handle);
  sqlite3_close(handle);
}

TEST_F(SqliteStoreTest, RealsBeyondFloatReadAsInfinity) {
  // A temporary store that creates the file and its kv table, saves, and closes before the next
  // statement.
  Open()->SetInt("seed", 1);
  ExecOn(DbPath(),
         "INSERT INTO kv VALUES ('big', 1, 1e300), ('small', 1, -1e300), ('tiny', 1, 1e-300)");
  auto store = Open();
  // 1e300 is far above the largest float, about 3.4e38, and so becomes infinity with its sign
  // kept. 1e-300 is below the smallest one and becomes zero.
  EXPECT_EQ(store->GetFloat("big"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(store->GetFloat("small"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(store->GetFloat("tiny"), 0.0f);
}

// A value its type column does not describe: its kind, and what a Get of the column's
// type reads (the default, -1, for an unreadable one).
struct StoredRow {
  const char* name;
  // As the rows below use it: 0 for int, 1 for float, 2 for text. 9 stands for a type the store
  // does not know.
  int type;
  // Pasted into the SQL as it is, so text needs its own single quotes.
  const char* literal;
  ValueKind kind;
  // The default equals the fallback passed to GetInt, so unreadable rows need no value of their
  // own.
  int asInt = -1;
};

// GoogleTest finds this by argument lookup and prints the name; without it the parameter would
// show as raw bytes.
void PrintTo(const StoredRow& c, std::ostream* os) {
  *os << c.name;
}

class SqliteStoreRow : public SqliteStoreTest, public testing::WithParamInterface<StoredRow> {};

// Goes through three stages: the odd row is read, then survives a save of another key, and finally
// is replaced when its own key is set.
TEST_P(SqliteStoreRow, ReadsAsItsKindAndStaysUntilSet) {
  const StoredRow& c = GetParam();
  // Creates the table, so that the INSERT below has somewhere to go.
  Open()->SetInt("seed", 1);
  ExecOn(
      DbPath(),
      ("INSERT INTO kv VALUES ('k', " + std::to_string(c.type) + ", " + c.literal + ")").c_str());
  {
    auto store = Open();
    EXPECT_EQ(store->KindOf("k"), c.kind);
    EXPECT_TRUE(store->HasKey("k"));
    if (c.type == 0) {
      EXPECT_EQ(store->GetInt("k", -1), c.asInt);
    }
    // For an unreadable row the other getters fall back to their defaults as well, while HasKey
    // above still reports the key.
    if (c.kind == ValueKind::Unreadable) {
      EXPECT_EQ(store->GetFloat("k", -1), -1);
      EXPECT_EQ(store->GetString("k", "-"), "-");
    }
    store->SetInt("seed", 2);  // a save of another key leaves the row as it is
  }
  if (c.kind == ValueKind::Unreadable) {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &handle), SQLITE_OK);
    // IS is used because = never matches NULL. The typeof check is needed since SQLite treats 3
    // and 3.0 as equal, and a rewritten row could otherwise pass.
    const std::string sql = std::string("SELECT count(*) FROM kv WHERE key = 'k' AND value IS ") +
                            c.literal + " AND typeof(value) = typeof(" + c.literal + ")";
    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(handle, sql.c_str(), -1, &select, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(select, 0), 1) << "the row is kept as it was";
    sqlite3_finalize(select);
    sqlite3_close(handle);
  }
  // Reopened after the raw connection is closed, so setting the key starts from the row as it is
  // on disk.
  auto store = Open();
  store->SetInt("k", 5);
  EXPECT_EQ(store->KindOf("k"), ValueKind::Int);
  store->Save();
  EXPECT_EQ(Open()->GetInt("k", -1), 5) << "setting the key replaces the row";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SqliteStoreRow,
    testing::Values(StoredRow{"Int", 0, "7", ValueKind::Int, 7},
                    StoredRow{"NullUnderInt", 0, "NULL", ValueKind::Unreadable},
                    StoredRow{"TextUnderInt", 0, "'50'", ValueKind::Unreadable},
                    StoredRow{"RealUnderInt", 0, "3.7", ValueKind::Unreadable},
                    StoredRow{"RealBeyondInt64", 0, "9223372036854775808.0", ValueKind::Unreadable},
                    StoredRow{"IntBeyond32Bits", 0, "1099511627776", ValueKind::Unreadable},
                    StoredRow{"TextUnderFloat", 1, "'lots'", ValueKind::Unreadable},
                    StoredRow{"IntUnderFloat", 1, "3", ValueKind::Float},
                    StoredRow{"NullUnderFloatIsNaN", 1, "NULL", ValueKind::Float},
                    StoredRow{"NullUnderText", 2, "NULL", ValueKind::Unreadable},
                    StoredRow{"NumberUnderText", 2, "12", ValueKind::String},
                    StoredRow{"UnknownType", 9, "1", ValueKind::Unreadable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, FailedSaveKeepsChangesForTheNextSave) {
  auto store = Open();
  store->SetInt("kept", 1);
  store->Save();
  // Writes start failing, as on a full disk.
  ExecOn(DbPath(),
         "CREATE TRIGGER refuse BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  // Only a change in memory so far; the trigger strikes when the Save tries to insert.
  store->SetInt("coins", 50);
  {
    LogCapture log;
    store->Save();
    EXPECT_TRUE(log.Contains("disk full; changes kept for the next save", LogLevel::Error));
  }
  // The failed save must leave the change both pending and readable, otherwise the later Save
  // would have nothing to write.
  EXPECT_TRUE(store->HasPendingChanges());
  EXPECT_EQ(store->GetInt("coins"), 50);
  ExecOn(DbPath(), "DROP TRIGGER refuse");
  store->Save();
  EXPECT_FALSE(store->HasPendingChanges());
  // Closes the first store before reopening, so the values below come from the file.
  store.reset();
  store = Open();
  EXPECT_EQ(store->GetInt("coins"), 50);
  EXPECT_EQ(store->GetInt("kept"), 1);
}

struct BadFile {
  const char* name;
  // A function and not a string, so the bytes are built when the test runs; the garbage-page case
  // has to create a real database for them.
  std::string (*bytes)();
};

class SqliteStoreBadFile : public SqliteStoreTest, public testing::WithParamInterface<BadFile> {};

TEST_P(SqliteStoreBadFile, IsMovedAsideAndStoreStartsEmpty) {
  const std::string bytes = GetParam().bytes();
  WriteFile(DbPath(), bytes);
  // The suffix is the faked clock's time, midnight on New Year's Day 2026 in UTC.
  const fs::path aside = folder_ / "store.db.corrupt-20260101-000000";
  {
    LogCapture log;
    auto store = Open();
    EXPECT_TRUE(store->IsDurable());
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(store->GetInt("coins", 5), 5);
    // The log has to name both the damaged file and its new place, so that a user can find the old
    // data.
    EXPECT_TRUE(log.Contains(DbPath().string(), LogLevel::Error));
    EXPECT_TRUE(log.Contains(aside.string(), LogLevel::Error));
    store->SetInt("coins", 10);
    store->Save();
  }
  // The bad file is kept byte for byte; the new database works.
  EXPECT_EQ(ReadFile(aside), bytes);
  EXPECT_EQ(Open()->GetInt("coins"), 10);
}

// Builds a real database large enough to fill many pages, then overwrites everything from byte
// 4096 on, SQLite's default page size. The intact first page means the header alone does not give
// the damage away; it shows once other pages are read.
std::string ValidDatabaseWithGarbagePages() {
  char pattern[] = "/tmp/skymerge-store-src-XXXXXX";
  fs::path dir = mkdtemp(pattern);
  {
    auto store = SqliteStore::Open(dir);
    for (int i = 0; i < 2000; ++i)
      store->SetString("key" + std::to_string(i), std::string(50, 'x'));
  }
  // Read after the scope above has closed the store, when the rows are written.
  std::string bytes = ReadFile(dir / "store.db");
  fs::remove_all(dir);
  // Keep the header page, scribble over the b-tree pages.
  for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
  return bytes;
}

// The explicit length 16 keeps the zero byte that ends SQLite's magic string. That file therefore
// starts like a database and goes wrong in the header fields behind it, while the text file fails
// at the first bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreBadFile,
    testing::Values(
        BadFile{"Text", [] { return std::string("this is not a database, just some text\n"); }},
        BadFile{"BadHeader",
                [] { return std::string("SQLite format 3\0", 16) + std::string(4000, '\x7f'); }},
        BadFile{"GarbagePages", ValidDatabaseWithGarbagePages}),
    [](const auto& info) { return std::string(info.param.name); });

// The fake clock stands still, so both files would get the same time stamp. The second one takes
// the suffix "-2" and does not overwrite the first.
TEST_F(SqliteStoreTest, SecondCorruptFileGetsItsOwnName) {
  for (const char* bytes : {"first garbage", "second garbage"}) {
    WriteFile(DbPath(), bytes);
    LogCapture log;
    auto store = Open();
    // Lets go of the fresh store.db before the next round overwrites it with garbage.
    store.reset();
  }
  EXPECT_EQ(ReadFile(folder_ / "store.db.corrupt-20260101-000000"), "first garbage");
  EXPECT_EQ(ReadFile(folder_ / "store.db.corrupt-20260101-000000-2"), "second garbage");
}

TEST_F(SqliteStoreTest, UnusableFolderRunsInMemory) {
  // A file where the save folder should be: nothing can be created under it.
  WriteFile(folder_ / "notafolder", "x");
  LogCapture log;
  auto store = SqliteStore::Open(folder_ / "notafolder");
  EXPECT_FALSE(store->IsDurable());
  EXPECT_TRUE(log.Contains("nothing will be saved", LogLevel::Error));
  store->SetInt("coins", 3);
  store->Save();
  // Without a file the store still works as plain memory for this run, and Save does no harm.
  EXPECT_EQ(store->GetInt("coins"), 3);
  EXPECT_EQ(ReadFile(folder_ / "notafolder"), "x");
}

TEST_F(SqliteStoreTest, EmptyFileIsLoggedAndStartsOnDefaults) {
  WriteFile(DbPath(), "");
  LogCapture log;
  auto store = Open();
  // SQLite accepts a zero-byte file as a new database, so this log line is the only sign that
  // saved data may have been lost.
  EXPECT_TRUE(log.Contains("is empty (0 bytes)", LogLevel::Error));
  EXPECT_TRUE(store->IsDurable());
  store->SetInt("coins", 2);
  store.reset();
  EXPECT_EQ(Open()->GetInt("coins"), 2);
}

// Bit 0: a value not read; 1: saved; 2: no line; 3: moved aside.
int OpenReadOnlySave(const fs::path& folder) {
  // Returns bits and uses no GoogleTest checks, because it may run in a forked child, where a
  // failed check would not reach the parent. The highest sum is 15, which fits an exit status and
  // stays apart from the codes 100 and 200 used by the caller.
  LogCapture log;
  auto store = SqliteStore::Open(folder);
  int bad = 0;
  if (store->GetInt("coins") != 7 || store->GetString("name") != "ace") bad |= 1;
  if (store->IsDurable()) bad |= 2;
  if (!log.Contains("cannot write", LogLevel::Error)) bad |= 4;
  if (log.Contains("moved it", LogLevel::Error)) bad |= 8;
  // Tries a write on purpose; the caller then compares the file's bytes.
  store->SetInt("coins", 8);
  store->Save();
  return bad;
}

TEST_F(SqliteStoreTest, ReadOnlyFolderIsReadAndNothingIsSaved) {
  {
    auto store = Open();
    store->SetInt("coins", 7);
    store->SetString("name", "ace");
  }
  // Taken while the file is still writable and the store closed, as the reference for the
  // comparison at the end.
  const std::string before = ReadFile(DbPath());
  using fs::perms;
  const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
  fs::permissions(DbPath(), readOnly);
  // The execute bits stay, because without them the files inside the folder could not be opened at
  // all.
  fs::permissions(folder_, readOnly | perms::owner_exec | perms::group_exec | perms::others_exec);
  int result;
  if (geteuid() == 0) {
    // Root writes anywhere: read as nobody, who can only read here.
    pid_t pid = fork();
    if (pid == 0) {
      // The group goes first: once the user is no longer root, setgid would be refused.
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
      _exit(OpenReadOnlySave(folder_));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // 200 marks a child that was killed, 100 one that could not change its user; either fails the
    // check for 0.
    result = WIFEXITED(status) ? WEXITSTATUS(status) : 200;
  } else {
    result = OpenReadOnlySave(folder_);
  }
  // Rights come back before the checks, so that the last Open can write and TearDown can delete
  // the folder.
  fs::permissions(folder_, perms::owner_all);
  fs::permissions(DbPath(), perms::owner_read | perms::owner_write);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadFile(DbPath()), before);
  EXPECT_EQ(Open()->GetInt("coins"), 7);
}

struct FolderCase {
  // nullopt stands for a variable that is not set at all, which is different from an empty one.
  std::optional<std::string> xdg;
  std::optional<std::string> home;
  std::string expected;
};

class DefaultFolder : public testing::TestWithParam<FolderCase> {
 protected:
  // The environment belongs to the whole process, so the old values, including "not set", are kept
  // and put back afterwards.
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) Put(name, value);
  }
  static void Put(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_P(DefaultFolder, FollowsXdgThenHome) {
  Put("XDG_DATA_HOME", GetParam().xdg);
  Put("HOME", GetParam().home);
  EXPECT_EQ(SqliteStore::DefaultFolder(), fs::path(GetParam().expected));
}

// The XDG rules call for absolute paths, so "relative/data" is ignored and the folder falls back
// to HOME. With neither variable set the result is an empty path.
INSTANTIATE_TEST_SUITE_P(
    Env, DefaultFolder,
    testing::Values(FolderCase{"/data", "/home/p", "/data/skymerge"},
                    FolderCase{"relative/data", "/home/p", "/home/p/.local/share/skymerge"},
                    FolderCase{std::nullopt, "/home/p", "/home/p/.local/share/skymerge"},
                    FolderCase{std::nullopt, std::nullopt, ""}));

}  // namespace
}  // namespace engine
