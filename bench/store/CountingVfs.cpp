/*
 * Puts a counting layer between SQLite and its default file layer: each write and sync adds to the
 * totals, then goes on to the real layer. While installed, the layer is SQLite's default, so a
 * connection has to be opened after construction to be counted. Opening a file builds two handles
 * in one block, ours and the real one, and later calls on the file pass from the first to the
 * second. The totals belong to the process, not to an instance, which is why reading and resetting
 * them needs no object.
 */
#include "CountingVfs.h"

#include <sqlite3.h>

#include <stdexcept>

namespace bench {
namespace {

std::uint64_t bytes = 0, writeCalls = 0, syncCalls = 0;
sqlite3_vfs* real = nullptr;
sqlite3_vfs counting{};

// Our file is followed in memory by the real layer's own.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int closeFile(sqlite3_file* f) {
    // The real layer leaves pMethods null when it holds nothing that needs closing.
    const int rc = realOf(f)->pMethods ? realOf(f)->pMethods->xClose(realOf(f)) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}
int read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return realOf(f)->pMethods->xRead(realOf(f), data, amount, offset);
}
int write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // Counted before the real layer answers, so a write that fails is in the totals too. The
    // write-ahead log's shared index is changed through mapped memory and does not pass here.
    bytes += static_cast<std::uint64_t>(amount);
    ++writeCalls;
    return realOf(f)->pMethods->xWrite(realOf(f), data, amount, offset);
}
int truncate(sqlite3_file* f, sqlite3_int64 size) {
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int sync(sqlite3_file* f, int flags) {
    ++syncCalls;
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
int lock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xLock(realOf(f), level); }
int unlock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xUnlock(realOf(f), level); }
int checkReservedLock(sqlite3_file* f, int* out) {
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg) {
    return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int sectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int deviceCharacteristics(sqlite3_file* f) {
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}
int shmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return realOf(f)->pMethods->xShmMap(realOf(f), region, size, extend, out);
}
int shmLock(sqlite3_file* f, int offset, int n, int flags) {
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void shmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int shmUnmap(sqlite3_file* f, int deleteFlag) {
    return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag);
}

// Version 2: the shared memory a write-ahead log needs, no memory mapping.
const sqlite3_io_methods methods = {2,
                                    closeFile,
                                    read,
                                    write,
                                    truncate,
                                    sync,
                                    fileSize,
                                    lock,
                                    unlock,
                                    checkReservedLock,
                                    fileControl,
                                    sectorSize,
                                    deviceCharacteristics,
                                    shmMap,
                                    shmLock,
                                    shmBarrier,
                                    shmUnmap,
                                    nullptr,
                                    nullptr};

int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    // SQLite allocates szOsFile bytes for a handle, which the constructor sets to cover both, so
    // the real handle has its room right behind ours.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->real->pMethods = nullptr;
    const int rc = real->xOpen(real, name, file->real, flags, outFlags);
    // SQLite may call xClose whenever pMethods is set, even if the open reported an error, so ours
    // mirrors what the real layer left.
    f->pMethods = file->real->pMethods ? &methods : nullptr;
    return rc;
}

}  // namespace

CountingVfs::CountingVfs() {
    // Whatever is the default now gets wrapped, so install one instance at a time: a second would
    // find the counting layer itself.
    real = sqlite3_vfs_find(nullptr);
    if (!real) throw std::runtime_error("SQLite has no file layer");
    // The copy keeps the real layer's other functions and its pAppData, so deleting or looking up
    // a file goes straight there, uncounted.
    counting = *real;
    counting.zName = "counting";
    counting.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    counting.xOpen = open;
    // The copied link belongs to the real layer's place in SQLite's list; registering gives this
    // one its own.
    counting.pNext = nullptr;
    sqlite3_vfs_register(&counting, 1);
    reset();
}

CountingVfs::~CountingVfs() {
    sqlite3_vfs_unregister(&counting);
    sqlite3_vfs_register(real, 1);
}

std::uint64_t CountingVfs::bytesWritten() { return bytes; }
std::uint64_t CountingVfs::writes() { return writeCalls; }
std::uint64_t CountingVfs::syncs() { return syncCalls; }
void CountingVfs::reset() { bytes = writeCalls = syncCalls = 0; }

}  // namespace bench
