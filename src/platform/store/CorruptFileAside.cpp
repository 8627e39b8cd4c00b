/*
 * Picks a free name from the current UTC second and renames the file to it, which leaves the old
 * path free.
 */
#include "platform/store/CorruptFileAside.h"

#include <ctime>
#include <string>

namespace platform {

namespace {

std::string utcTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

std::filesystem::path moveCorruptFileAside(const std::filesystem::path& path) {
    const std::string base = path.native() + ".corrupt-" + utcTimestamp();
    std::filesystem::path aside = base;
    // A second file in the same second gets "-2", the next "-3"; a POSIX rename would silently
    // replace an existing one.
    for (int counter = 2; std::filesystem::exists(aside); ++counter)
        aside = base + '-' + std::to_string(counter);
    std::filesystem::rename(path, aside);
    return aside;
}

}  // namespace platform
