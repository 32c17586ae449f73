/*
 * Loads a language's messages into storage that the result itself owns. The bytes as read hold the
 * keys and whole texts, and a second copy of each text is cut into lines. The file is walked to
 * its end before the first message is built, so a key without a text refuses it while the message
 * lists are still unfilled.
 */
#include "catalogue_file.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace pc {
namespace {

constexpr char MAGIC[] = "acmodule catalogue 2";

bool read_file(const std::string& path, std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    std::fclose(file);
    return true;
}

}  // namespace

bool load_catalogue_file(const std::string& path, const std::string& language, LoadedCatalogue& loaded) {
    loaded.language = language;
    // Comparing sizeof MAGIC bytes takes in the NUL, and a shorter or empty file already differs
    // here, so back() has a byte to look at. The closing NUL keeps strlen inside the buffer.
    if (!read_file(path, loaded.bytes) || loaded.bytes.compare(0, sizeof MAGIC, MAGIC, sizeof MAGIC) != 0 ||
        loaded.bytes.back() != '\0')
        return false;
    std::vector<std::pair<const char*, const char*>> found;
    for (size_t at = sizeof MAGIC; at < loaded.bytes.size();) {
        const char* key = loaded.bytes.c_str() + at;
        at += std::strlen(key) + 1;
        if (at >= loaded.bytes.size()) return false;
        const char* text = loaded.bytes.c_str() + at;
        at += std::strlen(text) + 1;
        found.emplace_back(key, text);
    }
    // Growing cut would move its strings, and a short one carries its characters along, leaving
    // the line pointers dangling.
    loaded.cut.reserve(found.size());
    loaded.lines.reserve(found.size());
    for (const auto& [key, text] : found) {
        std::string& cut = loaded.cut.emplace_back(text);
        std::vector<const char*>& lines = loaded.lines.emplace_back();
        lines.push_back(cut.c_str());
        for (char& c : cut)
            if (c == '\n') {
                // "a\nb" becomes the lines "a" and "b"; a break at the very end adds an empty last
                // line.
                c = '\0';
                lines.push_back(&c + 1);
            }
        loaded.messages.push_back({key, text, lines.data(), static_cast<int16_t>(lines.size())});
    }
    loaded.catalogue = {loaded.language.c_str(), loaded.messages, true};
    return true;
}

}  // namespace pc
