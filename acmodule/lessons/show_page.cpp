// show_page - the one routine that draws every lesson page from its row.
// Depends on: page_table, text_lines, the runner's screen, panels, fonts and
// status line, and the raster surface's current colour.
#include "lessons/show_page.h"

#include "lessons/page_table.h"
#include "lessons/text_lines.h"
#include "platform/raster.h"
#include "runner/font_select.h"
#include "runner/panels.h"
#include "runner/screen.h"
#include "runner/state.h"
#include "runner/status.h"

void show_text_block(const char* const* block, int16_t x, int16_t y, int16_t line_count) {
    int16_t left = x;
    int16_t top = y;
    int16_t right = 0;
    int16_t bottom = 0;
    // The panel routines count one more than the lines: the panel is one
    // spacing taller than its text.
    const int16_t count = static_cast<int16_t>(line_count + 1);
    measure_text_block(block, count, left, top, right, bottom);
    draw_text_frame(left, top, right, bottom);
    pc::set_color(15);
    draw_text_lines(block, count, left, top);
}

void show_page(int16_t x, int16_t y, int16_t line_count) {
    const int16_t page = current_page;
    const PageRow* row = find_page_row(page);
    if (!row) return;
    if (row->frame_redraw) draw_screen_frame();
    clear_status_line();
    clear_text_area();
    show_text_block(&text_lines[row->first_line], x, y, line_count);
    for (const PictureCall& call : pictures_for_mode(*row, display_mode).calls)
        if (call.routine) call.routine(call.dx, call.dy);
    // Pictures leave the font of their last label; the rows that need it
    // bring the lesson text's class back.
    if (row->font_reset) select_font(4);
    current_page = row->next;
    show_status_line(page);
}
