// Golden screens: every page of acmodule in every display mode, a few pages
// after keys that change what they show, two walks through the course,
// tonweave's screens on every adapter, and in each translated language every
// page in VGA and in CGA's 640 x 200 and the two walks; each run headless and
// reduced to two hashes: the pixels of all its snapshots (and a text screen's
// characters), and its trace with the exit status and the progress cell.  The
// committed files in tests/golden/ hold what the programs showed when they
// were last made; tools/update-golden remakes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "course_model.h"
#include "course_run.h"
#include "golden_file.h"
#include "harness.h"
#include "platform/snapshot.h"
#include "platform/snapshot_test_support.h"

namespace {

struct Case {
    std::string name;
    std::string keys;
    int16_t start = 10;   // acmodule's start page
};

// The snapshots a run left in `dir`/shots, in order, with the trace
// (snapshot paths are relative, so the trace does not name the folder).
std::string run_hashes(const RunResult& run, const std::string& dir, int16_t cell) {
    golden::Hash pixels;
    for (int n = 1;; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "/%04d", n);
        const std::string base = dir + "/shots" + name;
        std::vector<uint8_t> shot;
        int width = 0;
        int height = 0;
        if (!pc::read_indexed_png(base + ".png", shot, width, height)) break;
        pixels.add_number(width);
        pixels.add_number(height);
        pixels.add(shot.data(), shot.size());
        pixels.add(read_file(base + ".txt"));
    }
    golden::Hash trace;
    for (const std::string& line : run.trace) trace.add(line);
    trace.add_number(run.status);
    trace.add_number(cell);
    trace.add(run.err);
    return pixels.hex() + " " + trace.hex();
}

// From page 10 to the end, every lesson and demonstration left with F10;
// each quiz answered `first_wrong` ? wrong at its first showing, right after.
std::string walk_keys(bool first_wrong) {
    std::string keys;
    std::set<int16_t> answered;
    int16_t page = 10;
    for (int step = 0; step < 1000 && page != model::COMPLETED; ++step) {
        const model::Page* row = model::find(page);
        if (!row) break;
        if (row->kind != model::Kind::quiz) {
            keys += "<F10>";
            page = row->next;
            continue;
        }
        const bool wrong = first_wrong && answered.insert(page).second;
        keys += course::answer_keys(wrong ? row->expected ^ 1 : row->expected);
        page = wrong ? row->next_if_wrong : row->next;
    }
    return keys;
}

// Another language's screens differ from English in their words and in
// the decimal separator of the sweeps' readouts: its pages, sweeps and walks
// show them all, the marks and history add nothing.
std::vector<Case> acmodule_cases(bool translated) {
    std::vector<Case> cases;
    for (const model::Page& page : model::pages()) {
        const std::string number = std::to_string(page.page);
        cases.push_back({"page-" + number, "", page.page});
        if (page.kind == model::Kind::demonstration)
            cases.push_back({"sweep-" + number, "<F1><F1><F1><F2><F2><F2><F2><F2>", page.page});
        if (!translated && page.kind == model::Kind::quiz)
            cases.push_back({"quiz-" + number + "-marks", "<F1><F3><F5><F1>", page.page});
    }
    if (!translated) cases.push_back({"history", "<F10><F10><F10><F9><F9><F9><F9><F10><ESC>", 10});
    cases.push_back({"walk-right", walk_keys(false), 10});
    cases.push_back({"walk-wrong-first", walk_keys(true), 10});
    return cases;
}

// 440 Hz with two harmonics, plotted and left; then mistakes and edits: bad
// values asked again, an entry past the table, an edit with Backspace and
// Esc, a frequency of 0 deleting an entry, a plot of what is left, 22
// clearing the table and a plot of nothing.
const std::vector<Case> tonweave_cases = {
    {"entry", ""},
    {"plot", "1\n440\n10\n0\n2\n880\n5\n90\n3\n1320\n3\n0\n0\n\n99\n"},
    {"edits",
     "1\n4400O<BKSP><BKSP>\nabc\n-3\n20001\n440\n11\n7\n361\n90\n2\n0.5\n0\n0\n"
     "12\n1\n55<ESC>660\n2\n180\n2\n0\n0\n\n22\n0\n\n99\n"},
};

struct Target {
    std::string program;
    std::string adapter;
    std::string language = "";   // empty: English, as the programs start
};

void PrintTo(const Target& target, std::ostream* out) {
    *out << target.program << " " << target.adapter << " " << target.language;
}

// acmodule in VGA and in CGA's 640 x 200 for every catalogue in po/, so a
// new language gets its golden files without a change here.
std::vector<Target> language_targets() {
    std::vector<std::string> languages;
    for (const auto& entry : std::filesystem::directory_iterator(source_path("po")))
        if (entry.path().extension() == ".po") languages.push_back(entry.path().stem().string());
    std::sort(languages.begin(), languages.end());
    std::vector<Target> targets;
    for (const std::string& language : languages)
        for (const char* adapter : {"vga", "cga"}) targets.push_back({"acmodule", adapter, language});
    return targets;
}

class GoldenScreens : public ::testing::TestWithParam<Target> {};

TEST_P(GoldenScreens, MatchTheCommittedHashes) {
    const Target& target = GetParam();
    const std::string& program = target.program;
    const bool translated = !target.language.empty();
    const std::vector<Case> cases = program == "acmodule"
                                        ? (target.adapter == "other" || target.adapter == "none"
                                               ? std::vector<Case>{{"page-10", "", 10}}
                                               : acmodule_cases(translated))
                                        : tonweave_cases;
    ASSERT_GT(cases.size(), 0u);
    golden::Entries actual;
    for (const Case& c : cases) {
        const std::string dir = make_temp_dir("golden");
        std::vector<std::string> args = {"--adapter=" + target.adapter, "--snapshot=shots"};
        if (translated) args.push_back("--language=" + target.language);
        int16_t cell = 0;
        if (program == "acmodule") {
            write_cell_file(dir, course::CELL_ADDRESS, c.start);
            args.push_back(launch_argument(course::CELL_OFFSET, course::CELL_SEGMENT));
        } else {
            args.push_back("--mute");
        }
        const RunResult run = run_program(program, args, dir, c.keys);
        if (program == "acmodule") cell = read_cell(dir, course::CELL_ADDRESS);
        actual[c.name] = run_hashes(run, dir, cell);
        std::filesystem::remove_all(dir);
    }
    const std::string suffix = translated ? "-" + target.language : "";
    golden::check_against(source_path("tests/golden/") + program + "-" + target.adapter + suffix + ".txt",
                          "# case pixels trace: written by tools/update-golden\n", actual);
}

INSTANTIATE_TEST_SUITE_P(
    EachProgramAndAdapter, GoldenScreens,
    ::testing::Values(Target{"acmodule", "vga"}, Target{"acmodule", "ega"}, Target{"acmodule", "cga"},
                      Target{"acmodule", "hercules"}, Target{"acmodule", "other"},
                      Target{"acmodule", "none"}, Target{"tonweave", "vga"}, Target{"tonweave", "ega"},
                      Target{"tonweave", "cga"}, Target{"tonweave", "mcga"},
                      Target{"tonweave", "hercules"}, Target{"tonweave", "other"},
                      Target{"tonweave", "none"}),
    [](const ::testing::TestParamInfo<Target>& info) {
        return info.param.program + "_" + info.param.adapter;
    });

INSTANTIATE_TEST_SUITE_P(EachLanguage, GoldenScreens, ::testing::ValuesIn(language_targets()),
                         [](const ::testing::TestParamInfo<Target>& info) {
                             return info.param.program + "_" + info.param.adapter + "_" + info.param.language;
                         });

}  // namespace
