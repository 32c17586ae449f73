/*
 * Draws the voltmeter on a test screen in several display modes and checks it by reading pixels
 * back, by recording its draw calls and by tracing its text. The fixture's show picks the mode,
 * paints the background and draws the instrument at one fixed place, so the tests can name its
 * parts by constant design units. Those units grow upward while pixel rows grow downward, which is
 * why a top edge has the larger design y but the smaller pixel y. Points are converted with screen
 * only after a mode is set, since the pixel found depends on it.
 */
#include "draw/voltmeter.h"

#include <cstring>
#include <string>

#include "draw/draw_test_support.h"
#include "draw/primitives.h"
#include "platform/fonts.h"

namespace {

// The instrument of the demonstrations: case (480, 280)-(540, 200).
class Voltmeter : public DrawSurface {
protected:
    void show(int16_t mode, uint8_t background, float reading, int16_t colour = 0) {
        use_mode(mode);
        paint(background);
        draw_voltmeter(480, 280, 100, colour, reading);
    }

    // The pixels strictly inside the window's outline (the white part).
    static std::vector<uint8_t> window() {
        const Pixel top_left = screen(490, 270), bottom_right = screen(530, 250);
        std::vector<uint8_t> inside;
        // Starting one past the top left and stopping short of the bottom right leaves the black
        // outline out, so two results differ only by what the window holds.
        for (int16_t y = static_cast<int16_t>(top_left.y + 1); y < bottom_right.y; ++y)
            for (int16_t x = static_cast<int16_t>(top_left.x + 1); x < bottom_right.x; ++x)
                inside.push_back(pc::get_pixel(x, y));
        return inside;
    }
};

TEST_F(Voltmeter, InstrumentSpansItsParts) {
    struct SpanCase {
        int16_t mode;
        uint8_t background;
        std::vector<Probe> probes;
    };
    // A probe gives a design point, an offset in pixels and the expected colour: 530, 250, -1, -1,
    // 15 looks one pixel left of and above the window's bottom right corner, just inside the
    // outline, and expects white.
    const SpanCase cases[] = {
        {18, 9,
         {{"case top left", 480, 280, 0, 0, 0},
          {"case bottom right", 540, 200, 0, 0, 0},
          {"window outline", 530, 250, 0, 0, 0},
          {"window ground", 530, 250, -1, -1, 15},
          {"terminal cell", 485, 235, 0, 0, 9},
          {"terminal cell", 535, 215, 0, 0, 9},
          {"selector", 510, 220, 0, 0, 9},
          {"outside the case", 545, 240, 0, 0, 9}}},
        {16, 9,
         {{"case top left", 480, 280, 0, 0, 0},
          {"case bottom right", 540, 200, 0, 0, 0},
          {"window outline", 490, 250, 0, 0, 0},
          {"window ground", 530, 250, -1, -1, 15},
          {"terminal cell", 485, 235, 0, 0, 9},
          {"selector", 510, 220, 0, 0, 9}}},
        {8, 1,
         {{"case top left", 480, 280, 0, 0, 0},
          {"case bottom right", 540, 200, 0, 0, 0},
          {"window outline", 530, 250, 0, 0, 0},
          {"terminal divider", 485, 230, 0, 0, 0},
          {"terminal cell", 485, 235, 0, 0, 1},
          {"selector", 510, 220, 0, 0, 1}}},
        {6, 1,
         {{"case top left", 480, 280, 0, 0, 0},
          {"case bottom right", 540, 200, 0, 0, 0},
          {"tall window outline", 490, 230, 0, 0, 0},
          {"tall window outline", 530, 240, 0, 0, 0},
          {"tall window, not hatched", 520, 240, 0, 0, 1},
          {"terminal cell", 485, 235, 0, 0, 1},
          {"selector", 510, 220, 0, 0, 1}}},
        // On black the lit ground shows: it covers only the usual height.
        {6, 0,
         {{"window ground", 530, 250, -1, 0, 1},
          {"tall window below the ground", 520, 240, 0, 0, 0}}},
    };
    for (const SpanCase& c : cases) {
        show(c.mode, c.background, 0.04f);
        expect_probes(c.probes, c.mode);
    }
}

// Between the case's top and the window the face shows the cross-hatch:
// black on the mask's 1 bits, the background on its 0 bits.
TEST_F(Voltmeter, CaseFaceIsHatched) {
    struct HatchCase {
        int16_t mode;
        uint8_t background;
    };
    // No background here is 0: on black, both mask bits would give the same colour and the hatch
    // could not be told from a plain fill.
    const HatchCase cases[] = {{6, 1}, {8, 1}, {16, 9}, {18, 14}};
    for (const HatchCase& c : cases) {
        SCOPED_TRACE(c.mode);
        show(c.mode, c.background, 0.04f);
        const Pixel top_left = screen(480, 280), window_top = screen(540, 270);
        for (int16_t y = static_cast<int16_t>(top_left.y + 1); y < window_top.y; ++y) {
            for (int16_t x = static_cast<int16_t>(top_left.x + 1); x < window_top.x; ++x) {
                // The mask is anchored to the screen, not to the case: the row is y modulo 8 and
                // the leftmost column is the highest bit. For x = 395, x & 7 is 3, so the shift is
                // 4.
                const bool bit = (fill_masks[2][y & 7] >> (7 - (x & 7))) & 1;
                ASSERT_EQ(pc::get_pixel(x, y), bit ? 0 : c.background) << x << "," << y;
            }
        }
    }
}

TEST_F(Voltmeter, ReadingHasOneDecimal) {
    struct ReadingCase {
        float reading;
        const char* shown;
    };
    // The values cover rounding up (7.07 to 7.1), rounding down to zero (0.04 to 0.0) and whole
    // numbers, which keep their decimal.
    const ReadingCase cases[] = {{7.07f, "7.1"}, {10.0f, "10.0"}, {0.04f, "0.0"}, {40.0f, "40.0"}};
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.shown);
        use_mode(18);
        std::vector<DrawCall> calls;
        record_draw_calls(&calls);
        draw_voltmeter(480, 280, 100, 0, c.reading);
        // Recording stops before the vector it was given goes out of scope at the end of this
        // pass.
        record_draw_calls(nullptr);
        // The reading is the one call recorded; the assertion also guards the index below.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, c.shown);
    }
}

// The reading is drawn in black inside the white window, from its top-left
// corner; a mode without a place for it shows an empty window.
TEST_F(Voltmeter, ReadingSitsInTheWindow) {
    struct PlaceCase {
        int16_t mode;
        int16_t label_y;   // design units, 0 for no label
    };
    const PlaceCase cases[] = {{6, 270}, {8, 270}, {16, 270}, {18, 265}, {17, 0}};
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.mode);
        // The result is dropped on purpose: this clears text traced earlier, so the second call
        // returns just what this drawing wrote.
        traced("text");
        show(c.mode, 0, 10.0f);
        const std::vector<std::string> texts = traced("text");
        const Pixel corner = screen(495, c.label_y);
        const std::vector<std::string> expected_texts =
            c.label_y == 0 ? std::vector<std::string>{}
                           : std::vector<std::string>{"text " + std::to_string(corner.x) + " " +
                                                      std::to_string(corner.y) + " \"10.0\""};
        EXPECT_EQ(texts, expected_texts);
        // The scan ends at 250 even in mode 6, whose window reaches lower: below the lit ground
        // the black background would count as ink.
        const Pixel top_left = screen(490, 270), bottom_right = screen(530, 250);
        int inked = 0;
        for (int16_t y = static_cast<int16_t>(top_left.y + 1); y < bottom_right.y; ++y) {
            for (int16_t x = static_cast<int16_t>(top_left.x + 1); x < bottom_right.x; ++x) {
                if (pc::get_pixel(x, y) != 0) continue;
                ++inked;
                EXPECT_GE(x, corner.x);
                EXPECT_GE(y, corner.y);
            }
        }
        if (c.label_y == 0)
            EXPECT_EQ(inked, 0);
        else
            EXPECT_GT(inked, 0);
    }
}

TEST_F(Voltmeter, SecondReadingReplacesTheFirst) {
    for (int16_t mode : {8, 16, 18}) {
        SCOPED_TRACE(mode);
        show(mode, 9, 10.0f);
        const std::vector<uint8_t> fresh = window();
        show(mode, 9, 7.07f);
        const std::vector<uint8_t> first = window();
        // Guards the last check: if the window looked the same for both readings, the final
        // comparison would prove nothing.
        EXPECT_FALSE(first == fresh);
        // Drawn without repainting, straight over 7.07. The match with the fresh window shows that
        // the old digits are fully covered.
        draw_voltmeter(480, 280, 100, 0, 10.0f);
        EXPECT_TRUE(window() == fresh);
    }
}

TEST_F(Voltmeter, ColourArgumentIsIgnored) {
    for (int16_t mode : {6, 18}) {
        SCOPED_TRACE(mode);
        show(mode, 1, 7.07f, 0);
        const std::vector<uint8_t> black = pixels();
        show(mode, 1, 7.07f, 4);
        EXPECT_TRUE(pixels() == black);
    }
}

// Whatever mask the picture left, the window's ground is solid white and the
// solid mask is current afterwards.
TEST_F(Voltmeter, LeavesColourAndSolidMask) {
    use_mode(16);
    paint(9);
    pc::set_color(12);
    // Set after the mode and background and just before the drawing, so the checks below see what
    // the voltmeter itself leaves: the colour stays 12, the mask does not stay as set here.
    pc::set_fill_mask(fill_masks[3]);
    draw_voltmeter(480, 280, 100, 0, 1.5f);
    EXPECT_EQ(pc::get_color(), 12);
    const Pixel left = screen(490, 250), right = screen(530, 250);
    // Walks the pixel row just above the window's lower outline, wide enough to meet all eight
    // mask columns.
    for (int16_t x = static_cast<int16_t>(left.x + 1); x < right.x; ++x)
        EXPECT_EQ(pc::get_pixel(x, static_cast<int16_t>(left.y - 1)), 15) << x;
    uint8_t mask[8] = {};
    pc::get_fill_mask(mask);
    EXPECT_EQ(std::memcmp(mask, fill_masks[0], 8), 0);
}

}  // namespace
