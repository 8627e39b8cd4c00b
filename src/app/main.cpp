#include <cstdio>
#include <iostream>

#include "app/AppMain.h"

int main(int argc, char** argv) {
    const int status = app::runApp(argc, argv);
    // The run's own lines go out before the exit handlers run: a leak report ends the
    // process there, and would take an unflushed result line with it.
    std::cout.flush();
    std::fflush(stdout);
    return status;
}
