/*
 * Plays one level in a fixed-step loop and prints a summary that a second run can be checked
 * against. The level number reaches the game through an in-memory preference store; then the scene
 * loads and one of two players is put behind the LevelPlayer interface. Each turn of the loop lets
 * the player touch the controls, runs one frame, then reads the mission's counters. The printed
 * result joins those counters with the player's own tallies.
 */
#include "app/autoplay/AutoplayRun.h"

#include <iomanip>
#include <memory>
#include <sstream>

#include "app/ExitCode.h"
#include "app/FrontEnd.h"
#include "app/GameRun.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/KeyFingers.h"
#include "app/autoplay/StandingPlayer.h"
#include "app/autoplay/StateDigest.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayRecorder.h"
#include "game/PreferenceKeys.h"
#include "level/GameplayScript.h"
#include "level/LevelLookup.h"
#include "platform/core/LoadError.h"

namespace app {
namespace {

constexpr double frameSeconds = 1.0 / 60.0;
// A run that has not killed for this long is stuck: it ends, lost.
constexpr double stuckSeconds = 180.0;

}  // namespace

int runAutoplayLevel(const std::filesystem::path& assetsDir, int level, double limitSeconds,
                     std::ostream& out, FrontEnd* frontEnd, AutoplayPlayer player,
                     const std::optional<std::filesystem::path>& recordFile) {
    auto store = platform::PreferenceStore::inMemory();
    store->setInt(game::keys::CurrentLevel, level);
    // The callback holds OUT and RECORDFILE by reference, so both have to last as long as the
    // recorder.
    ReplayRecorder recorder([&](const Replay& replay) {
        if (!recordFile) return;
        if (auto problem = writeReplayFile(*recordFile, replay))
            out << "robocar: the replay " << recordFile->string() << " " << *problem << '\n';
    });
    GameRun run(assetsDir, *store, platform::LocalAds::Mode::Scripted);
    recorder.attach(run);
    // The adverts start with the main menu, which this run skips.
    run.ads().initialize();
    platform::Engine& engine = run.engine();
    try {
        engine.loadSceneNow("Gameplay");
    } catch (const platform::LoadError& error) {
        out << "robocar: level " << level << " does not load: " << error.what() << '\n';
        return exit_code::cannotRun;
    }
    KeyFingers fingers(engine);
    std::unique_ptr<LevelPlayer> playing;
    if (player == AutoplayPlayer::StandingAtSpawn)
        playing = std::make_unique<StandingPlayer>(engine, fingers);
    else
        playing = std::make_unique<Autoplay>(engine, fingers);
    LevelPlayer& autoplay = *playing;
    // The one who stands plays the whole time: it may wait for what comes to it.
    const double stuckAfter = player == AutoplayPlayer::Autoplay ? stuckSeconds : limitSeconds;
    // Negative until the mission reports enemies; a run that ends before then is printed with 0.0
    // s played.
    double levelStart = -1.0;
    double lastKill = 0.0;
    int kills = 0;
    while (autoplay.outcome() == LevelPlayer::Outcome::Playing &&
           engine.timeSeconds() < limitSeconds && engine.timeSeconds() - lastKill < stuckAfter &&
           !(frontEnd && frontEnd->closed())) {
        // Before the frame: the keys posted here are heard when that frame starts.
        autoplay.step();
        playFrame(engine, frontEnd, frameSeconds);
        const auto* gameplay = game::missionController(engine);
        if (levelStart < 0.0 && gameplay && gameplay->TotalEnemy > 0)
            levelStart = engine.timeSeconds();
        // A change either way counts, so a counter set back to zero also restarts the stuck clock.
        if (game::GameplayScript::EnemyKill != kills) {
            kills = game::GameplayScript::EnemyKill;
            lastKill = engine.timeSeconds();
        }
    }
    recorder.finish();
    const bool won = autoplay.outcome() == LevelPlayer::Outcome::Won;
    // Enemies first counted at 12.5 s and an end at 95.0 s give 82.5 s.
    const double played = levelStart < 0.0 ? 0.0 : engine.timeSeconds() - levelStart;
    std::ostringstream line;
    // Built apart so that the fixed format and the precision do not stay set on OUT.
    line << "level " << level << ": " << (won ? "won" : "lost") << ' ' << std::fixed
         << std::setprecision(1) << played << " s " << game::GameplayScript::EnemyKill << " kills "
         << autoplay.deaths() << " deaths\n"
         << "car: " << autoplay.transformations() << " transformations " << std::setprecision(0)
         << autoplay.drivenMeters() << " m driven";
    out << line.str() << '\n'
        << "digest " << std::hex << std::setw(16) << std::setfill('0') << stateDigest(engine)
        << std::dec << '\n';
    // Time run out, a closed window or too long without a kill leaves the outcome at Playing,
    // which counts as lost.
    return won ? 0 : 1;
}

}  // namespace app
