// plot_export - the plot to take away: the sum as a WAV file and the
// picture as a PNG, written each time a plot is shown, so the files hold
// the last plotted table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t WAV_RATE = 44100;
constexpr int32_t WAV_SECONDS = 3;

// Where each plot is written; "" for not at all.
extern std::string wav_file;
extern std::string plot_file;
// Set when a plot could not be written (the message went to standard error).
extern bool export_failed;

// The sum as the plot sounds it (lowest_frequency current): mono 16-bit
// PCM at WAV_RATE for WAV_SECONDS, fading in at the start and out at the end.
std::vector<uint8_t> make_sum_wav();

// The screen as a monitor shows it: the mode's width, its rows stretched
// to a 4:3 picture.  `rows` and `height` describe the screen; the result
// has width x (width * 3 / 4) palette indices.
std::vector<uint8_t> stretch_to_four_by_three(const uint8_t* rows, int width, int height);

// The sum of the plotted table, and the plot on the screen now, written
// whole to `path`; false with `error` set when that failed.
bool write_sum_wav(const std::string& path, std::string& error);
bool write_plot_picture(const std::string& path, std::string& error);

// Writes wav_file and plot_file for the plot on the screen now; a failure
// is reported on standard error and sets export_failed.
void export_plot();
