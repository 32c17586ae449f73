// keyboard - the PC keyboard as the programs read it.
//
// A plain key is its code (ESC 27, Enter 13, Backspace 8, printable
// characters their ASCII code); an extended key is 0 followed by its scan
// code.  Keys queue up until read.  When the queue is empty, a blocking read
// takes the next group of the key script, then the live keyboard of the
// presenter; when neither has more, the program's quit path runs.
// Depends on: presenter, snapshot, trace.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pc {

constexpr int16_t KEY_BACKSPACE = 8;
constexpr int16_t KEY_TAB = 9;
constexpr int16_t KEY_ENTER = 13;
constexpr int16_t KEY_ESC = 27;
constexpr int16_t SCAN_F1 = 59;   // F1..F10 are 59..68
constexpr int16_t SCAN_F9 = 67;
constexpr int16_t SCAN_F10 = 68;
constexpr int16_t SCAN_F11 = 133;
constexpr int16_t SCAN_F12 = 134;
constexpr int16_t SCAN_UP = 72;
constexpr int16_t SCAN_DOWN = 80;
constexpr int16_t SCAN_LEFT = 75;
constexpr int16_t SCAN_RIGHT = 77;
constexpr int16_t SCAN_HOME = 71;
constexpr int16_t SCAN_END = 79;
constexpr int16_t SCAN_PGUP = 73;
constexpr int16_t SCAN_PGDN = 81;
constexpr int16_t SCAN_INS = 82;
constexpr int16_t SCAN_DEL = 83;

// One key as the script or the window delivers it: code, and for extended
// keys (code 0) the scan code.
struct Key {
    int16_t code = 0;
    int16_t scan = 0;
};

// A key script: groups of keys; each group arrives at once when the program
// waits for a key with none waiting.  Returns false with a message on a bad
// script (an unknown <NAME>, an unclosed group or name).
bool parse_key_script(const std::string& script, std::vector<std::vector<Key>>& groups,
                      std::string& error);
// Name of a named key as scripts and traces write it ("F10", "ESC", ...), or
// an empty string for a printable key.
std::string key_name(const Key& key);

void set_key_script(const std::vector<std::vector<Key>>& groups);
// The script read straight from its text and kept compact (two bytes a
// key); false with a message as parse_key_script.
bool set_key_script(const std::string& script, std::string& error);
void push_key(const Key& key);        // from the presenter's live keyboard
void clear_keyboard();                // drop queue and script (tests)

// Blocking, no echo.  May not return: when the script and the live keyboard
// have nothing more, the window was closed or a quit signal arrived, it runs
// the program's quit handler and ends the program with std::exit, from
// inside whatever waits for a key.  Nothing on the stack is unwound, so a
// program keeps what its quit handler must write out in its global state.
// (An exception would unwind it, but the browser build does not catch C++
// exceptions.)
int16_t read_key();
bool key_waiting();                   // non-blocking test; consumes nothing

// The program's quit key path: called from read_key (and not returned to)
// when input has ended, the window was closed, or SIGINT, SIGTERM or SIGHUP
// arrived.  It ends the program as the program's own quit key would.
using QuitHandler = void (*)();
void set_quit_handler(QuitHandler handler);
void install_signal_handlers();
bool quit_signalled();                // a signal has arrived
[[noreturn]] void quit_program();     // runs the handler, then ends with run_status()
// The window's display is gone (its X server ended): says so, runs the quit
// handler as for a closed window (once more when the display went while it
// ran) and ends the program with status 1, without the exit handlers of the
// libraries, which might still talk to the display.
[[noreturn]] void quit_without_display();

}  // namespace pc
