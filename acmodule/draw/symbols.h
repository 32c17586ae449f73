// Component symbols: anchor (x, y) in design units, size in percent, colour.
#pragma once

#include <cstdint>

void draw_resistor_v(int16_t x, int16_t y, int16_t size, int16_t colour);
void draw_resistor_h(int16_t x, int16_t y, int16_t size, int16_t colour);
void draw_capacitor_h(int16_t x, int16_t y, int16_t size, int16_t colour);
void draw_inductor_v(int16_t x, int16_t y, int16_t size, int16_t colour);
void draw_inductor_h(int16_t x, int16_t y, int16_t size, int16_t colour);
void draw_ground(int16_t x, int16_t y, int16_t size, int16_t colour);
void draw_amplifier(int16_t x, int16_t y, int16_t size, int16_t colour);
