// page_calls_web - what the browser page calls of tonweave while it runs:
// the check of a table in the page's address, the table as a link, and the
// plot on the screen as files to download.  Each returns a text that stays
// valid until the next call.
#include <emscripten.h>

#include <string>

#include "platform/language.h"
#include "plot_export.h"
#include "sine_table.h"
#include "wave_table.h"

namespace {
std::string answer;
}  // namespace

extern "C" {

// Speaks `language` from now on, from its catalogue LANG.cat in the current
// folder, for a check made before tonweave runs; the language it speaks.
EMSCRIPTEN_KEEPALIVE const char* web_use_language(const char* language) {
    pc::set_language(language);
    return pc::language();
}

// "" when `link` is a table --waves takes, else what is wrong with it.
EMSCRIPTEN_KEEPALIVE const char* web_check_waves(const char* link) {
    SineTable table{};
    answer.clear();
    parse_wave_link(link, table, answer);
    return answer.c_str();
}

// The table as it stands, in the form of a link ("" when it is empty).
EMSCRIPTEN_KEEPALIVE const char* web_waves_link() {
    answer = format_wave_link(sine_table);
    return answer.c_str();
}

// The sum of the plot on the screen as a WAV file, and the plot as a PNG
// file, at `path`: "" when written, else why not.
EMSCRIPTEN_KEEPALIVE const char* web_save_sum(const char* path) {
    answer.clear();
    write_sum_wav(path, answer);
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* web_save_plot(const char* path) {
    answer.clear();
    write_plot_picture(path, answer);
    return answer.c_str();
}

}  // extern "C"
