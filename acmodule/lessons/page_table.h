// The course's page graph: one row for every page the page loop knows, with
// what tells one lesson page from another (panel, text block, pictures per
// display mode, font reset, successor).
#pragma once

#include <cstdint>

#include "pictures/illustrations.h"
#include "runner/page_loop.h"

// One picture of a page and the design-unit offset it is drawn at.
struct PictureCall {
    Illustration routine = nullptr;
    int16_t dx = 0;
    int16_t dy = 0;
};

// Up to two pictures in drawing order; an unused place has no routine.
constexpr int MAX_PAGE_PICTURES = 2;
struct PictureList {
    PictureCall calls[MAX_PAGE_PICTURES] = {};
};

// The pictures of a page in each of the four display modes.
struct ModePictures {
    PictureList mode6;
    PictureList mode8;
    PictureList mode16;
    PictureList mode18;
};

struct PageRow {
    int16_t page;
    PageKind kind;
    int16_t panel_x;       // design units; 0 on quiz rows, which place their own text
    int16_t top_y;
    int16_t line_count;
    int16_t first_line;    // position of the block in text_lines
    bool font_reset;       // select size class 4 after the pictures
    bool frame_redraw;     // redraw the whole screen frame first
    int16_t next;          // successor; for a quiz, after a right answer
    int16_t next_if_wrong; // quizzes only, 0 elsewhere
    ModePictures pictures;
};

constexpr int PAGE_TABLE_SIZE = 112;
extern const PageRow page_table[PAGE_TABLE_SIZE];

// The row of a page, or nullptr when the page is not in the table.
const PageRow* find_page_row(int16_t page);
// The pictures of a row for a display mode; none for a mode other than 6, 8, 16 or 18.
const PictureList& pictures_for_mode(const PageRow& row, int16_t mode);
