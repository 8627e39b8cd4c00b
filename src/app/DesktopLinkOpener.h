#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/core/LinkOpener.h"

namespace app {

// The windowed game's links: each is handed to the desktop's opener (`xdg-open`) as its one
// argument, never through a shell, and not waited for; a text starting with a dash is
// refused, as the opener would take it for an option. A failure to start the opener is
// logged once; later links are still tried. Headless runs bind no opener and only record.
class DesktopLinkOpener : public platform::LinkOpener {
public:
    explicit DesktopLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~DesktopLinkOpener() override;
    DesktopLinkOpener(const DesktopLinkOpener&) = delete;
    DesktopLinkOpener& operator=(const DesktopLinkOpener&) = delete;
    void open(const std::string& url) override;

private:
    // Openers that have finished are collected at the next link, so none lingers.
    void reapFinished();

    std::string program_;
    std::vector<pid_t> children_;
    bool failureLogged_ = false;
};

}  // namespace app
