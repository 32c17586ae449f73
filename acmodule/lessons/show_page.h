// The lesson page: a text block in a shadowed panel, the pictures beside it
// and the page number on the status line.
#pragma once

#include "lessons/page_table.h"

// Draws the page of a lesson row and sets current_page to its successor.
void show_page(const PageRow& row);
