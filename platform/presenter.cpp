#include "presenter.h"

namespace pc {
namespace {

// No window, no keyboard, no sound: everything the program shows goes to
// snapshots and the trace, and its keys come from the script alone.
class HeadlessPresenter final : public Presenter {
public:
    void show() override {}
    bool wait_for_keys() override { return false; }
    void poll() override {}
    void tone(int, int) override {}
    void start_sound(SampleSource) override {}
    void stop_sound() override {}
    bool interactive() const override { return false; }
};

HeadlessPresenter headless;
Presenter* current = &headless;
// Zero until set; constant-initialized, so it may be set before main.
WindowIcon icon;

}  // namespace

Presenter& presenter() { return *current; }

void set_presenter(Presenter* presenter) { current = presenter ? presenter : &headless; }

void set_window_icon(const WindowIcon& given) { icon = given; }

const WindowIcon& window_icon() { return icon; }

}  // namespace pc
