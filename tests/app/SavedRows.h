#pragma once
// Every row of a save's database file, read with the sqlite3 library itself: what the
// game left on disk, whatever its own store would make of it.
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

namespace savedplay {

// key -> "type:value", the type column (0 int, 1 float, 2 text) and the value as an SQL
// literal ('text' quoted).
inline std::map<std::string, std::string> ReadRows(const std::filesystem::path& db) {
  std::map<std::string, std::string> rows;
  sqlite3* handle = nullptr;
  if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(handle, "SELECT key, type, quote(value) FROM kv", -1, &select,
                           nullptr) == SQLITE_OK) {
      while (sqlite3_step(select) == SQLITE_ROW) {
        rows[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
            std::to_string(sqlite3_column_int(select, 1)) + ":" +
            reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
      }
    }
    sqlite3_finalize(select);
  }
  sqlite3_close(handle);
  return rows;
}

}  // namespace savedplay
