#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Developer log: one line per call, no level. Lines go to stderr unless a
// capture is installed (tests, the scenario runner).
void logLine(std::string_view line);
// A line the player must read (saving failed): written to stderr even while a capture is
// installed, and captured as well.
void noticeLine(std::string_view line);

// Collects every line written while it lives; nests by restoring the previous capture.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    // Also echo captured lines to stderr.
    void setEcho(bool echo) { echo_ = echo; }

private:
    friend void logLine(std::string_view line);
    friend void noticeLine(std::string_view line);
    std::vector<std::string> lines_;
    LogCapture* previous_ = nullptr;
    bool echo_ = false;
};

}  // namespace platform
