// A kill at any durable step of the very first start leaves a save that the next start takes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "GameHarness.h"
#include "platform/sqlite/SqlitePrefs.h"
#include "test_store_kit.h"

TEST(StoreKill, EverySyncOfTheFirstStartCanBeTheLast) {
    if (std::system("strace -V >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace is not installed (scripts/install-deps.sh)";
    for (int when = 1; when <= 30; ++when) {
        SCOPED_TRACE("killed at sync " + std::to_string(when));
        LustraTest::TempDir dir;
        // Sanitizers' leak check cannot run under a tracer; the kill is what is tested here.
        const auto first =
            StoreTest::RunGame("--data-dir " + dir.str(),
                               "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null -e trace=fdatasync "
                               "-e inject=fdatasync:signal=KILL:when=" +
                                   std::to_string(when));
        ASSERT_TRUE(first.status == 0 || first.status == -1 || first.status == 137) << first.err;
        Engine::Sqlite::SqlitePrefs store(dir.str() + "/lustra.db");
        store.SetInt("tickets", when);
        EXPECT_EQ(store.GetInt("tickets", 0), when);
    }
}
