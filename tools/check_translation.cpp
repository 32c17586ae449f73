// Checks a language's translated pages against the layout rules and prints
// every fault: a page of more than eight lines; in a display mode, a panel
// that leaves the working area or covers pixels of a picture that the
// English panel leaves free; a label that covers more of its picture than
// the English one (named by its message's context, "label PICTURE"); a
// question of more than three lines or a question line or choice that runs
// out of the working area.  Each faulty page is written
// as FOLDER/PAGE-MODE.png in the language, as the student would see it.
//
//   check_translation LANG FOLDER [LANG.cat]     (exit status 1 when anything is at fault)
//
// LANG.cat, a catalogue compiled by tools/po_compile --data, is checked in
// place of the build's catalogue of LANG.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "demos/sweep_demo.h"
#include "display/colours.h"
#include "display/design_units.h"
#include "display/display_mode.h"
#include "display/font_select.h"
#include "draw/panels.h"
#include "draw/primitives.h"
#include "draw/recorder.h"
#include "draw/screen_frame.h"
#include "lessons/lesson_text.h"
#include "lessons/page_table.h"
#include "lessons/show_page.h"
#include "pictures/catalogue.h"
#include "platform/catalogue_file.h"
#include "platform/fonts.h"
#include "platform/language.h"
#include "platform/options.h"
#include "platform/raster.h"
#include "platform/snapshot.h"
#include "quiz/answer_selection.h"
#include "quiz/quiz_catalogue.h"

namespace {

constexpr const auto& modes = PAGE_MODES_ON;

using Screen = std::vector<uint8_t>;
using Mask = std::vector<bool>;

std::string language;
std::string folder;
int faults = 0;

Screen screen() {
    const pc::Frame frame = pc::compose_frame(false);
    return Screen(frame.pixels, frame.pixels + static_cast<size_t>(frame.width) * frame.height);
}

int width() { return pc::video_config().width; }

Mask differs(const Screen& a, const Screen& b) {
    Mask mask(a.size());
    for (size_t i = 0; i < a.size(); ++i) mask[i] = a[i] != b[i];
    return mask;
}

void start_mode(const ModeOn& on) {
    pc::set_adapter(on.adapter);
    pc::set_video_mode(on.mode);
    display_mode = on.mode;
    init_scaling();
    select_font(4);
    draw_screen_frame();
    pc::set_color(WHITE);
}

// The pixels of the working area: what clearing it paints, whatever was there.
Mask working_area() {
    Screen painted[2];
    for (int k = 0; k < 2; ++k) {
        pc::set_color(static_cast<int16_t>(13 + k));
        pc::rectangle(true, 0, 0, static_cast<int16_t>(width() - 1),
                      static_cast<int16_t>(pc::video_config().height - 1));
        clear_text_area();
        painted[k] = screen();
    }
    Mask area = differs(painted[0], painted[1]);
    area.flip();
    return area;
}

int16_t rightmost(const Mask& mask) {
    int16_t right = -1;
    for (size_t i = 0; i < mask.size(); ++i)
        if (mask[i]) right = std::max(right, static_cast<int16_t>(i % width()));
    return right;
}

std::vector<PictureCall> pictures_of(const PageRow& row, int16_t mode) {
    std::vector<PictureCall> drawn;
    const PictureCall* calls = row.sweep ? row.sweep->pictures : pictures_for_mode(row, mode).calls;
    const int places = row.sweep ? 3 : MAX_PAGE_PICTURES;
    for (int i = 0; i < places; ++i)
        if (calls[i].routine) drawn.push_back(calls[i]);
    return drawn;
}

void fault(int16_t page, const ModeOn* on, const std::string& what) {
    std::printf("%s page %d %s %s\n", language.c_str(), page, on ? on->name : "every mode", what.c_str());
    ++faults;
}

// The page as the student sees it in the language, for the translator.
void snapshot(const PageRow& row, const ModeOn& on) {
    start_mode(on);
    if (const QuizRecord* quiz = row.kind == PageKind::quiz ? find_quiz(row.page) : nullptr) {
        const QuizRecord shown = shown_quiz(*quiz);
        clear_text_area();
        show_question(shown.question, lines_in(shown.question));
        show_choices(shown.choices, lines_in(shown.choices));
    } else if (row.sweep) {
        const PageText shown = shown_text(*find_page_text(row.page));
        clear_text_area();
        show_text_block(shown.lines, lines_in(shown.lines), row.panel_x, row.top_y);
        for (const PictureCall& call : pictures_of(row, on.mode)) draw_picture(call);
    } else {
        show_page(row);
    }
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const pc::Frame frame = pc::compose_frame(false);
    const std::string path = folder + "/" + std::to_string(row.page) + "-" + on.name + ".png";
    if (!pc::write_indexed_png(path, frame.pixels, frame.width, frame.height, frame.palette, frame.colours))
        std::fprintf(stderr, "check_translation: cannot write %s\n", path.c_str());
}

std::string more_lines(int more) {
    return more == 1 ? "one line more" : std::to_string(more) + " lines more";
}

std::string joined(const char* const* lines, int places) {
    std::string text;
    for (int i = 0; i < places && lines[i]; ++i) text += (i ? "\n" : "") + std::string(lines[i]);
    return text;
}

// The panel of a page's text in one mode: where it covers the picture or
// leaves the working area and the English panel does not.
bool check_panel(const PageRow& row, const ModeOn& on, const char* const* english, const char* const* shown) {
    start_mode(on);
    const Mask area = working_area();
    clear_text_area();
    const Screen blank = screen();
    for (const PictureCall& call : pictures_of(row, on.mode)) draw_picture(call);
    const Mask picture = differs(screen(), blank);
    auto panel = [&](const char* const* lines) {
        clear_text_area();
        select_font(4);
        int16_t count = 0;
        while (count < MAX_PAGE_LINES && lines[count]) ++count;
        show_text_block(lines, count, row.panel_x, row.top_y);
        // Where the panel's fill has the working area's colour (the
        // two-colour modes) it differs from nothing, yet it covers: each
        // row of the panel and its shadow is covered from end to end.
        Mask covers = differs(screen(), blank);
        for (size_t row_start = 0; row_start < covers.size(); row_start += width()) {
            const auto begin = covers.begin() + static_cast<std::ptrdiff_t>(row_start);
            const auto end = begin + width();
            const auto first = std::find(begin, end, true);
            if (first == end) continue;
            const auto last = std::find(std::make_reverse_iterator(end), std::make_reverse_iterator(first), true);
            std::fill(first, last.base(), true);
        }
        return covers;
    };
    const Mask english_panel = panel(english);
    const Mask panel_shown = panel(shown);
    int16_t first_x = 10000, first_y = 10000;
    int covered = 0, outside = 0;
    for (size_t i = 0; i < panel_shown.size(); ++i) {
        if (!panel_shown[i] || english_panel[i] || !(picture[i] || !area[i])) continue;
        picture[i] ? ++covered : ++outside;
        first_x = std::min(first_x, static_cast<int16_t>(i % width()));
        first_y = std::min(first_y, static_cast<int16_t>(i / width()));
    }
    if (covered == 0 && outside == 0) return true;
    const char* reason = covered ? "covers the picture" : "leaves the working area";
    const int16_t right = rightmost(panel_shown), english_right = rightmost(english_panel);
    if (right > english_right && first_x > english_right) {
        // Too wide: each line wider than the panel may be, by how much.
        select_font(4);
        int16_t widest = 0;
        for (int i = 0; i < MAX_PAGE_LINES && shown[i]; ++i) widest = std::max(widest, pc::text_extent(shown[i]));
        const int16_t allowed = static_cast<int16_t>(widest - (right - first_x + 1));
        for (int i = 0; i < MAX_PAGE_LINES && shown[i]; ++i) {
            const int16_t extent = pc::text_extent(shown[i]);
            if (extent > allowed)
                fault(row.page, &on, "line " + std::to_string(i + 1) + ": " + std::to_string(extent - allowed) +
                                         " pixels too wide, the panel " + reason);
        }
    } else {
        int bottom = 0;
        for (size_t i = 0; i < panel_shown.size(); ++i)
            if (panel_shown[i]) bottom = std::max(bottom, static_cast<int>(i / width()));
        int lines = 0;
        while (lines < MAX_PAGE_LINES && shown[lines]) ++lines;
        fault(row.page, &on, "line " + std::to_string(lines) + ": the panel reaches " +
                                 std::to_string(bottom - first_y + 1) + " pixels too low and " + reason);
    }
    return false;
}

// A mask grown by one pixel to every side.
Mask grown(const Mask& mask) {
    const size_t w = static_cast<size_t>(width());
    Mask out = mask;
    for (size_t i = 0; i < mask.size(); ++i) {
        if (!mask[i]) continue;
        const size_t x = i % w;
        if (x > 0) out[i - 1] = true;
        if (x + 1 < w) out[i + 1] = true;
        if (i >= w) out[i - w] = true;
        if (i + w < out.size()) out[i + w] = true;
    }
    return out;
}

// A translated label of the page: the pixels its English letters and the
// edges they make take (its own), and the pixels its translation inks.
struct TranslatedLabel {
    const DrawCall* call;
    const char* shown;
    Mask own, ink;
};

// The labels of a page's pictures in one mode, each against its English.
bool check_labels(const PageRow& row, const ModeOn& on) {
    start_mode(on);
    const Mask area = working_area();
    clear_text_area();
    const Screen blank = screen();
    std::vector<DrawCall> calls;
    pc::set_language("en");
    record_draw_calls(&calls);
    for (const PictureCall& call : pictures_of(row, on.mode)) draw_picture(call);
    record_draw_calls(nullptr);
    // A label may stand anywhere on a flat fill, as the English ones stand on
    // their panels; what it must not meet is the drawing's detail: lines,
    // symbols, other labels, a panel's edge.
    const Screen drawn = screen();
    const Mask picture = differs(drawn, blank);
    Mask detail(picture.size());
    const size_t w = static_cast<size_t>(width());
    for (size_t i = 0; i < picture.size(); ++i) {
        if (!picture[i]) continue;
        const size_t x = i % w;
        detail[i] = (x > 0 && drawn[i - 1] != drawn[i]) || (x + 1 < w && drawn[i + 1] != drawn[i]) ||
                    (i >= w && drawn[i - w] != drawn[i]) || (i + w < drawn.size() && drawn[i + w] != drawn[i]);
    }
    std::vector<TranslatedLabel> labels;
    for (const DrawCall& call : calls) {
        if (call.routine != "draw_label" || call.message.empty()) continue;
        pc::set_language(language);
        const char* shown = pc::tr(call.message.c_str(), call.text.c_str());
        pc::set_language("en");
        if (shown == call.text) continue;
        clear_text_area();
        draw_label(call.text.c_str(), call.args[0], call.args[1], call.args[2], call.args[3]);
        const Mask letters = differs(screen(), blank);
        clear_text_area();
        draw_label(shown, call.args[0], call.args[1], call.args[2], call.args[3]);
        labels.push_back({&call, shown, grown(letters), differs(screen(), blank)});
    }
    pc::set_language(language);
    // How many translated labels take each pixel as their own, and ink it.
    std::vector<uint8_t> owned(detail.size()), inked(detail.size());
    for (const TranslatedLabel& label : labels)
        for (size_t i = 0; i < detail.size(); ++i) {
            owned[i] = static_cast<uint8_t>(owned[i] + label.own[i]);
            inked[i] = static_cast<uint8_t>(inked[i] + label.ink[i]);
        }
    bool fine = true;
    for (const TranslatedLabel& label : labels) {
        const DrawCall& call = *label.call;
        // The other translated labels stand in their translations: their
        // English letters are not on the screen, their translations are.
        Mask met(detail.size());
        for (size_t i = 0; i < met.size(); ++i)
            met[i] = (detail[i] && owned[i] == label.own[i]) || inked[i] > label.ink[i];
        // The rows the translation inks: the blank rows of its cell cover
        // nothing.  (In 640 x 200 the English labels themselves touch the
        // lines and labels above and below them.)
        int16_t top = -1, bottom = -1;
        for (size_t i = 0; i < label.ink.size(); ++i)
            if (label.ink[i]) {
                if (top < 0) top = static_cast<int16_t>(i / w);
                bottom = static_cast<int16_t>(i / w);
            }
        select_font(call.args[2]);
        const int16_t x = to_screen_x(call.args[0]), y = to_screen_y(call.args[1]);
        const int16_t english = pc::text_extent(call.text), wide = pc::text_extent(label.shown);
        const int16_t cell_end = static_cast<int16_t>(y + pc::font_height());
        const int16_t from = top < 0 ? y : top;
        const int16_t to = top < 0 ? cell_end : static_cast<int16_t>(bottom + 1);
        int16_t first = -1;
        for (int16_t px = static_cast<int16_t>(x + english); px < x + wide && first < 0; ++px)
            for (int16_t py = from; py < to && first < 0; ++py) {
                if (px >= width() || py < 0 || py >= pc::video_config().height) {
                    first = px;
                    break;
                }
                const size_t i = static_cast<size_t>(py) * width() + px;
                if ((met[i] && !label.own[i]) || !area[i]) first = px;
            }
        if (first < 0) continue;
        fault(row.page, &on, call.message + " \"" + call.text + "\": " + std::to_string(x + wide - first) +
                                 " pixels too wide, it runs into the picture");
        fine = false;
    }
    return fine;
}

// A quiz's question and choices in one mode: each line inside the working area.
bool check_quiz(const PageRow& row, const ModeOn& on, const QuizRecord& shown) {
    start_mode(on);
    const int16_t right = rightmost(working_area());
    select_font(4);
    bool fine = true;
    auto check = [&](int16_t x, const char* text, const std::string& what) {
        const int16_t over = static_cast<int16_t>(to_screen_x(x) + pc::text_extent(text) - 1 - right);
        if (over <= 0) return;
        fault(row.page, &on, what + ": " + std::to_string(over) + " pixels too wide, it leaves the working area");
        fine = false;
    };
    for (int i = 0; i < lines_in(shown.question); ++i)
        check(100, shown.question[i], "question line " + std::to_string(i + 1));
    for (int i = 0; i < lines_in(shown.choices); ++i) check(150, shown.choices[i], "choice F" + std::to_string(i + 1));
    return fine;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: check_translation LANG FOLDER [LANG.cat]\n");
        return 2;
    }
    language = argv[1];
    folder = argv[2];
    static pc::LoadedCatalogue loaded;
    if (argc == 4) {
        if (!pc::load_catalogue_file(argv[3], language, loaded)) {
            std::fprintf(stderr, "check_translation: %s is not a catalogue file\n", argv[3]);
            return 2;
        }
        pc::add_catalogue(loaded.catalogue);
    }
    if (!pc::set_language(language)) {
        std::fprintf(stderr, "check_translation: no catalogue po/%s.po in this build\n", language.c_str());
        return 2;
    }
    if (pc::register_fonts(pc::executable_folder() + "/fonts") <= 0) {
        std::fprintf(stderr, "check_translation: no fonts beside the program\n");
        return 2;
    }
    for (const PageRow& row : page_table) {
        const std::string context = (row.kind == PageKind::quiz ? "quiz " : "page ") + std::to_string(row.page);
        std::vector<const ModeOn*> faulty;
        if (const PageText* text = row.kind != PageKind::quiz ? find_page_text(row.page) : nullptr) {
            const pc::Translation* translation =
                pc::find_translation(context.c_str(), joined(text->lines, MAX_PAGE_LINES));
            if (translation && translation->line_count > MAX_PAGE_LINES)
                fault(row.page, nullptr, "line " + std::to_string(MAX_PAGE_LINES + 1) + ": " +
                                             more_lines(translation->line_count - MAX_PAGE_LINES) +
                                             " than a page holds");
            const PageText shown = shown_text(*text);
            for (const ModeOn& on : modes) {
                const bool panel = !translation || check_panel(row, on, text->lines, shown.lines);
                if (!check_labels(row, on) || !panel) faulty.push_back(&on);
            }
        } else if (const QuizRecord* quiz = find_quiz(row.page)) {
            const pc::Translation* question =
                pc::find_translation(context.c_str(), joined(quiz->question, MAX_QUESTION_LINES));
            if (question && question->line_count > MAX_QUESTION_LINES)
                fault(row.page, nullptr, "line " + std::to_string(MAX_QUESTION_LINES + 1) + ": " +
                                             more_lines(question->line_count - MAX_QUESTION_LINES) +
                                             " than a question holds");
            const QuizRecord shown = shown_quiz(*quiz);
            for (int i = 0; i < lines_in(shown.choices); ++i)
                if (std::string(shown.choices[i]).find('\n') != std::string::npos)
                    fault(row.page, nullptr, "choice F" + std::to_string(i + 1) + ": one line, not more");
            for (const ModeOn& on : modes)
                if (!check_quiz(row, on, shown)) faulty.push_back(&on);
        }
        for (const ModeOn* on : faulty) snapshot(row, *on);
    }
    if (faults > 0) std::printf("%s: %d faults; the pages are in %s\n", language.c_str(), faults, folder.c_str());
    else std::printf("%s: every page, quiz and label keeps to the layout rules\n", language.c_str());
    return faults > 0 ? 1 : 0;
}
