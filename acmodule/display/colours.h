// The palette's colours by name, as acmodule's pictures use them.
#pragma once

#include <cstdint>

#include "platform/palette.h"

using pc::BLACK;
using pc::BLUE;
using pc::GREEN;
using pc::CYAN;
using pc::RED;
using pc::MAGENTA;
using pc::BROWN;
using pc::LIGHT_GREY;
using pc::DARK_GREY;
using pc::LIGHT_BLUE;
using pc::LIGHT_GREEN;
using pc::LIGHT_CYAN;
using pc::LIGHT_RED;
using pc::LIGHT_MAGENTA;
using pc::YELLOW;
using pc::WHITE;

// What the two-colour modes show colour 1 as: white, amber or green.
constexpr int16_t LIT = 1;
