#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace app {

// A script that cannot go on: a line that does not parse, a target that names nothing, or a
// command that cannot run. The runner adds the file, and the line when it is not set here.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& reason, int line = 0)
        : std::runtime_error(reason), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// TEXT from a script as its errors quote it: cut as load errors cut values, so a huge token
// cannot make a huge line.
std::string shownToken(std::string_view text);

}  // namespace app
