// The page loop's view of the page table: every row is a page, run by the
// routine of its kind.
#pragma once

#include "runner/page_loop.h"

extern const CoursePages course_pages;
