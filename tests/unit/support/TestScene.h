#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Engine.h"

namespace testing_support {

// A throwaway assets folder with scenes and templates written by the test.
class TempAssets {
public:
    TempAssets();
    ~TempAssets();
    const std::filesystem::path& dir() const { return dir_; }
    void writeScene(const std::string& name, const nlohmann::json& scene) const;
    void writeTemplate(const std::string& name, const nlohmann::json& object) const;

private:
    std::filesystem::path dir_;
};

inline constexpr double frame = 1.0 / 60.0;

// Runs whole frames until at least SECONDS of game time have passed.
void runFor(platform::Engine& engine, double seconds);

}  // namespace testing_support
