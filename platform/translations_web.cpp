// The browser's catalogue: the page fetches only the language it shows, as
// compiled by tools/po_compile (--data), and writes it into the program's
// folder as LANG.cat before the program starts.  The file is the magic
// "acmodule catalogue 1" with its NUL, then for each message its key and its
// text, each ended by a NUL, in the order of their keys.
#include <dirent.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "language.h"

namespace pc {
namespace {

constexpr char MAGIC[] = "acmodule catalogue 1";

struct Loaded {
    std::string language;
    std::string bytes;                                  // as read; the texts point into it
    std::vector<std::string> cut;                       // each text with its line breaks made NULs
    std::vector<std::vector<const char*>> lines;
    std::vector<Translation> messages;
    Catalogue catalogue;
};

bool read_file(const std::string& path, std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    std::fclose(file);
    return true;
}

// The catalogue of LANG.cat in the program's folder; false for a file that
// is not one (the program then speaks English).
bool load(const std::string& name, Loaded& loaded) {
    loaded.language = name.substr(0, name.size() - 4);
    if (!read_file(name, loaded.bytes) || loaded.bytes.compare(0, sizeof MAGIC, MAGIC, sizeof MAGIC) != 0 ||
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
    loaded.cut.reserve(found.size());
    loaded.lines.reserve(found.size());
    for (const auto& [key, text] : found) {
        std::string& cut = loaded.cut.emplace_back(text);
        std::vector<const char*>& lines = loaded.lines.emplace_back();
        lines.push_back(cut.c_str());
        for (char& c : cut)
            if (c == '\n') {
                c = '\0';
                lines.push_back(&c + 1);
            }
        loaded.messages.push_back({key, text, lines.data(), static_cast<int16_t>(lines.size())});
    }
    loaded.catalogue = {loaded.language.c_str(), loaded.messages};
    return true;
}

}  // namespace

std::span<const Catalogue> catalogues() {
    static Loaded loaded;
    static bool looked = false;
    static bool found = false;
    if (!looked) {
        looked = true;
        if (DIR* folder = opendir(".")) {
            while (const dirent* entry = readdir(folder)) {
                const std::string name = entry->d_name;
                if (name.size() > 4 && name.compare(name.size() - 4, 4, ".cat") == 0) {
                    found = load(name, loaded);
                    break;
                }
            }
            closedir(folder);
        }
    }
    return found ? std::span<const Catalogue>(&loaded.catalogue, 1) : std::span<const Catalogue>();
}

}  // namespace pc
