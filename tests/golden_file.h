// Golden files: one line per screen (or picture) with hashes of what it
// looked like when the file was last made.  A test compares what the build
// makes now with the committed file; with ACM_UPDATE_GOLDEN=1 in the
// environment it writes the file instead (tools/update-golden does that and
// prints the lines that changed).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace golden {

// 64-bit FNV-1a: small, with no dependency, and a one-pixel change is
// as visible in it as any other.
struct Hash {
    uint64_t value = 0xcbf29ce484222325ull;
    void add(const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) {
            value ^= bytes[i];
            value *= 0x100000001b3ull;
        }
    }
    void add(const std::string& text) { add(text.data(), text.size() + 1); }
    void add_number(int64_t number) { add(&number, sizeof number); }
    std::string hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
        return text;
    }
};

// Lines of a golden file: case name -> the rest of its line.
using Entries = std::map<std::string, std::string>;

inline bool updating() {
    const char* flag = std::getenv("ACM_UPDATE_GOLDEN");
    return flag && std::string(flag) == "1";
}

inline Entries read_entries(const std::string& path) {
    Entries entries;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t blank = line.find(' ');
        entries[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
    }
    return entries;
}

// Compares `actual` with the file at `path`, or rewrites the file when
// updating.  Every differing, missing and new case is named.
inline void check_against(const std::string& path, const std::string& header, const Entries& actual) {
    if (updating()) {
        std::ofstream out(path, std::ios::trunc);
        out << header;
        for (const auto& [name, hashes] : actual) out << name << ' ' << hashes << '\n';
        ASSERT_TRUE(out.good()) << "cannot write " << path;
        return;
    }
    const Entries expected = read_entries(path);
    ASSERT_FALSE(expected.empty()) << path << " is missing or empty; tools/update-golden makes it";
    std::ostringstream differences;
    for (const auto& [name, hashes] : actual) {
        const auto found = expected.find(name);
        if (found == expected.end()) differences << "  new: " << name << '\n';
        else if (found->second != hashes) differences << "  changed: " << name << '\n';
    }
    for (const auto& [name, hashes] : expected)
        if (!actual.count(name)) differences << "  gone: " << name << '\n';
    EXPECT_EQ(differences.str(), "")
        << "the screens differ from " << path
        << "; if the change is meant, run tools/update-golden and look at those screens";
}

}  // namespace golden
