// entry_screen - tonweave's table editor: the table of ten sine waves on the
// text screen, the command prompt and the editing of one entry.
#pragma once

// Draws the table and carries out commands until one is 0 (plot) or 99
// (stop), which it leaves in command_number.
void show_entry_screen();

void save_cursor();
void restore_cursor();
void error_beep();
