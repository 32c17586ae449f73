#include "keyboard.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "presenter.h"
#include "run_status.h"
#include "snapshot.h"
#include "trace.h"

namespace pc {
namespace {

struct NamedKey {
    const char* name;
    Key key;
};

// Names a script may write between < and >, and the trace uses.
constexpr NamedKey named_keys[] = {
    {"F1", {0, 59}},  {"F2", {0, 60}},   {"F3", {0, 61}},    {"F4", {0, 62}},    {"F5", {0, 63}},
    {"F6", {0, 64}},  {"F7", {0, 65}},   {"F8", {0, 66}},    {"F9", {0, 67}},    {"F10", {0, 68}},
    {"F11", {0, 133}}, {"F12", {0, 134}}, {"UP", {0, 72}},   {"DOWN", {0, 80}},  {"LEFT", {0, 75}},
    {"RIGHT", {0, 77}}, {"HOME", {0, 71}}, {"END", {0, 79}}, {"PGUP", {0, 73}},  {"PGDN", {0, 81}},
    {"INS", {0, 82}}, {"DEL", {0, 83}},  {"ESC", {27, 0}},   {"ENTER", {13, 0}}, {"BKSP", {8, 0}},
    {"TAB", {9, 0}},  {"SPACE", {' ', 0}}, {"LT", {'<', 0}},
};

std::deque<int16_t> queue;
std::deque<std::vector<Key>> script;
// Live keys typed while the script still has keys wait behind it.
std::vector<Key> live_after_script;
bool extended_pending = false;   // the last code read was the 0 of an extended key
QuitHandler quit_handler = nullptr;
int quit_handler_runs = 0;
volatile std::sig_atomic_t signal_arrived = 0;

void enqueue(const Key& key) {
    queue.push_back(key.code);
    if (key.code == 0) queue.push_back(key.scan);
}

void on_signal(int) { signal_arrived = 1; }

void trace_key(int16_t code) {
    if (!tracing()) return;
    Key key = extended_pending ? Key{0, code} : Key{code, 0};
    std::string name = key_name(key);
    if (name.empty()) name = std::string("'") + static_cast<char>(code) + "'";
    trace("key " + name);
}

}  // namespace

bool parse_key_script(const std::string& script_text, std::vector<std::vector<Key>>& groups,
                      std::string& error) {
    groups.clear();
    std::vector<Key> group;
    bool in_group = false;
    auto add = [&](const Key& key) {
        if (in_group) group.push_back(key);
        else groups.push_back({key});
    };
    for (size_t i = 0; i < script_text.size(); ++i) {
        char c = script_text[i];
        if (c == '<') {
            size_t close = script_text.find('>', i + 1);
            if (close == std::string::npos) {
                error = "key script: '<' without '>'";
                return false;
            }
            std::string name = script_text.substr(i + 1, close - i - 1);
            const NamedKey* found = nullptr;
            for (const NamedKey& named : named_keys)
                if (name == named.name) found = &named;
            if (!found) {
                error = "key script: unknown key <" + name + ">";
                return false;
            }
            add(found->key);
            i = close;
        } else if (c == '{') {
            if (in_group) {
                error = "key script: '{' inside a group";
                return false;
            }
            in_group = true;
            group.clear();
        } else if (c == '}' && in_group) {
            in_group = false;
            if (!group.empty()) groups.push_back(group);
        } else if (c == '\n') {
            add(Key{13, 0});
        } else if (c == '\r') {
            continue;
        } else if (c == '\t' || (c >= 32 && c < 127)) {
            add(Key{static_cast<int16_t>(c), 0});
        } else {
            error = "key script: a character that no key types (byte " +
                    std::to_string(static_cast<unsigned char>(c)) + ")";
            return false;
        }
    }
    if (in_group) {
        error = "key script: '{' without '}'";
        return false;
    }
    return true;
}

std::string key_name(const Key& key) {
    for (const NamedKey& named : named_keys) {
        if (named.key.code != key.code) continue;
        if (key.code == 0 ? named.key.scan == key.scan : key.code < 32) return named.name;
    }
    if (key.code == 0) return "EXT" + std::to_string(key.scan);
    if (key.code < 32 || key.code >= 127) return "CODE" + std::to_string(key.code);
    return "";
}

void set_key_script(const std::vector<std::vector<Key>>& groups) {
    script.assign(groups.begin(), groups.end());
}

void push_key(const Key& key) {
    if (script.empty()) enqueue(key);
    else live_after_script.push_back(key);
}

void clear_keyboard() {
    queue.clear();
    script.clear();
    live_after_script.clear();
    extended_pending = false;
}

// The arrival rule: a scripted group reaches the queue only when the program
// waits with nothing waiting, so a lone key is never seen by key_waiting()
// before the program blocks for it.
// Every quit_program() here ends the program from inside the caller's wait
// for a key (see read_key in keyboard.h).
int16_t read_key() {
    if (signal_arrived) quit_program();
    if (queue.empty()) {
        take_snapshot();
        presenter().show();
        // A signal that cut the snapshot short ends the program here.
        if (signal_arrived) quit_program();
        if (!script.empty()) {
            for (const Key& key : script.front()) enqueue(key);
            script.pop_front();
        } else if (!live_after_script.empty()) {
            for (const Key& key : live_after_script) enqueue(key);
            live_after_script.clear();
        } else {
            while (queue.empty()) {
                if (!presenter().interactive() || !presenter().wait_for_keys() || signal_arrived)
                    quit_program();
            }
        }
    }
    int16_t code = queue.front();
    queue.pop_front();
    if (code != 0 || extended_pending) trace_key(code);
    extended_pending = !extended_pending && code == 0;
    return code;
}

bool key_waiting() {
    presenter().poll();
    return !queue.empty();
}

void set_quit_handler(QuitHandler handler) { quit_handler = handler; }

// Without SA_RESTART: a quit signal interrupts a blocking call (an open of
// a pipe, a write to a full one) instead of letting it wait on, and the
// program ends at its next key read.  A reader of the trace that goes away
// is a failed write, not the end of the program.
void install_signal_handlers() {
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal_number, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

bool quit_signalled() { return signal_arrived != 0; }

namespace {
void run_quit_handler() {
    ++quit_handler_runs;
    if (tracing()) trace("quit");
    if (quit_handler) quit_handler();
}
}  // namespace

void quit_program() {
    if (quit_handler_runs == 0) run_quit_handler();
    std::exit(run_status());
}

void quit_without_display() {
    report_lost_display();
    if (quit_handler_runs < 2) run_quit_handler();
    std::fflush(nullptr);
    _exit(run_status());
}

}  // namespace pc
