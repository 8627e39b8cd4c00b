#pragma once

namespace app {

// What the robocar executable exits with; the README and the usage text list the same.
namespace exit_code {
inline constexpr int ok = 0;
inline constexpr int failed = 1;     // an expectation failed, a demo step did not happen
inline constexpr int cannotRun = 2;  // a bad command line, a script that cannot run
inline constexpr int notSaved = 3;   // the store asked for was not written
}  // namespace exit_code

}  // namespace app
