// What the pictures put on the screen where their positions, modes and
// colours matter.
#include <algorithm>

#include "draw/symbols.h"
#include "pictures/picture_test_support.h"

namespace {

// Pixel value of the cleared working area in modes 16 and 18. Tests that also run in modes 6 or 8
// compare through background() or list the value per mode.
constexpr uint8_t WORKING_AREA = 9;

// The tests share one order: use_page_mode, then the pixel lists of the expected labels or
// symbols, then the picture, then the comparisons. Collecting a list clears the working area
// before and after, so doing it once the picture is drawn would wipe the picture.
class PicturePixels : public PictureSurface {
protected:
    // The working area's colour in this mode (9 shows as 1 in two colours).
    static uint8_t background() { return display_mode == 6 || display_mode == 8 ? 1 : WORKING_AREA; }
    // Reads the current display_mode, so the answer is only meaningful after use_page_mode.
    static bool two_colour() { return display_mode == 6 || display_mode == 8; }

    // Colour 0 serves only to find the shape: it differs from the cleared area in both kinds of
    // mode, and the caller then checks those positions against the colour it expects.
    static std::vector<Pixel> resistor_pixels(int16_t x, int16_t y) {
        return painted_alone([&] { draw_resistor_v(x, y, 100, 0); });
    }
};

// The offset of -30 is already worked into the expected positions: the panel's 200 to 750 becomes
// 170 to 720, the resistor's 430 becomes 400 and the upper label's 550 becomes 520.
TEST_F(PicturePixels, DividerAtOneHundredHertzStandsWhereItsPageMovesIt) {
    for (int16_t mode : PAGE_MODES) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        use_page_mode(mode);
        const std::vector<Pixel> frequency = label_pixels("f  =  100", 180, 110, 5);
        // The frequency label's own x without the offset. Finding it complete here would mean dx
        // had been ignored, as the moved label belongs at 210 - 30 = 180.
        const std::vector<Pixel> unmoved = label_pixels("f  =  100", 210, 110, 5);
        const std::vector<Pixel> across_r = label_pixels("Vr = 0.2 x E", 520, 200, 5);
        const std::vector<Pixel> resistor = resistor_pixels(400, 240);
        pic_rc_at_100hz(-30, 0);
        const uint8_t panel = two_colour() ? 1 : 7;
        // Design y grows upward while pixel y grows downward, so 270 is the panel's top edge and
        // subtracting from the pixel y steps above it.
        const Pixel top_left = screen(170, 270);
        const Pixel bottom_right = screen(720, 50);
        EXPECT_EQ(at(top_left), panel);
        EXPECT_EQ(at(bottom_right), panel);
        // The shadow lies left and below; above and right is the working area,
        // beyond the one-pixel outline of the two-colour modes.
        const int16_t ring = two_colour() ? 2 : 1;
        EXPECT_EQ(at({top_left.x, static_cast<int16_t>(top_left.y - ring)}), background());
        EXPECT_EQ(at({static_cast<int16_t>(bottom_right.x + ring), bottom_right.y}), background());
        // The shadow starts below the panel's top edge, so the pixel left of the top corner is
        // still working area.
        EXPECT_EQ(at({static_cast<int16_t>(top_left.x - ring), top_left.y}), background());
        EXPECT_TRUE(all_in_colour(frequency, 0));
        EXPECT_FALSE(all_in_colour(unmoved, 0));
        EXPECT_TRUE(all_in_colour(across_r, 0));
        EXPECT_TRUE(all_in_colour(resistor, two_colour() ? 0 : 4));
    }
}

// The two-colour modes draw every stroke black and every panel in the lit
// colour with a black outline; the colour modes keep the listed colours.
TEST_F(PicturePixels, TwoColourModesDrawStrokesBlackOnLitPanels) {
    // outline is the pixel just above the panel's top edge; the colour modes draw no outline, so
    // the working area shows there.
    struct Expect {
        int16_t mode;
        uint8_t stroke, panel, outline;
    };
    const Expect cases[] = {{6, 0, 1, 0}, {8, 0, 1, 0}, {16, 4, 7, WORKING_AREA}, {18, 4, 7, WORKING_AREA}};
    for (const Expect& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        use_page_mode(c.mode);
        const std::vector<Pixel> resistor = resistor_pixels(430, 240);
        pic_rc_divider(0, 0);
        EXPECT_TRUE(all_in_colour(resistor, c.stroke));
        EXPECT_EQ(at(screen(650, 200)), c.panel);
        const Pixel top = screen(650, 270);
        EXPECT_EQ(at({top.x, static_cast<int16_t>(top.y - 1)}), c.outline);
    }
}

TEST_F(PicturePixels, CrossoverLabelsAreDarkGreyOnlyWhereThereIsGrey) {
    struct Expect {
        int16_t mode;
        uint8_t crossover, others;
    };
    // Colour 8 survives only in modes 16 and 18; in modes 6 and 8 it comes out as 0, the same as
    // the labels of the other variants.
    const Expect cases[] = {{6, 0, 0}, {8, 0, 0}, {16, 8, 0}, {18, 8, 0}};
    for (const Expect& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        use_page_mode(c.mode);
        const std::vector<Pixel> across_r = label_pixels("Vr = 0.5 x E", 520, 200, 5);
        const std::vector<Pixel> source = label_pixels("E", 270, 230, 5);
        pic_rc_crossover_point(-30, 0);
        EXPECT_TRUE(all_in_colour(across_r, c.crossover));
        EXPECT_TRUE(all_in_colour(source, c.crossover));
        // The second picture is a control from the same family: its label colour is 0, so grey
        // must not appear there in any mode.
        use_page_mode(c.mode);
        const std::vector<Pixel> other = label_pixels("Vr = 0.96 x E", 520, 200, 5);
        pic_rc_at_10000hz(-30, 0);
        EXPECT_TRUE(all_in_colour(other, c.others));
    }
}

// Mode 6 has no panel and the narrow formula; mode 8 keeps both.
TEST_F(PicturePixels, InductorFormulaHasTwoFormsAtTheLowResolutions) {
    const char* narrow = "=  2 x Pi x f x L";
    const char* wide = "=  2  x  Pi  x  f  x  L";
    struct Expect {
        int16_t mode;
        const char* shown;
        const char* not_shown;
        bool panel;
    };
    const Expect cases[] = {{6, narrow, wide, false}, {8, wide, narrow, true}};
    for (const Expect& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        use_page_mode(c.mode);
        // The formula starts at 360 in the picture's list, and the offset of -50 brings it to 310.
        const std::vector<Pixel> shown = label_pixels(c.shown, 310, 148, 5);
        const std::vector<Pixel> not_shown = label_pixels(c.not_shown, 310, 148, 5);
        pic_inductor_formula(-50, 0);
        EXPECT_TRUE(all_in_colour(shown, 0));
        // The two spellings share their first characters and drift apart at the spacing before the
        // first x, so part of the absent one may well be black. It is enough that not every pixel
        // of it is.
        EXPECT_FALSE(all_in_colour(not_shown, 0));
        // The shadow's band under the panel, and the outline above it.
        EXPECT_EQ(at(screen(300, 45)), c.panel ? 0 : 1);
        const Pixel top = screen(450, 250);
        EXPECT_EQ(at({top.x, static_cast<int16_t>(top.y - 1)}), c.panel ? 0 : 1);
        // Lit in both forms: in mode 8 it is the panel, in mode 6 the bare working area.
        EXPECT_EQ(at(screen(500, 100)), 1);
    }
}

TEST_F(PicturePixels, NoiseSpectraRectangleMovesDownWithItsPage) {
    // Only the colour modes are checked, because red, white and the working area have to be told
    // apart.
    for (int16_t mode : {16, 18}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        use_page_mode(mode);
        pic_noise_spectra(0, -20);
        const Pixel corner = screen(260, 170);
        // Two pixels to the right of the corner, because the black energy axis is drawn later
        // along x = 260 and covers the corner itself.
        EXPECT_EQ(at({static_cast<int16_t>(corner.x + 2), corner.y}), 4);   // the top edge
        EXPECT_EQ(at({static_cast<int16_t>(corner.x + 2), static_cast<int16_t>(corner.y - 1)}),
                  WORKING_AREA);
        // With dy = -20 the red's top is at 170 and the white slope passes x = 355 at about 157,
        // so 165 falls in the red between them.
        EXPECT_EQ(at(screen(355, 165)), 4);
        // Without the offset the red would reach 190 and the slope would pass at about 177, so
        // this point would be red. It tells a moved picture from an unmoved one.
        EXPECT_EQ(at(screen(355, 185)), WORKING_AREA);
        EXPECT_EQ(at(screen(490, 85)), 15);   // the white covers the red's bottom corner
        EXPECT_EQ(at(screen(505, 120)), WORKING_AREA);
    }
}

TEST_F(PicturePixels, TransientIsCapitalsOnlyInModeSix) {
    // y belongs to the spelling that must appear and other_y to the one that must not, since the
    // two stand at different heights.
    struct Expect {
        int16_t mode;
        const char* shown;
        int16_t y;
        const char* not_shown;
        int16_t other_y;
        uint8_t colour;
    };
    const Expect cases[] = {
        {6, "TRANSIENT", 70, "Transient", 60, 0},
        {8, "Transient", 60, "TRANSIENT", 70, 0},
        {16, "Transient", 60, "TRANSIENT", 70, 14},
        {18, "Transient", 60, "TRANSIENT", 70, 14},
    };
    for (const Expect& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        use_page_mode(c.mode);
        const std::vector<Pixel> shown = label_pixels(c.shown, 250, c.y, 4);
        const std::vector<Pixel> not_shown = label_pixels(c.not_shown, 250, c.other_y, 4);
        pic_transient_wave(0, 0);
        EXPECT_TRUE(all_in_colour(shown, c.colour));
        EXPECT_FALSE(all_in_colour(not_shown, c.colour));
    }
}

// The capacitor's dielectric and the inductor's core are painted red only
// where there is red; elsewhere they keep the colour under them.
TEST_F(PicturePixels, MaterialFillsOnlyInTheColourModes) {
    struct Expect {
        int16_t mode;
        uint8_t dielectric, core;
    };
    const Expect cases[] = {{6, 1, 1}, {8, 1, 1}, {16, 4, 4}, {18, 4, 4}};
    for (const Expect& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        use_page_mode(c.mode);
        pic_capacitor_types(0, 0);
        EXPECT_EQ(at(screen(175, 95)), c.dielectric);
        EXPECT_EQ(at(screen(175, 200)), c.dielectric);
        EXPECT_EQ(at(screen(165, 200)), 0);   // the plates are solid black
        EXPECT_EQ(at(screen(185, 100)), 0);
        // Starts a fresh page so that the core is not read from pixels the capacitor picture left
        // behind.
        use_page_mode(c.mode);
        pic_inductor_construction(0, 0);
        EXPECT_EQ(at(screen(410, 140)), c.core);
        EXPECT_EQ(at(screen(250, 180)), c.core);
        // The pixels alone can't rule out a fill in modes 6 and 8, where one in the lit colour
        // would look like no fill. The recorded calls show whether fill_area ran at all; core == 4
        // marks the modes where it must.
        const std::vector<DrawCall> calls = record(pic_inductor_construction, 0, 0);
        const bool fills = std::any_of(calls.begin(), calls.end(),
                                       [](const DrawCall& call) { return call.routine == "fill_area"; });
        EXPECT_EQ(fills, c.core == 4);
    }
}

TEST_F(PicturePixels, ImpedanceIsSpelledAsTheScreenHasIt) {
    use_page_mode(18);
    // Pins the spelling the picture draws: correcting the label's text there makes this test fail.
    const std::vector<Pixel> spelled = label_pixels("Impedence", 210, 550, 4);
    const std::vector<Pixel> dictionary = label_pixels("Impedance", 210, 550, 4);
    pic_impedance_symbol(0, 0);
    EXPECT_TRUE(all_in_colour(spelled, 0));
    EXPECT_FALSE(all_in_colour(dictionary, 0));
}

// Only the analyser set-up leaves the checkerboard as the fill mask; the
// next filled shape takes it up until something sets the solid mask again.
TEST_F(PicturePixels, AnalyzerSetupLeavesTheCheckerboard) {
    for (const CatalogueEntry& e : picture_catalogue) {
        SCOPED_TRACE(e.name);
        use_page_mode(18);
        e.routine(0, 0);
        uint8_t mask[8];
        pc::get_fill_mask(mask);
        // fill_masks[1] is the checkerboard and fill_masks[0] the solid mask. A new picture that
        // ends with any other mask than the solid one fails here under its catalogue name.
        const uint8_t* expected = e.routine == pic_analyzer_setup ? fill_masks[1] : fill_masks[0];
        EXPECT_TRUE(std::equal(mask, mask + 8, expected));
    }
    use_page_mode(18);
    pic_analyzer_setup(20, 0);
    draw_panel(600, 560, 700, 500, 15);
    // Neighbouring pixels inside the panel differ only if it was filled with the checkerboard; a
    // solid fill would make them equal.
    EXPECT_NE(at(screen(650, 530)), at({static_cast<int16_t>(screen(650, 530).x + 1), screen(650, 530).y}));
    // Clearing the working area is what brings the solid mask back, so the panel above has to be
    // drawn before it.
    clear_text_area();
    uint8_t mask[8];
    pc::get_fill_mask(mask);
    EXPECT_TRUE(std::equal(mask, mask + 8, fill_masks[0]));
}

}  // namespace
