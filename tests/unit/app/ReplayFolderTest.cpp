/*
 * Saves tiny replays into folders under the system's temp directory and checks what is kept, in
 * which order, under which names, and what happens when the folder cannot be made. Each test
 * clears its own path first, since files left by an aborted run would change the counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/replay/BuildIdentity.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayFolder.h"

namespace {

app::Replay levelStartingAt(std::int64_t ticks) {
    app::Replay replay;
    // The build is the running one's, because a saved file is read back with readReplayFile, which
    // is given only a path.
    replay.start.build = app::buildIdentity();
    replay.start.scene = "Gameplay";
    replay.start.ticks = ticks;
    replay.frames.push_back({1.0 / 60.0, {}, {}});
    return replay;
}

TEST(ReplayFolder, KeepsTheNewestTwentyAndOneFilePerLevelPlayed) {
    const auto dir = std::filesystem::temp_directory_path() / "robocar-replay-folder-test";
    std::filesystem::remove_all(dir);
    app::ReplayFolder folder(dir);
    std::vector<std::filesystem::path> saved;
    for (int level = 0; level < 23; ++level) {
        app::Replay replay = levelStartingAt(level * 1000);
        folder.save(replay);
        // The level left after its dialog: the same file, longer.
        replay.frames.push_back({1.0 / 60.0, {}, {}});
        // The start is unchanged between the two saves, so 46 saves must give 23 different files.
        folder.save(replay);
        saved.push_back(folder.lastSaved());
    }
    EXPECT_EQ(std::set(saved.begin(), saved.end()).size(), 23u);
    const auto recent = folder.recent();
    ASSERT_EQ(recent.size(), app::ReplayFolder::kept);
    // Newest first: recent[0] is saved[22] and, with twenty kept, recent[19] is saved[3], so
    // levels 0 to 2 are gone.
    for (std::size_t i = 0; i < recent.size(); ++i) EXPECT_EQ(recent[i], saved[22 - i]);
    const auto newest = app::readReplayFile(recent.front());
    ASSERT_TRUE(std::holds_alternative<app::Replay>(newest));
    EXPECT_EQ(std::get<app::Replay>(newest).frames.size(), 2u);
    std::filesystem::remove_all(dir);
}

// Each file is named by the level it plays, whatever the stored level says.
TEST(ReplayFolder, NamesEachFileByTheLevelPlayed) {
    const auto dir = std::filesystem::temp_directory_path() / "robocar-replay-names-test";
    std::filesystem::remove_all(dir);
    app::ReplayFolder folder(dir);
    struct Case {
        int stored;
        std::string ending;
    };
    // A stored 11 is played as level 10 and a stored 0 as level 1, and the name has to follow the
    // level played.
    const Case cases[] = {{3, "-level3.replay"}, {11, "-level10.replay"}, {0, "-level1.replay"}};
    std::int64_t ticks = 0;
    for (const Case& c : cases) {
        app::Replay replay = levelStartingAt(ticks += 1000);
        replay.start.store = {{"CurrentLevel", c.stored}};
        folder.save(replay);
        EXPECT_TRUE(folder.lastSaved().filename().string().ends_with(c.ending))
            << c.stored << " gave " << folder.lastSaved().filename();
    }
    std::filesystem::remove_all(dir);
}

TEST(ReplayFolder, AFolderThatCannotBeWrittenCostsOneLineAndNoReplay) {
    const auto file = std::filesystem::temp_directory_path() / "robocar-replay-folder-blocker";
    std::filesystem::remove_all(file);
    { std::ofstream(file) << "a file where the folder should be"; }
    // The parent of this folder is an ordinary file, so the folder cannot be created. Saving must
    // still return normally, with nothing listed as saved.
    app::ReplayFolder folder(file / "replays");
    folder.save(levelStartingAt(0));
    EXPECT_TRUE(folder.lastSaved().empty());
    EXPECT_TRUE(folder.recent().empty());
    std::filesystem::remove(file);
}

}  // namespace
