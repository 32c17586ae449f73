// catalogue_file - a language's catalogue as one file (LANG.cat), made by
// tools/po_compile --data: the magic "acmodule catalogue 2" with its NUL,
// then for each message the short key of its context and English
// (message_hash of "CONTEXT\4ENGLISH") and its text, each ended by a NUL, in
// the order of their keys.  The keys keep the file small: the English is in
// the program already.  The browser hands the page's language over so;
// tools/check_translation reads one that a test compiled.
#pragma once

#include <string>
#include <vector>

#include "language.h"

namespace pc {

struct LoadedCatalogue {
    std::string language;
    std::string bytes;                                  // as read; the texts point into it
    std::vector<std::string> cut;                       // each text with its line breaks made NULs
    std::vector<std::vector<const char*>> lines;
    std::vector<Translation> messages;
    Catalogue catalogue;
};

// Reads the catalogue of `language` from `path`; false for a file that is
// not one.
bool load_catalogue_file(const std::string& path, const std::string& language, LoadedCatalogue& loaded);

}  // namespace pc
