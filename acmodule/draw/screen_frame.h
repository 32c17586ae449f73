// The fixed screen furniture: the frame around the working area, the
// checkered bands beside it, and the working area cleared for a page.
#pragma once

void draw_screen_frame();
void clear_text_area();
