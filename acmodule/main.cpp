// acmodule: start-up and end of the program.  Graphics mode, scaling, fonts,
// launch argument and progress cell, then the page loop over the course's
// pages and the outcome written back.  The one file that wires every folder
// of acmodule together.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/colours.h"
#include "display/design_units.h"
#include "display/display_mode.h"
#include "display/font_select.h"
#include "draw/screen_frame.h"
#include "lessons/course_pages.h"
#include "platform/fonts.h"
#include "platform/keyboard.h"
#include "platform/language.h"
#include "platform/options.h"
#include "platform/presenter.h"
#include "platform/raster.h"
#include "platform/run_status.h"
#include "platform/trace.h"
#include "runner/current_page.h"
#include "runner/history.h"
#include "runner/launch_argument.h"
#include "runner/page_loop.h"
#include "runner/progress_cell.h"

namespace {

bool cell_was_read = false;
uint32_t cell_at = 0;

void print_usage() {
    std::printf(pc::tr("help", "usage: acmodule [options] LAUNCH-ARGUMENT\n"
                "The course shell starts acmodule with its launch argument: the tag %s, five\n"
                "digits of progress-cell offset and up to five digits of segment, naming the\n"
                "word of PROGRESS.CEL (in the current folder) at segment x 16 + offset.\n"
                "\n"
                "Options:\n%s"),
                ACMODULE_LAUNCH_TAG, pc::options_help());
}

// A face and size found in the current folder wins over the same one of the
// program's own fonts.
void register_course_fonts() {
    int16_t here = pc::register_fonts(".");
    const std::string folder = pc::data_folder("acmodule");
    int16_t beside = folder.empty() ? int16_t{-1} : pc::register_fonts(folder + "/fonts");
    if (here < 0 && beside < 0) pc::write_cells("Error: can't register fonts...");
}

[[noreturn]] void fail(const char* message, int status) {
    pc::set_video_mode(pc::MODE_RESTORE);
    std::fputs(message, stderr);
    std::fflush(stderr);
    pc::stop_platform();
    std::exit(status);
}

// The one place the outcome is written: after the loop, or on a quit path.
void end_module(int16_t outcome) {
    bool saved = write_progress_cell(PROGRESS_CELL_FILE, cell_at, outcome);
    if (saved && pc::tracing()) pc::trace("cell write " + std::to_string(outcome));
    if (!saved) fail(pc::tr("message", "progress cell not saved\n"), 1);
    pc::set_video_mode(pc::MODE_RESTORE);
    pc::stop_platform();
}

// Closing the window, the end of a headless key script and the signals are
// taken as ESC: the newest history entry becomes the resume page.
void quit_like_escape() {
    if (cell_was_read) {
        end_module(page_history[0]);
    } else {
        pc::set_video_mode(pc::MODE_RESTORE);
        pc::stop_platform();
    }
}

}  // namespace

int main(int argc, char** argv) {
    pc::use_language(argc, argv);
    pc::Options options = pc::parse_options(argc, argv);
    if (!options.error.empty()) {
        // TRANSLATORS: what is wrong with the command line's options.
        std::fprintf(stderr, "acmodule: %s\n", pc::fill(pc::tr("message", "%s (see --help)"), {options.error}).c_str());
        return 2;
    }
    if (options.help) {
        print_usage();
        return 0;
    }
    if (options.version) {
        std::printf("acmodule %s\n", ACM_VERSION);
        return 0;
    }
    if (options.has_message_box) return pc::show_message_box(options.message_box) ? 0 : 1;
    if (!pc::start_platform(options)) return 1;
    // From here on any key read, deep inside a page, may end the program
    // through quit_like_escape instead of returning: it writes the cell from
    // the page history, which is why the outcome lives in global state.
    pc::set_quit_handler(quit_like_escape);

    display_mode = choose_display_mode();
    if (!pc::set_video_mode(display_mode)) {
        std::printf("%s", pc::tr("message", "Graphics not available\n"));
        pc::stop_platform();
        return 1;
    }
    init_scaling();
    register_course_fonts();
    select_font(LESSON_SIZE_CLASS);

    const char* argument = options.args.empty() ? nullptr : options.args[0].c_str();
    const LaunchArgument launch = check_launch_argument(argument, ACMODULE_LAUNCH_TAG);
    if (launch.verdict == LaunchVerdict::missing) fail(pc::tr("message", "permission denied..."), 1);
    if (launch.verdict == LaunchVerdict::denied) fail(pc::tr("message", "permission denied"), 1);

    cell_at = cell_address(launch);
    int16_t start_page = 0;
    if (!read_progress_cell(PROGRESS_CELL_FILE, cell_at, start_page))
        fail(pc::tr("message", "progress cell not available\n"), 1);
    if (pc::tracing()) pc::trace("cell read " + std::to_string(start_page));
    current_page = known_page(course_pages, start_page);
    fill_history(current_page);
    history_depth = 0;
    cell_was_read = true;

    pc::set_color(BLUE);
    pc::clear_screen();
    draw_screen_frame();

    run_page_loop(course_pages);

    end_module(current_page == PAGE_COMPLETED ? int16_t{0} : page_history[0]);
    return pc::run_status();
}
