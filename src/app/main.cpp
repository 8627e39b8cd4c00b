/*
 * Passes the command line to runApp and returns its exit code.
 */
#include "app/AppMain.h"

int main(int argc, char** argv) { return app::runApp(argc, argv); }
