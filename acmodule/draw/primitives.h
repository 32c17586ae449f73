// Drawing primitives in design units, with the two-colour rule of the CGA
// and Hercules modes; every one leaves the current colour as it found it.
#pragma once

#include <cstdint>
#include <string>

extern const uint8_t fill_masks[6][8];

void raster_arc(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t xk, int16_t yk);
void draw_arc(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t xk, int16_t yk,
              int16_t colour);
void draw_label(const char* text, int16_t x, int16_t y, int16_t size_class, int16_t colour);
// The picture whose labels draw_label draws next, by its catalogue name;
// nullptr when the labels belong to no picture and are drawn as given.  A
// picture's label is the message "label NAME" with its English; a second
// label of the same English in one picture is "label NAME 2", and so on, so
// that each can be worded where it stands.
void start_picture_labels(const char* picture);
// The message of the label `text` that draw_label would draw next, or ""
// outside a picture.
std::string next_label_message(const char* text);
void draw_box(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t colour);
void draw_ellipse(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t colour);
void draw_line(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t colour);
void fill_area(int16_t x, int16_t y, int16_t pattern, int16_t colour, int16_t border);
void draw_panel(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t colour);

// draw_panel's body, in `colour` as given in every mode and not recorded:
// the text panels are drawn with it too.
void shadowed_panel(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t colour);
