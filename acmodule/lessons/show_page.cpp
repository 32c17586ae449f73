// show_page - the one routine that draws every lesson page from its row.
// Depends on: page_table, lesson_text, the screen frame, the text panels,
// the font size classes and the runner's status line.
#include "lessons/show_page.h"

#include "display/display_mode.h"
#include "display/font_select.h"
#include "draw/panels.h"
#include "draw/screen_frame.h"
#include "lessons/lesson_text.h"
#include "pictures/catalogue.h"
#include "runner/current_page.h"
#include "runner/status.h"

void show_page(const PageRow& row) {
    const PageText* text = find_page_text(row.page);
    if (row.frame_redraw) draw_screen_frame();
    clear_status_line();
    clear_text_area();
    if (text) {
        const PageText shown = shown_text(*text);
        show_text_block(shown.lines, lines_in(shown.lines), row.panel_x, row.top_y);
    }
    for (const PictureCall& call : pictures_for_mode(row, display_mode).calls)
        draw_picture(call);
    // Pictures leave the font of their last label; the rows that need it
    // bring the lesson text's class back.
    if (row.font_reset) select_font(LESSON_SIZE_CLASS);
    current_page = row.next;
    show_status_line(row.page);
}
