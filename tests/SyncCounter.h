/*
 * Puts a thin layer between SQLite and the real file system that counts sync calls and passes the
 * work on. Open wraps a file in a File, whose method table finds the real handle again and calls
 * it, and a sync first raises the counter the File points to. Files opened after Install keep
 * pointers into the object, so it must outlive them, even past Uninstall.
 */
#pragma once
// Counts the syncs SQLite asks of the disk: while installed it is the default file system of every connection
// opened, and forwards all work to the one it replaced.
#include <sqlite3.h>

namespace LustraTest {

class SyncCounter {
public:
    SyncCounter();
    void Install();
    void Uninstall();
    int Syncs() const { return syncs; }

private:
    // SQLite handles this as a plain sqlite3_file, so base has to come first for the casts to
    // work. The real handle lies right behind the struct.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        int* syncs;
    };
    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    static SyncCounter& Of(sqlite3_vfs* vfs) { return *static_cast<SyncCounter*>(vfs->pAppData); }
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
    static const sqlite3_io_methods kMethods;

    sqlite3_vfs* inner = nullptr;
    sqlite3_vfs outer{};
    int syncs = 0;
};

// Entries stand in the order of SQLite's struct. Version 3 covers the shared-memory entries WAL
// uses and the two fetch entries.
inline const sqlite3_io_methods SyncCounter::kMethods = {
    3,
    [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
    [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); },
    [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xWrite(Real(f), b, n, o); },
    [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); },
    [](sqlite3_file* f, int flags) {
        // Counted before the real call, so a sync that fails counts too, as do syncs of journal
        // and WAL files.
        ++*reinterpret_cast<File*>(f)->syncs;
        return Real(f)->pMethods->xSync(Real(f), flags);
    },
    [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
    [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
    [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
    [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
    [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
    [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    },
    [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
    [](sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); },
    [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) { return Real(f)->pMethods->xFetch(Real(f), o, n, out); },
    [](sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); },
};

inline SyncCounter::SyncCounter() {
    inner = sqlite3_vfs_find(nullptr);
    outer = *inner;
    outer.zName = "lustra-sync-counter";
    // Lets the static callbacks find this object again, so it must stay at its address while
    // registered.
    outer.pAppData = this;
    outer.pNext = nullptr;
    // SQLite allocates this many bytes per file. With 8-byte pointers File takes 24, so an inner
    // size of 120 gives 144 and the real handle begins at byte 24.
    outer.szOsFile = static_cast<int>(sizeof(File)) + inner->szOsFile;
    outer.xOpen = Open;
    // Forwarded with the inner vfs, not the outer one, whose pAppData now points here.
    outer.xDelete = [](sqlite3_vfs* v, const char* name, int dirSync) {
        return Of(v).inner->xDelete(Of(v).inner, name, dirSync);
    };
    outer.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
        return Of(v).inner->xAccess(Of(v).inner, name, flags, out);
    };
    outer.xFullPathname = [](sqlite3_vfs* v, const char* name, int n, char* out) {
        return Of(v).inner->xFullPathname(Of(v).inner, name, n, out);
    };
}

inline int SyncCounter::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    SyncCounter& self = Of(vfs);
    File* counted = reinterpret_cast<File*>(file);
    counted->real = reinterpret_cast<sqlite3_file*>(counted + 1);
    counted->syncs = &self.syncs;
    const int result = self.inner->xOpen(self.inner, name, counted->real, flags, outFlags);
    // SQLite closes a file whose pMethods is set even when its open failed, so this follows the
    // inner open: null there stays null here.
    counted->base.pMethods = counted->real->pMethods ? &kMethods : nullptr;
    return result;
}

inline void SyncCounter::Install() { sqlite3_vfs_register(&outer, 1); }
inline void SyncCounter::Uninstall() { sqlite3_vfs_unregister(&outer); }

}  // namespace LustraTest
