#include "synthesizer.h"

#include <cstdio>

#include "entry_screen.h"
#include "platform/graphics_driver.h"
#include "platform/keyboard.h"
#include "platform/options.h"
#include "platform/raster.h"
#include "platform/run_status.h"
#include "platform/speaker.h"
#include "platform/textscreen.h"
#include "sine_table.h"
#include "sum_sound.h"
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

// Closing the window or running out of scripted keys ends the program as
// command 99 would, from wherever it waits.
void quit_as_stop() {
    stop_sum_sound();
    pc::close_graphics();
    leave_synthesizer();
    pc::stop_platform();
}

const char* const USAGE =
    "usage: tonweave [options]\n"
    "Enter up to ten sine waves (frequency, amplitude, phase) and plot each\n"
    "of them and their sum; the sum sounds while the plot is shown.\n"
    "options:\n"
    "  --mute            no sound while the plot is shown\n";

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

void run_synthesizer() {
    pc::reset_text_screen();
    const bool colour_text = pc::video_config().mode == pc::MODE_TEXT_COLOUR;
    pc::set_text_colour(colour_text ? YELLOW : BRIGHT_WHITE);
    pc::set_text_background(0);
    stop_requested = false;
    clear_sine_table();
    check_graphics();
    do {
        show_entry_screen();
        plot_waveforms();
        if (command_number == 99) stop_requested = true;
    } while (!stop_requested);
    leave_synthesizer();
}

int tonweave_main(int argc, char** argv) {
    pc::Options options = pc::parse_options(argc, argv);
    if (options.error.empty() && !options.args.empty())
        options.error = "takes no arguments: " + options.args[0];
    if (!options.error.empty()) {
        std::fprintf(stderr, "tonweave: %s\n%s%s", options.error.c_str(), USAGE, pc::options_help());
        return 2;
    }
    if (options.help) {
        std::printf("%s%s", USAGE, pc::options_help());
        return 0;
    }
    if (options.version) {
        std::printf("tonweave %s\n", TW_VERSION);
        return 0;
    }
    if (!pc::start_platform(options)) return 1;
    pc::set_sound_muted(options.mute);
    pc::set_driver_folder(pc::executable_folder());
    pc::set_quit_handler(quit_as_stop);
    run_synthesizer();
    pc::stop_platform();
    return pc::run_status();
}
