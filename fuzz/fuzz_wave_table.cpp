// Wave tables and wave links from any text: they never crash, a refused
// text leaves the table alone, and an accepted one holds only values the
// prompts would take and is written back as a text that reads in again as
// the same table, in both forms.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "wave_table.h"

namespace {

bool same(const SineTable& a, const SineTable& b) {
    for (int16_t n = 0; n < SINE_COUNT; ++n)
        if (a[n].frequency != b[n].frequency || a[n].amplitude != b[n].amplitude || a[n].phase != b[n].phase)
            return false;
    return true;
}

void check_values(const SineTable& table) {
    for (const SineEntry& entry : table) {
        if (!(entry.frequency >= 0 && entry.frequency <= HIGHEST_FREQUENCY)) std::abort();
        if (!(entry.amplitude >= 0 && entry.amplitude <= HIGHEST_AMPLITUDE)) std::abort();
        if (entry.phase < 0 || entry.phase > HIGHEST_PHASE) std::abort();
        if (!(entry.frequency > DELETED_AT_OR_BELOW) && (entry.amplitude != 0 || entry.phase != 0)) std::abort();
    }
}

void check_written_forms(const SineTable& table) {
    SineTable back{};
    std::string error;
    if (!parse_wave_table(format_wave_table(table), back, error) || !same(back, table)) std::abort();
    const std::string link = format_wave_link(table);
    if (link.empty()) return;
    SineTable from_link{};
    if (!parse_wave_link(link, from_link, error) || !same(from_link, table)) std::abort();
}

void check(bool accepted, const SineTable& table, const SineTable& before, const std::string& error) {
    if (!accepted) {
        if (error.empty() || !same(table, before)) std::abort();
        return;
    }
    check_values(table);
    check_written_forms(table);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    SineTable before;
    for (SineEntry& entry : before) entry = SineEntry{3, 3, 3};

    SineTable table;
    for (int16_t n = 0; n < SINE_COUNT; ++n) table[n] = before[n];
    std::string error;
    check(parse_wave_table(text, table, error), table, before, error);

    // The same bytes as a link, and behind a header as a file.
    for (int16_t n = 0; n < SINE_COUNT; ++n) table[n] = before[n];
    error.clear();
    check(parse_wave_link(text, table, error), table, before, error);

    for (int16_t n = 0; n < SINE_COUNT; ++n) table[n] = before[n];
    error.clear();
    check(parse_wave_table("tonweave-waves 1\n" + text, table, error), table, before, error);
    return 0;
}
