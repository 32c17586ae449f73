// The digital voltmeter of the frequency demonstrations.
#pragma once

#include <cstdint>

void draw_voltmeter(int16_t x, int16_t y, int16_t size, int16_t colour, float reading);
