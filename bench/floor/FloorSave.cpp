// The floor of a synced save: one row written in its own commit to a store kept as the game keeps its own (a
// write-ahead journal, every commit synced). Prints the median and 99th percentile of a commit in microseconds.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: floor_save STORE.db [COMMITS]\n");
        return 2;
    }
    const int commits = argc > 2 ? std::stoi(argv[2]) : 300;
    sqlite3* db = nullptr;
    if (sqlite3_open(argv[1], &db) != SQLITE_OK) return 1;
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                 "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    if (sqlite3_prepare_v2(db,
                           "INSERT INTO prefs(key,value) VALUES('coins',?1) ON CONFLICT(key) DO UPDATE SET value=?1",
                           -1, &upsert, nullptr) != SQLITE_OK)
        return 1;
    std::vector<double> us;
    for (int i = 0; i < commits; ++i) {
        const auto start = std::chrono::steady_clock::now();
        sqlite3_bind_int64(upsert, 1, i);
        if (sqlite3_step(upsert) != SQLITE_DONE) return 1;
        sqlite3_reset(upsert);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    std::sort(us.begin(), us.end());
    std::printf("%.1f %.1f\n", us[us.size() / 2], us[us.size() * 99 / 100]);
    return 0;
}
