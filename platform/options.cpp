/*
 * Turns the command line into an Options record, starts the platform from that record and shuts it
 * down again, and finds the folder of the data files. Faults in the options are not printed here:
 * parse_options leaves the text in the record's error field for its caller, while start_platform
 * prints its own failures and returns false. Messages pass through tr as they are made, so
 * use_language has to run before parse_options for them to come out translated. The window made by
 * start_platform stays in owned_presenter until stop_platform lets it go.
 */
#include "options.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "keyboard.h"
#include "language.h"
#include "presenter.h"
#include "screen_description.h"
#include "error_words.h"
#include "small_file.h"
#include "snapshot.h"
#include "trace.h"

namespace pc {
namespace {

// The prefix must match from the first character, and `rest` is written only on a match. Callers
// include the "=" in the prefix, so "--scale=3" gives "3", while a bare "--scale" matches nothing
// and ends as an unknown option.
bool starts_with(const std::string& text, const char* prefix, std::string& rest) {
    std::string head(prefix);
    if (text.compare(0, head.size(), head) != 0) return false;
    rest = text.substr(head.size());
    return true;
}

struct Phosphor {
    const char* name;
    uint32_t rgb;
};
constexpr Phosphor phosphors[] = {{"white", 0xFFFFFF}, {"amber", 0xFFB000}, {"green", 0x33FF33}};

// Owns the window between start_platform and stop_platform; set_presenter gets only a plain
// pointer to it. It stays null in a headless run or when no window opens.
std::unique_ptr<Presenter> owned_presenter;

// Far more keys than a walk through the whole course takes.
constexpr size_t MAX_KEY_SCRIPT_BYTES = 4 << 20;

}  // namespace

Options parse_options(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i], value;
        // A word with a single dash, or an empty one, counts as an argument. A bare "--" does not:
        // it falls through to the unknown option.
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            options.args.push_back(arg);
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--describe") {
            options.describe = true;
        } else if (arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (starts_with(arg, "--message-box=", value)) {
            options.has_message_box = true;
            options.message_box = value;
        } else if (starts_with(arg, "--adapter=", value)) {
            if (!parse_adapter(value, options.adapter))
                options.error = fill(tr("message", "unknown adapter '%s' (vga, ega, cga, mcga, hercules, other, none)"), {value});
        } else if (starts_with(arg, "--keys=", value)) {
            // Set even for an empty value, so "--keys=" still counts as scripted input, with no
            // keys in the script.
            options.has_keys = true;
            if (!value.empty() && value[0] == '@') {
                int error = 0;
                FileResult read = read_small_file(value.substr(1), MAX_KEY_SCRIPT_BYTES, options.keys, error);
                if (read != FileResult::ok)
                    options.error = fill(tr("message", "cannot read the key script %s: %s"),
                                         {value.substr(1), file_problem(read, error, MAX_KEY_SCRIPT_BYTES)});
            } else {
                options.keys = value;
            }
        } else if (starts_with(arg, "--snapshot=", value)) {
            options.snapshot_dir = value;
            if (value.empty()) options.error = tr("message", "--snapshot needs a folder");
        } else if (starts_with(arg, "--trace=", value)) {
            options.trace_file = value;
            // An empty name has to be refused here, since start_platform takes an empty trace_file
            // to mean that no trace is wanted.
            if (value.empty()) options.error = tr("message", "--trace needs a file");
        } else if (starts_with(arg, "--language=", value)) {
            options.language = value;
            if (value.empty()) options.error = tr("message", "--language needs a language, like de or es");
        } else if (starts_with(arg, "--scale=", value)) {
            char* end = nullptr;
            long scale = std::strtol(value.c_str(), &end, 10);
            // strtol stops at the first character that is no digit, so "3x" yields 3 but leaves
            // `end` on the "x" and is refused. A number too large for a long comes back as the
            // largest or smallest long, which the range check refuses.
            if (value.empty() || *end != '\0' || scale < 1 || scale > 16)
                options.error = tr("message", "--scale takes a whole number from 1 to 16");
            else
                options.scale = static_cast<int>(scale);
        } else if (starts_with(arg, "--phosphor=", value)) {
            bool known = false;
            for (const Phosphor& phosphor : phosphors) {
                if (value == phosphor.name) {
                    options.phosphor = phosphor.rgb;
                    known = true;
                }
            }
            if (!known) options.error = fill(tr("message", "unknown phosphor '%s' (white, amber, green)"), {value});
        } else {
            options.error = fill(tr("message", "unknown option %s"), {arg});
        }
        // The first fault ends the reading, so a later option cannot overwrite its message; words
        // after it are in neither the options nor args.
        if (!options.error.empty()) break;
    }
    return options;
}

const char* options_help() {
    // The whole table is one message, looked up by its exact English. After any change to it, the
    // catalogues need the new text as their key, or the help appears in English.
    return tr("help",
           "  --adapter=KIND    the graphics adapter the program sees: vga (default), ega,\n"
           "                    cga, mcga, hercules, other or none\n"
           "  --headless        no window; keys come only from --keys\n"
           "  --keys=SCRIPT     keys to type first; <F10>, <ESC>, <ENTER>, <BKSP>, <UP>...\n"
           "                    name keys, {...} types a group at once, a newline is ENTER;\n"
           "                    --keys=@FILE reads the script from a file (at most 4 MB)\n"
           "  --snapshot=DIR    write the screen as DIR/0001.png, ... before each key wait\n"
           "  --trace=FILE      write one line per event (modes, keys, pages, text) to FILE\n"
           "  --describe        say each screen in words on standard output as it is shown:\n"
           "                    its text, its pictures and what changes, for a screen reader\n"
           "  --scale=N         window N times 640 x 480\n"
           "  --fullscreen      fill the screen\n"
           "  --phosphor=COLOUR two-colour modes in white (default), amber or green\n"
           "  --language=LANG   speak LANG (de, es...) instead of the environment's language\n"
           "  --message-box=TEXT show TEXT in a message box of the desktop, and end\n"
           "  --help, --version\n");
}

void use_language(int argc, char** argv) {
    std::string asked;
    for (int i = 1; i < argc; ++i) {
        std::string value;
        if (starts_with(argv[i], "--language=", value)) asked = value;
    }
    const std::string language = choose_language(asked);
    set_language(language);
    // English is what choose_language gives when nothing matches, so it is reported only if
    // something else was asked for: "qaa" gets the notice, "en_GB" does not, and neither does an
    // English environment.
    if (!asked.empty() && language == "en" && asked.rfind("en", 0) != 0)
        std::fprintf(stderr, "no translation into %s: the program speaks English\n", asked.c_str());
}

bool start_platform(const Options& options) {
    // First of all: a quit signal must be able to end a wait of the set-up
    // (a trace that is a pipe waits for its reader).
    install_signal_handlers();
    if (!options.trace_file.empty() && !open_trace(options.trace_file)) {
        std::fprintf(stderr, "%s\n", fill(tr("message", "cannot write the trace file %s"), {options.trace_file}).c_str());
        return false;
    }
    std::string error;
    if (!set_key_script(options.keys, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    describe_to_standard_output(options.describe);
    if (!set_snapshot_folder(options.snapshot_dir)) {
        std::fprintf(stderr, "%s\n", fill(tr("message", "cannot write snapshots into %s"), {options.snapshot_dir}).c_str());
        return false;
    }
    // A copy, because the options are const and the adapter falls back to none when the window
    // fails.
    Adapter adapter = options.adapter;
    if (!options.headless) {
        owned_presenter = make_window_presenter(options);
        if (!owned_presenter) {
            const char* message = tr("message", "no window can be opened: running without graphics");
            std::fprintf(stderr, "%s\n", message);
            // Started from a menu, nobody reads standard error.
            if (!isatty(STDIN_FILENO) && !isatty(STDERR_FILENO)) show_message_box(message);
            adapter = Adapter::none;
        }
    }
    // A null pointer, from a headless run or a failed window, selects the built-in presenter that
    // shows nothing.
    set_presenter(owned_presenter.get());
    set_phosphor(options.phosphor);
    set_adapter(adapter);
    return true;
}

void stop_platform() {
    // The current presenter must be switched before the window is destroyed, or presenter() would
    // return a reference to a dead object.
    set_presenter(nullptr);
    owned_presenter.reset();
    close_trace();
}

std::string executable_folder() {
    char path[4096];
    // readlink writes no terminating zero, so the string is built from the returned length.
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "";
    std::string full(path, static_cast<size_t>(length));
    size_t slash = full.rfind('/');
    return slash == std::string::npos ? std::string() : full.substr(0, slash);
}

std::string data_folder(const std::string& name) {
    const std::string folder = executable_folder();
    if (folder.empty()) return folder;
    // For a program in /opt/x/bin and the name "n" this is /opt/x/bin/../share/n. It is relative
    // to the executable, so a moved tree still works; if no such folder exists, the program's own
    // folder is returned.
    const std::string installed = folder + "/../share/" + name;
    struct stat info {};
    return stat(installed.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? installed : folder;
}

}  // namespace pc
