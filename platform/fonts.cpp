#include "fonts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "cell_font.h"
#include "fon_format.h"
#include "raster.h"
#include "trace.h"

namespace pc {
namespace {

constexpr int16_t NO_FONT_FILES = -1;     // register_fonts: the folder holds no loadable font
constexpr int16_t BAD_OPTIONS = -1;       // set_font: the option string does not parse
constexpr int16_t NO_FONT_FITS = -2;      // set_font: no registered font matches
constexpr int OPTION_NUMBER_LIMIT = 9999; // larger numbers in options count as this

std::vector<FonFont> registered;   // in registration order, one per face and height
int current = -1;                  // index into registered; -1 until a font is set

// What drawing needs of each character of a registered font, looked up
// once at registration: the glyph's rows from the first to the last that
// hold ink (letters leave most of a line's height blank), where they go, and
// the pen's advance.  A character without a glyph is all zeros.
using DrawnFont = std::array<Glyph, 256>;
std::vector<DrawnFont> registered_drawn;   // per font of registered

DrawnFont drawn_font(const FonFont& font) {
    DrawnFont drawn{};
    for (int c = 0; c < 256; ++c) {
        const FonGlyph* glyph = fon_glyph(font, static_cast<unsigned char>(c));
        if (!glyph) continue;
        const int row_bytes = fon_row_bytes(glyph->width);
        auto blank = [&](int row) {
            for (int b = 0; b < row_bytes; ++b)
                if (glyph->rows[static_cast<size_t>(row * row_bytes + b)]) return false;
            return true;
        };
        int top = 0, bottom = font.height;
        while (top < bottom && blank(top)) ++top;
        while (bottom > top && blank(bottom - 1)) --bottom;
        drawn[static_cast<size_t>(c)] = {glyph->rows.data() + top * row_bytes, row_bytes, glyph->width, top,
                                         bottom - top, glyph->left, glyph->advance};
    }
    return drawn;
}

// What an option string asks for; -1 leaves a size free.
struct FontRequest {
    bool has_face = false;
    std::string face;
    int height = -1;
    int width = -1;
    bool best_fit = false;
};

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool same_face(const std::string& a, const std::string& b) { return lower(a) == lower(b); }

bool fon_file_name(const std::string& name) {
    return name.size() > 4 && lower(name.substr(name.size() - 4)) == ".fon";
}

// t'face', hN, wN and b in any order, in either case, blanks between them.
bool parse_request(const std::string& options, FontRequest& request) {
    size_t at = 0;
    while (at < options.size()) {
        char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(options[at++])));
        if (letter == ' ') continue;
        if (letter == 'b') {
            request.best_fit = true;
        } else if (letter == 't') {
            if (at >= options.size() || options[at] != '\'') return false;
            size_t close = options.find('\'', at + 1);
            if (close == std::string::npos) return false;
            request.has_face = true;
            request.face = options.substr(at + 1, close - at - 1);
            at = close + 1;
        } else if (letter == 'h' || letter == 'w') {
            if (at >= options.size() || !std::isdigit(static_cast<unsigned char>(options[at]))) return false;
            int value = 0;
            while (at < options.size() && std::isdigit(static_cast<unsigned char>(options[at])))
                value = std::min(value * 10 + (options[at++] - '0'), OPTION_NUMBER_LIMIT);
            (letter == 'h' ? request.height : request.width) = value;
        } else {
            return false;
        }
    }
    return true;
}

// A font drawn for another screen height is not considered.  Without best
// fit only a font that matches every given part will do; with it the
// nearest font is taken: the face first, then the height, then the width.
// Between fonts alike in these, one drawn for the current screen beats one
// for any screen, and then the first registered wins.
int choose_font(const FontRequest& request) {
    const int lines = video_config().height;
    int chosen = -1;
    std::tuple<int, int, int, int> chosen_distance;
    for (size_t i = 0; i < registered.size(); ++i) {
        const FonFont& font = registered[i];
        if (font.screen_lines != 0 && font.screen_lines != lines) continue;
        int face_off = request.has_face && !same_face(font.face, request.face) ? 1 : 0;
        int height_off = request.height < 0 ? 0 : std::abs(font.height - request.height);
        int width_off = request.width < 0 ? 0 : std::abs(font.width - request.width);
        int screen_off = font.screen_lines == lines ? 0 : 1;
        std::tuple<int, int, int, int> distance{face_off, height_off, width_off, screen_off};
        if (!request.best_fit && (face_off != 0 || height_off != 0 || width_off != 0)) continue;
        if (chosen < 0 || distance < chosen_distance) {
            chosen = static_cast<int>(i);
            chosen_distance = distance;
        }
    }
    return chosen;
}

bool already_registered(const FonFont& font) {
    for (const FonFont& known : registered)
        if (known.height == font.height && known.screen_lines == font.screen_lines && same_face(known.face, font.face))
            return true;
    return false;
}

int16_t to_int16(int value) { return static_cast<int16_t>(std::clamp(value, -32768, 32767)); }

}  // namespace

int16_t register_fonts(const std::string& folder) {
    std::error_code error;
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().string();
        std::error_code type_error;
        if (fon_file_name(name) && entry->is_regular_file(type_error)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    int loaded = 0, added = 0;
    for (const std::string& name : names) {
        FonFont font;
        if (!read_fon_file((std::filesystem::path(folder) / name).string(), font)) continue;
        ++loaded;
        if (already_registered(font)) continue;
        registered.push_back(std::move(font));
        registered_drawn.push_back(drawn_font(registered.back()));
        ++added;
    }
    return loaded == 0 ? NO_FONT_FILES : to_int16(added);
}

void unregister_fonts() {
    registered.clear();
    registered_drawn.clear();
    current = -1;
}

int16_t set_font(const std::string& options) {
    FontRequest request;
    if (!parse_request(options, request)) return BAD_OPTIONS;
    int chosen = choose_font(request);
    if (chosen < 0) return NO_FONT_FITS;
    current = chosen;
    if (tracing()) trace("font " + quoted(options) + " " + std::to_string(font_height()));
    return 0;
}

// Until a font is set text comes in the mode's cell font.  With fonts
// registered the height is then -1, so that it matches no size and the first
// selection is always made; with none it is the cell's, for laying out the
// fallback text.
int16_t font_height() {
    if (current >= 0) return registered[static_cast<size_t>(current)].height;
    if (registered.empty()) return video_config().cell_height;
    return -1;
}

int16_t text_extent(std::string_view text) {
    if (current < 0) return to_int16(video_config().cell_width * static_cast<int>(text.size()));
    const DrawnFont& font = registered_drawn[static_cast<size_t>(current)];
    int width = 0;
    for (char c : text) width += font[static_cast<unsigned char>(c)].advance;
    return to_int16(width);
}

void draw_text(std::string_view text) {
    int16_t x = 0, y = 0;
    get_position(x, y);
    if (tracing()) trace("text " + std::to_string(x) + " " + std::to_string(y) + " " + quoted(utf8_of_latin1(std::string(text))));
    int pen = x;
    if (current >= 0) {
        pen = paint_glyphs(registered_drawn[static_cast<size_t>(current)].data(), text, x, y);
    } else {
        VideoConfig config = video_config();
        const CellFont& cells = cell_font(config.cell_height);
        for (char c : text) {
            paint_bits(cells.rows + static_cast<unsigned char>(c) * cells.height, 1, cells.width, cells.height, pen, y);
            pen += config.cell_width;
        }
    }
    move_to(to_int16(pen), y);
}

}  // namespace pc
