// presenter - what shows the screen and takes the live keyboard and sound.
//
// A presenter is one of: the window (SDL, window_presenter_sdl.cpp), the
// headless one (no output, no input) and the browser's
// (web_presenter_web.cpp).  The core never includes a presenter's library;
// it talks to this interface only.  The window presenter is a module of its
// own, opened by window_module.cpp only when a window is wanted.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace pc {

// Fills `count` mono samples in -1..1 at `rate` samples per second; called
// from the sound device's own thread while a sound plays.
using SampleSource = std::function<void(float* samples, int count, int rate)>;

class Presenter {
public:
    virtual ~Presenter() = default;
    // Show the current frame now (pc::compose_frame).
    virtual void show() = 0;
    // Wait until at least one key has been pushed with pc::push_key.  Returns
    // false when the user ended the program instead (window closed, or a
    // signal arrived: see pc::quit_signalled).  Text modes blink the cursor.
    virtual bool wait_for_keys() = 0;
    // Take waiting window events without blocking (keys go to pc::push_key).
    virtual void poll() = 0;
    // A blocking tone on the speaker.
    virtual void tone(int hz, int ms) = 0;
    // Play until stop_sound(); a second call replaces the first source.
    virtual void start_sound(SampleSource source) = 0;
    virtual void stop_sound() = 0;
    // True when the presenter has a live keyboard after the script.
    virtual bool interactive() const = 0;
};

// The presenter in use: the headless one until set_presenter names another.
Presenter& presenter();
void set_presenter(Presenter* presenter);   // owned by the caller; nullptr: headless again

// The icon of the program's window: width x height ARGB words, row by row.
struct WindowIcon {
    uint32_t width = 0;
    uint32_t height = 0;
    const uint32_t* argb = nullptr;
};
// Set by the program before its window opens (tools/png_to_icon makes the
// source that does it); no icon until then.
void set_window_icon(const WindowIcon& icon);
const WindowIcon& window_icon();

struct Options;
// The window (in the browser: the page); empty when no window can be
// opened.
std::unique_ptr<Presenter> make_window_presenter(const Options& options);
// `text` in a message box of the desktop, titled with the program's name,
// until the user closes it; false when there is no desktop to show it on.
bool show_message_box(const std::string& text);
// `text` broken at blanks into lines of at most `columns` letters (a longer
// word stands alone): the desktop's simple message box does not wrap, and
// cuts off what is wider than the screen allows.
std::string wrapped_for_message_box(const std::string& text, size_t columns);

}  // namespace pc

// The window presenter module's entry point, looked up by this name; a C
// function, so it hands over a plain pointer, which make_window_presenter
// takes into its owner at once.
extern "C" __attribute__((visibility("default"))) pc::Presenter* acm_open_window(const pc::Options& options);
// The module's message box: true once it has been shown and closed.
extern "C" __attribute__((visibility("default"))) bool acm_show_message(const char* title, const char* text);
