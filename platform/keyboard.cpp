#include "keyboard.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "language.h"
#include "presenter.h"
#include "run_status.h"
#include "screen_description.h"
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
// The script still to come, compact, as a script may run to megabytes: two
// bytes a key, its code or, marked EXTENDED, its scan code; every key of a
// group but its last is marked IN_GROUP.
constexpr uint16_t EXTENDED = 0x100;
constexpr uint16_t IN_GROUP = 0x8000;
std::vector<uint16_t> script;
size_t script_next = 0;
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

uint16_t pack(const Key& key) {
    return key.code == 0 ? static_cast<uint16_t>(EXTENDED | (key.scan & 0xFF)) : static_cast<uint16_t>(key.code & 0xFF);
}

Key unpack(uint16_t packed) {
    const auto value = static_cast<int16_t>(packed & 0xFF);
    return packed & EXTENDED ? Key{0, value} : Key{value, 0};
}

bool script_left() { return script_next < script.size(); }

// A used-up script gives its memory back.
void clear_script() {
    std::vector<uint16_t>().swap(script);
    script_next = 0;
}

// The one reader of scripts, straight into the compact form.
bool pack_key_script(const std::string& text, std::vector<uint16_t>& packed, std::string& error) {
    packed.clear();
    packed.reserve(text.size());
    size_t group_start = 0;
    bool in_group = false;
    auto add = [&](const Key& key) { packed.push_back(static_cast<uint16_t>(pack(key) | (in_group ? IN_GROUP : 0))); };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '<') {
            size_t close = text.find('>', i + 1);
            if (close == std::string::npos) {
                error = pc::tr("message", "key script: '<' without '>'");
                return false;
            }
            const std::string name = text.substr(i + 1, close - i - 1);
            const NamedKey* found = nullptr;
            for (const NamedKey& named : named_keys)
                if (name == named.name) found = &named;
            if (!found) {
                error = pc::fill(pc::tr("message", "key script: unknown key <%s>"), {name});
                return false;
            }
            add(found->key);
            i = close;
        } else if (c == '{') {
            if (in_group) {
                error = pc::tr("message", "key script: '{' inside a group");
                return false;
            }
            in_group = true;
            group_start = packed.size();
        } else if (c == '}' && in_group) {
            in_group = false;
            if (packed.size() > group_start) packed.back() &= static_cast<uint16_t>(~IN_GROUP);
        } else if (c == '\n') {
            add(Key{13, 0});
        } else if (c == '\r') {
            continue;
        } else if (c == '\t' || (c >= 32 && c < 127)) {
            add(Key{static_cast<int16_t>(c), 0});
        } else {
            error = pc::fill(pc::tr("message", "key script: a character that no key types (byte %s)"),
                             {std::to_string(static_cast<unsigned char>(c))});
            return false;
        }
    }
    if (in_group) {
        error = pc::tr("message", "key script: '{' without '}'");
        return false;
    }
    // Named keys take fewer keys than bytes; a copy only when it saves much.
    if (packed.size() < packed.capacity() / 2) packed.shrink_to_fit();
    return true;
}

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
    std::vector<uint16_t> packed;
    if (!pack_key_script(script_text, packed, error)) return false;
    bool new_group = true;
    for (uint16_t key : packed) {
        if (new_group) groups.emplace_back();
        groups.back().push_back(unpack(key));
        new_group = !(key & IN_GROUP);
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
    script.clear();
    script_next = 0;
    for (const std::vector<Key>& group : groups) {
        for (const Key& key : group) script.push_back(static_cast<uint16_t>(pack(key) | IN_GROUP));
        if (!group.empty()) script.back() &= static_cast<uint16_t>(~IN_GROUP);
    }
}

bool set_key_script(const std::string& text, std::string& error) {
    script_next = 0;
    if (pack_key_script(text, script, error)) return true;
    clear_script();
    return false;
}

void push_key(const Key& key) {
    if (!script_left()) enqueue(key);
    else live_after_script.push_back(key);
}

void clear_keyboard() {
    queue.clear();
    script.clear();
    script_next = 0;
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
        say_description();
        presenter().show();
        // A signal that cut the snapshot short ends the program here.
        if (signal_arrived) quit_program();
        if (script_left()) {
            uint16_t key = 0;
            do {
                key = script[script_next++];
                enqueue(unpack(key));
            } while (key & IN_GROUP);
            if (!script_left()) clear_script();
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
