// message_hash - the short key a message has in the browser's files
// (LANG.cat, LANG.site.json) in place of its whole English: the FNV-1a hash
// of its bytes in eight hex digits, as web/site/words.js computes it too.
// tools/po_compile refuses a template in which two messages share one, so a
// message of the template always finds its own translation.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace pc {

inline std::string message_hash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    char key[9];
    std::snprintf(key, sizeof key, "%08x", static_cast<unsigned>(hash));
    return key;
}

}  // namespace pc
