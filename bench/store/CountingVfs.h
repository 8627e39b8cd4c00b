#pragma once
#include <cstdint>

namespace bench {

// SQLite's default file layer with a count of what it is handed to write, made the default
// for every connection opened while it is installed.
class CountingVfs {
public:
    CountingVfs();
    ~CountingVfs();
    CountingVfs(const CountingVfs&) = delete;
    CountingVfs& operator=(const CountingVfs&) = delete;

    static std::uint64_t bytesWritten();
    static std::uint64_t writes();
    static std::uint64_t syncs();
    static void reset();
};

}  // namespace bench
