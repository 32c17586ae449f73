// The page loop: each pass runs one page; only a lesson page is followed by
// the navigation wait, quiz and demonstration pages set current_page alone.
#include "runner/page_loop.h"

#include <string>

#include "platform/trace.h"
#include "runner/page_lookup.h"
#include "runner/state.h"
#include "runner/status.h"

namespace {

bool module_ended(int16_t page) { return page == PAGE_HALTED || page == PAGE_COMPLETED; }

const DispatchEntry* find_page(const DispatchEntry* entries, int count, int16_t page) {
    for (int i = 0; i < count; ++i)
        if (entries[i].page == page) return &entries[i];
    return nullptr;
}

}  // namespace

int16_t known_page(const DispatchEntry* entries, int count, int16_t page) {
    if (module_ended(page) || find_page(entries, count, page)) return page;
    return find_page(entries, count, FIRST_PAGE) ? FIRST_PAGE : PAGE_HALTED;
}

// Tested at the end, so a start page of 999 or 9999 shows nothing and ends.
void run_page_loop(const DispatchEntry* entries, int count) {
    do {
        current_page = known_page(entries, count, current_page);
        const DispatchEntry* entry = find_page(entries, count, current_page);
        if (!entry) continue;
        if (pc::tracing()) pc::trace("page " + std::to_string(entry->page));
        entry->routine(entry->arg1, entry->arg2, entry->arg3);
        if (entry->kind == PageKind::lesson) wait_for_navigation();
    } while (!module_ended(current_page));
}
