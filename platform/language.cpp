/*
 * Chooses a language, looks up translations in its catalogue and fills values into texts.
 * choose_language() only returns a name; set_language() then selects the catalogue that
 * find_translation(), tr() and tr_lines() consult. With none selected, or no entry found, callers
 * keep the English text they passed in. Catalogues are held by pointer, so one given to
 * add_catalogue() must outlive its use.
 */
#include "language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "message_hash.h"

namespace pc {
namespace {

// Null means English: lookups then return at once.
const Catalogue* selected = nullptr;
const Catalogue* added = nullptr;   // add_catalogue's

// An unset variable and an empty one both give "", so the caller moves on to the next variable in
// either case.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// "de_AT.UTF-8@euro" -> "de_AT"
std::string without_codeset(const std::string& locale) {
    return locale.substr(0, locale.find_first_of(".@"));
}

bool is_c_locale(const std::string& locale) {
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
}

// The catalogue for one preference: the whole name, else its language alone;
// "en" stands for English, which every program speaks without one.
bool match(const std::string& preference, std::string& chosen) {
    // "de_AT.UTF-8" tries "de_AT", then "de". When neither is found, chosen is left unchanged.
    const std::string name = without_codeset(preference);
    if (name.empty()) return false;
    const std::string alone = name.substr(0, name.find('_'));
    for (const std::string& candidate : {name, alone}) {
        if (candidate == "en" || find_catalogue(candidate)) {
            chosen = candidate;
            return true;
        }
    }
    return false;
}

// A language asked for on the command line as gettext names it ("pt_BR"),
// also when written as a web page's tag ("pt-BR", "DE").
std::string as_locale_name(std::string asked) {
    // Without a separator the region starts at the end, so the whole name becomes lower case: "DE"
    // gives "de", while "pt-br" gives "pt_BR".
    const size_t region = std::min(asked.find_first_of("-_"), asked.size());
    if (region < asked.size()) asked[region] = '_';
    for (size_t i = 0; i < asked.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(asked[i]);
        asked[i] = static_cast<char>(i < region ? std::tolower(c) : std::toupper(c));
    }
    return asked;
}

}  // namespace

std::string choose_language(const std::string& asked) {
    std::string chosen;
    // An explicit request overrides the environment entirely: if it has no match the result is
    // English, not the locale's language.
    if (!asked.empty()) return match(as_locale_name(asked), chosen) ? chosen : "en";
    std::string locale = environment("LC_ALL");
    if (locale.empty()) locale = environment("LC_MESSAGES");
    if (locale.empty()) locale = environment("LANG");
    // Tested before LANGUAGE is read, so a C locale gives English even when LANGUAGE lists others.
    if (is_c_locale(locale)) return "en";
    const std::string list = environment("LANGUAGE");
    for (size_t start = 0; start < list.size();) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        if (match(list.substr(start, end - start), chosen)) return chosen;
        start = end + 1;
    }
    return match(locale, chosen) ? chosen : "en";
}

void add_catalogue(const Catalogue& catalogue) { added = &catalogue; }

const Catalogue* find_catalogue(const std::string& language) {
    // Looked at first, so an added catalogue wins over a built-in one for the same language.
    if (added && language == added->language) return added;
    for (const Catalogue& catalogue : catalogues())
        if (language == catalogue.language) return &catalogue;
    return nullptr;
}

bool set_language(const std::string& language) {
    // An unknown language drops the previous selection, so texts return to English.
    selected = find_catalogue(language);
    return selected != nullptr;
}

const char* language() { return selected ? selected->language : "en"; }

const Translation* find_translation(const char* context, std::string_view english) {
    if (!selected) return nullptr;
    std::string key = context;
    // The byte 4 separates context from text, so the same English can have different translations
    // in different contexts.
    key += '\4';
    key += english;
    if (selected->short_keys) key = message_hash(key);
    const auto& messages = selected->messages;
    // The binary search needs messages sorted by key in strcmp order. It finds the first key not
    // less than the wanted one, hence the equality test afterwards.
    const auto found = std::lower_bound(messages.begin(), messages.end(), key,
        [](const Translation& message, const std::string& k) { return std::strcmp(message.key, k.c_str()) < 0; });
    if (found == messages.end() || key != found->key) return nullptr;
    return &*found;
}

std::string fill(const char* text, std::initializer_list<std::string> values) {
    std::string out;
    auto value = values.begin();
    for (const char* c = text; *c; ++c) {
        // "%s of 100%%" with "3" gives "3 of 100%". A "%s" with no value left stays as written,
        // and inserted values are not scanned again.
        if (c[0] == '%' && c[1] == '%') {
            out += '%';
            ++c;
        } else if (c[0] == '%' && c[1] == 's' && value != values.end()) {
            out += *value++;
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

const char* decimal_separator() {
    // TRANSLATORS: the decimal separator your language writes in prose.
    return tr("number", ".");
}

std::string in_prose(std::string text) {
    const std::string separator = decimal_separator();
    if (separator == ".") return text;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The bounds guarantee a neighbour on both sides. With a comma, "3.5" becomes "3,5", while a
    // full stop ending a sentence stays.
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '.' && digit(text[i - 1]) && digit(text[i + 1])) {
            text.replace(i, 1, separator);
            i += separator.size() - 1;
        }
    }
    return text;
}

const char* tr(const char* context, const char* english) {
    const Translation* translation = find_translation(context, english);
    return translation ? translation->text : english;
}

void tr_lines(const std::string& context, const char** lines, int places) {
    if (!selected) return;
    std::string english;
    // The lines are joined with newlines into one lookup key, stopping at the first null or after
    // the given number of places.
    for (int i = 0; i < places && lines[i]; ++i) english += (i ? "\n" : "") + std::string(lines[i]);
    const Translation* translation = find_translation(context.c_str(), english);
    if (!translation) return;
    // Overwrites the caller's array: two translated lines in four places leave the last two null.
    for (int i = 0; i < places; ++i) lines[i] = i < translation->line_count ? translation->lines[i] : nullptr;
}

}  // namespace pc
