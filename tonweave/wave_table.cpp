/*
 * Turns the sine table into text and back, in a file form made of lines and a link form made of
 * commas and colons. Both readers pass each wave's three strings to parse_wave, so the same limits
 * hold for both, and collect the waves in a local table that is copied to the caller's only once
 * the whole text has passed. Both writers stop at the last entry in use. A fault travels upwards
 * as a string, "" for none, and the callers put the wave, the line or the path in front.
 */
#include "wave_table.h"

#include <cstdio>
#include <vector>

#include "file_output.h"
#include "number_input.h"
#include "platform/language.h"
#include "platform/error_words.h"
#include "platform/small_file.h"

namespace {

// Far more than ten waves with comments need; anything larger is not a table.
constexpr size_t LARGEST_FILE = 64 * 1024;
// How much of a refused value an error message repeats.
constexpr size_t SHOWN_VALUE = 24;

// A value as an error message shows it: quoted, cut short, and with
// anything unprintable replaced.
std::string shown(const std::string& text) {
    // The cut counts bytes, so a 30-digit number shows its first 24 digits and then the dots. A
    // two-byte UTF-8 letter shows as two question marks, whether char is signed or not.
    std::string out = "\"";
    for (size_t i = 0; i < text.size() && i < SHOWN_VALUE; ++i)
        out += text[i] >= ' ' && text[i] <= '~' ? text[i] : '?';
    if (text.size() > SHOWN_VALUE) out += "...";
    return out + "\"";
}

// The words of a line, split at blanks and tabs, before any '#'.
std::vector<std::string> words_of(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

std::vector<std::string> split(const std::string& text, char separator) {
    // Empty parts are kept: "" gives one empty part and "a," gives two. parse_wave_table skips the
    // empty line after a final newline, while parse_wave_link refuses an empty wave.
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// "tonweave-waves 1"
std::string header_line() { return std::string(WAVE_TABLE_FORMAT) + " " + std::to_string(WAVE_TABLE_VERSION); }

// The header's faults, or "" for the header this program writes.
std::string check_header(const std::vector<std::string>& words) {
    const std::string expected = header_line();
    if (words[0] != WAVE_TABLE_FORMAT) return pc::fill(pc::tr("message", "not a wave table: the first line must be \"%s\""), {expected});
    if (words.size() != 2) return pc::fill(pc::tr("message", "the header must be \"%s\""), {expected});
    int16_t version = 0;
    if (!convert_int16(words[1], version) || version < 1) return pc::fill(pc::tr("message", "the header's version %s is no version"), {shown(words[1])});
    // Versions below 1 were refused above, so with WAVE_TABLE_VERSION at 1 a mismatch here is a
    // higher number and "newer" holds.
    if (version != WAVE_TABLE_VERSION)
        return pc::fill(pc::tr("message", "version %s of the wave-table format is newer than this tonweave, which reads version %s"),
                        {words[1], std::to_string(WAVE_TABLE_VERSION)});
    return "";
}

// All three must be zero: a deleted entry that kept a frequency such as 0.00001 still counts as in
// use and is written.
bool is_empty(const SineEntry& entry) { return entry.frequency == 0 && entry.amplitude == 0 && entry.phase == 0; }

// The shortest decimal text that reads back as exactly `value`.
std::string decimal(double value) {
    char text[64];
    double back = 0;
    // Fixed notation is tried first, so 0.1 stops at one decimal and 1e-7 at seven. The check uses
    // convert_real, as parse_wave does, so the text loads as the same value.
    for (int decimals = 0; decimals <= 20; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        if (convert_real(text, back) && back == value) return text;
    }
    // Values too small for twenty decimals, such as 1e-300, printed as zero above and get exponent
    // form here.
    for (int digits = 1; digits < 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (convert_real(text, back) && back == value) return text;
    }
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The number of entries a table writes: up to its last one that is not empty.
int16_t used_entries(const SineTable& table) {
    // Counts down from the end, so gaps before the last used entry are included: entries 1 and 3
    // in use give 3, an empty table 0.
    int16_t used = SINE_COUNT;
    while (used > 0 && is_empty(table[used - 1])) --used;
    return used;
}

}  // namespace

std::string parse_wave(const std::string& frequency, const std::string& amplitude, const std::string& phase,
                       SineEntry& entry) {
    SineEntry wave;
    // Both comparisons are false for NaN, so only convert_real can refuse it.
    if (!convert_real(frequency, wave.frequency) || wave.frequency < 0 || wave.frequency > HIGHEST_FREQUENCY)
        return pc::fill(pc::tr("message", "the frequency %s is not a number from 0 to 20000"), {shown(frequency)});
    // As at the prompt, which then asks for nothing more: the entry is
    // empty whatever the amplitude and phase say.
    if (!(wave.frequency > DELETED_AT_OR_BELOW)) {
        // The frequency stays as given: "0.00001 loud -5" becomes 0.00001, 0, 0.
        entry = SineEntry{wave.frequency, 0, 0};
        return "";
    }
    if (!convert_real(amplitude, wave.amplitude) || wave.amplitude < 0 || wave.amplitude > HIGHEST_AMPLITUDE)
        return pc::fill(pc::tr("message", "the amplitude %s is not a number from 0 to 10"), {shown(amplitude)});
    if (!convert_int16(phase, wave.phase) || wave.phase < 0 || wave.phase > HIGHEST_PHASE)
        return pc::fill(pc::tr("message", "the phase %s is not a whole number from 0 to 360"), {shown(phase)});
    entry = wave;
    return "";
}

// Lines that end in a carriage return alone (as old Macs wrote them), where
// every line would run into the next.
bool has_lone_carriage_returns(const std::string& text) {
    // One such return anywhere is enough, the very last byte included.
    for (size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1))
        if (at + 1 == text.size() || text[at + 1] != '\n') return true;
    return false;
}

bool parse_wave_table(const std::string& file_text, SineTable& table, std::string& error) {
    // Some editors start a UTF-8 file with a byte-order mark.
    const std::string mark = "\xEF\xBB\xBF";
    // Left in place, the mark would join the first word and check_header would refuse it.
    const std::string text = file_text.compare(0, mark.size(), mark) == 0 ? file_text.substr(mark.size()) : file_text;
    if (has_lone_carriage_returns(text)) {
        error = pc::tr("message", "line 1: the lines end in a carriage return alone (CR, as old Macs wrote them); "
                                  "save the table with Unix (LF) or Windows (CR LF) line ends");
        return false;
    }
    // Zeroed, so entries after the file's last wave come out empty.
    SineTable read{};
    bool header_seen = false;
    int16_t waves = 0;
    int line_number = 0;
    for (const std::string& line : split(text, '\n')) {
        // Skipped lines count too, so the number in a message matches the file.
        ++line_number;
        const std::vector<std::string> words = words_of(line);
        if (words.empty()) continue;
        std::string fault;
        if (!header_seen) {
            fault = check_header(words);
            header_seen = true;
        } else if (words.size() != 3) {
            fault = pc::fill(pc::tr("message", "a wave is three values, frequency amplitude phase; this line has %s"),
                             {std::to_string(words.size())});
        } else if (waves == SINE_COUNT) {
            fault = pc::fill(pc::tr("message", "more than %s waves"), {std::to_string(SINE_COUNT)});
        } else {
            // waves is at most 9 here, as the branch above stops the eleventh. It moves on for a
            // deleting frequency too, so later waves keep their places.
            fault = parse_wave(words[0], words[1], words[2], read[waves++]);
        }
        if (!fault.empty()) {
            error = pc::fill(pc::tr("message", "line %s: %s"), {std::to_string(line_number), fault});
            return false;
        }
    }
    if (!header_seen) {
        error = pc::fill(pc::tr("message", "not a wave table: there is no \"%s\" line"), {header_line()});
        return false;
    }
    for (int16_t n = 0; n < SINE_COUNT; ++n) table[n] = read[n];
    return true;
}

std::string format_wave_table(const SineTable& table) {
    std::string text = header_line() + "\n";
    text += "# frequency  amplitude  phase\n";
    char line[128];
    for (int16_t n = 0; n < used_entries(table); ++n) {
        // The blanks in the format still part the values when one outgrows its column.
        std::snprintf(line, sizeof line, "%-12s %-10s %d\n", decimal(table[n].frequency).c_str(),
                      decimal(table[n].amplitude).c_str(), table[n].phase);
        text += line;
    }
    return text;
}

bool parse_wave_link(const std::string& text, SineTable& table, std::string& error) {
    SineTable read{};
    const std::vector<std::string> waves = split(text, ',');
    // Checked first to keep n inside read below. A trailing comma counts as one more wave.
    if (waves.size() > static_cast<size_t>(SINE_COUNT)) {
        error = pc::fill(pc::tr("message", "more than %s waves"), {std::to_string(SINE_COUNT)});
        return false;
    }
    for (size_t n = 0; n < waves.size(); ++n) {
        const std::vector<std::string> values = split(waves[n], ':');
        std::string fault =
            values.size() == 3
                ? parse_wave(values[0], values[1], values[2], read[n])
                : pc::fill(pc::tr("message", "a wave is three values, frequency:amplitude:phase, not %s"), {shown(waves[n])});
        if (!fault.empty()) {
            error = pc::fill(pc::tr("message", "wave %s: %s"), {std::to_string(n + 1), fault});
            return false;
        }
    }
    for (int16_t n = 0; n < SINE_COUNT; ++n) table[n] = read[n];
    return true;
}

std::string format_wave_link(const SineTable& table) {
    // An empty table gives "", which parse_wave_link refuses, so that one case cannot be read
    // back.
    std::string link;
    for (int16_t n = 0; n < used_entries(table); ++n) {
        if (n) link += ',';
        link += decimal(table[n].frequency) + ":" + decimal(table[n].amplitude) + ":" + std::to_string(table[n].phase);
    }
    return link;
}

bool load_wave_table(const std::string& path, SineTable& table, std::string& error) {
    // A pipe or a device given as the table would block or flood the start.
    std::vector<uint8_t> bytes;
    int read_error = 0;
    const pc::FileResult result = pc::read_small_file(path, LARGEST_FILE, bytes, read_error);
    if (result != pc::FileResult::ok) {
        error = pc::fill(pc::tr("message", "cannot read %s: %s"), {path, pc::file_problem(result, read_error, LARGEST_FILE)});
        return false;
    }
    std::string fault;
    // Only this call writes to table, and only once everything has passed, so either failure
    // leaves it as it was.
    if (!parse_wave_table(std::string(bytes.begin(), bytes.end()), table, fault)) {
        error = path + ", " + fault;
        return false;
    }
    return true;
}

bool save_wave_table(const std::string& path, const SineTable& table, std::string& error) {
    // The text is complete in memory before replace_file starts.
    return replace_file(path, format_wave_table(table), error);
}
