// The browser's catalogue: the page fetches only the language it shows, as
// compiled by tools/po_compile (--data), and writes it into the program's
// folder as LANG.cat (catalogue_file.h) before the program starts.
#include <dirent.h>

#include <string>

#include "catalogue_file.h"
#include "language.h"

namespace pc {

std::span<const Catalogue> catalogues() {
    static LoadedCatalogue loaded;
    static bool looked = false;
    static bool found = false;
    if (!looked) {
        looked = true;
        if (DIR* folder = opendir(".")) {
            while (const dirent* entry = readdir(folder)) {
                const std::string name = entry->d_name;
                if (name.size() > 4 && name.compare(name.size() - 4, 4, ".cat") == 0) {
                    // The program then speaks English when the file is not a catalogue.
                    found = load_catalogue_file(name, name.substr(0, name.size() - 4), loaded);
                    break;
                }
            }
            closedir(folder);
        }
    }
    return found ? std::span<const Catalogue>(&loaded.catalogue, 1) : std::span<const Catalogue>();
}

}  // namespace pc
