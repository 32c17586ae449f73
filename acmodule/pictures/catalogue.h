// catalogue - every picture of the module with the pages that draw it, the
// offset they pass, the display modes they draw it in and the size class its
// last label leaves selected; and the pages that show pictures, with their
// font reset.  Tests draw from these tables.
#pragma once

#include <cstdint>

#include "pictures/illustrations.h"
#include "pictures/steps.h"

constexpr int MAX_PICTURE_PAGES = 3;

struct CatalogueEntry {
    const char* name;
    Illustration routine;
    int16_t pages[MAX_PICTURE_PAGES];   // the pages that draw it; 0 after the last
    int16_t dx, dy;                     // the offset those pages pass
    uint8_t modes;                      // the display modes in which they draw it
    int16_t size_class;                 // left selected by its last label; 0: no label
};

// Rows of one page stand in the order the page draws them.
extern const CatalogueEntry picture_catalogue[];
extern const int picture_catalogue_count;

struct PicturePage {
    int16_t page;
    bool font_reset;   // the page selects size class 4 after its pictures
};

extern const PicturePage picture_pages[];
extern const int picture_page_count;
