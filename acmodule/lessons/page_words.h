// page_words - a lesson or demonstration page said in words, as its screen
// shows it in a display mode: the heading, the page's text as paragraphs,
// and a line for each picture (the line forms of platform/screen_description.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lessons/page_table.h"

std::string page_heading(int16_t page);
// The picture's line ("Picture: " and its description); "" for a picture
// without one.
std::string picture_words(Illustration routine);
// The heading, the paragraphs and the pictures of the row in `mode`, a
// demonstration's own pictures included.
std::vector<std::string> page_words(const PageRow& row, int16_t mode);
