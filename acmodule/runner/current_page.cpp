/*
 * Holds the shared page number, 0 until something sets it.
 */
#include "runner/current_page.h"

int16_t current_page = 0;
