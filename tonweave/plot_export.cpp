/*
 * Makes a WAV file of the summed waves and a PNG picture of the plot, and saves both through
 * replace_file. export_plot writes whichever of the two has a file name set, and reports failures
 * on stderr and in export_failed. The write functions can also be called alone with a path, and
 * then hand the error text back to the caller.
 */
#include "plot_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "file_output.h"
#include "platform/raster.h"
#include "platform/snapshot.h"
#include "sum_sound.h"

std::string wav_file;
std::string plot_file;
// Set by a failed export and not cleared by a later one that succeeds.
bool export_failed = false;

namespace {

constexpr int32_t WAV_SAMPLES = WAV_RATE * WAV_SECONDS;
constexpr int32_t FADE_SAMPLES = WAV_RATE * FADE_MS / 1000;
constexpr int16_t BITS = 16;
constexpr int32_t FULL_SCALE = 32767;

// Low byte first, as WAV requires, whatever the machine's own order: 0x1234 is stored as 34 12.
void put_u16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put_u32(std::vector<uint8_t>& out, uint32_t value) {
    put_u16(out, value & 0xFFFF);
    put_u16(out, value >> 16);
}

void put_tag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

void report(const std::string& message) {
    std::fprintf(stderr, "tonweave: %s\n", message.c_str());
    export_failed = true;
}

}  // namespace

std::vector<uint8_t> make_sum_wav() {
    std::vector<float> samples(WAV_SAMPLES);
    render_sum_sound(make_sum_sound(), 0, WAV_SAMPLES, WAV_RATE, WAV_SAMPLES - FADE_SAMPLES, samples.data());

    const uint32_t data_bytes = WAV_SAMPLES * (BITS / 8);
    std::vector<uint8_t> out;
    // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk and 8 before the
    // data. The RIFF size leaves out its own first 8 bytes, hence 36 + data_bytes.
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, 1);   // integer PCM
    put_u16(out, 1);   // mono
    put_u32(out, WAV_RATE);
    put_u32(out, WAV_RATE * (BITS / 8));
    put_u16(out, BITS / 8);
    put_u16(out, BITS);
    put_tag(out, "data");
    put_u32(out, data_bytes);
    for (float sample : samples) {
        // Samples must lie within -1 to 1 to fit 16 bits: 1.0 becomes 32767 and -1.0 becomes
        // -32767.
        const auto value = static_cast<int16_t>(std::lround(sample * FULL_SCALE));
        put_u16(out, static_cast<uint16_t>(value));
    }
    return out;
}

// Rows are repeated or dropped whole and never blended, because the bytes are palette indices.
std::vector<uint8_t> stretch_to_four_by_three(const uint8_t* rows, int width, int height) {
    const int shown_height = width * 3 / 4;
    std::vector<uint8_t> out(static_cast<size_t>(width) * shown_height);
    for (int y = 0; y < shown_height; ++y) {
        // The screen row under the middle of this picture row.
        const int from = static_cast<int>((2 * static_cast<int64_t>(y) + 1) * height / (2 * shown_height));
        std::copy(rows + static_cast<size_t>(from) * width, rows + static_cast<size_t>(from + 1) * width,
                  out.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * width));
    }
    return out;
}

bool write_sum_wav(const std::string& path, std::string& error) {
    const std::vector<uint8_t> wav = make_sum_wav();
    return replace_file(path, std::string(wav.begin(), wav.end()), error);
}

bool write_plot_picture(const std::string& path, std::string& error) {
    const pc::Frame frame = pc::compose_frame(false);
    const std::vector<uint8_t> picture = stretch_to_four_by_three(frame.pixels, frame.width, frame.height);
    // Must be the same formula as in stretch_to_four_by_three, or the PNG height would not match
    // the pixels.
    const int shown_height = frame.width * 3 / 4;
    auto write = [&](int fd) {
        return pc::write_indexed_png(fd, picture.data(), frame.width, shown_height, frame.palette, frame.colours);
    };
    return replace_file(path, write, error);
}

// The two exports are independent: a failed sound does not keep the picture from being written.
void export_plot() {
    std::string error;
    if (!wav_file.empty() && !write_sum_wav(wav_file, error)) report(error);
    if (!plot_file.empty() && !write_plot_picture(plot_file, error)) report(error);
}
