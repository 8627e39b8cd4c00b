/*
 * Starts the opener program as a child process for each link and keeps its process id until a
 * later link, or the destructor, finds it finished and collects it.
 */
#include "app/DesktopLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"

extern char** environ;

namespace app {

DesktopLinkOpener::~DesktopLinkOpener() { reapFinished(); }

void DesktopLinkOpener::reapFinished() {
    // With WNOHANG, waitpid gives 0 while the child still runs, so that id is kept; a collected
    // child gives its id and an error gives -1, and both are dropped.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

void DesktopLinkOpener::open(const std::string& url) {
    reapFinished();
    // The opener would read a leading dash as one of its options.
    if (url.empty() || url.front() == '-') {
        platform::logLine("links: \"" + url + "\" is not a link; not opened");
        return;
    }
    std::string program = program_;
    std::string link = url;
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.data(), nullptr, nullptr, argv, environ);
    if (error == 0) {
        children_.push_back(child);
        return;
    }
    if (failureLogged_) return;
    failureLogged_ = true;
    platform::logLine("links: " + program_ + " could not be started (" + std::strerror(error) +
                      "); links are not opened");
}

}  // namespace app
