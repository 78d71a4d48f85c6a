#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Stored in the type column; the value column has no declared type, so SQLite keeps
// what we bind.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

// What went wrong while opening, which decides what happens to the file: only a
// corrupt one is moved aside; one we may not open is left as it is.
enum class OpenFailure { None, Corrupt, Busy, Denied, Unavailable };

OpenFailure Classify(int code) {
  switch (code & 0xff) {
    case SQLITE_OK:
      return OpenFailure::None;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_IOERR:
    case SQLITE_ERROR:
      return OpenFailure::Corrupt;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_READONLY:
      return OpenFailure::Denied;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return OpenFailure::Busy;
    default:
      return OpenFailure::Unavailable;
  }
}

std::string Timestamp() {
  LocalTime t = ToLocalTime(static_cast<int64_t>(Clock::UnixSeconds()), 0);
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
  return fs::path(path.string() + suffix);
}

// Renames the database (and its write-ahead log) out of the way. Returns the new name,
// or empty when it could not be moved.
fs::path MoveAside(const fs::path& path) {
  std::error_code ec;
  const std::string stamp = ".corrupt-" + Timestamp();
  fs::path aside = WithSuffix(path, stamp);
  for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) {
    aside = WithSuffix(path, stamp + "-" + std::to_string(n));
  }
  fs::rename(path, aside, ec);
  if (ec) return {};
  // The log belongs to the moved file; left here it would be replayed into the new one.
  fs::path wal = WithSuffix(path, "-wal");
  if (fs::exists(fs::symlink_status(wal, ec))) fs::rename(wal, WithSuffix(aside, "-wal"), ec);
  fs::remove(WithSuffix(path, "-shm"), ec);
  return aside;
}

// The database or its log exists but we may not read it.
bool ReadDenied(const fs::path& path) {
  std::error_code ec;
  for (const fs::path& file : {path, WithSuffix(path, "-wal")}) {
    if (fs::exists(fs::symlink_status(file, ec)) && ::access(file.c_str(), R_OK) != 0 &&
        errno == EACCES) {
      return true;
    }
  }
  return false;
}

// A copy of the database and its log in a fresh temporary folder, so SQLite can replay
// the log where it may write its index; empty when it cannot be made.
fs::path CopyForReading(const fs::path& path) {
  std::string folder = (fs::temp_directory_path() / "skymerge-store-XXXXXX").string();
  if (!::mkdtemp(folder.data())) return {};
  const fs::path copy = fs::path(folder) / path.filename();
  std::error_code ec;
  fs::copy_file(path, copy, ec);
  const fs::path wal = WithSuffix(path, "-wal");
  if (!ec && fs::exists(wal, ec)) fs::copy_file(wal, WithSuffix(copy, "-wal"), ec);
  if (ec) {
    fs::remove_all(folder, ec);
    return {};
  }
  return copy;
}

}  // namespace

struct SqliteStore::Database {
  sqlite3* handle = nullptr;

  ~Database() { sqlite3_close_v2(handle); }

  std::string Error() const { return handle ? sqlite3_errmsg(handle) : "out of memory"; }

  int Exec(const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr); }
};

namespace {

// A prepared statement that finalizes itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    code_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int PrepareCode() const { return code_; }
  sqlite3_stmt* operator*() const { return stmt_; }

  void BindText(int index, const std::string& text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  std::string ColumnText(int index) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, index));
    return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index)))
                : std::string();
  }
  // Runs a statement that returns no rows; resets it for reuse.
  int Run() {
    int code = sqlite3_step(stmt_);
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    return code == SQLITE_DONE ? SQLITE_OK : code;
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int code_ = SQLITE_OK;
};

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const fs::path& folder,
                                               const std::string& fileName) {
  return std::unique_ptr<SqliteStore>(new SqliteStore(folder / fileName));
}

fs::path SqliteStore::DefaultFolder() {
  // Relative values of XDG_DATA_HOME are invalid and to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / "skymerge";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local" / "share" / "skymerge";
  }
  return {};
}

SqliteStore::SqliteStore(fs::path path) : path_(std::move(path)) {
  OpenDatabase();
}

SqliteStore::~SqliteStore() {
  try {
    Save();
  } catch (const std::exception& e) {
    Log::Error(std::string("SqliteStore: saving on close failed: ") + e.what());
  }
}

bool SqliteStore::IsDurable() const {
  return db_ != nullptr;
}

void SqliteStore::OpenDatabase() {
  std::error_code ec;
  if (!path_.parent_path().empty()) fs::create_directories(path_.parent_path(), ec);

  // A FIFO or device would block the open (or worse): not ours to read or replace.
  const fs::file_status status = fs::status(path_, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    Log::Error("SqliteStore: " + path_.string() +
               " is not a regular file; left as it is, running in memory, nothing will be saved");
    return;
  }
  if (ReadDenied(path_)) {
    Log::Error("SqliteStore: no permission to read " + path_.string() +
               " (not damage: left as it is); running on defaults in memory, nothing will be "
               "saved");
    return;
  }

  if (fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec) {
    Log::Error("SqliteStore: " + path_.string() + " is empty (0 bytes); starting on defaults");
  }

  // One attempt: open, configure, check and read every row. On failure leaves db_ unset
  // and values_ empty and returns what went wrong. A read-only attempt only reads (and
  // keeps no handle); "immutable" also reads where SQLite could not keep its lock file.
  // A copy is opened for writing (to replay its log) but only read.
  enum class Mode { ReadWrite, ReadOnly, Immutable, Copy };
  auto attempt = [this](Mode mode, std::string& error, const fs::path& path) -> OpenFailure {
    values_.clear();
    auto db = std::make_unique<Database>();
    int code;
    if (mode == Mode::ReadWrite || mode == Mode::Copy) {
      code = sqlite3_open_v2(path.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    } else {
      const std::string uri =
          "file:" + path.string() + (mode == Mode::Immutable ? "?immutable=1" : "");
      code = sqlite3_open_v2(uri.c_str(), &db->handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                             nullptr);
    }
    auto fail = [&](int failedCode) {
      error = db->Error();
      return Classify(failedCode) == OpenFailure::None ? OpenFailure::Corrupt
                                                       : Classify(failedCode);
    };
    if (code != SQLITE_OK) return fail(code);
    if (mode == Mode::ReadWrite && sqlite3_db_readonly(db->handle, "main") == 1) {
      // SQLite opens a write-protected file for reading without a word: every save would
      // then fail. Say so once and read it as a read-only save.
      error = "the file is read-only";
      return OpenFailure::Denied;
    }
    sqlite3_busy_timeout(db->handle, 2000);
    sqlite3_extended_result_codes(db->handle, 1);
    // WAL + FULL: a commit is on disk when Save returns, whatever happens next.
    if (mode == Mode::ReadWrite) {
      if ((code = db->Exec("PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(code);
      if ((code = db->Exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(code);
    }
    {
      Statement check(db->handle, "PRAGMA quick_check");
      if (check.PrepareCode() != SQLITE_OK) return fail(check.PrepareCode());
      code = sqlite3_step(*check);
      if (code != SQLITE_ROW) return fail(code);
      std::string verdict = check.ColumnText(0);
      if (verdict != "ok") {
        for (char& c : verdict) c = c == '\n' ? ' ' : c;
        if (verdict.size() > 200) verdict = verdict.substr(0, 200) + "...";
        error = "integrity check: " + verdict;
        return OpenFailure::Corrupt;
      }
    }
    if (mode == Mode::ReadWrite) {
      code = db->Exec(
          "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
          "value)");
      if (code != SQLITE_OK) return fail(code);
    }
    Statement select(db->handle, "SELECT key, type, value FROM kv");
    if (select.PrepareCode() != SQLITE_OK) return fail(select.PrepareCode());
    while ((code = sqlite3_step(*select)) == SQLITE_ROW) {
      std::string key = select.ColumnText(0);
      const int stored = sqlite3_column_type(*select, 2);
      // A value its type column does not describe is kept as Unreadable, not cast: a
      // NULL read as 0 or text '50' read as 50 would pass its reader's checks.
      Value value = Unreadable{};
      switch (sqlite3_column_int(*select, 1)) {
        case kInt: {
          const sqlite3_int64 v = sqlite3_column_int64(*select, 2);
          if (stored == SQLITE_INTEGER && v >= std::numeric_limits<int>::min() &&
              v <= std::numeric_limits<int>::max()) {
            value = static_cast<int>(v);
          }
          break;
        }
        case kFloat: {
          // SQLite keeps a NaN as NULL: read it back as NaN, not as 0, so the reader's
          // check sees it. A REAL beyond float reads as infinity (the plain cast would be
          // undefined).
          if (stored == SQLITE_NULL) {
            value = std::numeric_limits<float>::quiet_NaN();
          } else if (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER) {
            const double v = sqlite3_column_double(*select, 2);
            constexpr double kMax = std::numeric_limits<float>::max();
            value = v > kMax    ? std::numeric_limits<float>::infinity()
                    : v < -kMax ? -std::numeric_limits<float>::infinity()
                                : static_cast<float>(v);
          }
          break;
        }
        case kString:
          if (stored != SQLITE_NULL) value = select.ColumnText(2);
          break;
        default:
          break;
      }
      values_[key] = std::move(value);
    }
    if (code != SQLITE_DONE) return fail(code);
    if (mode == Mode::ReadWrite) db_ = std::move(db);
    return OpenFailure::None;
  };

  std::string error;
  OpenFailure failure = attempt(Mode::ReadWrite, error, path_);
  if (failure != OpenFailure::None && failure != OpenFailure::Unavailable &&
      fs::exists(fs::symlink_status(path_, ec))) {
    // Readable but not writable (a read-only folder or file): read it and save nothing,
    // rather than call it corrupt. Immutable only without a write-ahead log to miss; with
    // one (and no index SQLite may make here), a copy elsewhere replays it.
    std::string readError;
    bool read = attempt(Mode::ReadOnly, readError, path_) == OpenFailure::None;
    if (!read && !fs::exists(fs::symlink_status(WithSuffix(path_, "-wal"), ec))) {
      read = attempt(Mode::Immutable, readError, path_) == OpenFailure::None;
    } else if (!read) {
      const fs::path copy = CopyForReading(path_);
      read = !copy.empty() && attempt(Mode::Copy, readError, copy) == OpenFailure::None;
      if (!copy.empty()) fs::remove_all(copy.parent_path(), ec);
    }
    if (read) {
      Log::Error("SqliteStore: cannot write " + path_.string() + " (" + error +
                 "); read the save from it, running without saving");
      return;
    }
    values_.clear();
  }
  if (failure == OpenFailure::Corrupt && fs::exists(fs::symlink_status(path_, ec))) {
    fs::path aside = MoveAside(path_);
    if (aside.empty()) {
      Log::Error("SqliteStore: cannot read " + path_.string() + " (" + error +
                 ") nor move it aside; running on defaults in memory, nothing will be saved");
      return;
    }
    Log::Error("SqliteStore: cannot read " + path_.string() + " (" + error + "); moved it to " +
               aside.string() + " and starting on defaults");
    failure = attempt(Mode::ReadWrite, error, path_);
  }
  if (failure != OpenFailure::None) {
    Log::Error("SqliteStore: cannot open " + path_.string() + " (" + error +
               "); running in memory, nothing will be saved");
  }
}

int SqliteStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

float SqliteStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  const float* value = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string SqliteStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : defaultValue;
}

void SqliteStore::Set(const std::string& key, Value value) {
  values_[key] = std::move(value);
  dirty_.insert(key);
}

void SqliteStore::SetInt(const std::string& key, int value) {
  Set(key, value);
}
void SqliteStore::SetFloat(const std::string& key, float value) {
  Set(key, value);
}
void SqliteStore::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

bool SqliteStore::HasKey(const std::string& key) const {
  return values_.count(key) != 0;
}

ValueKind SqliteStore::KindOf(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return ValueKind::None;
  switch (it->second.index()) {
    case 0:
      return ValueKind::Int;
    case 1:
      return ValueKind::Float;
    case 2:
      return ValueKind::String;
    default:
      return ValueKind::Unreadable;
  }
}

void SqliteStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) != 0) dirty_.insert(key);
}

void SqliteStore::DeleteAll() {
  values_.clear();
  dirty_.clear();
  clearAll_ = true;
}

void SqliteStore::Save() {
  if (!HasPendingChanges()) return;
  if (!db_) return;  // logged when opening failed
  sqlite3* db = db_->handle;
  auto failed = [&](const char* step) {
    Log::Error(std::string("SqliteStore: save to ") + path_.string() + " failed at " + step + ": " +
               db_->Error() + "; changes kept for the next save");
    db_->Exec("ROLLBACK");
  };
  if (db_->Exec("BEGIN IMMEDIATE") != SQLITE_OK) return failed("begin");
  if (clearAll_ && db_->Exec("DELETE FROM kv") != SQLITE_OK) return failed("delete all");
  Statement upsert(db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)");
  Statement remove(db, "DELETE FROM kv WHERE key = ?1");
  if (upsert.PrepareCode() != SQLITE_OK || remove.PrepareCode() != SQLITE_OK) {
    return failed("prepare");
  }
  for (const std::string& key : dirty_) {
    auto it = values_.find(key);
    int code;
    if (it == values_.end()) {
      remove.BindText(1, key);
      code = remove.Run();
    } else {
      upsert.BindText(1, key);
      const Value& value = it->second;
      if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(*upsert, 2, kInt);
        sqlite3_bind_int64(*upsert, 3, *i);
      } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(*upsert, 2, kFloat);
        sqlite3_bind_double(*upsert, 3, static_cast<double>(*f));
      } else if (const std::string* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_int(*upsert, 2, kString);
        upsert.BindText(3, *text);
      } else {
        continue;  // an unreadable row is never set, so never written
      }
      code = upsert.Run();
    }
    if (code != SQLITE_OK) return failed("write");
  }
  if (db_->Exec("COMMIT") != SQLITE_OK) return failed("commit");
  dirty_.clear();
  clearAll_ = false;
}

}  // namespace engine
