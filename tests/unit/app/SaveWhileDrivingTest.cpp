/*
 * Plays the Gameplay scene on a store kept in a real file and checks in which frames the game
 * commits to it. SetUp brings the car to driving with the accelerator held; the tests then run
 * frames and ask a second connection to the same file whether a commit happened and which value is
 * on disk. Values in the store object and values on disk are compared separately, as the speed may
 * differ between them while driving.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../store/StoreTestFolder.h"
#include "../support/TestScene.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "game/PreferenceKeys.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Sqlite.h"
#include "platform/ui/UIButton.h"

namespace {

namespace keys = game::keys;
using platform::PreferenceStore;

using testing_support::frame;

// Another connection to the store file: it sees each commit the game's connection makes.
class CommitWatcher {
public:
    // The call replaces the starting -1 with the file's present version; otherwise the first
    // question would be answered with a change that never happened.
    explicit CommitWatcher(const std::filesystem::path& file) : db_(file) { commitsSince(); }
    // Whether the game committed since the last call.
    bool commitsSince() {
        // SQLite changes this number when another connection commits, not for commits of the
        // connection that asks. It means something only against an earlier reading from the same
        // connection, hence one db_ for the watcher's whole life.
        platform::SqliteStatement version(db_, "PRAGMA data_version");
        version.step();
        const int now = version.columnInt(0);
        const bool changed = now != last_;
        last_ = now;
        return changed;
    }
    // The value on disk, or NaN when the file lacks it.
    double stored(const char* key) {
        platform::SqliteStatement row(db_, "SELECT value FROM preferences WHERE key = ?1");
        row.bind(1, key);
        // NaN is unequal to everything, so a missing key passes an EXPECT_NE and fails an
        // EXPECT_EQ.
        return row.step() ? row.columnDouble(0) : std::nan("");
    }

private:
    platform::SqliteDatabase db_;
    int last_ = -1;
};

class SaveWhileDriving : public platform::StoreTestFolder {
protected:
    void SetUp() override {
        StoreTestFolder::SetUp();
        store_ = PreferenceStore::openFile(storePath());
        store_->setInt(keys::CurrentLevel, 1);
        store_->commit();
        run_ = std::make_unique<app::GameRun>(app::assetsDir(), *store_,
                                              platform::LocalAds::Mode::Scripted);
        run_->engine().loadSceneNow("Gameplay");
        watcher_ = std::make_unique<CommitWatcher>(storePath());
        // Past the intro and the objective, then the accelerator held.
        key("Escape");
        seconds(0.2);
        key("Return");
        seconds(3.2);
        // No release is posted, so the key stays down through the tests.
        run_->input().post(platform::input::KeyChanged{"Up", true});
        seconds(1.0);
    }
    void key(const char* name) {
        run_->input().post(platform::input::KeyChanged{name, true});
        run_->input().post(platform::input::KeyChanged{name, false});
    }
    void seconds(double s) {
        for (double t = 0; t < s; t += frame) run_->engine().runFrame(frame);
    }
    // The frames that committed, of COUNT frames.
    int framesCommitting(int count) {
        // Forgets commits made before the counted frames. A frame that commits several times still
        // counts once.
        watcher_->commitsSince();
        int committing = 0;
        for (int i = 0; i < count; ++i) {
            run_->engine().runFrame(frame);
            committing += watcher_->commitsSince() ? 1 : 0;
        }
        return committing;
    }

    // Members are destroyed in reverse order, so the run goes before the store it was given by
    // reference.
    std::unique_ptr<PreferenceStore> store_;
    std::unique_ptr<app::GameRun> run_;
    std::unique_ptr<CommitWatcher> watcher_;
};

TEST_F(SaveWhileDriving, DrivingCommitsNothingUntilALastingChange) {
    EXPECT_EQ(framesCommitting(180), 0);
    const float speed = store_->getFloat(keys::BusSpeed);
    ASSERT_GT(speed, 5.0f) << "the car drives";
    EXPECT_NE(watcher_->stored(keys::BusSpeed), speed);

    // A lasting change commits once, and the speed rides along with it.
    store_->setInt(keys::UserCash, 500);
    // Takes in any commit made by setInt itself, so the check below passes only if the commit
    // comes in the frame that follows.
    watcher_->commitsSince();
    run_->engine().runFrame(frame);
    EXPECT_TRUE(watcher_->commitsSince());
    EXPECT_EQ(watcher_->stored(keys::UserCash), 500);
    EXPECT_FLOAT_EQ(static_cast<float>(watcher_->stored(keys::BusSpeed)),
                    store_->getFloat(keys::BusSpeed));
    EXPECT_EQ(framesCommitting(60), 0);

    // The same value again is no change.
    store_->setInt(keys::UserCash, 500);
    EXPECT_EQ(framesCommitting(30), 0);
}

TEST_F(SaveWhileDriving, PauseAndTheEndOfTheRunSaveTheLastSpeed) {
    // The button is found by the operation it calls, not by its name or place in the scene.
    for (auto* button : run_->engine().findComponents<platform::UIButton>())
        if (button->calls("GameplayScript", "PauseBtnClicked")) {
            ASSERT_TRUE(button->click());
        }
    EXPECT_EQ(framesCommitting(2), 1);
    const float paused = store_->getFloat(keys::BusSpeed);
    EXPECT_FLOAT_EQ(static_cast<float>(watcher_->stored(keys::BusSpeed)), paused);
    EXPECT_EQ(framesCommitting(30), 0);

    // The run goes first because it uses the store, and the store is closed before the file is
    // opened anew, so the value read comes from disk.
    run_.reset();
    store_.reset();
    EXPECT_FLOAT_EQ(PreferenceStore::openFile(storePath())->getFloat(keys::BusSpeed), paused);
}

}  // namespace
