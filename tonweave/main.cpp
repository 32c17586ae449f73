/*
 * Hands the command line to tonweave_main and returns its result as the exit status.
 */
#include "synthesizer.h"

int main(int argc, char** argv) { return tonweave_main(argc, argv); }
