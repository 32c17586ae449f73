// synthesizer - tonweave's start-up, main loop and exit.
#pragma once

#include "wave_table.h"

// The start-up graphics test: finds the adapter kind and the mode and plot
// resolution to use, and tries them once (reporting a failure and waiting for
// Enter).  The screen is in text mode afterwards.
void check_graphics();

// Start colours, the table filled from `start`, graphics test, then the
// entry screen and the plot until command 99; ends with the whole screen
// cleared to black.
void run_synthesizer(const SineTable& start);

// The program: options, platform, run.  Returns the exit status.
int tonweave_main(int argc, char** argv);
