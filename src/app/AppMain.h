#pragma once

namespace app {

// The robocar executable: reads the command line and runs what it asks for.
int runApp(int argc, char** argv);

}  // namespace app
