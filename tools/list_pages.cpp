// Prints every page number the page loop knows, one a line, with its kind:
// the gallery and the course walk take their list of pages from here.
#include <cstdio>

#include "lessons/dispatch.h"

int main() {
    for (int i = 0; i < page_dispatch_count; ++i) {
        const DispatchEntry& entry = page_dispatch[i];
        const char* kind = entry.kind == PageKind::lesson ? "lesson"
                           : entry.kind == PageKind::quiz ? "quiz"
                                                          : "demonstration";
        std::printf("%d %s\n", entry.page, kind);
    }
    return 0;
}
