#include "synthesizer.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "entry_screen.h"
#include "file_output.h"
#include "platform/graphics_driver.h"
#include "platform/palette.h"
#include "platform/keyboard.h"
#include "platform/language.h"
#include "platform/options.h"
#include "platform/presenter.h"
#include "platform/raster.h"
#include "platform/run_status.h"
#include "platform/speaker.h"
#include "platform/textscreen.h"
#include "plot_export.h"
#include "sine_table.h"
#include "sum_sound.h"
#include "wave_table.h"
#include "waveform_plot.h"

namespace {

using pc::YELLOW;
using pc::WHITE;

// The mode and plot resolution each of the four known kinds uses.
struct KnownKind {
    int16_t driver;
    int16_t mode;
    int16_t width;
    int16_t height;
};

//  driver               mode  plot width x height
constexpr KnownKind known_kinds[] = {
    {pc::DRIVER_CGA, 4, 640, 200},
    {pc::DRIVER_EGA, 1, 640, 350},
    {pc::DRIVER_VGA, 2, 640, 480},
    {pc::DRIVER_HERCULES, 0, 720, 348},
};

// The exit: whole screen, black, cleared.
void leave_synthesizer() {
    pc::set_window(1, 1, pc::TEXT_COLUMNS, pc::TEXT_ROWS);
    pc::set_text_background(0);
    pc::clear_window();
}

// Where the table is written when the program ends; "" for nowhere.
std::string save_table_file;

// Writes the table as it stands to save_table_file; false (with a message
// on standard error) when that failed.
bool save_table_at_end() {
    if (save_table_file.empty()) return true;
    std::string error;
    if (save_wave_table(save_table_file, sine_table, error)) return true;
    std::fprintf(stderr, "tonweave: %s\n", error.c_str());
    return false;
}

// The exit status once the program has ended: 1 when something it was
// asked to write could not be written.
int exit_status() {
    const bool saved = save_table_at_end();
    return saved && !export_failed ? pc::run_status() : 1;
}

// Closing the window or running out of scripted keys ends the program as
// command 99 would, from wherever it waits.
void quit_as_stop() {
    stop_sum_sound();
    pc::close_graphics();
    leave_synthesizer();
    pc::stop_platform();
    if (exit_status() != 0) pc::fail_run();
}

// tonweave's own options, taken out of the command line before the common
// ones are read.
struct OwnOptions {
    std::string table_file;   // --table=FILE
    std::string waves;        // --waves=LIST
    bool has_waves = false;
    std::string save_file;    // --save-table=FILE
    std::string wav_file;     // --wav=FILE
    std::string plot_file;    // --plot=FILE
    bool mute = false;        // --mute: no sound of the plotted sum
    std::string error;
};

OwnOptions take_own_options(int argc, char** argv, std::vector<char*>& rest) {
    struct Named {
        const char* prefix;
        std::string OwnOptions::*value;
    };
    constexpr Named named[] = {
        {"--table=", &OwnOptions::table_file},  {"--waves=", &OwnOptions::waves},
        {"--save-table=", &OwnOptions::save_file}, {"--wav=", &OwnOptions::wav_file},
        {"--plot=", &OwnOptions::plot_file},
    };
    OwnOptions options;
    rest.assign(argv, argv + argc);
    rest.resize(1);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        bool taken = arg == "--mute";
        if (taken) options.mute = true;
        for (const Named& option : named) {
            const std::string prefix = option.prefix;
            if (arg.compare(0, prefix.size(), prefix) != 0) continue;
            taken = true;
            options.*option.value = arg.substr(prefix.size());
            if (option.value == &OwnOptions::waves) options.has_waves = true;
            else if (arg.size() == prefix.size() && options.error.empty())
                options.error = pc::fill(pc::tr("message", "%s needs a file"), {prefix.substr(0, prefix.size() - 1)});
        }
        if (!taken) rest.push_back(argv[i]);
    }
    if (options.error.empty() && options.has_waves && !options.table_file.empty())
        options.error = pc::tr("message", "--table and --waves both fill the table: give one of them");
    return options;
}

// The table to start with, and the files the run will write, checked
// before anything starts.  Returns "" or what is wrong.
std::string prepare_table(const OwnOptions& options, SineTable& start) {
    std::string error;
    if (!options.table_file.empty() && !load_wave_table(options.table_file, start, error)) return error;
    if (options.has_waves && !parse_wave_link(options.waves, start, error)) return pc::fill(pc::tr("message", "--waves: %s"), {error});
    for (const std::string* file : {&options.save_file, &options.wav_file, &options.plot_file})
        if (!file->empty() && !can_write_file(*file, error)) return error;
    // A sound or a picture written over a table (or over each other) would
    // destroy it; the table may be saved where it was read from.
    const struct {
        const char* option;
        const std::string* file;
    } files[] = {{"--wav", &options.wav_file}, {"--plot", &options.plot_file}, {"--table", &options.table_file},
                 {"--save-table", &options.save_file}};
    for (size_t i = 0; i < 2; ++i)
        for (size_t j = i + 1; j < std::size(files); ++j)
            if (!files[i].file->empty() && !files[j].file->empty() && same_file(*files[i].file, *files[j].file))
                return pc::fill(pc::tr("message", "%s and %s name the same file, %s: give each its own"),
                                {files[i].option, files[j].option, *files[i].file});
    return "";
}

const char* usage() {
    return pc::tr("help",
    "usage: tonweave [options] [TABLE_FILE]\n"
    "Enter up to ten sine waves (frequency, amplitude, phase) and plot each\n"
    "of them and their sum; the sum sounds while the plot is shown.\n"
    "options:\n"
    "  --table=FILE      start with the wave table in FILE (as does a TABLE_FILE\n"
    "                    named alone)\n"
    "  --waves=LIST      start with these waves: 440:5:0,1320:2:90 is 440 Hz at\n"
    "                    amplitude 5 and phase 0, then 1320 Hz at 2 and 90 degrees\n"
    "  --save-table=FILE write the table to FILE when the program ends\n"
    "  --wav=FILE        write the plotted sum as a WAV sound at every plot\n"
    "  --plot=FILE       write the plot as a PNG picture at every plot\n"
    "  --mute            no sound while the plot is shown\n");
}

}  // namespace

void check_graphics() {
    pc::detect_graphics(graph_driver, graph_mode);
    for (const KnownKind& kind : known_kinds) {
        if (kind.driver == graph_driver) {
            graph_mode = kind.mode;
            plot_width = kind.width;
            plot_height = kind.height;
        }
    }
    graph_error = pc::init_graphics(graph_driver, graph_mode, "");
    if (graph_error == pc::GRAPHICS_OK) {
        // Other kinds plot at the resolution of the mode they run.
        if (plot_width == 0) {
            plot_width = pc::video_config().width;
            plot_height = pc::video_config().height;
        }
        pc::close_graphics();
        return;
    }
    report_graphics_error();
}

void run_synthesizer(const SineTable& start) {
    pc::reset_text_screen();
    const bool colour_text = pc::video_config().mode == pc::MODE_TEXT_COLOUR;
    pc::set_text_colour(colour_text ? YELLOW : WHITE);
    pc::set_text_background(0);
    stop_requested = false;
    clear_sine_table();
    for (int16_t n = 0; n < SINE_COUNT; ++n) sine_table[n] = start[n];
    check_graphics();
    do {
        show_entry_screen();
        plot_waveforms();
        if (command_number == COMMAND_STOP) stop_requested = true;
    } while (!stop_requested);
    leave_synthesizer();
}

int tonweave_main(int argc, char** argv) {
    pc::use_language(argc, argv);
    std::vector<char*> common;
    OwnOptions own_options = take_own_options(argc, argv, common);
    pc::Options options = pc::parse_options(static_cast<int>(common.size()), common.data());
    if (options.error.empty()) options.error = own_options.error;
    // A file manager opens a table by naming it alone, as --table does.
    if (options.error.empty() && options.args.size() == 1) {
        if (!own_options.table_file.empty() || own_options.has_waves)
            options.error = pc::fill(pc::tr("message", "the file %s and %s both fill the table: give one of them"),
                                     {options.args[0], own_options.has_waves ? "--waves" : "--table"});
        else own_options.table_file = options.args[0];
    } else if (options.error.empty() && !options.args.empty()) {
        options.error = pc::fill(pc::tr("message", "takes one table file, not a second: %s"), {options.args[1]});
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "tonweave: %s\n%s%s", options.error.c_str(), usage(), pc::options_help());
        return 2;
    }
    if (options.help) {
        std::printf("%s%s", usage(), pc::options_help());
        return 0;
    }
    if (options.version) {
        std::printf("tonweave %s\n", TW_VERSION);
        return 0;
    }
    if (options.has_message_box) return pc::show_message_box(options.message_box) ? 0 : 1;
    SineTable start{};
    const std::string table_error = prepare_table(own_options, start);
    if (!table_error.empty()) {
        std::fprintf(stderr, "tonweave: %s\n", table_error.c_str());
        return 2;
    }
    save_table_file = own_options.save_file;
    wav_file = own_options.wav_file;
    plot_file = own_options.plot_file;
    if (!pc::start_platform(options)) return 1;
    pc::set_sound_muted(own_options.mute);
    pc::set_driver_folder(pc::data_folder("tonweave"));
    // From here on any key read, at the prompt or under the plot, may end
    // the program through quit_as_stop instead of returning.
    pc::set_quit_handler(quit_as_stop);
    run_synthesizer(start);
    pc::stop_platform();
    return exit_status();
}
