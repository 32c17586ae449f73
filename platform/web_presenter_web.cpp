// web_presenter_web - the browser page as the PC's monitor, keyboard and
// speaker: the C++ half of the browser build's presenter.
//
// Frames go to the page's canvas, keys come back from the page through
// web_push_key, and the blocking wait for a key is an asynchronous wait
// (ASYNCIFY) that the page ends when the next key arrives or the page goes
// away: the program's stack is put aside and nothing polls meanwhile.  The
// page side is web/presenter_library.js.  In the browser build this is the
// presenter make_window_presenter gives.  Depends on: presenter, keyboard,
// raster, screen_description.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "keyboard.h"
#include "options.h"
#include "presenter.h"
#include "raster.h"
#include "screen_description.h"

extern "C" {
// The page side (web/presenter_library.js).
void web_show_frame(const uint8_t* pixels, int width, int height, const uint32_t* palette, int colours);
int web_wait_for_key(int text_mode);   // 1 when a key was pushed, 0 when the page goes away
void web_tone(int hz, int ms);         // starts a square wave for ms; does not wait
void web_start_sound();                // the page pulls samples with web_fill_sound
void web_stop_sound();
}

namespace pc {
namespace {

// One page pull of sound samples; the page asks for no more at a time.
constexpr int SOUND_BLOCK = 4096;

SampleSource sound_source;
float sound_block[SOUND_BLOCK];

void present(bool cursor_on) {
    const Frame frame = compose_frame(cursor_on);
    if (!frame.pixels || frame.width <= 0 || frame.height <= 0) return;
    web_show_frame(frame.pixels, frame.width, frame.height, frame.palette, frame.colours);
}

class WebPresenter final : public Presenter {
public:
    void show() override { present(true); }

    // The page blinks a text mode's cursor itself while it waits.
    bool wait_for_keys() override { return web_wait_for_key(video_config().text ? 1 : 0) != 0; }

    // The page's listeners push keys as they arrive, so nothing waits to be taken.
    void poll() override {}

    void tone(int hz, int ms) override {
        present(true);
        if (ms <= 0) return;
        web_tone(hz, ms);
        emscripten_sleep(static_cast<unsigned>(ms));
    }

    void start_sound(SampleSource source) override {
        sound_source = std::move(source);
        web_start_sound();
    }

    void stop_sound() override {
        web_stop_sound();
        sound_source = nullptr;
    }

    bool interactive() const override { return true; }
};

}  // namespace

std::unique_ptr<Presenter> make_window_presenter(const Options&) { return std::make_unique<WebPresenter>(); }

// The page says in its own words what went wrong; a program in it has no
// box of its own, and its standard error goes to the browser's console.
bool show_message_box(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return false;
}

}  // namespace pc

// What the page calls.
extern "C" {

EMSCRIPTEN_KEEPALIVE void web_push_key(int code, int scan) {
    pc::push_key(pc::Key{static_cast<int16_t>(code), static_cast<int16_t>(scan)});
}

// Draws the frame again, with the text cursor on or off.
EMSCRIPTEN_KEEPALIVE void web_present(int cursor_on) { pc::present(cursor_on != 0); }

// The palette indices of the frame a snapshot would take now, row by row;
// size receives the width and the height.
EMSCRIPTEN_KEEPALIVE const uint8_t* web_frame_indices(int32_t* size) {
    const pc::Frame frame = pc::compose_frame(true);
    size[0] = frame.width;
    size[1] = frame.height;
    return frame.pixels;
}

// What the screen says in words as of this wait for a key, one line a part
// and each ended by a line feed (the lines' forms: screen_description.h).
EMSCRIPTEN_KEEPALIVE const char* web_screen_description() { return pc::screen_description().c_str(); }

// The next `count` samples of the playing sound, at `rate` per second.
EMSCRIPTEN_KEEPALIVE float* web_fill_sound(int count, int rate) {
    if (count > pc::SOUND_BLOCK) count = pc::SOUND_BLOCK;
    if (pc::sound_source) pc::sound_source(pc::sound_block, count, rate);
    else for (int i = 0; i < count; ++i) pc::sound_block[i] = 0.0f;
    return pc::sound_block;
}

}  // extern "C"
