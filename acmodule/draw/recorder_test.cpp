/*
 * Draws primitives and symbols while a local vector is the sink, and compares the calls it
 * received, in order, with a written list. A second test checks the pixels instead.
 */
#include "draw/recorder.h"

#include "draw/draw_test_support.h"
#include "draw/primitives.h"
#include "draw/symbols.h"
#include "draw/voltmeter.h"

namespace {

class Recorder : public DrawSurface {};

// A symbol's strokes, a voltmeter's boxes and a design arc's tracing are
// drawn but not recorded: only what the picture itself called.
TEST_F(Recorder, RecordsOnlyOutermostCalls) {
    use_mode(18);
    std::vector<DrawCall> calls;
    record_draw_calls(&calls);
    draw_line(100, 300, 200, 300, 4);
    draw_inductor_h(100, 100, 100, 2);
    draw_arc(10, 20, 30, 40, 30, 20, 1);
    draw_label("Vin", 300, 400, 3, 14);
    // The reading is recorded as formatted with one decimal, so 7.07 becomes "7.1".
    draw_voltmeter(480, 280, 100, 0, 7.07f);
    fill_area(700, 500, 1, 12, 15);
    // The resistor drawn after this is missing from the expected list, which shows that a null
    // sink ends the recording.
    record_draw_calls(nullptr);
    draw_resistor_v(400, 300, 100, 4);
    const std::vector<DrawCall> expected = {
        {"draw_line", {100, 300, 200, 300, 4}, "", ""},
        {"draw_inductor_h", {100, 100, 100, 2}, "", ""},
        {"draw_arc", {10, 20, 30, 40, 30, 20, 1}, "", ""},
        {"draw_label", {300, 400, 3, 14}, "Vin", ""},
        {"draw_voltmeter", {480, 280, 100, 0}, "7.1", ""},
        {"fill_area", {700, 500, 1, 12, 15}, "", ""},
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(Recorder, RecordedCallsAreStillDrawn) {
    use_mode(18);
    std::vector<DrawCall> calls;
    record_draw_calls(&calls);
    draw_line(100, 300, 200, 300, 4);
    // (150, 300) is the middle of the line.
    EXPECT_EQ(at(screen(150, 300)), 4);
}

}  // namespace
