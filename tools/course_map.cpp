// Writes the course's page graph as a Graphviz graph on standard output:
// the main path from the first page to the end of the module, each quiz with
// its right and wrong way on, the remedial chains beside the quiz that leads
// into them, the two frequency sweeps and the pages that send the student to
// tonweave.  A run of lesson pages that follow one another, with no other
// way into them, is one box.  tools/make-course-map turns it into
// docs/course-map.svg.
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "demos/sweep_demo.h"
#include "draw/panels.h"
#include "lessons/lesson_text.h"
#include "lessons/page_table.h"
#include "quiz/quiz_catalogue.h"
#include "runner/current_page.h"
#include "runner/page_loop.h"

namespace {

bool mentions_tonweave(int16_t page) {
    const PageText* text = find_page_text(page);
    if (!text) return false;
    for (const char* line : text->lines)
        if (line && std::strstr(line, "tonweave")) return true;
    return false;
}

// A page that keeps a box of its own whatever comes before and after it.
bool stands_alone(const PageRow& row) { return row.kind != PageKind::lesson || mentions_tonweave(row.page); }

std::vector<int16_t> successors(const PageRow& row) {
    std::vector<int16_t> next = {row.next};
    if (row.kind == PageKind::quiz) next.push_back(row.next_if_wrong);
    return next;
}

std::string node(int16_t page) { return page == PAGE_COMPLETED ? "completed" : "p" + std::to_string(page); }

}  // namespace

int main() {
    std::map<int16_t, int> ways_in;
    for (const PageRow& row : page_table)
        for (int16_t next : successors(row)) ++ways_in[next];

    // The main path: the right answers' way from the first page to the end.
    std::set<int16_t> main_path;
    for (const PageRow* row = find_page_row(FIRST_PAGE); row && !main_path.count(row->page);
         row = find_page_row(row->next))
        main_path.insert(row->page);

    // Each box is a run of pages: a lesson page joins the one before it when
    // that is a plain lesson page leading only to it and nothing else leads in.
    std::map<int16_t, int16_t> box_of;              // page -> the first page of its box
    std::map<int16_t, std::vector<int16_t>> boxes;  // first page -> its pages
    for (const PageRow& row : page_table) {
        if (box_of.count(row.page)) continue;
        std::vector<int16_t>& pages = boxes[row.page];
        for (const PageRow* at = &row;;) {
            pages.push_back(at->page);
            box_of[at->page] = row.page;
            if (stands_alone(*at)) break;
            const PageRow* next = find_page_row(at->next);
            if (!next || stands_alone(*next) || ways_in[next->page] != 1 || box_of.count(next->page)) break;
            at = next;
        }
    }

    // The remedial pages each main quiz's wrong answer leads into.
    std::map<int16_t, std::vector<int16_t>> chains;   // main quiz -> first pages of its boxes
    for (const PageRow& row : page_table) {
        if (row.kind != PageKind::quiz || !main_path.count(row.page)) continue;
        std::vector<int16_t> open = {row.next_if_wrong};
        std::set<int16_t> seen;
        while (!open.empty()) {
            const int16_t page = open.back();
            open.pop_back();
            const PageRow* at = find_page_row(page);
            if (!at || main_path.count(page) || !seen.insert(box_of[page]).second) continue;
            chains[row.page].push_back(box_of[page]);
            const int16_t last = boxes[box_of[page]].back();
            for (int16_t next : successors(*find_page_row(last))) open.push_back(next);
        }
    }

    std::printf("digraph course {\n");
    std::printf("  graph [rankdir=TB, nodesep=0.3, ranksep=0.3, fontname=\"DejaVu Sans\", fontsize=12, "
                "labelloc=t, label=\"acmodule: the pages and the ways between them\"];\n");
    std::printf("  node [fontname=\"DejaVu Sans\", fontsize=10, shape=box, style=\"rounded,filled\", "
                "fillcolor=\"#e8eef8\", margin=\"0.08,0.03\"];\n");
    std::printf("  edge [fontname=\"DejaVu Sans\", fontsize=9, arrowsize=0.6];\n");
    std::printf("  completed [label=\"module completed\", shape=oval, fillcolor=\"#d8d8d8\", group=main];\n");
    for (const auto& [first, pages] : boxes) {
        const PageRow& row = *find_page_row(first);
        std::string label = pages.size() == 1 ? "page " + std::to_string(first)
                                              : "pages " + std::to_string(first) + "-" +
                                                    std::to_string(pages.back()) + "\\n(" +
                                                    std::to_string(pages.size()) + " pages)";
        std::string look;
        if (row.kind == PageKind::quiz) {
            const QuizRecord* quiz = find_quiz(first);
            label = "quiz " + std::to_string(first) + "\\n" +
                    std::to_string(quiz ? lines_in(quiz->choices) : 0) + " choices";
            look = main_path.count(first) ? ", shape=hexagon, fillcolor=\"#ffd980\""
                                          : ", shape=hexagon, fillcolor=\"#ffe9b8\"";
        } else if (row.sweep) {
            label = (row.sweep == &capacitor_sweep ? "capacitor sweep\\npage " : "inductor sweep\\npage ") +
                    std::to_string(first);
            look = ", shape=box3d, style=filled, fillcolor=\"#c8ecc8\"";
        } else if (mentions_tonweave(first)) {
            label += "\\nmentions tonweave";
            look = ", shape=note, style=filled, fillcolor=\"#e0d0f4\"";
        } else if (!main_path.count(first)) {
            look = ", fillcolor=\"#fbe0dc\"";
        }
        // One group keeps the main path in a straight column.
        if (main_path.count(first)) look += ", group=main";
        std::printf("  %s [label=\"%s\"%s];\n", node(first).c_str(), label.c_str(), look.c_str());
    }
    for (const auto& [quiz, chain] : chains) {
        std::printf("  subgraph cluster_%d {\n    label=\"remedial chain of quiz %d\"; style=dashed; "
                    "color=\"#c05040\"; fontcolor=\"#c05040\";\n   ",
                    quiz, quiz);
        for (int16_t first : chain) std::printf(" %s;", node(first).c_str());
        std::printf("\n  }\n");
    }
    for (const auto& [first, pages] : boxes) {
        const PageRow& last = *find_page_row(pages.back());
        const bool on_main = main_path.count(last.page) != 0;
        const std::string from = node(first);
        const std::string to = node(box_of.count(last.next) ? box_of[last.next] : last.next);
        if (last.kind == PageKind::quiz) {
            std::printf("  %s -> %s [label=\"right\"%s];\n", from.c_str(), to.c_str(),
                        on_main ? ", weight=10, penwidth=1.6" : ", color=\"#308030\"");
            std::printf("  %s -> %s [label=\"wrong\", color=\"#c05040\", fontcolor=\"#c05040\", style=dashed];\n",
                        from.c_str(), node(box_of[last.next_if_wrong]).c_str());
        } else {
            const bool back_to_main = !on_main && main_path.count(last.next);
            std::printf("  %s -> %s%s;\n", from.c_str(), to.c_str(),
                        on_main ? " [weight=10, penwidth=1.6]"
                        : back_to_main ? " [color=\"#c05040\", constraint=false]"
                                       : "");
        }
    }
    std::printf("}\n");
    return 0;
}
