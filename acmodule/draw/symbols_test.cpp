/*
 * Compares symbols with reference pictures made by sending the expected strokes straight to the
 * raster library, and requires the whole screen to match. The coils are checked against reference
 * arcs, and separately for where they touch the lead and how far they reach. The remaining tests
 * run every symbol at size zero and in two-colour modes. Tables hold the cases, and use_mode comes
 * before each picture so that it starts on a fresh screen.
 */
#include "draw/symbols.h"

#include <algorithm>
#include <string>

#include "draw/draw_test_support.h"
#include "draw/primitives.h"

namespace {

class Symbols : public DrawSurface {};

using Symbol = void (*)(int16_t, int16_t, int16_t, int16_t);

struct NamedSymbol {
    const char* name;
    Symbol draw;
};

// The size-zero and two-colour tests loop over this table, so a symbol has to be listed here to be
// covered by them.
const NamedSymbol all_symbols[] = {
    {"draw_resistor_v", draw_resistor_v}, {"draw_resistor_h", draw_resistor_h},
    {"draw_capacitor_h", draw_capacitor_h}, {"draw_inductor_v", draw_inductor_v},
    {"draw_inductor_h", draw_inductor_h}, {"draw_ground", draw_ground},
    {"draw_amplifier", draw_amplifier},
};

using Polyline = std::vector<Pixel>;   // design units

// Strokes are listed in drawing order, and the order matters: the last point of the last stroke is
// also the expected final pen position.
struct StrokeCase {
    const char* name;
    Symbol draw;
    int16_t x, y, size;
    std::vector<Polyline> strokes;
};

// Size 33 tells the two roundings apart: the vertical resistor and the
// amplifier add truncated products to the anchor, the others truncate the
// sum (300 - 6.6 gives 293 there, 294 here).
const StrokeCase stroke_cases[] = {
    {"vertical resistor, size 100", draw_resistor_v, 400, 300, 100,
     {{{400, 300}, {400, 290}, {420, 280}, {380, 270}, {420, 260}, {380, 250}, {420, 240},
       {380, 230}, {420, 220}, {400, 210}, {400, 200}}}},
    {"vertical resistor, size 50", draw_resistor_v, 400, 300, 50,
     {{{400, 300}, {400, 295}, {410, 290}, {390, 285}, {410, 280}, {390, 275}, {410, 270},
       {390, 265}, {410, 260}, {400, 255}, {400, 250}}}},
    {"vertical resistor, size 33", draw_resistor_v, 400, 300, 33,
     {{{400, 300}, {400, 296}, {407, 293}, {393, 290}, {407, 286}, {393, 283}, {407, 280},
       {393, 276}, {407, 273}, {400, 270}, {400, 267}}}},
    {"horizontal resistor, size 100", draw_resistor_h, 100, 300, 100,
     {{{100, 300}, {115, 300}, {120, 320}, {130, 280}, {140, 320}, {150, 280}, {160, 320},
       {170, 280}, {180, 320}, {185, 300}, {200, 300}}}},
    {"horizontal resistor, size 33", draw_resistor_h, 100, 300, 33,
     {{{100, 300}, {104, 300}, {106, 306}, {109, 293}, {113, 306}, {116, 293}, {119, 306},
       {123, 293}, {126, 306}, {128, 300}, {133, 300}}}},
    {"capacitor, size 100", draw_capacitor_h, 100, 300, 100,
     {{{100, 300}, {145, 300}}, {{145, 315}, {145, 285}}, {{155, 315}, {155, 285}},
      {{155, 300}, {200, 300}}}},
    {"capacitor, size 50", draw_capacitor_h, 100, 300, 50,
     {{{100, 300}, {122, 300}}, {{122, 307}, {122, 292}}, {{127, 307}, {127, 292}},
      {{127, 300}, {150, 300}}}},
    {"ground, size 100", draw_ground, 400, 300, 100,
     {{{400, 300}, {400, 260}}, {{380, 260}, {420, 260}}, {{380, 260}, {370, 240}},
      {{400, 260}, {390, 240}}, {{420, 260}, {410, 240}}}},
    {"ground, size 50", draw_ground, 400, 300, 50,
     {{{400, 300}, {400, 280}}, {{390, 280}, {410, 280}}, {{390, 280}, {385, 270}},
      {{400, 280}, {395, 270}}, {{410, 280}, {405, 270}}}},
    {"amplifier, size 50", draw_amplifier, 300, 200, 50,
     {{{300, 225}, {300, 175}, {350, 200}, {300, 225}}}},
    {"amplifier, size 33", draw_amplifier, 300, 200, 33,
     {{{300, 216}, {300, 183}, {333, 199}, {300, 216}}}},
};

// Each symbol against the same strokes drawn straight through the library.
TEST_F(Symbols, StrokesFollowTheirVertices) {
    // The amplifier at size 33 shows the integer steps: its top is 200 + 16 = 216, its bottom 216
    // - 33 = 183, and its tip lies at (216 + 183) / 2 = 199.
    for (const StrokeCase& c : stroke_cases) {
        SCOPED_TRACE(c.name);
        use_mode(18);
        // Must be the colour later passed to the symbol, because the two pictures are compared by
        // pixel value.
        pc::set_color(4);
        for (const Polyline& stroke : c.strokes) {
            const Pixel start = screen(stroke[0].x, stroke[0].y);
            pc::move_to(start.x, start.y);
            for (size_t i = 1; i < stroke.size(); ++i) {
                const Pixel p = screen(stroke[i].x, stroke[i].y);
                pc::line_to(p.x, p.y);
            }
        }
        // The reference is kept in a vector of its own, since the next use_mode starts the screen
        // again for the symbol.
        const std::vector<uint8_t> expected = pixels();
        use_mode(18);
        c.draw(c.x, c.y, c.size, 4);
        EXPECT_TRUE(pixels() == expected);
        // Symbols restore the colour but not the pen, so the library's position is still where the
        // last stroke ended, such as (400, 200) for the vertical resistor at size 100.
        int16_t x = 0, y = 0;
        pc::get_position(x, y);
        const Pixel& last = c.strokes.back().back();
        EXPECT_EQ((Pixel{x, y}), screen(last.x, last.y));
    }
}

// Four humps: the coil touches its lead at the ends of each and bows away
// from it in between, about 8.3 units at the deepest.
TEST_F(Symbols, InductorHumpsLeaveAndRejoinTheLead) {
    // For the vertical coil the humps join every 20 units from 290 down to 210, which are on_lead
    // points. The off_lead points are the middles between joints, 280 to 220, where the arc should
    // have left the lead empty.
    struct CoilCase {
        const char* name;
        Symbol draw;
        int16_t x, y;
        std::vector<Pixel> on_lead;    // design points that are drawn
        std::vector<Pixel> off_lead;   // design points the humps bow away from
        int16_t lead_from, lead_to;    // design units along the lead
        int16_t deepest;               // pixel column or row of the humps' far side
    };
    const CoilCase cases[] = {
        {"vertical", draw_inductor_v, 400, 300,
         {{400, 300}, {400, 290}, {400, 270}, {400, 250}, {400, 230}, {400, 210}, {400, 200}},
         {{400, 280}, {400, 260}, {400, 240}, {400, 220}}, 300, 200, 312},
        {"horizontal", draw_inductor_h, 100, 100,
         {{100, 100}, {110, 100}, {130, 100}, {150, 100}, {170, 100}, {190, 100}, {200, 100}},
         {{120, 100}, {140, 100}, {160, 100}, {180, 100}}, 100, 200, 392},
    };
    for (const CoilCase& c : cases) {
        SCOPED_TRACE(c.name);
        use_mode(18);
        c.draw(c.x, c.y, 100, 4);
        for (const Pixel& p : c.on_lead) EXPECT_EQ(at(screen(p.x, p.y)), 4) << p.x << "," << p.y;
        for (const Pixel& p : c.off_lead) EXPECT_EQ(at(screen(p.x, p.y)), 0) << p.x << "," << p.y;
        const std::vector<Pixel> drawn = changed(0);
        // One scan serves both coils: "along" follows the lead and "across" is at right angles to
        // it, so the axes swap for the vertical one.
        const bool vertical = c.draw == draw_inductor_v;
        // The minima start at the largest int16_t and the maximum at the smallest, so the first
        // drawn pixel replaces them.
        int16_t low = 32767, high = -32768, deepest = 32767;
        for (const Pixel& p : drawn) {
            const int16_t along = vertical ? p.y : p.x, across = vertical ? p.x : p.y;
            low = std::min(low, along);
            high = std::max(high, along);
            // A minimum suits both coils: the vertical one bows left, and the horizontal one bows
            // up, where design y grows but pixel rows get smaller.
            deepest = std::min(deepest, across);
        }
        const int16_t from = vertical ? to_screen_y(c.lead_from) : to_screen_x(c.lead_from);
        const int16_t to = vertical ? to_screen_y(c.lead_to) : to_screen_x(c.lead_to);
        // The drawn pixels must span exactly from one lead end to the other, so a hump running
        // past an end fails here.
        EXPECT_EQ(low, std::min(from, to));
        EXPECT_EQ(high, std::max(from, to));
        EXPECT_EQ(deepest, c.deepest);
    }
}

// Each hump is the arc from where it leaves the lead to where it rejoins it,
// its end tangents meeting at the corner point beside the lead.
TEST_F(Symbols, InductorHumpsAreTheArcsOfTheirCorners) {
    struct Hump {
        Pixel from, to, corner;   // design units
    };
    // At size 50 the offsets are halved: the vertical coil's first hump runs from 300 - 5 = 295 to
    // 300 - 15 = 285, with its corner at x 400 - 10 = 390.
    struct CoilCase {
        const char* name;
        Symbol draw;
        int16_t x, y, size;
        std::vector<Polyline> leads;
        std::vector<Hump> humps;
    };
    const CoilCase cases[] = {
        {"vertical, size 100", draw_inductor_v, 400, 300, 100,
         {{{400, 300}, {400, 290}}, {{400, 210}, {400, 200}}},
         {{{400, 290}, {400, 270}, {380, 280}}, {{400, 270}, {400, 250}, {380, 260}},
          {{400, 250}, {400, 230}, {380, 240}}, {{400, 230}, {400, 210}, {380, 220}}}},
        {"vertical, size 50", draw_inductor_v, 400, 300, 50,
         {{{400, 300}, {400, 295}}, {{400, 255}, {400, 250}}},
         {{{400, 295}, {400, 285}, {390, 290}}, {{400, 285}, {400, 275}, {390, 280}},
          {{400, 275}, {400, 265}, {390, 270}}, {{400, 265}, {400, 255}, {390, 260}}}},
        {"horizontal, size 100", draw_inductor_h, 100, 100, 100,
         {{{100, 100}, {110, 100}}, {{190, 100}, {200, 100}}},
         {{{110, 100}, {130, 100}, {120, 120}}, {{130, 100}, {150, 100}, {140, 120}},
          {{150, 100}, {170, 100}, {160, 120}}, {{170, 100}, {190, 100}, {180, 120}}}},
    };
    for (const CoilCase& c : cases) {
        SCOPED_TRACE(c.name);
        use_mode(18);
        pc::set_color(4);
        // Only the first two points of a lead are read, so each lead has to be one straight
        // segment.
        for (const Polyline& lead : c.leads) {
            const Pixel from = screen(lead[0].x, lead[0].y), to = screen(lead[1].x, lead[1].y);
            pc::move_to(from.x, from.y);
            pc::line_to(to.x, to.y);
        }
        for (const Hump& h : c.humps) {
            const Pixel p = screen(h.from.x, h.from.y), q = screen(h.to.x, h.to.y);
            const Pixel k = screen(h.corner.x, h.corner.y);
            // raster_arc is given pixels, so all three points are mapped first. The symbols pass
            // design units to draw_arc instead.
            raster_arc(p.x, p.y, q.x, q.y, k.x, k.y);
        }
        const std::vector<uint8_t> expected = pixels();
        use_mode(18);
        c.draw(c.x, c.y, c.size, 4);
        EXPECT_TRUE(pixels() == expected);
    }
}

TEST_F(Symbols, SizeZeroCollapsesToTheAnchor) {
    for (const NamedSymbol& symbol : all_symbols) {
        SCOPED_TRACE(symbol.name);
        use_mode(18);
        symbol.draw(400, 300, 0, 4);
        // At size zero every offset scales to nothing, so all strokes fall on the anchor. Exactly
        // one changed pixel is required, which means that drawing nothing would fail as well.
        EXPECT_EQ(changed(0), (std::vector<Pixel>{screen(400, 300)}));
    }
}

TEST_F(Symbols, TwoColourModesDrawInBlack) {
    // "current" is how colour 14 reads back after the symbol has restored it: 1 in the two-colour
    // modes, 14 in mode 18.
    struct ModeCase {
        int16_t mode;
        uint8_t background, drawn, current;
    };
    const ModeCase modes[] = {{6, 1, 0, 1}, {8, 1, 0, 1}, {18, 9, 4, 14}};
    for (const ModeCase& m : modes) {
        for (const NamedSymbol& symbol : all_symbols) {
            SCOPED_TRACE(std::string(symbol.name) + " in mode " + std::to_string(m.mode));
            use_mode(m.mode);
            // Black strokes would not show on a black screen, so the background is painted in a
            // value that differs from the drawn one.
            paint(m.background);
            // Differs from the symbol's colour 4, and from black once reduced to two colours, so a
            // symbol that fails to restore it is noticed.
            pc::set_color(14);
            symbol.draw(300, 300, 100, 4);
            EXPECT_EQ(pc::get_color(), m.current);
            const std::vector<Pixel> drawn = changed(m.background);
            // With no changed pixels the loop below would check nothing and pass.
            ASSERT_FALSE(drawn.empty());
            for (const Pixel& p : drawn) ASSERT_EQ(at(p), m.drawn) << p.x << "," << p.y;
        }
    }
}

}  // namespace
