// Key scripts: anything is parsed without harm, and a parsed script written
// back in script notation parses to the same keys.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace {

std::string write_key(const pc::Key& key) {
    std::string name = pc::key_name(key);
    if (!name.empty()) return "<" + name + ">";
    // A bare < would open a key name such as <F10> when the script is read back, so the character
    // itself goes out by name.
    if (key.code == '<') return "<LT>";
    return std::string(1, static_cast<char>(key.code));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string script(reinterpret_cast<const char*>(data), size);
    std::vector<std::vector<pc::Key>> groups;
    std::string error;
    if (!pc::parse_key_script(script, groups, error)) {
        // A refused script must come with a message; groups is not looked at in that case.
        if (error.empty()) std::abort();
        return 0;
    }
    std::string again;
    for (const auto& group : groups) {
        if (group.empty()) std::abort();
        // Braces keep the keys of one group together: groups of one and two keys come out as
        // a{bc}, and without the braces the group counts compared below could differ.
        if (group.size() > 1) again += "{";
        for (const pc::Key& key : group) again += write_key(key);
        if (group.size() > 1) again += "}";
    }
    std::vector<std::vector<pc::Key>> reparsed;
    // The counts must match before the loops, which index both lists by the positions in groups.
    if (!pc::parse_key_script(again, reparsed, error) || reparsed.size() != groups.size()) std::abort();
    for (size_t i = 0; i < groups.size(); ++i) {
        if (reparsed[i].size() != groups[i].size()) std::abort();
        for (size_t k = 0; k < groups[i].size(); ++k)
            if (reparsed[i][k].code != groups[i][k].code || reparsed[i][k].scan != groups[i][k].scan)
                std::abort();
    }
    return 0;
}
