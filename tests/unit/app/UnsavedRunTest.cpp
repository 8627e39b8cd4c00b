/*
 * Runs the demo and a scenario against a store that another connection has locked, and checks that
 * both report the unsaved store and return exit code 3. The lock object must stay alive until the
 * run is over, as destroying it lets the store go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "../store/StoreTestFolder.h"
#include "ScenarioFixture.h"
#include "app/Paths.h"
#include "app/demo/HeadlessDemo.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Sqlite.h"

namespace {

// Another program holds the store's write lock for as long as it lives.
std::unique_ptr<platform::SqliteDatabase> lockStore(const std::filesystem::path& path) {
    platform::PreferenceStore::openFile(path);  // a store already set up, in WAL mode
    auto other = std::make_unique<platform::SqliteDatabase>(path);
    // In WAL mode this transaction keeps other writers out but lets readers in, so a run can still
    // read the store and fails at writing.
    other->execute("BEGIN EXCLUSIVE");
    return other;
}

using UnsavedDemo = platform::StoreTestFolder;

TEST_F(UnsavedDemo, ADemoThatCouldNotSaveSaysSoAndExitsThree) {
    const auto lock = lockStore(folder_ / "preferences.sqlite");
    std::ostringstream out;
    ::testing::internal::CaptureStderr();
    const int code = app::runHeadlessDemo(app::assetsDir(), folder_, out);
    const std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 3);
    EXPECT_EQ(out.str().find("Saved game"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("The game was not saved to"), std::string::npos) << out.str();
    EXPECT_NE(console.find("Saving failed"), std::string::npos) << console;
}

class UnsavedScenario : public testing_support::ScenarioTest {};

TEST_F(UnsavedScenario, AStoreThatWasNotWrittenExitsThree) {
    const auto storeFile = assets.dir() / "scenario.db";
    const auto lock = lockStore(storeFile);
    app::ScenarioOptions options;
    // The same file as the locked one; the script's store set gives the run something to write.
    options.storeFile = storeFile;
    ::testing::internal::CaptureStderr();
    const int code = run(
        {script("save.scenario", "open Fixture\nstore set UserCash int 5\nframes 2\n")}, options);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 3) << output;
    EXPECT_NE(output.find("was not written"), std::string::npos) << output;
}

}  // namespace
