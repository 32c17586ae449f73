// Flood fill and font text on a 640 x 480 surface.
#include <benchmark/benchmark.h>

#include "platform/fonts.h"
#include "platform/raster.h"

namespace {

constexpr uint8_t solid[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr uint8_t checker[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

void vga_screen() {
    pc::set_adapter(pc::Adapter::vga);
    pc::set_video_mode(pc::MODE_VGA_HI);
}

// The whole screen inside a one-pixel border: the worst case of a page fill.
void flood_fill_screen(benchmark::State& state) {
    vga_screen();
    pc::set_fill_mask(state.range(0) ? checker : solid);
    for (auto _ : state) {
        pc::clear_screen();
        pc::set_color(2);
        pc::rectangle(false, 0, 0, 639, 479);
        pc::set_color(9);
        pc::flood_fill(320, 240, 2);
        benchmark::DoNotOptimize(pc::get_pixel(320, 240));
    }
    state.SetItemsProcessed(state.iterations() * 638 * 478);
}
BENCHMARK(flood_fill_screen)->Arg(0)->Arg(1);

// A small closed shape like a picture's bar.
void flood_fill_bar(benchmark::State& state) {
    vga_screen();
    pc::set_fill_mask(solid);
    pc::set_color(4);
    pc::rectangle(false, 300, 100, 330, 220);
    for (auto _ : state) {
        pc::set_color(static_cast<int16_t>(state.iterations() & 1 ? 12 : 14));
        pc::flood_fill(310, 150, 4);
    }
}
BENCHMARK(flood_fill_bar);

// One lesson line of 56 characters in the lesson font.
void font_text_line(benchmark::State& state) {
    vga_screen();
    pc::register_fonts(ACM_FONT_DIR);
    pc::set_font("t'tms rmn'h16w9b");
    const std::string line = "  A resistor and a capacitor in series form a divider.";
    pc::set_color(15);
    for (auto _ : state) {
        pc::move_to(100, 200);
        pc::draw_text(line);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(line.size()));
}
BENCHMARK(font_text_line);

}  // namespace

BENCHMARK_MAIN();
