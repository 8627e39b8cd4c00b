/*
 * Routes each line to the innermost live capture, to stderr, or to both. Captures are chained
 * through previous_, so they must be destroyed in the reverse order of their creation.
 */
#include "platform/core/Log.h"

#include <iostream>

namespace platform {

namespace {
LogCapture* activeCapture = nullptr;
}

void logLine(std::string_view line) {
    if (activeCapture) {
        activeCapture->lines_.emplace_back(line);
        // Only ordinary lines can stop here; noticeLine goes on to stderr regardless.
        if (!activeCapture->echo_) return;
    }
    std::cerr << line << '\n';
}

void noticeLine(std::string_view line) {
    if (activeCapture) activeCapture->lines_.emplace_back(line);
    std::cerr << line << '\n';
}

LogCapture::LogCapture() : previous_(activeCapture) { activeCapture = this; }

LogCapture::~LogCapture() { activeCapture = previous_; }

bool LogCapture::contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace platform
