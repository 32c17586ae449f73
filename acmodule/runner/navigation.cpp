// navigation - the lesson page's wait for F10, F9 or ESC, and what each does
// to the page history.
#include "runner/navigation.h"

#include "platform/keyboard.h"
#include "platform/language.h"
#include "runner/current_page.h"
#include "runner/history.h"
#include "runner/status.h"

namespace {

void flush_keyboard() {
    while (pc::key_waiting()) pc::read_key();
}

}  // namespace

// A plain key of value 67 or 68 is not F9 or F10: only the code after a 0
// counts as the extended code.
NavigationKey navigation_key(int16_t key, int16_t scan) {
    if (key == pc::KEY_ESC) return NavigationKey::halt;
    if (key != 0) return NavigationKey::none;
    if (scan == pc::SCAN_F10) return NavigationKey::next;
    if (scan == pc::SCAN_F9) return NavigationKey::back;
    return NavigationKey::none;
}

NavigationStep navigation_step(NavigationKey key, int16_t successor, int16_t depth,
                               const int16_t (&history)[HISTORY_SIZE]) {
    switch (key) {
    case NavigationKey::next:
        return {successor, static_cast<int16_t>(depth > 0 ? depth - 1 : 0), true, false};
    case NavigationKey::back: {
        const bool at_oldest = depth + 1 > HISTORY_SIZE - 1;
        const int16_t deeper = at_oldest ? int16_t{HISTORY_SIZE - 1} : static_cast<int16_t>(depth + 1);
        return {history[deeper], deeper, false, at_oldest};
    }
    case NavigationKey::halt:
        return {PAGE_HALTED, depth, false, false};
    case NavigationKey::none:
        break;
    }
    return {successor, depth, false, false};
}

void wait_for_navigation() {
    flush_keyboard();
    NavigationKey key = NavigationKey::none;
    while (key == NavigationKey::none) {
        const int16_t first = pc::read_key();
        key = navigation_key(first, first == 0 ? pc::read_key() : int16_t{0});
    }
    const NavigationStep step = navigation_step(key, current_page, history_depth, page_history);
    history_depth = step.depth;
    if (step.push) push_history(step.page);
    if (step.notice) show_notice(pc::tr("status", "can't back up further..."));
    current_page = step.page;
}
