// Size classes 1 (smallest) to 6 of the "tms rmn" face, remapped per display mode.
#pragma once

#include <cstdint>

void select_font(int16_t size_class);
