// Prints every page number the page loop knows, one a line, with its kind:
// the gallery and the course walk take their list of pages from here.
#include <cstdio>

#include "lessons/page_table.h"

int main() {
    for (const PageRow& row : page_table) {
        const char* kind = row.kind == PageKind::lesson ? "lesson"
                           : row.kind == PageKind::quiz ? "quiz"
                                                        : "demonstration";
        std::printf("%d %s\n", row.page, kind);
    }
    return 0;
}
