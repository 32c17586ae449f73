// The page loop: each pass runs one page; only a lesson page is followed by
// the navigation wait, quiz and demonstration pages set current_page alone.
#include "runner/page_loop.h"

#include <string>

#include "platform/trace.h"
#include "runner/current_page.h"
#include "runner/navigation.h"

namespace {

bool module_ended(int16_t page) { return page == PAGE_HALTED || page == PAGE_COMPLETED; }

}  // namespace

int16_t known_page(const CoursePages& course, int16_t page) {
    if (module_ended(page) || course.has_page(page)) return page;
    return course.has_page(FIRST_PAGE) ? FIRST_PAGE : PAGE_HALTED;
}

// Tested at the end, so a start page of 999 or 9999 shows nothing and ends.
void run_page_loop(const CoursePages& course) {
    do {
        current_page = known_page(course, current_page);
        if (module_ended(current_page)) continue;
        const int16_t page = current_page;
        if (pc::tracing()) pc::trace("page " + std::to_string(page));
        if (course.run_page(page) == PageKind::lesson) wait_for_navigation();
    } while (!module_ended(current_page));
}
