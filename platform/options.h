// options - the command-line options both programs share, and start-up of
// the platform from them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raster.h"

namespace pc {

struct Options {
    Adapter adapter = Adapter::vga;
    bool headless = false;
    bool has_keys = false;
    std::string keys;            // the script itself (after reading @FILE)
    std::string snapshot_dir;    // empty: no snapshots
    std::string trace_file;      // empty: no trace
    bool describe = false;       // the screen in words on standard output
    int scale = 0;               // 0: the window picks a size that fits
    bool fullscreen = false;
    uint32_t phosphor = 0xFFFFFF;
    std::string language;        // empty: as the environment says
    bool help = false;
    bool version = false;
    bool has_message_box = false;    // --message-box=TEXT: show TEXT and end
    std::string message_box;
    std::vector<std::string> args;   // everything that is not an option
    std::string error;               // non-empty: the options were bad
};

// The options both programs take; a program takes its own (tonweave's
// --mute, --table=...) out of the command line first.
Options parse_options(int argc, char** argv);
// The option lines of --help, for the programs' own usage texts.
const char* options_help();

// Speaks the language of the command line's --language=LANG (the last one),
// else of the environment; says on standard error when there is no
// translation into the language asked for.  Called before the options are
// read, so that their faults and --help speak it too.
void use_language(int argc, char** argv);

// Trace, key script, snapshots, adapter and presenter from the options.
// When a window was asked for and cannot be opened, the adapter is none.
// Returns false with a message on standard error when the set-up failed
// (a trace file that cannot be written, a bad key script).
bool start_platform(const Options& options);
void stop_platform();

// The folder of the running executable ("" when unknown).
std::string executable_folder();
// Where the program's data files are: share/NAME beside the program's bin
// folder in an installed tree (wherever the tree was moved), otherwise the
// program's own folder, as in the build folder ("" when unknown).
std::string data_folder(const std::string& name);

}  // namespace pc
