// Compiles the catalogues of po/ into the programs' tables: one C++ source
// with every language's translated messages, each in the encoding of the
// face that draws it.  A fuzzy, empty or stale message is left out, so the
// program shows its English; how many each language lacks is printed.  A
// letter that the message's face cannot draw, or a translation whose printf
// conversions differ from the English, stops the build naming the message.
// With --data, each language's messages are also written as FOLDER/LANG.cat
// for the browser, which loads only the language it shows (the file's form
// is platform/catalogue_file.h's; the messages no browser program says are
// left out).  With --shell, the course shell's messages (context "shell")
// are written as FOLDER/LANG.txt: the line "course-shell-messages 1", then
// each message's English and translation on a line each, a line feed in
// them written \n and a backslash \\.  The browser site's own words (context
// "browser") go into neither program: with --data they are written as
// FOLDER/LANG.site.json, an object of translations by their English's short
// key (platform/message_hash.h) that only a page in that language fetches; a
// translation must keep every {NAME} of its English.
//
//   po_compile [--data FOLDER] [--shell FOLDER] OUTPUT.cpp TEMPLATE.pot [LANG.po...]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/code_page_437.h"
#include "platform/message_hash.h"

namespace {

struct Message {
    std::string context, id, str;
    bool fuzzy = false, c_format = false, obsolete = false, has_plural = false;
    int line = 0;
};

std::string file_name;
bool failed = false;

void fail(int line, const std::string& what) {
    std::fprintf(stderr, "%s:%d: %s\n", file_name.c_str(), line, what.c_str());
    failed = true;
}

// The string of a quoted PO line, its escapes undone.
std::string unquote(const std::string& text, int line) {
    const size_t open = text.find('"'), close = text.rfind('"');
    if (open == std::string::npos || close == open) {
        fail(line, "a quoted string was expected");
        return "";
    }
    std::string out;
    for (size_t i = open + 1; i < close; ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        switch (c) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'a': out += '\a'; break;
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        default: fail(line, std::string("unknown escape \\") + c);
        }
    }
    return out;
}

std::vector<Message> read_po(const std::string& path) {
    file_name = path;
    std::ifstream in(path);
    if (!in) {
        fail(0, "cannot read the file");
        return {};
    }
    std::vector<Message> messages;
    Message current;
    std::string* field = nullptr;
    bool started = false;
    auto finish = [&] {
        if (started && !current.obsolete) messages.push_back(current);
        current = Message();
        field = nullptr;
        started = false;
    };
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty()) {
            finish();
            continue;
        }
        if (text.rfind("#~", 0) == 0) {
            current.obsolete = true;
            started = true;
            continue;
        }
        if (text.rfind("#,", 0) == 0) {
            if (field) finish();
            current.fuzzy |= text.find("fuzzy") != std::string::npos;
            current.c_format |= text.find(" c-format") != std::string::npos;
            continue;
        }
        if (text[0] == '#') {
            if (field) finish();
            continue;
        }
        if (text[0] == '"') {
            if (field) *field += unquote(text, line);
            else fail(line, "a string outside a message");
            continue;
        }
        const std::string keyword = text.substr(0, text.find_first_of(" \t"));
        if (keyword == "msgctxt") {
            if (field) finish();
            field = &current.context;
        } else if (keyword == "msgid") {
            if (field && field != &current.context) finish();
            field = &current.id;
            current.line = line;
        } else if (keyword == "msgid_plural") {
            current.has_plural = true;
            field = nullptr;
            continue;
        } else if (keyword == "msgstr" || keyword == "msgstr[0]") {
            field = &current.str;
        } else if (keyword.rfind("msgstr[", 0) == 0) {
            field = nullptr;   // no message of ours has plural forms
            continue;
        } else {
            fail(line, "unknown keyword " + keyword);
            continue;
        }
        started = true;
        *field += unquote(text, line);
    }
    finish();
    return messages;
}

// The faces that draw a message, by the first word of its context.
enum class Face { lesson, cells, terminal };

struct ContextKind {
    const char* word;
    Face face;
    // false: nothing reads it from LANG.cat (the browser's programs never say
    // it, the course shell has its own file), which leaves it out
    bool in_cat = true;
};

constexpr ContextKind context_kinds[] = {
    {"page", Face::lesson},     {"quiz", Face::lesson},  {"label", Face::lesson},
    {"sweep", Face::lesson},    {"status", Face::cells}, {"screen", Face::cells},
    {"number", Face::cells},    {"message", Face::terminal}, {"help", Face::terminal, false},
    // A picture and the screen said in words, for a screen reader.
    {"description", Face::terminal},   {"describe", Face::terminal},
    {"shell", Face::terminal, false},   // the course shell's messages
    {"transcript", Face::terminal},   // the course as text, an HTML document
    {"browser", Face::terminal},   // the site's pages, in UTF-8 as the page writes them
};

const char* face_name(Face face) {
    return face == Face::lesson ? "the lesson faces" : face == Face::cells ? "the cell fonts" : "the terminal";
}

bool face_of(const std::string& context, Face& face) {
    const std::string word = context.substr(0, context.find(' '));
    for (const ContextKind& kind : context_kinds)
        if (word == kind.word) {
            face = kind.face;
            return true;
        }
    return false;
}

bool in_cat(const std::string& context) {
    const std::string word = context.substr(0, context.find(' '));
    for (const ContextKind& kind : context_kinds)
        if (word == kind.word) return kind.in_cat;
    return true;
}

// The next character of UTF-8 text, or -1 when the bytes are not UTF-8.
long next_character(const std::string& text, size_t& i) {
    const unsigned char first = static_cast<unsigned char>(text[i++]);
    if (first < 0x80) return first;
    int more = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : -1;
    if (more < 0 || first > 0xF4) return -1;
    long code = first & (0x3F >> more);
    for (; more > 0; --more) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return -1;
        code = code << 6 | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return code;
}

std::string character_name(long code) {
    char name[24];
    std::snprintf(name, sizeof name, "U+%04lX", code);
    return name;
}

// The message's text in its face's encoding; false (with the fault told)
// when a character cannot be drawn by it.
bool encode(const Message& message, Face face, std::string& out) {
    const std::string& text = message.str;
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        const long code = next_character(text, i);
        if (code < 0) {
            fail(message.line, "the translation of \"" + message.context + "\" is not UTF-8");
            return false;
        }
        if (face == Face::terminal) {
            out.append(text, start, i - start);
            continue;
        }
        if (code < 0x80 && (code >= 0x20 || code == '\n')) {
            out += static_cast<char>(code);
            continue;
        }
        bool drawn = false;
        if (face == Face::lesson && code >= 0xA0 && code <= 0xFF) {
            out += static_cast<char>(code);
            drawn = true;
        }
        for (int high = 0; high < 128 && face == Face::cells && !drawn; ++high)
            if (pc::CODE_PAGE_437_HIGH[high] == code) {
                out += static_cast<char>(0x80 + high);
                drawn = true;
            }
        if (!drawn) {
            fail(message.line, "'" + text.substr(start, i - start) + "' (" + character_name(code) +
                                   ") in the translation of \"" + message.context +
                                   "\" cannot be drawn by " + face_name(face));
            return false;
        }
    }
    return true;
}

// The printf conversions of a text in order ("%5.0f", "%d"), "%%" left out.
std::vector<std::string> conversions(const std::string& text) {
    std::vector<std::string> found;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        size_t end = text.find_first_not_of("0123456789.-+ #'lh", i + 1);
        if (end == std::string::npos) break;
        if (text[end] != '%') found.push_back(text.substr(i, end - i + 1));
        i = end;
    }
    return found;
}

// The {NAME} places of a browser text, sorted: a translation may move them.
std::vector<std::string> places(const std::string& text) {
    std::vector<std::string> found;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        found.push_back(text.substr(open, close - open + 1));
    }
    std::sort(found.begin(), found.end());
    return found;
}

// UTF-8 text as a JSON string.
std::string json_string(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Bytes as a C string literal; every byte outside printable ASCII as three
// octal digits, so that no digit after it changes its meaning.
std::string literal(const std::string& bytes) {
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F && c != '?') {
            out += static_cast<char>(c);
        } else {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        }
    }
    return out + "\"";
}

// The first bytes of a .cat file (the NUL included).
constexpr char CATALOGUE_MAGIC[] = "acmodule catalogue 2";

std::string key_of(const Message& message) { return message.context + '\4' + message.id; }

// A shell message on one line of its file (the help is several lines).
std::string shell_line(const std::string& text) {
    std::string line;
    for (char c : text) {
        if (c == '\\') line += "\\\\";
        else if (c == '\n') line += "\\n";
        else line += c;
    }
    return line;
}

// "po/de.po" -> "de"
std::string language_of(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    return name.substr(0, name.rfind(".po"));
}

}  // namespace

int main(int argc, char** argv) {
    std::string data_folder, shell_folder;
    while (argc > 2 && (std::string(argv[1]) == "--data" || std::string(argv[1]) == "--shell")) {
        (std::string(argv[1]) == "--data" ? data_folder : shell_folder) = argv[2];
        argc -= 2;
        argv += 2;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: po_compile [--data FOLDER] [--shell FOLDER] OUTPUT.cpp TEMPLATE.pot [LANG.po...]\n");
        return 2;
    }
    std::map<std::string, std::string> data;    // language -> its .cat file
    std::map<std::string, std::string> shell;   // language -> its shell messages
    std::map<std::string, std::string> site;    // language -> its browser words, as JSON
    std::map<std::string, Message> english;
    for (const Message& message : read_po(argv[2])) {
        // Messages without a context are the desktop files' (msgfmt merges them).
        if (message.id.empty() || message.context.empty()) continue;
        Face face;
        if (!face_of(message.context, face)) fail(message.line, "unknown context \"" + message.context + "\"");
        english[key_of(message)] = message;
    }
    // Two messages of one short key would take each other's translation: in
    // the site's words (the English alone) and in LANG.cat (context and English).
    std::map<std::string, std::string> site_keys, cat_keys;
    for (const auto& [key, message] : english) {
        auto& keys = message.context == "browser" ? site_keys : cat_keys;
        const std::string named = message.context + " \"" + message.id + "\"";
        const auto [at, added] = keys.emplace(pc::message_hash(message.context == "browser" ? message.id : key), named);
        if (!added) fail(message.line, named + " and " + at->second + " have the same short key: reword one");
    }
    std::ostringstream out;
    out << "// Made by tools/po_compile from po/*.po: do not edit.\n"
           "#include <iterator>\n\n#include \"platform/language.h\"\n\nnamespace pc {\nnamespace {\n\n";
    std::vector<std::string> languages;
    for (int a = 3; a < argc; ++a) {
        const std::string language = language_of(argv[a]);
        const std::string name = "catalogue_" + std::to_string(languages.size());
        std::map<std::string, std::string> shown;   // key -> text in its face's encoding
        std::map<std::string, std::string> words;   // the browser's: key -> translation
        for (const Message& message : read_po(argv[a])) {
            if (message.id.empty() || message.fuzzy || message.str.empty()) continue;
            const auto source = english.find(key_of(message));
            if (source == english.end()) continue;   // stale: msgmerge makes it obsolete
            if (source->second.c_format && conversions(message.str) != conversions(message.id)) {
                fail(message.line, "the translation of \"" + message.context +
                                       "\" must have the printf conversions of the English, in order");
                continue;
            }
            if (message.context == "browser") {
                if (places(message.str) != places(message.id))
                    fail(message.line, "the translation of \"" + message.id + "\" must keep each {NAME} of the English");
                else
                    words[pc::message_hash(message.id)] = message.str;
                continue;
            }
            Face face = Face::lesson;
            face_of(message.context, face);
            std::string text;
            if (message.context == "shell" && message.id.find('\n') == std::string::npos &&
                message.str.find('\n') != std::string::npos) {
                fail(message.line, "the translation of a one-line \"shell\" message must be one line");
                continue;
            }
            if (!encode(message, face, text)) continue;
            shown[key_of(message)] = text;
            if (message.context == "shell")
                shell[language] += shell_line(message.id) + '\n' + shell_line(text) + '\n';
        }
        const size_t translated = shown.size() + words.size();
        std::printf("%s: %zu of %zu messages translated, %zu shown in English\n", language.c_str(), translated,
                    english.size(), english.size() - translated);
        std::string& json = site[language];
        for (const auto& [id, text] : words) json += (json.empty() ? "{" : ",\n") + json_string(id) + ":" + json_string(text);
        json += json.empty() ? "{}\n" : "}\n";
        std::map<std::string, std::string> by_hash;
        for (const auto& [key, text] : shown)
            if (in_cat(key.substr(0, key.find('\4')))) by_hash[pc::message_hash(key)] = text;
        std::string& cat = data[language];
        cat.assign(CATALOGUE_MAGIC, sizeof CATALOGUE_MAGIC);
        for (const auto& [hash, text] : by_hash) cat += hash + '\0' + text + '\0';
        size_t index = 0;
        for (const auto& [key, text] : shown) {
            out << "const char* const " << name << "_" << index++ << "[] = {";
            size_t start = 0;
            for (;;) {
                const size_t end = text.find('\n', start);
                out << literal(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
                if (end == std::string::npos) break;
                out << ", ";
                start = end + 1;
            }
            out << "};\n";
        }
        out << "const Translation " << name << "[] = {\n";
        index = 0;
        for (const auto& [key, text] : shown) {
            const std::string lines = name + "_" + std::to_string(index++);
            out << "    {" << literal(key) << ", " << literal(text) << ", " << lines
                << ", static_cast<int16_t>(sizeof " << lines << " / sizeof *" << lines << ")},\n";
        }
        if (shown.empty()) out << "    {\"\", \"\", nullptr, 0},\n";
        out << "};\n\n";
        languages.push_back("{\"" + language + "\", {" + name + ", " +
                            (shown.empty() ? std::string("0") : "std::size(" + name + ")") + "}}");
    }
    out << "const Catalogue all[] = {\n";
    for (const std::string& entry : languages) out << "    " << entry << ",\n";
    out << "    {\"\", {}},\n};\n\n}  // namespace\n\n"
        << "std::span<const Catalogue> catalogues() { return {all, " << languages.size()
        << "}; }\n\n}  // namespace pc\n";
    if (failed) return 1;
    for (const auto& [language, bytes] : data) {
        if (shell_folder.empty()) break;
        std::ofstream file(shell_folder + "/" + language + ".txt", std::ios::binary);
        file << "course-shell-messages 1\n" << shell[language];
        if (!file) return 1;
    }
    for (const auto& [language, bytes] : data) {
        if (data_folder.empty()) break;
        std::ofstream cat(data_folder + "/" + language + ".cat", std::ios::binary);
        cat << bytes;
        std::ofstream words(data_folder + "/" + language + ".site.json", std::ios::binary);
        words << site[language];
        if (!cat || !words) return 1;
    }
    std::ofstream file(argv[1]);
    file << out.str();
    return file ? 0 : 1;
}
