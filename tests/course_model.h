// A model of the module as a student meets it: the page history, the
// navigation keys and the quiz marking, written down here on their own so
// that a run of the built program can be checked against it key for key,
// over the program's own page graph.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "harness.h"

namespace model {

enum class Kind { lesson, quiz, demonstration };

struct Page {
    int16_t page;
    Kind kind;
    int16_t next;           // a quiz: after a right answer
    int16_t next_if_wrong;  // quizzes only
    int16_t choices;        // quizzes only: 4 or 5
    int16_t expected;       // quizzes only: bit 0 = F1 ... bit 4 = F5
};

constexpr int16_t COMPLETED = 999;
constexpr int16_t HALTED = 9999;

// The page graph is the program's own, as list_pages prints it: the model
// checks how the module walks it, key for key, not what the table holds.
inline std::vector<Page> read_pages() {
    std::vector<Page> listed;
    FILE* list = popen(("'" + program_path("list_pages") + "'").c_str(), "r");
    if (!list) return listed;
    int page = 0, next = 0, wrong = 0, choices = 0, expected = 0;
    char kind[32];
    while (std::fscanf(list, "%d %31s %d %d %d %d", &page, kind, &next, &wrong, &choices, &expected) == 6) {
        const std::string name = kind;
        listed.push_back({static_cast<int16_t>(page),
                          name == "quiz" ? Kind::quiz : name == "demonstration" ? Kind::demonstration : Kind::lesson,
                          static_cast<int16_t>(next), static_cast<int16_t>(wrong),
                          static_cast<int16_t>(choices), static_cast<int16_t>(expected)});
    }
    pclose(list);
    return listed;
}

inline const std::vector<Page>& pages() {
    static const std::vector<Page> listed = read_pages();
    return listed;
}

inline const Page* find(int16_t page) {
    for (const Page& row : pages())
        if (row.page == page) return &row;
    return nullptr;
}

// The lesson page that leads on to `page`, so that a test can start just
// before a quiz wherever a course author has put it.
inline int16_t page_before(int16_t page) {
    for (const Page& row : pages())
        if (row.kind == Kind::lesson && row.next == page) return row.page;
    return 0;
}

// The pages along right answers from the first page, the last of them the
// one whose successor completes the module.
inline std::vector<int16_t> main_path() {
    std::vector<int16_t> path;
    for (const Page* row = find(10); row && std::find(path.begin(), path.end(), row->page) == path.end();
         row = find(row->next))
        path.push_back(row->page);
    return path;
}

inline bool on_main_path(int16_t page) {
    const std::vector<int16_t> path = main_path();
    return std::find(path.begin(), path.end(), page) != path.end();
}

inline std::vector<int16_t> main_quizzes() {
    std::vector<int16_t> quizzes;
    for (int16_t page : main_path())
        if (find(page)->kind == Kind::quiz) quizzes.push_back(page);
    return quizzes;
}

// A wrong answer to a quiz: its first choice that the right answer leaves out.
inline int16_t wrong_answer(const Page& quiz) {
    for (int bit = 0; bit < quiz.choices; ++bit)
        if (!(quiz.expected & (1 << bit))) return static_cast<int16_t>(1 << bit);
    return 0;   // every choice is right: nothing selected is wrong
}

// The pages a wrong answer to a main quiz leads through (remedial quizzes
// answered wrong too), the first page back on the main path last.
inline std::vector<int16_t> remedial_chain(int16_t quiz) {
    std::vector<int16_t> chain;
    for (int16_t page = find(quiz)->next_if_wrong; find(page) && chain.size() <= pages().size();) {
        chain.push_back(page);
        if (on_main_path(page)) break;
        const Page* row = find(page);
        page = row->kind == Kind::quiz ? row->next_if_wrong : row->next;
    }
    return chain;
}

// The keys a sequence is made of, as a key script writes them.  The plain
// keys ';', '?', 'C' and 'D' have the codes of the scan codes of F1, F5, F9
// and F10: taking one for the other is a fault worth catching.
struct KeyInfo {
    const char* script;
    int function;   // 1..12 for F1..F12, 0 for every other key
    bool escape;
};

constexpr KeyInfo keys[] = {
    {"<F1>", 1, false},  {"<F2>", 2, false},   {"<F3>", 3, false},   {"<F4>", 4, false},
    {"<F5>", 5, false},  {"<F6>", 6, false},   {"<F7>", 7, false},   {"<F8>", 8, false},
    {"<F9>", 9, false},  {"<F10>", 10, false}, {"<F11>", 11, false}, {"<F12>", 12, false},
    {"<ESC>", 0, true},  {"<ENTER>", 0, false}, {"<UP>", 0, false},  {"<PGDN>", 0, false},
    {"<BKSP>", 0, false}, {"<SPACE>", 0, false}, {";", 0, false},    {"?", 0, false},
    {"C", 0, false},     {"D", 0, false},      {"x", 0, false},
};
constexpr int KEY_COUNT = static_cast<int>(sizeof keys / sizeof keys[0]);
constexpr int F1 = 0, F9 = 8, F10 = 9, ESC = 12, FIRST_OTHER = 13;

using Group = std::vector<int>;   // indices into keys, typed all at once

// What the student sees when asked for the next keys: the page on the
// screen and how many pages have been shown so far.
struct View {
    const Page* page;
    int showing;
};

// The module's run in the model.  `next_group` is asked for more keys
// whenever the module waits for one with none typed ahead; an empty group
// means the keys are used up, which ends the run as ESC would.
struct Module {
    int16_t current = 0;
    int16_t history[10] = {};
    int16_t depth = 0;
    std::deque<int> typed;
    std::vector<std::string> transcript;   // "page N" and "notice", in order
    int16_t cell = -1;
    int showing = 0;

    std::function<Group(const View&)> next_group;
    const Page* on_screen = nullptr;
    bool input_ended = false;

    // -1 when the keys are used up.
    int read() {
        if (typed.empty() && !input_ended) {
            Group group = next_group(View{on_screen, showing});
            if (group.empty()) input_ended = true;
            typed.insert(typed.end(), group.begin(), group.end());
        }
        if (typed.empty()) return -1;
        int key = typed.front();
        typed.pop_front();
        return key;
    }

    void push(int16_t page) {
        for (int i = 9; i > 0; --i) history[i] = history[i - 1];
        history[0] = page;
    }

    // A lesson page: the successor, or back through the history.
    bool lesson(const Page& page) {
        typed.clear();   // keys typed while the page was drawn
        for (;;) {
            const int key = read();
            if (key < 0) return false;
            if (keys[key].escape) {
                current = HALTED;
                return true;
            }
            if (keys[key].function == 10) {
                depth = static_cast<int16_t>(depth > 0 ? depth - 1 : 0);
                push(page.next);
                current = page.next;
                return true;
            }
            if (keys[key].function == 9) {
                if (++depth > 9) {
                    depth = 9;
                    transcript.push_back("notice");
                }
                current = history[depth];
                return true;
            }
        }
    }

    bool quiz(const Page& page) {
        int mask = 0;
        for (;;) {
            const int key = read();
            if (key < 0) return false;
            if (keys[key].escape) {
                current = HALTED;
                return true;
            }
            const int function = keys[key].function;
            if (function >= 1 && function <= page.choices) mask ^= 1 << (function - 1);
            if (function == 10) break;
        }
        current = mask == page.expected ? page.next : page.next_if_wrong;
        return true;
    }

    // Only F10 leaves a demonstration; ESC and F9 do nothing there.
    bool demonstration(const Page& page) {
        for (;;) {
            const int key = read();
            if (key < 0) return false;
            if (keys[key].function == 10) {
                current = page.next;
                return true;
            }
        }
    }

    void start(int16_t page) {
        current = page;
        for (int16_t& entry : history) entry = page;
        depth = 0;
        for (;;) {
            on_screen = find(current);
            transcript.push_back("page " + std::to_string(current));
            ++showing;
            const bool going = on_screen->kind == Kind::lesson ? lesson(*on_screen)
                               : on_screen->kind == Kind::quiz ? quiz(*on_screen)
                                                               : demonstration(*on_screen);
            if (!going || current == HALTED) {
                cell = history[0];
                return;
            }
            if (current == COMPLETED) {
                cell = 0;
                return;
            }
        }
    }
};

// A student who presses keys at random, but with a purpose: mostly on,
// sometimes back (rarely ten times or more in a row), keys that do nothing
// in between and now and then several keys typed ahead at once.  A curious one: it notes every page it sees in
// `seen`, and at a quiz it picks the answer that leads, within a few pages,
// to a page not seen yet, answering at random when both roads are known.
// Fixed seeds give fixed sequences on every standard library: only the
// engine's raw output is used, never a distribution.
class Student {
public:
    Student(uint32_t seed, int key_budget, std::set<int16_t>& pages_seen)
        : rng(seed), budget(key_budget), seen(pages_seen) {}

    // A start page drawn from the page table.
    int16_t any_page() { return pages()[below(static_cast<uint32_t>(pages().size()))].page; }

    // The groups handed out so far, as one key script.
    std::string script() const { return written; }

    Group operator()(const View& view) {
        if (budget <= 0) {
            // The last key: ESC, or nothing more, which ends the run as ESC does.
            if (finished) return {};
            finished = true;
            return below(2) ? Group{ESC} : Group{};
        }
        seen.insert(view.page->page);
        if (view.showing != planned_for || plan.empty()) {
            plan = plan_for(*view.page);
            planned_for = view.showing;
        }
        Group group;
        const bool ahead = below(100) < 8;
        size_t take = ahead ? 2 + below(2) : 1;
        while (take-- > 0 && !plan.empty()) {
            group.push_back(plan.front());
            plan.pop_front();
        }
        // Typed ahead past the key that leaves the page: the next page gets them.
        if (ahead && plan.empty())
            for (uint32_t extra = 1 + below(2); extra > 0; --extra) group.push_back(any_key());
        budget -= static_cast<int>(group.size());
        write(group);
        return group;
    }

private:
    std::mt19937 rng;
    int budget;
    std::set<int16_t>& seen;
    bool finished = false;
    int planned_for = -1;
    int backing_up = 0;   // F9 presses still to come, one a lesson page
    std::deque<int> plan;
    std::string written;

    uint32_t below(uint32_t n) { return static_cast<uint32_t>((static_cast<uint64_t>(rng()) * n) >> 32); }

    int ignored_key() { return static_cast<int>(FIRST_OTHER + below(KEY_COUNT - FIRST_OTHER)); }
    int any_key() {
        const uint32_t pick = below(10);
        if (pick < 3) return F10;
        if (pick < 6) return static_cast<int>(F1 + below(5));
        if (pick < 7) return F9;
        return ignored_key();
    }
    // F1..F8, F11, F12 and the plain keys: nothing on a lesson page.
    int lesson_ignored_key() {
        const uint32_t pick = below(3);
        if (pick == 0) return static_cast<int>(F1 + below(8));
        if (pick == 1) return static_cast<int>(10 + below(2));
        return ignored_key();
    }

    bool leads_to_new(int16_t page, int steps) const {
        const Page* row = find(page);
        if (!row || steps == 0) return false;
        if (!seen.count(page)) return true;
        if (row->kind != Kind::quiz) return leads_to_new(row->next, steps - 1);
        return leads_to_new(row->next, steps - 1) || leads_to_new(row->next_if_wrong, steps - 1);
    }

    std::deque<int> plan_for(const Page& page) {
        std::deque<int> keys_for_page;
        if (page.kind == Kind::lesson) {
            // Now and then all the way back and past the oldest page.
            if (backing_up == 0 && below(200) == 0) backing_up = 10;
            if (backing_up > 0) {
                --backing_up;
                return {F9};
            }
            for (uint32_t n = below(4) == 0 ? 1 + below(2) : 0; n > 0; --n)
                keys_for_page.push_back(lesson_ignored_key());
            keys_for_page.push_back(below(100) < 85 ? F10 : F9);
        } else if (page.kind == Kind::quiz) {
            const bool right = leads_to_new(page.next_if_wrong, 6) ? false
                               : leads_to_new(page.next, 6)    ? true
                                                               : below(2) == 0;
            if (right) {
                std::vector<int> marks;
                for (int bit = 0; bit < 5; ++bit)
                    if (page.expected & (1 << bit)) marks.push_back(F1 + bit);
                if (below(4) == 0) {   // a choice marked and unmarked again
                    const int twice = static_cast<int>(F1 + below(static_cast<uint32_t>(page.choices)));
                    marks.push_back(twice);
                    marks.push_back(twice);
                }
                if (page.choices == 4 && below(3) == 0) marks.push_back(F1 + 4);
                if (below(3) == 0) marks.push_back(ignored_key());
                for (size_t i = marks.size(); i > 1; --i)
                    std::swap(marks[i - 1], marks[below(static_cast<uint32_t>(i))]);
                keys_for_page.insert(keys_for_page.end(), marks.begin(), marks.end());
            } else {
                for (uint32_t n = below(4); n > 0; --n)
                    keys_for_page.push_back(below(4) ? static_cast<int>(F1 + below(5)) : ignored_key());
            }
            keys_for_page.push_back(F10);
        } else {
            const int playful[] = {F1, F1 + 1, F9, ESC};
            for (uint32_t n = below(5); n > 0; --n)
                keys_for_page.push_back(below(5) ? playful[below(4)] : ignored_key());
            keys_for_page.push_back(F10);
        }
        return keys_for_page;
    }

    void write(const Group& group) {
        if (group.size() > 1) written += "{";
        for (int key : group) written += keys[key].script;
        if (group.size() > 1) written += "}";
    }
};

}  // namespace model
