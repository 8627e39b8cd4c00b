/*
 * Gives each recording a file name, writes it, and then trims the folder. A name begins with the
 * UTC time of the recording's first save, so text order is time order, and both the listing and
 * the trimming rely on that. The start ticks, start frame and last time kept between calls decide
 * whether a save reuses a file, takes a plain name or takes a numbered one.
 */
#include "app/replay/ReplayFolder.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <system_error>

#include "app/replay/ReplayFile.h"
#include "app/replay/RunResult.h"
#include "platform/core/Log.h"

namespace app {

namespace {

constexpr const char* extension = ".replay";

std::string levelName(const Replay& replay) {
    if (replay.start.scene == "FreeDrive") return "freedrive";
    return "level" + std::to_string(playedLevel(replay.start));
}

std::string now() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

std::filesystem::path ReplayFolder::fileFor(const Replay& replay) {
    const bool same = replay.start.ticks == lastStartTicks_ &&
                      replay.start.frameCount == lastStartFrame_ && !lastSaved_.empty();
    if (same) return lastSaved_;
    lastStartTicks_ = replay.start.ticks;
    lastStartFrame_ = replay.start.frameCount;
    // A second level started within the same second sorts after the first, even once the
    // first has gone from the folder.
    const std::string time = now(), level = "-" + levelName(replay) + extension;
    // The first name in a second has count 1 and no number.
    sameSecond_ = time == lastTime_ ? sameSecond_ + 1 : 1;
    lastTime_ = time;
    std::filesystem::path file;
    // A name already on disk moves the count on, and the count stays in the member for the next
    // call.
    do {
        const std::string n = std::to_string(sameSecond_);
        // '.' sorts after '-', so a numbered name follows the plain one. Zeros pad to three
        // digits: 2 gives ".002" and 12 gives ".012". The min keeps the unsigned subtraction from
        // wrapping when the number is longer.
        file = folder_ / (time +
                          (sameSecond_ > 1
                               ? "." + std::string(3 - std::min<std::size_t>(n.size(), 3), '0') + n
                               : "") +
                          level);
    } while (std::filesystem::exists(file) && ++sameSecond_);
    return file;
}

void ReplayFolder::save(const Replay& replay) {
    const std::filesystem::path file = fileFor(replay);
    std::error_code error;
    // The error is dropped because a folder that could not be made shows up as a failed write
    // below.
    std::filesystem::create_directories(folder_, error);
    if (auto problem = writeReplayFile(file, replay)) {
        platform::logLine("the replay " + file.string() + " " + *problem);
        return;
    }
    lastSaved_ = file;
    keepNewest();
}

std::vector<std::filesystem::path> ReplayFolder::recent() const {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    // The names start with when they were recorded.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.filename().string() > b.filename().string();
    });
    return files;
}

void ReplayFolder::keepNewest() const {
    const std::vector<std::filesystem::path> files = recent();
    std::error_code error;
    // Of 23 files, newest first, those at 20, 21 and 22 go.
    for (std::size_t i = kept; i < files.size(); ++i) std::filesystem::remove(files[i], error);
}

}  // namespace app
