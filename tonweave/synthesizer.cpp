#include "synthesizer.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "entry_screen.h"
#include "file_output.h"
#include "platform/graphics_driver.h"
#include "platform/keyboard.h"
#include "platform/language.h"
#include "platform/options.h"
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

constexpr int16_t YELLOW = 14;
constexpr int16_t BRIGHT_WHITE = 15;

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
    const int status = exit_status();
    if (status != 0) std::exit(status);
}

// tonweave's own options, taken out of the command line before the common
// ones are read.
struct TableOptions {
    std::string table_file;   // --table=FILE
    std::string waves;        // --waves=LIST
    bool has_waves = false;
    std::string save_file;    // --save-table=FILE
    std::string wav_file;     // --wav=FILE
    std::string plot_file;    // --plot=FILE
    std::string error;
};

TableOptions take_table_options(int argc, char** argv, std::vector<char*>& rest) {
    struct Named {
        const char* prefix;
        std::string TableOptions::*value;
    };
    const Named named[] = {
        {"--table=", &TableOptions::table_file},  {"--waves=", &TableOptions::waves},
        {"--save-table=", &TableOptions::save_file}, {"--wav=", &TableOptions::wav_file},
        {"--plot=", &TableOptions::plot_file},
    };
    TableOptions options;
    rest.assign(argv, argv + argc);
    rest.resize(1);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        bool taken = false;
        for (const Named& option : named) {
            const std::string prefix = option.prefix;
            if (arg.compare(0, prefix.size(), prefix) != 0) continue;
            taken = true;
            options.*option.value = arg.substr(prefix.size());
            if (option.value == &TableOptions::waves) options.has_waves = true;
            else if (arg.size() == prefix.size() && options.error.empty())
                options.error = prefix.substr(0, prefix.size() - 1) + " needs a file";
        }
        if (!taken) rest.push_back(argv[i]);
    }
    if (options.error.empty() && options.has_waves && !options.table_file.empty())
        options.error = "--table and --waves both fill the table: give one of them";
    return options;
}

// The table to start with, and the files the run will write, checked
// before anything starts.  Returns "" or what is wrong.
std::string prepare_table(const TableOptions& options, SineTable& start) {
    std::string error;
    if (!options.table_file.empty() && !load_wave_table(options.table_file, start, error)) return error;
    if (options.has_waves && !parse_wave_link(options.waves, start, error)) return "--waves: " + error;
    for (const std::string* file : {&options.save_file, &options.wav_file, &options.plot_file})
        if (!file->empty() && !can_write_file(*file, error)) return error;
    return "";
}

const char* usage() {
    return pc::tr("help",
    "usage: tonweave [options]\n"
    "Enter up to ten sine waves (frequency, amplitude, phase) and plot each\n"
    "of them and their sum; the sum sounds while the plot is shown.\n"
    "options:\n"
    "  --table=FILE      start with the wave table in FILE\n"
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
    pc::set_text_colour(colour_text ? YELLOW : BRIGHT_WHITE);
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
    std::vector<char*> common;
    const TableOptions table_options = take_table_options(argc, argv, common);
    pc::Options options = pc::parse_options(static_cast<int>(common.size()), common.data());
    if (options.error.empty()) options.error = table_options.error;
    if (options.error.empty() && !options.args.empty())
        options.error = "takes no arguments: " + options.args[0];
    pc::use_language(options);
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
    SineTable start{};
    const std::string table_error = prepare_table(table_options, start);
    if (!table_error.empty()) {
        std::fprintf(stderr, "tonweave: %s\n", table_error.c_str());
        return 2;
    }
    save_table_file = table_options.save_file;
    wav_file = table_options.wav_file;
    plot_file = table_options.plot_file;
    if (!pc::start_platform(options)) return 1;
    pc::set_sound_muted(options.mute);
    pc::set_driver_folder(pc::data_folder("tonweave"));
    // From here on any key read, at the prompt or under the plot, may end
    // the program through quit_as_stop instead of returning.
    pc::set_quit_handler(quit_as_stop);
    run_synthesizer(start);
    pc::stop_platform();
    return exit_status();
}
