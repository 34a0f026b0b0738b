// Parloven: finds a text fragment in the text files of a folder and replaces it.
// Command-line arguments are ignored, the toolkit's own among them.

#include "app/Startup.h"

int main(int argc, char** argv) { return app::runProgram(argc, argv); }
