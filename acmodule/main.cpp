#include "runner/launch.h"

int main(int argc, char** argv) { return acmodule_main(argc, argv); }
