// The windowed game's link opener, run against a stand-in opener that records its arguments.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

#include "app/DesktopLinkOpener.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a folder named after the process id, holding a shell script that writes its
// arguments next to itself as opener.args. The destructor removes the folder, so one test's
// arguments cannot be read by the next.
class DesktopLinks : public ::testing::Test {
protected:
    DesktopLinks() : folder_(fs::temp_directory_path() / ("links-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
        std::ofstream script(opener());
        // One line per argument, so a link split by a shell would show as several.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n";
        // Closing flushes the text before the script can run, and Linux refuses to execute a file
        // that is still open for writing.
        script.close();
        fs::permissions(opener(), fs::perms::owner_all);
    }
    ~DesktopLinks() override { fs::remove_all(folder_); }

    fs::path opener() const { return folder_ / "opener"; }
    // What the stand-in received, once it has written it.
    std::string received() const {
        const fs::path args = opener().string() + ".args";
        // The opener runs on its own, so this polls for up to about two seconds. If nothing
        // arrives, the result is an empty string.
        for (int i = 0; i < 200 && !fs::exists(args); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The shell creates the file before the loop prints into it, so existing does not yet mean
        // written.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(args);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    fs::path folder_;
};

TEST_F(DesktopLinks, TheLinkIsTheOpenersOneArgumentAndNoShellReadsIt) {
    const std::string link = "https://example.org/a b?x=1&y=$(touch nope);'z'";
    app::DesktopLinkOpener links(opener().string());
    links.open(link);
    EXPECT_EQ(received(), link + "\n");
}

TEST_F(DesktopLinks, AMissingOpenerIsLoggedOnceAndADashedTextIsRefused) {
    // One capture spans both openers, so the single line counted below covers two failed opens.
    platform::LogCapture log;
    app::DesktopLinkOpener links((fs::path("no-such-dir") / "no-opener").string());
    links.open("https://example.org");
    links.open("https://example.org/again");
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("could not be started")) << log.lines().front();

    app::DesktopLinkOpener dashed(opener().string());
    // A leading dash could be read as an option by the program that is started.
    dashed.open("--help");
    EXPECT_TRUE(log.contains("\"--help\" is not a link"));
}

}  // namespace
