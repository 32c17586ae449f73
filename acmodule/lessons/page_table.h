// The course's page graph: one row for every page the page loop knows, with
// what tells one page from another (panel, pictures per display mode, font
// reset, successors).  The text of each page stands beside the table, in
// lesson_text or the quiz catalogue, under the same page number.
#pragma once

#include <cstdint>
#include <span>

#include "pictures/illustrations.h"
#include "runner/page_loop.h"

struct SweepDemo;

// Up to two pictures in drawing order; an unused place has no routine.
constexpr int MAX_PAGE_PICTURES = 2;
struct PictureList {
    PictureCall calls[MAX_PAGE_PICTURES] = {};
};

// The pictures of a page in each of the four display modes.
struct ModePictures {
    PictureList cga;
    PictureList hercules;
    PictureList ega;
    PictureList vga;
};

struct PageRow {
    int16_t page;
    PageKind kind;
    int16_t panel_x;       // design units; 0 on quiz rows, which place their own text
    int16_t top_y;
    bool font_reset;       // select the lesson text's size class after the pictures
    bool frame_redraw;     // redraw the whole screen frame first
    int16_t next;          // successor; for a quiz, after a right answer
    int16_t next_if_wrong; // quizzes only, 0 elsewhere
    ModePictures pictures;
    const SweepDemo* sweep = nullptr;   // demonstrations only
};

extern const std::span<const PageRow> page_table;

// The row of a page, or nullptr when the page is not in the table.
const PageRow* find_page_row(int16_t page);
// The pictures of a row for a display mode; none for a mode other than the four.
const PictureList& pictures_for_mode(const PageRow& row, int16_t mode);
