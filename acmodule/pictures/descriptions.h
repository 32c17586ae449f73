// descriptions - every picture of the catalogue said in words, for the
// student who cannot see it: one to three sentences naming every part shown
// and every value the page asks about.  Kept by the picture's catalogue name.
#pragma once

#include <span>

struct PictureDescription {
    const char* picture;      // the catalogue name
    const char* words;
    // Labels drawn only for decoration, whose words the description need
    // not repeat: their texts, separated by "|" ("" for none).
    const char* decoration;
};

extern const std::span<const PictureDescription> picture_descriptions;

// The description of a catalogued picture by its name, or nullptr.
const PictureDescription* find_description(const char* picture);
