// Writes every picture of acmodule, alone on a page's screen, in each
// display mode as FOLDER/NAME_MODE.png, for looking at them: each at the
// offset its pages draw it at (the first, where pages differ).
//
//   picture_gallery FOLDER
#include <cstdio>
#include <string>

#include "demos/sweep_demo.h"
#include "display/colours.h"
#include "display/design_units.h"
#include "display/display_mode.h"
#include "display/font_select.h"
#include "draw/screen_frame.h"
#include "lessons/page_table.h"
#include "pictures/catalogue.h"
#include "platform/fonts.h"
#include "platform/options.h"
#include "platform/raster.h"
#include "platform/snapshot.h"

namespace {

constexpr const auto& modes = PAGE_MODES_ON;

// Where the first page that draws the picture draws it; (0, 0) when none does.
PictureCall as_drawn(Illustration routine) {
    for (const PageRow& row : page_table) {
        if (row.sweep)
            for (const PictureCall& call : row.sweep->pictures)
                if (call.routine == routine) return call;
        for (const ModeOn& on : modes)
            for (const PictureCall& call : pictures_for_mode(row, on.mode).calls)
                if (call.routine == routine) return call;
    }
    return {routine, 0, 0};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_gallery FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    if (pc::register_fonts(pc::executable_folder() + "/fonts") <= 0) {
        std::fprintf(stderr, "picture_gallery: no fonts beside the program\n");
        return 1;
    }
    int failed = 0;
    for (const CatalogueEntry& entry : picture_catalogue) {
        const PictureCall call = as_drawn(entry.routine);
        for (const ModeOn& on : modes) {
            pc::set_adapter(on.adapter);
            if (!pc::set_video_mode(on.mode)) return 1;
            display_mode = on.mode;
            init_scaling();
            select_font(LESSON_SIZE_CLASS);
            draw_screen_frame();
            pc::set_color(WHITE);
            draw_picture(call);
            const pc::Frame frame = pc::compose_frame(false);
            const std::string path = folder + "/" + entry.name + "_" + std::to_string(on.mode) + ".png";
            if (!pc::write_indexed_png(path, frame.pixels, frame.width, frame.height, frame.palette,
                                       frame.colours)) {
                std::fprintf(stderr, "picture_gallery: cannot write %s\n", path.c_str());
                ++failed;
            }
        }
    }
    return failed == 0 ? 0 : 1;
}
