// Carries a catalogue's picture labels over to the labels of each picture.
// Labels were once one message per English text (context "label"); now each
// picture has its own ("label pic_noise_spectra").  msgmerge would match the
// old messages to the new only as fuzzy guesses, which the programs do not
// show, so this runs first: each picture's label of the template whose
// English had a translation takes it, not fuzzy, unless the catalogue
// already translates that picture's label; then the old message of that
// English goes (a fuzzy or empty one stays for msgmerge).  Everything else
// is written back as it was, and a file with nothing to carry is not
// written, so running it again changes nothing.  tools/update-pot runs it
// on every po/LANG.po before msgmerge.
//
//   po_carry_labels TEMPLATE.pot LANG.po...
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One message of the file: its lines as they stand, and what they say.
struct Block {
    std::vector<std::string> lines;
    std::string context, id, str;
    bool has_context = false, fuzzy = false, obsolete = false;
};

const std::string OLD_CONTEXT = "label";

bool is_picture_label(const Block& block) {
    return block.has_context && !block.obsolete && block.context.rfind(OLD_CONTEXT + " ", 0) == 0;
}

bool is_old_label(const Block& block) { return block.has_context && block.context == OLD_CONTEXT; }

// A quoted PO string's text, its escapes undone.
std::string unquote(const std::string& text) {
    const size_t open = text.find('"'), close = text.rfind('"');
    std::string out;
    if (open == std::string::npos || close == open) return out;
    for (size_t i = open + 1; i < close; ++i) {
        if (text[i] != '\\' || i + 1 >= close) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return out;
}

std::string quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
    }
    return out + "\"";
}

// Reads what a block's lines say; an obsolete message's lines start "#~ ".
void parse(Block& block) {
    std::string* field = nullptr;
    for (std::string line : block.lines) {
        if (line.rfind("#~", 0) == 0) {
            block.obsolete = true;
            line.erase(0, line.size() > 2 && line[2] == ' ' ? 3 : 2);
        } else if (line.rfind("#,", 0) == 0) {
            block.fuzzy |= line.find("fuzzy") != std::string::npos;
            continue;
        } else if (line[0] == '#') {
            continue;
        }
        if (line.empty()) continue;
        if (line[0] == '"') {
            if (field) *field += unquote(line);
            continue;
        }
        const std::string keyword = line.substr(0, line.find(' '));
        field = keyword == "msgctxt" ? &block.context : keyword == "msgid" ? &block.id
              : keyword == "msgstr"  ? &block.str     : nullptr;
        if (keyword == "msgctxt") block.has_context = true;
        if (field) *field += unquote(line);
    }
}

// The block with `str` as its translation, not fuzzy: its comments, context
// and English kept, msgmerge's record of an earlier English ("#|") dropped.
void translate(Block& block, const std::string& str) {
    std::vector<std::string> lines;
    bool in_str = false;
    for (const std::string& line : block.lines) {
        if (line.rfind("#|", 0) == 0) continue;
        if (line.rfind("#,", 0) == 0) {
            std::string flags = line.substr(2), kept;
            std::istringstream words(flags);
            for (std::string word; words >> word;) {
                if (!word.empty() && word.back() == ',') word.pop_back();
                if (word != "fuzzy") kept += (kept.empty() ? " " : ", ") + word;
            }
            if (!kept.empty()) lines.push_back("#," + kept);
            continue;
        }
        if (line.rfind("msgstr", 0) == 0) {
            lines.push_back("msgstr " + quote(str));
            in_str = true;
            continue;
        }
        if (in_str && line[0] == '"') continue;
        in_str = false;
        lines.push_back(line);
    }
    block.lines = lines;
    block.str = str;
    block.fuzzy = false;
}

std::vector<Block> read_blocks(const std::string& path, bool& fine) {
    std::vector<Block> blocks(1);
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "po_carry_labels: cannot read %s\n", path.c_str());
        fine = false;
        return {};
    }
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            if (!blocks.back().lines.empty()) blocks.emplace_back();
            continue;
        }
        blocks.back().lines.push_back(line);
    }
    if (blocks.back().lines.empty()) blocks.pop_back();
    for (Block& block : blocks) parse(block);
    return blocks;
}

std::string key_of(const Block& block) { return block.context + '\4' + block.id; }

bool carry(const std::vector<Block>& labels, const std::string& path) {
    bool fine = true;
    std::vector<Block> blocks = read_blocks(path, fine);
    if (!fine) return false;
    std::map<std::string, std::string> old;   // English -> its translation
    std::map<std::string, Block*> standing;   // context and English -> the catalogue's message
    for (Block& block : blocks) {
        if (is_old_label(block) && !block.fuzzy && !block.str.empty()) old[block.id] = block.str;
        if (!block.obsolete) standing[key_of(block)] = &block;
    }
    std::set<std::string> drawn;   // the English of the pictures' labels
    std::vector<Block> added;
    added.reserve(labels.size());   // `block` may point into it
    int carried = 0;
    for (const Block& label : labels) {
        drawn.insert(label.id);
        const auto found = old.find(label.id);
        if (found == old.end()) continue;
        const auto there = standing.find(key_of(label));
        Block* block = there != standing.end() ? there->second : &added.emplace_back(label);
        if (!block->str.empty() && !block->fuzzy) continue;
        translate(*block, found->second);
        ++carried;
    }
    std::ostringstream out;
    bool first = true;
    auto write = [&](const Block& block) {
        if (!first) out << '\n';
        first = false;
        for (const std::string& line : block.lines) out << line << '\n';
    };
    // A picture's label new to the catalogue stands where the old message of
    // its English stood (msgmerge puts it in the template's order anyway).
    std::vector<bool> written(added.size());
    int dropped = 0;
    for (const Block& block : blocks) {
        const bool carried_over = is_old_label(block) && !block.fuzzy && !block.str.empty() && drawn.count(block.id);
        if (!carried_over) {
            write(block);
            continue;
        }
        ++dropped;
        for (size_t i = 0; i < added.size(); ++i)
            if (!written[i] && added[i].id == block.id) {
                write(added[i]);
                written[i] = true;
            }
    }
    for (size_t i = 0; i < added.size(); ++i)
        if (!written[i]) write(added[i]);
    if (carried == 0 && dropped == 0) return true;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file) {
        std::fprintf(stderr, "po_carry_labels: cannot write %s\n", path.c_str());
        return false;
    }
    if (carried > 0) std::printf("%s: %d picture labels carried over\n", path.c_str(), carried);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: po_carry_labels TEMPLATE.pot LANG.po...\n");
        return 2;
    }
    bool fine = true;
    std::vector<Block> labels;
    for (const Block& block : read_blocks(argv[1], fine))
        if (is_picture_label(block)) labels.push_back(block);
    for (int a = 2; a < argc; ++a) fine = carry(labels, argv[a]) && fine;
    return fine ? 0 : 1;
}
