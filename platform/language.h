// language - the language the programs speak and their translated texts.
// The catalogues of po/ are compiled into tables at build time
// (translations.cpp in the build folder); nothing is read at run time but
// in the browser, where the page hands over the one language it shows.
// With no language chosen every text is the English of the sources.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

namespace pc {

// One translated message.  Its key is the message's context, the byte 4 and
// its English, as gettext keys a message with a context (in a catalogue of
// short keys, message_hash of that); its text is in the
// encoding of the face that draws it, and also cut at its line breaks.
struct Translation {
    const char* key;
    const char* text;
    const char* const* lines;
    int16_t line_count;
};

// A language's catalogue, its messages sorted by key (byte order).
struct Catalogue {
    const char* language;   // as the catalogue's file is named: "de", "pt_BR"
    std::span<const Translation> messages;
    bool short_keys = false;   // keyed by message_hash of the key, as LANG.cat is
};

// Every catalogue the program has: natively all that the build found in
// po/, in the browser the one the page handed over (translations_web.cpp).
std::span<const Catalogue> catalogues();

// The language to speak: `asked` (the --language option) when it is not
// empty, else the environment as gettext reads it (LANGUAGE, a list of
// preferences, unless the locale of LC_ALL, LC_MESSAGES or LANG is C; else
// that locale).  "en" when no catalogue matches: English needs none.
// "de_AT" takes the "de" catalogue when there is no "de_AT".
std::string choose_language(const std::string& asked);
// Selects the catalogue of a language; false (and English) when there is none.
bool set_language(const std::string& language);
// The language selected ("en" for English).
const char* language();
// The catalogue of a language, or nullptr.
const Catalogue* find_catalogue(const std::string& language);
// Adds a catalogue besides the program's own, found first by its language
// (tools/check_translation with a catalogue file of a test's).  It must
// outlive its use.
void add_catalogue(const Catalogue& catalogue);

// The translation of a message in the selected language, or nullptr when
// English is selected or the catalogue lacks it.
const Translation* find_translation(const char* context, std::string_view english);
// The text to show for a message: its translation, else the English.
const char* tr(const char* context, const char* english);
// Marks a message of a constant table for the template (tools/update-pot);
// whoever shows it passes it through tr with the same context.
constexpr const char* to_translate(const char*, const char* english) { return english; }
// Lines to show for a message of several lines: its translation's lines
// (`places` at most, the rest empty), else the English ones unchanged.
void tr_lines(const std::string& context, const char** lines, int places);
// A message's text with each "%s" replaced by the next of `values`, in
// order ("%%" is a percent sign): for messages that name files and values.
std::string fill(const char* text, std::initializer_list<std::string> values);
// The decimal separator of the selected language in prose: its translation
// of "." in the context "number" ("," in German), else a point.
const char* decimal_separator();
// `text` with the point of every decimal number in it (a point between two
// digits) written with the language's separator: for the numbers a program
// says or shows in a sentence.  What a student types is still read with a
// point, and a table shows the numbers as they were typed.
std::string in_prose(std::string text);

}  // namespace pc
