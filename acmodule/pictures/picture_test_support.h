// Test fixture for the pictures layer: the drawing fixture with a page's
// screen (class 4 selected, screen frame drawn, colour 15), recordings of a
// picture's calls, and the pixels a label or symbol paints on its own.
#pragma once

#include <vector>

#include "display/colours.h"
#include "display/font_select.h"
#include "draw/draw_test_support.h"
#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "pictures/catalogue.h"
#include "platform/fonts.h"

class PictureSurface : public DrawSurface {
protected:
    void use_page_mode(int16_t mode) {
        use_mode(mode);
        select_font(LESSON_SIZE_CLASS);
        draw_screen_frame();
        pc::set_color(WHITE);
    }

    static std::vector<DrawCall> record(Illustration picture, int16_t x, int16_t y) {
        std::vector<DrawCall> calls;
        record_draw_calls(&calls);
        picture(x, y);
        record_draw_calls(nullptr);
        return calls;
    }

    // What a drawing alone changes on the cleared working area; the working
    // area is cleared again afterwards.
    template <typename Drawing>
    static std::vector<Pixel> painted_alone(Drawing drawing) {
        clear_text_area();
        const std::vector<uint8_t> before = pixels();
        drawing();
        const std::vector<uint8_t> after = pixels();
        const int16_t width = pc::video_config().width;
        std::vector<Pixel> painted;
        for (size_t i = 0; i < after.size(); ++i)
            if (after[i] != before[i])
                painted.push_back({static_cast<int16_t>(i % width), static_cast<int16_t>(i / width)});
        clear_text_area();
        return painted;
    }

    static std::vector<Pixel> label_pixels(const char* text, int16_t x, int16_t y,
                                           int16_t size_class) {
        return painted_alone([&] { draw_label(text, x, y, size_class, 0); });
    }

    // The size class select_font was last asked for in a recording; 0 when
    // nothing asked.
    static int16_t size_class_left(const std::vector<DrawCall>& calls) {
        int16_t size_class = 0;
        for (const DrawCall& call : calls) {
            if (call.routine == "draw_label") size_class = call.args[2];
            if (call.routine == "draw_voltmeter") size_class = 2;   // its reading
        }
        return size_class;
    }

    // True when every pixel of the list shows the colour.
    static bool all_in_colour(const std::vector<Pixel>& list, uint8_t colour) {
        for (const Pixel& p : list)
            if (at(p) != colour) return false;
        return !list.empty();
    }
};
