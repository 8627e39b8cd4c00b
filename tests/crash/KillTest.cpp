// Kills a writing store probe with SIGKILL at random moments and checks what it leaves: the
// store opens as it is (nothing moved aside), passes SQLite's integrity check, holds every
// frame it held before, and holds each frame's writes whole or not at all.
// Usage: robocar_kill_test PROBE [--kills N] [--seed S]
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ProbeKeys.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Sqlite.h"

namespace {

struct Options {
    std::string probe;
    int kills = 30;
    std::uint32_t seed = 1;
};

// Throws on a missing probe path, an unknown option or a number that does not parse; main turns
// each into exit code 2.
Options readOptions(int argc, char** argv) {
    Options options;
    if (argc < 2) throw std::runtime_error("usage: robocar_kill_test PROBE [--kills N] [--seed S]");
    options.probe = argv[1];
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--kills")
            options.kills = std::stoi(argv[i + 1]);
        else if (option == "--seed")
            options.seed = static_cast<std::uint32_t>(std::stoul(argv[i + 1]));
        else
            throw std::runtime_error("unknown option " + option);
    }
    return options;
}

std::string integrity(const std::filesystem::path& store) {
    platform::SqliteDatabase db(store);
    // A sound database yields the single row "ok". Otherwise the rows describe problems, and
    // joining them keeps the result different from "ok".
    platform::SqliteStatement check(db, "PRAGMA integrity_check");
    std::string result;
    while (check.step()) result += check.columnText(0);
    return result;
}

// What is wrong with the store the killed probe left, or empty. LAST_FRAME is the frame the
// previous check found; committed frames never go back.
std::string checkStore(const std::filesystem::path& path, int& lastFrame) {
    if (const std::string result = integrity(path); result != "ok")
        return "integrity check: " + result;
    // The capture has to begin before the open, since any line logged while opening counts as a
    // failure.
    platform::LogCapture log;
    auto store = platform::PreferenceStore::openFile(path);
    if (!log.lines().empty()) return "opening it said: " + log.lines().front();
    const int frame = store->getInt(probe::frameA, 0);
    if (store->getInt(probe::frameB, 0) != frame)
        return "frame keys disagree: " + std::to_string(frame) + " and " +
               std::to_string(store->getInt(probe::frameB, 0));
    if (frame < lastFrame)
        return "frame " + std::to_string(frame) + " after frame " + std::to_string(lastFrame);
    // Stored only after both frame checks pass, so a frame that went back does not lower the mark
    // for later kills.
    lastFrame = frame;
    const int cash = store->getInt(game::keys::UserCash, probe::startCash);
    // Purchases are worked out from the cash spent. Cash of 1,999,999,989 means 11 purchases, and
    // ownedAfter(11) is 10 % 9 + 1 = 2, so vehicles 2 and 3 must be owned and 4 to 10 not. A store
    // with nothing written yet gives 0 purchases and no owned vehicles, which passes.
    const int purchases = (probe::startCash - cash) / probe::purchasePrice;
    for (int n = 0; n < probe::cycleLength; ++n) {
        const int vehicle = probe::firstVehicle + n;
        const bool owned = store->getInt(game::keys::busStatus(vehicle), 0) == 1;
        if (owned != (n < probe::ownedAfter(purchases)))
            return "cash " + std::to_string(cash) + " after " + std::to_string(purchases) +
                   " purchases, but vehicle " + std::to_string(vehicle) +
                   (owned ? " owned" : " not owned");
    }
    return {};
}

pid_t startProbe(const std::string& probe, const std::filesystem::path& store) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl(probe.c_str(), probe.c_str(), store.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit ends the child without running the exit handlers or
        // flushing the stream buffers it copied from the parent.
        _exit(127);
    }
    return pid;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = readOptions(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
    std::string folder = (std::filesystem::temp_directory_path() / "robocar-kill-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own buffer, and folder holds the
    // real name afterwards.
    if (!mkdtemp(folder.data())) return 2;
    const std::filesystem::path store = std::filesystem::path(folder) / "preferences.sqlite";
    // The same seed repeats the delays, but not the exact point each write has reached when the
    // signal lands.
    std::mt19937 random(options.seed);
    // Most kills land while frames are being written; a few while the store opens.
    std::uniform_int_distribution<int> delayUs(200, 30'000);

    int findings = 0;
    // Carried across all kills, because each new probe opens the same store and continues from the
    // frame it finds there.
    int lastFrame = 0;
    for (int kill = 1; kill <= options.kills; ++kill) {
        const pid_t pid = startProbe(options.probe, store);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        // Waiting here makes sure the probe is gone before its store is opened for checking.
        waitpid(pid, &status, 0);
        // The probe writes until killed, so a normal exit means it could not do its work, for
        // example after a failed exec. The status printed is the raw wait value, not the exit
        // code: on Linux, exit code 127 shows as 32512.
        if (!WIFSIGNALED(status)) {
            std::cout << "kill " << kill << ": the probe ended by itself (status " << status
                      << ")\n";
            ++findings;
            break;
        }
        if (const std::string problem = checkStore(store, lastFrame); !problem.empty()) {
            std::cout << "kill " << kill << ": " << problem << '\n';
            ++findings;
        }
        if (kill % 500 == 0) std::cout << "kill test: " << kill << " kills so far\n";
    }
    std::cout << "kill test: seed " << options.seed << ", " << options.kills
              << " kills, last frame " << lastFrame << ", " << findings << " findings\n";
    std::filesystem::remove_all(folder);
    return findings == 0 ? 0 : 1;
}
