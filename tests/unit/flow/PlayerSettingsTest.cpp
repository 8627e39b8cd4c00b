// The player's settings as stored: defaults when absent, the default and one log line for a
// value out of range, and values set from the panel still there after a restart.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/GameRun.h"
#include "app/Paths.h"
#include "game/PlayerSettings.h"
#include "game/PreferenceKeys.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/UIButton.h"

namespace {

using game::Controls;
using game::PlayerSettings;
namespace keys = game::keys;

struct Read {
    float music, effects;
    Controls controls;
    float buttonSize;
    bool autoAccelerate, leftHanded;
};

// The values are matched to the fields of Read by position. Swapping two of the same type, such as
// the volumes, would still compile and give wrong results.
Read readAll(const PlayerSettings& s) {
    return {s.musicVolume(), s.effectsVolume(),  s.controls(),
            s.buttonSize(),  s.autoAccelerate(), s.leftHanded()};
}

// Floats are compared with a small tolerance, since a volume reached in steps, such as 0.8 lowered
// twice, need not equal the literal 0.6 bit for bit.
void expectRead(const Read& got, const Read& want) {
    EXPECT_FLOAT_EQ(got.music, want.music);
    EXPECT_FLOAT_EQ(got.effects, want.effects);
    EXPECT_EQ(got.controls, want.controls);
    EXPECT_FLOAT_EQ(got.buttonSize, want.buttonSize);
    EXPECT_EQ(got.autoAccelerate, want.autoAccelerate);
    EXPECT_EQ(got.leftHanded, want.leftHanded);
}

const Read defaults{0.8f, 1.0f, Controls::Buttons, 1.0f, false, false};

TEST(PlayerSettings, StoredValuesInRangeAreReadAndTheRestFallBackToTheirDefaults) {
    using Store = platform::PreferenceStore;
    // STORED fills an empty store before the settings are read from it, and LOGLINES is the exact
    // number of lines that reading may log.
    struct Case {
        const char* name;
        std::function<void(Store&)> stored;
        Read read;
        int logLines;
    };
    const Case cases[] = {
        {"nothing stored", [](Store&) {}, defaults, 0},
        {"every value in range",
         [](Store& s) {
             s.setFloat(keys::MusicVolume, 0.0f);
             s.setFloat(keys::EffectsVolume, 0.5f);
             // The controls are stored as a number, and 2 reads back as the stick.
             s.setInt(keys::Controls, 2);
             s.setFloat(keys::ButtonSize, 1.2f);
             s.setInt(keys::AutoAccelerate, 1);
             s.setInt(keys::LeftHanded, 1);
         },
         {0.0f, 0.5f, Controls::Stick, 1.2f, true, true},
         0},
        {"every value out of range",
         [](Store& s) {
             s.setFloat(keys::MusicVolume, 1.5f);
             s.setFloat(keys::EffectsVolume, -0.1f);
             s.setInt(keys::Controls, 3);  // one past the stick
             s.setFloat(keys::ButtonSize, 0.0f);
             // A switch takes only 0 or 1. Both 2 and -1 give the default, false, and a log line,
             // instead of counting as true.
             s.setInt(keys::AutoAccelerate, 2);
             s.setInt(keys::LeftHanded, -1);
         },
         defaults, 6},
        {"values stored under another type read as never written",
         [](Store& s) {
             // A value of the wrong type counts as absent, so it gives the default without a log
             // line, unlike one out of range.
             s.setText(keys::MusicVolume, "loud");
             s.setFloat(keys::Controls, 1.0f);
         },
         defaults, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = Store::inMemory();
        c.stored(*store);
        // The capture starts after the store is filled and before the settings are made, so it
        // counts the lines of reading alone. Six bad values must give six lines, one for each.
        platform::LogCapture log;
        expectRead(readAll(PlayerSettings(*store)), c.read);
        EXPECT_EQ(static_cast<int>(log.lines().size()), c.logLines);
    }
    auto store = Store::inMemory();
    store->setInt(keys::Controls, 7);
    platform::LogCapture log;
    PlayerSettings settings(*store);
    EXPECT_TRUE(log.contains("Settings: Controls = 7 is out of range")) << log.lines().at(0);
}

TEST(PlayerSettings, WhatThePanelSetsSurvivesARestart) {
    std::string pattern = (std::filesystem::temp_directory_path() / "settings-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's in place, so the string must be writable
    // and the path may be taken from it only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const auto storeFile = folder / "prefs.db";
    {
        // The block plays the first session. At its end the run goes before the store it uses, and
        // the file is closed before the second session opens it.
        auto store = platform::PreferenceStore::openFile(storeFile);
        app::GameRun run(app::assetsDir(), *store, platform::LocalAds::Mode::Scripted);
        run.engine().loadSceneNow("MainMenu");
        run.engine().runFrame(1.0 / 60.0);
        // Clicks the first active button of that name. One on a hidden panel is skipped and gives
        // false, so the settings panel has to be opened before its buttons are pressed.
        auto click = [&run](const std::string& name) {
            for (auto& o : run.engine().objects())
                if (o->name() == name && o->activeInHierarchy())
                    if (auto* b = o->getComponent<platform::UIButton>()) return b->click();
            return false;
        };
        ASSERT_TRUE(click("SettingsButton"));
        // From the defaults, two presses take the music from 0.8 to 0.6 and one takes the effects
        // from 1.0 to 0.9. The controls move from buttons to tilt, the size from 1.0 to 1.1, and
        // both switches turn on. None of the results equals its default, so a setting that was not
        // saved shows up.
        for (const char* name :
             {"MusicVolumeDownButton", "MusicVolumeDownButton", "EffectsVolumeDownButton",
              "ToggleControlsButton", "ButtonSizeUpButton", "ToggleAutoAccelerateButton",
              "ToggleLeftHandedButton"})
            ASSERT_TRUE(click(name)) << name;
        run.engine().runFrame(1.0 / 60.0);
    }
    {
        auto store = platform::PreferenceStore::openFile(storeFile);
        app::GameRun run(app::assetsDir(), *store, platform::LocalAds::Mode::Scripted);
        // No scene is loaded here, so the values can come only from the file.
        expectRead(readAll(run.settings()), {0.6f, 0.9f, Controls::Tilt, 1.1f, true, true});
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
