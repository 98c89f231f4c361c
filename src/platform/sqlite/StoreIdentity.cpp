/*
 * Decides whether a file is this game's save, in two stages. HeaderProblem reads the raw first
 * bytes and needs no connection; ReadIdentity then queries an open database for its schema,
 * damage, id and version. When that reports the schema as unfinished, FinishSchema is what writes
 * it. SqliteReason turns result codes into the short phrases that ReadIdentity also returns as
 * problems.
 */
#include "platform/sqlite/StoreIdentity.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/sqlite/SideFile.h"

namespace Engine::Sqlite {
namespace {

constexpr std::uint32_t kApplicationId = 0x4C757374;  // "Lust"
constexpr std::uint32_t kSchemaVersion = 1;
constexpr const char* kNotOurs = "it is not a Lustra save";
constexpr const char* kNewer = "it was saved by a newer version of Lustra";

// The header stores its numbers with the high byte first: 0x10 0x00 reads as 4096.
std::uint32_t BigEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
    return value;
}

// The first text column of every row of `sql`, or nothing when it cannot be read.
std::vector<std::string> Rows(sqlite3* db, const char* sql, int& result) {
    std::vector<std::string> rows;
    sqlite3_stmt* stmt = nullptr;
    result = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    // Each row sets the result back to OK to keep the loop going; the end of the rows or an error
    // stops it. An error midway still returns the rows read so far, so the result must be checked
    // to tell a full list from a partial one.
    while (result == SQLITE_OK && (result = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        rows.emplace_back(text ? text : "");
        result = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    if (result == SQLITE_DONE) result = SQLITE_OK;
    return rows;
}

// The `prefs` table as this game creates it: a text key that is the primary key, and a value.
const std::vector<std::string> kPrefsShape = {"key|TEXT|1|1", "value||1|0"};
// Each column becomes name|type|not-null|place in the primary key, so "value||1|0" is a column
// with no declared type that is not null and not part of the key.
constexpr const char* kShapeQuery =
    "SELECT name || '|' || type || '|' || \"notnull\" || '|' || pk FROM pragma_table_info('prefs') ORDER BY cid";

}  // namespace

std::string HeaderProblem(const std::string& path, bool headerIsCurrent) {
    // Opening at the end makes tellg give the file's size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::string("cannot read it (") + std::strerror(errno) + ")";
    const auto size = static_cast<std::uint64_t>(file.tellg());
    if (size == 0) return "";  // what a kill before the first write leaves: a new store
    std::array<unsigned char, 100> header{};
    file.seekg(0);
    if (size < header.size() || !file.read(reinterpret_cast<char*>(header.data()), header.size()) ||
        std::memcmp(header.data(), "SQLite format 3", 16) != 0)
        return kNotOurs;
    // SQLite writes whole pages; a shorter file lost its end.
    const std::uint32_t pageField = BigEndian(&header[16], 2);
    // 65536 does not fit in the two-byte field, so the format stores it as 1.
    const std::uint64_t pageSize = pageField == 1 ? 65536 : pageField;
    // A page size is a power of two from 512 up, and the file must be a whole number of pages:
    // 10000 bytes with 4096-byte pages leaves 1808 over and is refused.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || size < pageSize || size % pageSize != 0)
        return "it is damaged (cut short)";
    // The id and version may be stale here while a journal holds a newer first page, so they are
    // left to ReadIdentity.
    if (!headerIsCurrent) return "";
    const std::uint32_t version = BigEndian(&header[60], 4);
    const std::uint32_t id = BigEndian(&header[68], 4);
    if (id == 0 && version == 0) return "";  // maybe a first start cut short; the schema decides
    if (id != kApplicationId) return kNotOurs;
    return version > kSchemaVersion ? kNewer : "";
}

StoreIdentity ReadIdentity(sqlite3* db) {
    int result = SQLITE_OK;
    const auto objects = Rows(db, "SELECT type || ' ' || name FROM sqlite_master", result);
    if (result != SQLITE_OK) return {SqliteReason(db, result)};
    const auto holds = [&objects](const std::string& table) {
        return std::find(objects.begin(), objects.end(), "table " + table) != objects.end();
    };
    const bool sideTables = std::any_of(SideFile::kTables.begin(), SideFile::kTables.end(), holds);
    // The side tables came into a save beside prefs, so a file that has them without it is
    // refused.
    if (sideTables && !holds("prefs")) return {kNotOurs};
    const auto check = Rows(db, sideTables ? "PRAGMA quick_check(prefs)" : "PRAGMA quick_check", result);
    if (result != SQLITE_OK) return {SqliteReason(db, result)};
    if (check != std::vector<std::string>{"ok"}) return {"it is damaged"};
    // A failed read of the id, version or shape gives an empty list, which equals none of the
    // values expected below.
    const auto id = Rows(db, "PRAGMA application_id", result);
    const auto version = Rows(db, "PRAGMA user_version", result);
    const auto shape = Rows(db, kShapeQuery, result);
    const bool ourTable = shape == kPrefsShape;
    const bool emptyTable = ourTable && Rows(db, "SELECT 1 FROM prefs LIMIT 1", result).empty();
    const bool blank = id == std::vector<std::string>{"0"} && version == std::vector<std::string>{"0"};
    // A first start killed before its commit leaves no schema at all (or, from older builds, only an empty table).
    if (blank && (objects.empty() || (emptyTable && objects.size() == 1))) return {"", true};
    if (id != std::vector<std::string>{std::to_string(kApplicationId)}) return {kNotOurs};
    const long number = version.empty() ? -1 : std::stol(version[0]);
    if (number < 0) return {kNotOurs};
    if (number > static_cast<long>(kSchemaVersion)) return {kNewer};
    if (!ourTable) return {"it is not a Lustra save (its prefs table has another shape)"};
    // Our id with version 0 counts as unfinished, so the version is still to be written.
    return {"", version[0] == "0", sideTables};
}

// The table, id and version commit together, so a kill midway leaves none of them. IF NOT EXISTS
// lets this run over an empty table that is already there.
int FinishSchema(sqlite3* db) {
    const std::string sql =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
        "PRAGMA application_id=" +
        std::to_string(kApplicationId) + ";PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";COMMIT";
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return SQLITE_OK;
    // Read before the rollback, which would replace the connection's last error.
    const int result = sqlite3_extended_errcode(db);
    // Some errors make SQLite roll back by itself; autocommit is off only while the transaction is
    // still open.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
}

std::string SqliteReason(sqlite3* db, int result) {
    // Extended codes keep the primary code in the low byte: 778, a failed write, gives 10,
    // SQLITE_IOERR.
    const int primary = result & 0xff;
    if (primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY) {
        // The system error is asked for only after file-related failures, since for other codes it
        // need not belong to this call.
        const int error = sqlite3_system_errno(db);
        if (error == ENOSPC || error == EDQUOT || primary == SQLITE_FULL) return "the disk is full";
        if (error == EROFS) return "the disk is read-only";
        if (error != 0) return std::string(sqlite3_errstr(result)) + ": " + std::strerror(error);
    }
    if (primary == SQLITE_NOTADB) return kNotOurs;
    if (primary == SQLITE_CORRUPT) return "it is damaged";
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return "another program is using it";
    return sqlite3_errstr(result);
}

}  // namespace Engine::Sqlite
