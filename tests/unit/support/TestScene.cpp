/*
 * Keeps a test's assets in a randomly named temporary folder for the life of one object, and
 * advances the engine in equal frames.
 */
#include "TestScene.h"

#include <cmath>
#include <random>

namespace testing_support {

TempAssets::TempAssets() {
    std::random_device device;
    dir_ = std::filesystem::temp_directory_path() /
           ("robocar-test-" + std::to_string(device()) + std::to_string(device()));
    std::filesystem::create_directories(dir_ / "scenes");
    std::filesystem::create_directories(dir_ / "templates");
    std::filesystem::create_directories(dir_ / "resources");
}

TempAssets::~TempAssets() {
    // With an error_code, file errors are reported rather than thrown, since an exception leaving
    // a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void TempAssets::writeScene(const std::string& name, const nlohmann::json& scene) const {
    std::ofstream(dir_ / "scenes" / (name + ".json")) << scene.dump(2);
}

void TempAssets::writeTemplate(const std::string& name, const nlohmann::json& object) const {
    std::ofstream(dir_ / "templates" / (name + ".json")) << object.dump(2);
}

void runFor(platform::Engine& engine, double seconds) {
    // Rounds to the nearest frame: 3.9 s gives 234, where cutting off could lose one to
    // floating-point error.
    const auto frames = static_cast<int>(std::llround(seconds / frame));
    for (int i = 0; i < frames; ++i) engine.runFrame(frame);
}

}  // namespace testing_support
