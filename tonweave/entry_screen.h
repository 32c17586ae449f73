// entry_screen - tonweave's table editor: the table of ten sine waves on the
// text screen, the command prompt and the editing of one entry.
#pragma once

#include <cstdint>

// Draws the table and carries out commands until one is 0 (plot) or 99
// (stop), which it leaves in command_number.
void show_entry_screen();

void save_cursor();
void restore_cursor();
void error_beep();

// Commands the prompt takes: 0 to 10, 22 and 99; others are asked again.
bool is_command(int16_t number);
