#pragma once
#include <string>

namespace platform {

// Hands a link (a store page, a web page) to whatever opens links on this device. A run
// service: a run without one (tests, scenarios, the headless demo) only records the link.
class LinkOpener {
public:
    static constexpr const char* serviceName = "link opener";
    virtual ~LinkOpener() = default;
    virtual void open(const std::string& url) = 0;
};

}  // namespace platform
