// Every line of text a page shows stays whole and readable: nothing drawn
// after it paints over its ink, in any display mode, and in the 640 x 200
// mode, whose lines stand only 10 or 11 pixels apart, one line's ink never
// meets the next line's.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "draw/panels.h"
#include "lessons/lesson_text.h"
#include "lessons/page_table.h"
#include "lessons/page_test_support.h"
#include "platform/raster.h"
#include "quiz/answer_selection.h"
#include "quiz/quiz_catalogue.h"
#include "runner/status.h"

namespace {

class PageTextInSight : public PageScreen {
public:
    static void start_screen(int16_t mode) { use_start_screen(mode); }
};

using Screen = std::vector<uint8_t>;

Screen screen() {
    const pc::Frame frame = pc::compose_frame(false);
    return Screen(frame.pixels, frame.pixels + static_cast<size_t>(frame.width) * frame.height);
}

// A page as the layers it is drawn in: what comes first (the frame, a
// panel), its text, one line of it at a time (-1 for none), and what is
// drawn after the text.
struct TextLayers {
    std::function<void()> before;
    std::function<void(int)> text;
    std::function<void()> after;
    int lines = 0;
};

// Where a line's ink is, and which of it the later drawing paints over.
// The line's ink is what drawing it changes.  Whatever paints over a pixel
// of it changes that pixel either where the line was drawn or where it was
// not, since the text's colour is never the colour under it.
struct LineInk {
    std::vector<size_t> ink;
    std::vector<size_t> covered;
};

LineInk line_ink(const TextLayers& page, int line) {
    page.before();
    page.text(-1);
    const Screen without = screen();
    page.after();
    const Screen without_after = screen();

    page.before();
    page.text(line);
    const Screen with = screen();
    page.after();
    const Screen with_after = screen();

    LineInk found;
    for (size_t i = 0; i < with.size(); ++i) {
        if (with[i] == without[i]) continue;
        found.ink.push_back(i);
        if (with_after[i] != with[i] || without_after[i] != without[i]) found.covered.push_back(i);
    }
    return found;
}

// "(x, y)" of the first few pixels.
std::string where(const std::vector<size_t>& pixels) {
    const int width = pc::video_config().width;
    std::string text;
    for (size_t k = 0; k < pixels.size() && k < 4; ++k)
        text += " (" + std::to_string(pixels[k] % width) + ", " + std::to_string(pixels[k] / width) + ")";
    return text + (pixels.size() > 4 ? " ..." : "");
}

// A block with only one of its lines left (-1: none), the others empty, so
// that the line stands where the whole block puts it.
std::vector<const char*> only_line(const char* const* lines, int count, int line) {
    std::vector<const char*> block(static_cast<size_t>(count), "");
    if (line >= 0) block[static_cast<size_t>(line)] = lines[line];
    return block;
}

// A lesson or demonstration page: the frame and its panel, the lines in
// the panel, then the pictures of the mode.
TextLayers panel_page(const PageRow& row, const PageText& text, int16_t mode) {
    const int16_t count = lines_in(text.lines);
    TextLayers layers;
    layers.lines = count;
    layers.before = [mode, &row, &text, count] {
        PageTextInSight::start_screen(mode);
        clear_status_line();
        clear_text_area();
        int16_t left = row.panel_x, top = row.top_y, right = 0, bottom = 0;
        measure_text_block(text.lines, static_cast<int16_t>(count + 1), left, top, right, bottom);
        draw_text_frame(left, top, right, bottom);
    };
    layers.text = [&row, &text, count](int line) {
        int16_t left = row.panel_x, top = row.top_y, right = 0, bottom = 0;
        measure_text_block(text.lines, static_cast<int16_t>(count + 1), left, top, right, bottom);
        const std::vector<const char*> block = only_line(text.lines, count, line);
        pc::set_color(15);
        draw_text_lines(block.data(), static_cast<int16_t>(count + 1), left, top);
    };
    layers.after = [mode, &row] {
        for (const PictureCall& call : pictures_drawn(row, mode)) call.routine(call.dx, call.dy);
    };
    return layers;
}

// A quiz: its question, then the separators, the choices, their key labels
// and the prompt.
TextLayers quiz_page(const QuizRecord& quiz, int16_t mode) {
    const int16_t count = lines_in(quiz.question);
    TextLayers layers;
    layers.lines = count;
    layers.before = [mode] {
        PageTextInSight::start_screen(mode);
        clear_status_line();
        clear_text_area();
    };
    layers.text = [&quiz, count](int line) {
        const std::vector<const char*> block = only_line(quiz.question, count, line);
        show_question(block.data(), count);
    };
    layers.after = [&quiz] { show_choices(quiz.choices, lines_in(quiz.choices)); };
    return layers;
}

TEST_F(PageTextInSight, NothingDrawnAfterALineCoversItsInkInAnyMode) {
    for (int16_t mode : PAGE_MODES) {
        std::vector<std::pair<std::string, TextLayers>> pages;
        for (const PageText& text : lesson_texts) {
            const PageRow* row = find_page_row(text.page);
            ASSERT_NE(row, nullptr) << text.page;
            pages.emplace_back("page " + std::to_string(text.page), panel_page(*row, text, mode));
        }
        for (const QuizRecord& quiz : quiz_catalogue)
            pages.emplace_back("quiz " + std::to_string(quiz.page), quiz_page(quiz, mode));
        for (const auto& [name, page] : pages)
            for (int line = 0; line < page.lines; ++line) {
                const LineInk found = line_ink(page, line);
                EXPECT_FALSE(found.ink.empty()) << name << " in " << mode_name(mode) << ", line " << line + 1;
                EXPECT_TRUE(found.covered.empty())
                    << name << " in " << mode_name(mode) << ", line " << line + 1 << ": " << found.covered.size()
                    << " pixels of its ink painted over, at" << where(found.covered);
            }
    }
}

// Between two lines one blank pixel row at least, in every column, so that
// a descender never joins the letter below it (a t grown a hook reads as
// an f, an i joined to a p above it as a j).
TEST_F(PageTextInSight, InThe200LineModeNoLineTouchesTheNext) {
    const int width = 640;
    for (const PageText& text : lesson_texts) {
        const PageRow* row = find_page_row(text.page);
        ASSERT_NE(row, nullptr) << text.page;
        const TextLayers page = panel_page(*row, text, 6);
        // Per line, the highest and lowest inked row of every column.
        std::vector<std::vector<int>> top(static_cast<size_t>(page.lines), std::vector<int>(width, -1));
        std::vector<std::vector<int>> bottom = top;
        for (int line = 0; line < page.lines; ++line)
            for (size_t i : line_ink(page, line).ink) {
                const int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
                int& highest = top[static_cast<size_t>(line)][static_cast<size_t>(x)];
                int& lowest = bottom[static_cast<size_t>(line)][static_cast<size_t>(x)];
                if (highest < 0 || y < highest) highest = y;
                lowest = std::max(lowest, y);
            }
        for (int line = 0; line + 1 < page.lines; ++line) {
            std::string columns;
            int touching = 0;
            for (int x = 0; x < width; ++x) {
                const int upper = bottom[static_cast<size_t>(line)][static_cast<size_t>(x)];
                const int lower = top[static_cast<size_t>(line) + 1][static_cast<size_t>(x)];
                if (upper < 0 || lower < 0 || lower - upper >= 2) continue;
                if (++touching <= 6) columns += " " + std::to_string(x);
            }
            EXPECT_EQ(touching, 0) << "page " << text.page << ": lines " << line + 1 << " and " << line + 2
                                   << " touch in " << touching << " columns, such as" << columns;
        }
    }
}

}  // namespace
