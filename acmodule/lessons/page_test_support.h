// Test helpers for the lessons layer: the pictures as the page table has
// the pages draw them.  The page routines' fixture is PageScreen, from the
// runner's test support.
#pragma once

#include <cstdint>
#include <vector>

#include "demos/sweep_demo.h"
#include "lessons/page_table.h"
#include "runner/runner_test_support.h"

// The pictures the page of a row draws in a display mode, in drawing order:
// a lesson's for that mode, a demonstration's in every mode.
inline std::vector<PictureCall> pictures_drawn(const PageRow& row, int16_t mode) {
    std::vector<PictureCall> drawn;
    if (row.sweep) {
        for (const PictureCall& call : row.sweep->pictures)
            if (call.routine) drawn.push_back(call);
    } else {
        for (const PictureCall& call : pictures_for_mode(row, mode).calls)
            if (call.routine) drawn.push_back(call);
    }
    return drawn;
}

// Every picture once for each offset some page draws it at, in page order.
inline std::vector<PictureCall> pictures_as_drawn() {
    std::vector<PictureCall> all;
    for (const PageRow& row : page_table)
        for (int16_t mode : PAGE_MODES)
            for (const PictureCall& call : pictures_drawn(row, mode)) {
                bool seen = false;
                for (const PictureCall& other : all)
                    seen = seen || (other.routine == call.routine && other.dx == call.dx && other.dy == call.dy);
                if (!seen) all.push_back(call);
            }
    return all;
}
