// Every picture's drawing calls at the offset its pages draw it, in design
// units, in each display mode, against tests/golden/pictures/: one file a
// picture and offset, one call a line, so that a label moved by one unit or
// a line made one unit shorter is a one-line difference naming the call,
// even where no pixel moves.  Display modes that draw the same calls share
// one block of lines.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "golden_file.h"
#include "lessons/page_test_support.h"
#include "pictures/picture_test_support.h"

namespace {

namespace fs = std::filesystem;

// A call as its line: the routine, its arguments, and the text it shows.
std::string call_line(const DrawCall& call) {
    std::string line = call.routine + "(";
    for (size_t i = 0; i < call.args.size(); ++i) line += (i ? ", " : "") + std::to_string(call.args[i]);
    line += ")";
    if (!call.text.empty()) line += " \"" + call.text + "\"";
    return line;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines that differ, marked "-" (the committed file's) and "+" (the
// build's), each with its line number: a longest common subsequence is
// small work for files of a few dozen lines.
std::string differing_lines(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> a = lines_of(expected), b = lines_of(actual);
    std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (size_t i = a.size(); i-- > 0;)
        for (size_t j = b.size(); j-- > 0;)
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    std::string out;
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            ++i, ++j;
        } else if (i < a.size() && (j == b.size() || common[i + 1][j] >= common[i][j + 1])) {
            out += "    - " + std::to_string(i + 1) + ": " + a[i] + "\n";
            ++i;
        } else {
            out += "    + " + std::to_string(j + 1) + ": " + b[j] + "\n";
            ++j;
        }
    }
    return out;
}

class GoldenPictures : public PictureSurface {
protected:
    // The picture's file: its calls in each mode, modes that draw alike together.
    std::string picture_file(const CatalogueEntry& entry, const PictureCall& picture) {
        std::vector<std::pair<std::string, std::string>> blocks;   // modes, calls
        for (int16_t mode : PAGE_MODES) {
            use_page_mode(mode);
            std::string calls;
            for (const DrawCall& call : record(picture.routine, picture.dx, picture.dy))
                calls += call_line(call) + "\n";
            auto same = std::find_if(blocks.begin(), blocks.end(), [&](const auto& b) { return b.second == calls; });
            if (same != blocks.end()) same->first += std::string(", ") + mode_name(mode);
            else blocks.push_back({mode_name(mode), calls});
        }
        std::string text = "# " + std::string(entry.name) + " drawn at (" + std::to_string(picture.dx) + ", " +
                           std::to_string(picture.dy) +
                           "): its drawing calls in design units, by display mode; written by tools/update-golden\n";
        for (const auto& [modes, calls] : blocks)
            text += "\n[" + (blocks.size() == 1 ? std::string("every display mode") : modes) + "]\n" + calls;
        return text;
    }
};

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(GoldenPictures, CallsMatchTheCommittedFiles) {
    const fs::path folder = fs::path(ACM_SOURCE_DIR) / "tests" / "golden" / "pictures";
    std::map<std::string, std::string> actual;   // file name -> contents
    for (const PictureCall& picture : pictures_as_drawn()) {
        const CatalogueEntry* entry = find_picture(picture.routine);
        ASSERT_NE(entry, nullptr);
        actual[std::string(entry->name) + "@" + std::to_string(picture.dx) + "," + std::to_string(picture.dy) +
               ".txt"] = picture_file(*entry, picture);
    }
    if (golden::updating()) {
        fs::create_directories(folder);
        for (const fs::directory_entry& file : fs::directory_iterator(folder))
            if (!actual.count(file.path().filename().string())) fs::remove(file.path());
        for (const auto& [name, text] : actual) {
            std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
            out << text;
            ASSERT_TRUE(out.good()) << "cannot write " << (folder / name).string();
        }
        return;
    }
    std::string differences;
    for (const auto& [name, text] : actual) {
        if (!fs::exists(folder / name)) differences += "  new: " + name + "\n";
        else if (const std::string committed = read_file(folder / name); committed != text)
            differences += "  changed: " + name + "\n" + differing_lines(committed, text);
    }
    if (fs::is_directory(folder))
        for (const fs::directory_entry& file : fs::directory_iterator(folder))
            if (!actual.count(file.path().filename().string()))
                differences += "  gone: " + file.path().filename().string() + "\n";
    if (!differences.empty())
        ADD_FAILURE() << "the pictures' calls differ from " << folder.string() << ":\n"
                      << differences << "if the change is meant, run tools/update-golden";
}

}  // namespace
