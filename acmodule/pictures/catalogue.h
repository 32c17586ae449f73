// catalogue - every picture of the module with its name, for the tests and
// tools that draw each one and for the page said in words, which names a
// picture by its description.  Which pages draw a picture, at which offset and
// in which display modes, the page table says.
#pragma once

#include <span>

#include "pictures/illustrations.h"

struct CatalogueEntry {
    const char* name;
    Illustration routine;
};

extern const std::span<const CatalogueEntry> picture_catalogue;

// The catalogue's entry of a picture, or nullptr when it is not catalogued.
const CatalogueEntry* find_picture(Illustration routine);
// Draws a picture at its offset, its labels worded as that picture's own
// (an uncatalogued picture's labels as given).  An empty call draws nothing.
void draw_picture(const PictureCall& call);
