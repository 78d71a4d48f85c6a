#pragma once
/// KeyValueStore kept in a SQLite database file under the save folder: the store the
/// runner installs. Every value is read into memory on open; writes change memory only
/// and Save writes all of them in one transaction (destruction saves too). A committed
/// Save survives the process being killed right after it (WAL, synchronous=FULL).
///
/// A database that cannot be read (corrupt, not a database, unreadable) is moved aside
/// as "<file>.corrupt-<UTC timestamp>" with a logged error, and the store starts empty.
/// One that can be read but not written (read-only folder or file, locked by another
/// process) is read, with a logged error, and nothing is saved. If no database can be
/// opened at all, the store still works in memory, logs an error and IsDurable() is
/// false. An empty (0-byte) file is logged and starts on defaults. A row whose value does
/// not fit its type column (a NULL or a REAL or text under an int, an integer beyond
/// 32 bits, text under a float, an unknown type) is kept as Unreadable, quietly: its
/// reader knows the key's fallback and says so; the row stays as it is until set.
/// Main thread only.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/store/KeyValueStore.h"

namespace engine {

class SqliteStore : public KeyValueStore {
 public:
  /// Opens or creates folder/fileName, creating the folder if needed. Never fails:
  /// see the class comment for what happens to a bad database.
  static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& folder,
                                           const std::string& fileName = "store.db");
  /// The game's save folder: $XDG_DATA_HOME/skymerge (when set and absolute), else
  /// $HOME/.local/share/skymerge; empty when neither variable is usable.
  static std::filesystem::path DefaultFolder();

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int GetInt(const std::string& key, int defaultValue = 0) const override;
  float GetFloat(const std::string& key, float defaultValue = 0) const override;
  std::string GetString(const std::string& key,
                        const std::string& defaultValue = "") const override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  ValueKind KindOf(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  /// Writes the changes since the last Save in one transaction. On failure the error
  /// is logged and the changes stay pending for the next Save.
  void Save() override;

  /// The database file (whether or not it could be opened).
  const std::filesystem::path& Path() const { return path_; }
  /// False when the store runs in memory only because no database could be opened.
  bool IsDurable() const;
  /// Changes not yet written by Save.
  bool HasPendingChanges() const { return clearAll_ || !dirty_.empty(); }

 private:
  struct Database;
  struct Unreadable {};
  using Value = std::variant<int, float, std::string, Unreadable>;

  explicit SqliteStore(std::filesystem::path path);
  void OpenDatabase();
  void Set(const std::string& key, Value value);

  std::filesystem::path path_;
  std::unique_ptr<Database> db_;
  std::map<std::string, Value> values_;
  std::set<std::string> dirty_;  // keys set or deleted since the last Save
  bool clearAll_ = false;        // DeleteAll since the last Save
};

}  // namespace engine
