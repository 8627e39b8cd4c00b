#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../support/GameFixture.h"
#include "../support/Probe.h"

namespace platform_tests {

using nlohmann::json;
using testing_support::binding;
namespace ts = testing_support;
using testing_support::Probe;
using testing_support::sceneObject;

// A fresh run with the test behaviours registered and an empty journal.
class PlatformFixture : public testing_support::GameFixture {
protected:
    void SetUp() override {
        testing_support::registerTestClasses();
        GameFixture::SetUp();
        Probe::journal.clear();
    }
    static std::vector<std::string> takeJournal() { return std::exchange(Probe::journal, {}); }
    static long journalCount(const std::string& entry) {
        return std::count(Probe::journal.begin(), Probe::journal.end(), entry);
    }
    // Runs frames until ENTRY shows in the journal; the number of that frame, or -1.
    int frameOf(const std::string& entry, int maxFrames = 240) {
        for (int i = 1; i <= maxFrames; ++i) {
            frames(1);
            if (journalCount(entry) > 0) return i;
        }
        return -1;
    }
    // A probe object: {"id": ID, "name": NAME, Probe labelled LABEL}.
    static json probeObject(int id, const std::string& name, const std::string& label) {
        return sceneObject(id, name, json::array({ts::component("Probe", {{"label", label}})}));
    }
};

}  // namespace platform_tests
