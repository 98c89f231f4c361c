#pragma once
#include <string>

struct sqlite3;

namespace Engine::Sqlite {

// Why the file at `path` cannot be a Lustra store, judged from its first bytes without SQLite, so that a foreign
// file is refused before anything could write to it; empty when it may be one. `headerIsCurrent` says no
// journal beside the file could hold a newer first page than the file's own.
std::string HeaderProblem(const std::string& path, bool headerIsCurrent);

// Who wrote an open database, read without writing anything. Only the save's own table is checked for damage
// when the file still holds the side tables of older versions: nothing in those may lock the player out.
struct StoreIdentity {
    std::string problem;      // why it is not ours; empty when it is
    bool unfinished = false;  // new, or a first start cut short: the schema is still to be written
    bool sideTables = false;  // an older save that still holds the side file's tables
};
StoreIdentity ReadIdentity(sqlite3* db);

// Writes the table, the application id and the schema version in one transaction; SQLite's result code.
int FinishSchema(sqlite3* db);

// A plain reason for a failed SQLite call: a full disk, a read-only disk, damage...
std::string SqliteReason(sqlite3* db, int result);

}  // namespace Engine::Sqlite
