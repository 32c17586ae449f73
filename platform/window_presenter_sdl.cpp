// window_presenter_sdl - the desktop window: the screen as a monitor of its
// day showed it, the live keyboard, and sound.
//
// Every mode fills the same 4:3 picture, so the pixels of the 200-, 350- and
// 348-line modes come out taller than wide.  The frame goes to a texture at
// its own size and is stretched with nearest-neighbour sampling into the
// largest 4:3 rectangle of the window, black around it.  This is the only
// file of the project that sees SDL: it is built alone as the module
// window_presenter.so, which window_module.cpp opens through
// acm_open_window, and it calls the platform functions the program exports.
// Depends on: presenter, keyboard, raster, options.
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <clocale>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "keyboard.h"
#include "options.h"
#include "presenter.h"
#include "raster.h"

namespace pc {
namespace {

constexpr int PICTURE_WIDTH = 640;   // the window at scale 1, and its shape
constexpr int PICTURE_HEIGHT = 480;
constexpr int DESKTOP_MARGIN = 64;   // room left for the window's frame and the desktop's panels
constexpr Uint32 BLINK_MS = 267;     // the text cursor's half period on a PC
constexpr Uint32 WAIT_STEP_MS = 100;
constexpr Uint32 REFRESH_MS = 16;    // poll() redraws no more often than a monitor refreshes
constexpr Uint32 TONE_SLICE_MS = 20;
constexpr Uint32 TONE_DRAIN_MS = 200;   // how long a tone may wait for the device to play it out
constexpr int SAMPLE_RATE = 44100;
constexpr float TONE_LEVEL = 0.25f;

struct KeyMapping {
    SDL_Scancode scancode;
    Key key;
};

// Keys that type no character; printable keys arrive as text input.
//  scancode              code scan
constexpr KeyMapping special_keys[] = {
    {SDL_SCANCODE_RETURN, {KEY_ENTER, 0}},     {SDL_SCANCODE_KP_ENTER, {KEY_ENTER, 0}},
    {SDL_SCANCODE_BACKSPACE, {KEY_BACKSPACE, 0}}, {SDL_SCANCODE_ESCAPE, {KEY_ESC, 0}},
    {SDL_SCANCODE_TAB, {KEY_TAB, 0}},
    {SDL_SCANCODE_F1, {0, SCAN_F1}},           {SDL_SCANCODE_F2, {0, SCAN_F1 + 1}},
    {SDL_SCANCODE_F3, {0, SCAN_F1 + 2}},       {SDL_SCANCODE_F4, {0, SCAN_F1 + 3}},
    {SDL_SCANCODE_F5, {0, SCAN_F1 + 4}},       {SDL_SCANCODE_F6, {0, SCAN_F1 + 5}},
    {SDL_SCANCODE_F7, {0, SCAN_F1 + 6}},       {SDL_SCANCODE_F8, {0, SCAN_F1 + 7}},
    {SDL_SCANCODE_F9, {0, SCAN_F9}},           {SDL_SCANCODE_F10, {0, SCAN_F10}},
    {SDL_SCANCODE_F11, {0, SCAN_F11}},         {SDL_SCANCODE_F12, {0, SCAN_F12}},
    {SDL_SCANCODE_UP, {0, SCAN_UP}},           {SDL_SCANCODE_DOWN, {0, SCAN_DOWN}},
    {SDL_SCANCODE_LEFT, {0, SCAN_LEFT}},       {SDL_SCANCODE_RIGHT, {0, SCAN_RIGHT}},
    {SDL_SCANCODE_HOME, {0, SCAN_HOME}},       {SDL_SCANCODE_END, {0, SCAN_END}},
    {SDL_SCANCODE_PAGEUP, {0, SCAN_PGUP}},     {SDL_SCANCODE_PAGEDOWN, {0, SCAN_PGDN}},
    {SDL_SCANCODE_INSERT, {0, SCAN_INS}},      {SDL_SCANCODE_DELETE, {0, SCAN_DEL}},
};

// With Num Lock off the keypad is a second set of cursor keys, as on a PC;
// with it on, its digits arrive as text input.
constexpr KeyMapping keypad_keys[] = {
    {SDL_SCANCODE_KP_8, {0, SCAN_UP}},    {SDL_SCANCODE_KP_2, {0, SCAN_DOWN}},
    {SDL_SCANCODE_KP_4, {0, SCAN_LEFT}},  {SDL_SCANCODE_KP_6, {0, SCAN_RIGHT}},
    {SDL_SCANCODE_KP_7, {0, SCAN_HOME}},  {SDL_SCANCODE_KP_1, {0, SCAN_END}},
    {SDL_SCANCODE_KP_9, {0, SCAN_PGUP}},  {SDL_SCANCODE_KP_3, {0, SCAN_PGDN}},
    {SDL_SCANCODE_KP_0, {0, SCAN_INS}},   {SDL_SCANCODE_KP_PERIOD, {0, SCAN_DEL}},
};

const Key* find_key(const KeyMapping* table, size_t count, SDL_Scancode scancode) {
    for (size_t i = 0; i < count; ++i)
        if (table[i].scancode == scancode) return &table[i].key;
    return nullptr;
}

// The largest 4:3 rectangle inside an area, centred.
SDL_Rect picture_rect(int area_width, int area_height) {
    SDL_Rect rect{0, 0, area_width, area_height};
    if (area_width * 3 > area_height * 4) rect.w = area_height * 4 / 3;
    else rect.h = area_width * 3 / 4;
    rect.x = (area_width - rect.w) / 2;
    rect.y = (area_height - rect.h) / 2;
    return rect;
}

// The largest whole scale of 640 x 480 that leaves the desktop some room.
int default_scale() {
    SDL_Rect usable{0, 0, PICTURE_WIDTH, PICTURE_HEIGHT};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 && SDL_GetDisplayBounds(0, &usable) != 0)
        return 1;
    int scale = std::min((usable.w - DESKTOP_MARGIN) / PICTURE_WIDTH, (usable.h - DESKTOP_MARGIN) / PICTURE_HEIGHT);
    return std::max(scale, 1);
}

// The program's own name for the title bar, as it was started.
std::string program_name() {
#ifdef __GLIBC__
    return program_invocation_short_name;
#else
    return "";
#endif
}

// Set once the connection to the display is gone (the X server ended, a
// session dropped): every SDL video call would then wait on the dead
// connection, so from here on the window is left alone.
bool display_lost = false;

// Xlib calls this when the connection to the X server breaks, and ends the
// program itself should it return, so it never does: the program's quit
// path runs from here, as for a closed window, and ends the program.
int on_lost_display(void*) {
    display_lost = true;
    quit_without_display();
}

// Only on X: the handler is set in the Xlib that SDL loaded.
void watch_for_lost_display() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_strcmp(driver, "x11") != 0) return;
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11) return;
    using IoErrorHandler = int (*)(void*);
    auto set_handler = reinterpret_cast<IoErrorHandler (*)(IoErrorHandler)>(dlsym(x11, "XSetIOErrorHandler"));
    if (set_handler) set_handler(on_lost_display);
    dlclose(x11);
}

// What the sound device's thread reads; changed only with the device locked.
struct Sound {
    SDL_AudioDeviceID device = 0;
    bool failed = false;         // no device: tones only take their time
    int rate = SAMPLE_RATE;
    SampleSource source;         // continuous sound, when set
    int tone_hz = 0;
    long long tone_left = 0;     // samples of the tone still to play
    double tone_phase = 0.0;     // 0..1 through one period
};
Sound sound;

// The device's thread must stop before the program's objects go, since a
// source may read them; the quit path ends the program with exit().
void close_sound() {
    if (sound.device) SDL_CloseAudioDevice(sound.device);
    sound.device = 0;
}

void SDLCALL fill_audio(void*, Uint8* stream, int length) {
    float* samples = reinterpret_cast<float*>(stream);
    int count = length / static_cast<int>(sizeof(float));
    if (sound.source) sound.source(samples, count, sound.rate);
    else std::fill(samples, samples + count, 0.0f);
    for (int i = 0; i < count && sound.tone_left > 0; ++i, --sound.tone_left) {
        samples[i] = sound.tone_phase < 0.5 ? TONE_LEVEL : -TONE_LEVEL;
        sound.tone_phase += static_cast<double>(sound.tone_hz) / sound.rate;
        sound.tone_phase -= std::floor(sound.tone_phase);
    }
}

class WindowPresenter final : public Presenter {
public:
    WindowPresenter(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
        // For tests and measurements: a line for each present, what caused it
        // and the area of the frame it took anew.
        SDL_RendererInfo info{};
        retained_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        const char* log = SDL_getenv("ACM_PRESENT_LOG");
        if (log && *log && (present_log_ = std::fopen(log, "w"))) std::setvbuf(present_log_, nullptr, _IOLBF, 0);
    }

    ~WindowPresenter() override {
        if (present_log_) std::fclose(present_log_);
        close_sound();
        if (display_lost) return;
        if (texture_) SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    void show() override { present(); }

    bool wait_for_keys() override {
        key_pushed_ = false;
        while (!closed_ && !display_lost && !quit_signalled()) {
            Uint32 timeout = WAIT_STEP_MS;
            if (video_config().text) timeout = std::min(timeout, BLINK_MS - SDL_GetTicks() % BLINK_MS);
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, static_cast<int>(timeout))) {
                handle(event);
                take_events();
            }
            if (key_pushed_) return true;
            present();
        }
        return false;
    }

    void poll() override {
        if (display_lost) return;
        take_events();
        if (redraw_ || SDL_GetTicks() - shown_at_ >= REFRESH_MS) present();
    }

    void tone(int hz, int ms) override {
        if (display_lost) return;
        present();
        Uint32 start = SDL_GetTicks();
        Uint32 length = static_cast<Uint32>(std::max(ms, 0));
        bool playing = open_audio() && hz > 0;
        if (playing) {
            SDL_LockAudioDevice(sound.device);
            sound.tone_hz = hz;
            sound.tone_left = static_cast<long long>(sound.rate) * length / 1000;
            sound.tone_phase = 0.0;
            SDL_UnlockAudioDevice(sound.device);
            SDL_PauseAudioDevice(sound.device, 0);
        }
        while (SDL_GetTicks() - start < length || (playing && tone_playing() &&
                                                   SDL_GetTicks() - start < length + TONE_DRAIN_MS)) {
            SDL_Delay(TONE_SLICE_MS);
            take_events();
        }
        if (playing) {
            SDL_LockAudioDevice(sound.device);
            sound.tone_left = 0;
            bool idle = !sound.source;
            SDL_UnlockAudioDevice(sound.device);
            if (idle) SDL_PauseAudioDevice(sound.device, 1);
        }
    }

    void start_sound(SampleSource source) override {
        if (!open_audio()) return;
        SDL_LockAudioDevice(sound.device);
        std::swap(sound.source, source);
        SDL_UnlockAudioDevice(sound.device);
        SDL_PauseAudioDevice(sound.device, 0);
    }

    void stop_sound() override {
        if (!sound.device) return;
        SampleSource old;
        SDL_LockAudioDevice(sound.device);
        std::swap(sound.source, old);
        SDL_UnlockAudioDevice(sound.device);
        SDL_PauseAudioDevice(sound.device, 1);
    }

    bool interactive() const override { return true; }

private:
    static bool cursor_on() { return (SDL_GetTicks() / BLINK_MS) % 2 == 0; }

    void take_events() {
        SDL_Event event;
        while (!display_lost && SDL_PollEvent(&event)) handle(event);
    }

    void push(const Key& key) {
        push_key(key);
        key_pushed_ = true;
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                redraw_ = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            redraw_ = true;
            break;
        case SDL_TEXTINPUT:
            for (const char* c = event.text.text; *c; ++c) {
                unsigned char byte = static_cast<unsigned char>(*c);
                if (byte >= 32 && byte < 127) push(Key{static_cast<int16_t>(byte), 0});
            }
            break;
        case SDL_KEYDOWN: {
            SDL_Scancode scancode = event.key.keysym.scancode;
            const Key* key = find_key(special_keys, std::size(special_keys), scancode);
            if (!key && !(event.key.keysym.mod & KMOD_NUM))
                key = find_key(keypad_keys, std::size(keypad_keys), scancode);
            if (key) push(*key);
            break;
        }
        default:
            break;
        }
    }

    // The picture into the window when there is something new to show: a
    // changed frame, a window that needs it again, or the text cursor's next
    // blink, for which only the cursor's cell of the texture is redone.
    void present() {
        if (display_lost) return;
        const bool cursor = cursor_on();
        const uint64_t generation = frame_generation();
        const bool changed = generation != shown_generation_;
        int16_t x = 0, y = 0, w = 0, h = 0;
        const bool blink = cursor != shown_cursor_ && text_cursor_cell(x, y, w, h);
        if (!changed && !redraw_ && !blink) return;
        Frame frame = compose_frame(cursor);
        if (!frame.pixels || frame.width <= 0 || frame.height <= 0) return;
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        const SDL_Rect target = picture_rect(width, height);
        // The renderer scales a texture of the frame's size; the software
        // renderer gets one of the picture's size, scaled here, since the
        // window keeps what it drew and a blink then copies only its cell.
        const int texture_width = retained_ ? target.w : frame.width;
        const int texture_height = retained_ ? target.h : frame.height;
        if (texture_width <= 0 || texture_height <= 0) return;
        if (!texture_ || texture_width_ != texture_width || texture_height_ != texture_height) {
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         texture_width, texture_height);
            if (!texture_) return;
            SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
            texture_width_ = texture_width;
            texture_height_ = texture_height;
            texture_filled_ = false;
        }
        const bool whole = changed || !texture_filled_;
        const SDL_Rect area = whole ? SDL_Rect{0, 0, frame.width, frame.height} : blink ? SDL_Rect{x, y, w, h} : SDL_Rect{};
        SDL_Rect taken{};
        if (area.w > 0 && !fill_texture(frame, area, taken)) return;
        texture_filled_ = true;
        if (retained_ && !whole && !redraw_) {
            SDL_Rect onto{target.x + taken.x, target.y + taken.y, taken.w, taken.h};
            SDL_RenderCopy(renderer_, texture_, &taken, &onto);
        } else {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            SDL_RenderCopy(renderer_, texture_, nullptr, &target);
        }
        SDL_RenderPresent(renderer_);
        if (present_log_) {
            std::fprintf(present_log_, "%s %d %d %d %d\n", whole ? "frame" : blink ? "cursor" : "window", area.x,
                         area.y, area.w, area.h);
        }
        shown_generation_ = generation;
        shown_cursor_ = cursor;
        shown_at_ = SDL_GetTicks();
        redraw_ = false;
    }

    // The texture's pixels that show an area of the frame, in their colours;
    // `taken` is where they lie in the texture.  A texture pixel shows the
    // frame pixel its left or top edge falls on.
    bool fill_texture(const Frame& frame, const SDL_Rect& area, SDL_Rect& taken) {
        auto first_showing = [](int frame_at, int texture_size, int frame_size) {
            return (frame_at * texture_size + frame_size - 1) / frame_size;
        };
        const int left = first_showing(area.x, texture_width_, frame.width);
        const int right = first_showing(area.x + area.w, texture_width_, frame.width);
        const int top = first_showing(area.y, texture_height_, frame.height);
        const int bottom = first_showing(area.y + area.h, texture_height_, frame.height);
        taken = SDL_Rect{left, top, right - left, bottom - top};
        if (taken.w <= 0 || taken.h <= 0) return true;
        // An index past the mode's colours shows as its highest colour, as drawing clamps it.
        Uint32 colours[256];
        int last = std::max(1, static_cast<int>(frame.colours)) - 1;
        for (int i = 0; i < 256; ++i) colours[i] = 0xFF000000u | frame.palette[std::min(i, last)];
        columns_.resize(static_cast<size_t>(taken.w));
        for (int x = 0; x < taken.w; ++x) columns_[static_cast<size_t>(x)] = (left + x) * frame.width / texture_width_;
        void* locked = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_, &taken, &locked, &pitch) != 0) return false;
        for (int y = 0; y < taken.h; ++y) {
            const uint8_t* source = frame.pixels + static_cast<size_t>((top + y) * frame.height / texture_height_) * frame.width;
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(locked) + static_cast<size_t>(y) * pitch);
            for (int x = 0; x < taken.w; ++x) row[x] = colours[source[columns_[static_cast<size_t>(x)]]];
        }
        SDL_UnlockTexture(texture_);
        return true;
    }

    // The device opens at the first sound; when there is none, sound stays off.
    bool open_audio() {
        if (sound.device) return true;
        if (sound.failed) return false;
        sound.failed = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SDL_AudioSpec wanted{};
        wanted.freq = SAMPLE_RATE;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 1;
        wanted.samples = 512;
        wanted.callback = fill_audio;
        SDL_AudioSpec got{};
        sound.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (!sound.device) return false;
        std::atexit(close_sound);
        sound.rate = got.freq;
        sound.failed = false;
        return true;
    }

    bool tone_playing() {
        SDL_LockAudioDevice(sound.device);
        bool left = sound.tone_left > 0;
        SDL_UnlockAudioDevice(sound.device);
        return left;
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int texture_width_ = 0;
    int texture_height_ = 0;
    bool closed_ = false;
    bool redraw_ = true;
    bool key_pushed_ = false;
    bool shown_cursor_ = true;
    uint64_t shown_generation_ = 0;
    bool texture_filled_ = false;   // the texture holds a whole frame
    bool retained_ = false;         // a software renderer: the window keeps what was drawn
    std::vector<int> columns_;      // the frame column of each texture column being filled
    Uint32 shown_at_ = 0;
    std::FILE* present_log_ = nullptr;
};

}  // namespace
}  // namespace pc

pc::Presenter* acm_open_window(const pc::Options& options) {
    using namespace pc;
    // The platform's own handlers turn SIGINT and SIGTERM into the quit path.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window's class is the program's name, which its menu entry names
    // as StartupWMClass, so the desktop groups the two; one set by the user wins.
    const std::string name = program_name();
    if (!name.empty()) {
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", name.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", name.c_str(), 0);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    // With no display SDL falls back to a driver that shows nothing; only
    // someone who names one in SDL_VIDEODRIVER wants a window nobody sees.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (invisible && !(asked && *asked)) {
        SDL_Quit();
        return nullptr;
    }
    int scale = options.scale > 0 ? options.scale : default_scale();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          scale * PICTURE_WIDTH, scale * PICTURE_HEIGHT, flags);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    const WindowIcon& icon = window_icon();
    if (icon.argb) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint32_t*>(icon.argb), static_cast<int>(icon.width), static_cast<int>(icon.height), 32,
            static_cast<int>(icon.width * 4), SDL_PIXELFORMAT_ARGB8888);
        if (surface) {
            SDL_SetWindowIcon(window, surface);
            SDL_FreeSurface(surface);
        }
    }
    SDL_StartTextInput();
    watch_for_lost_display();
    return new WindowPresenter(window, renderer);
}

bool acm_show_message(const char* title, const char* text) {
    // SDL shows a simple box without being started.  It measures its lines
    // in the character type of the locale: in the C locale a line stops
    // counting at its first letter beyond ASCII and the box cuts off the rest.
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "");
    const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr) == 0;
    std::setlocale(LC_CTYPE, before.c_str());
    return shown;
}
