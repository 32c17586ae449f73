// The manual pages in packaging/man against the programs' own --help: the
// same options, the version of the build, the usual sections, and pages that
// man renders without a warning.  And the one version: the project's, named
// by every program, page, the changelog and the metainfo.
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

std::set<std::string> option_names(const std::string& line) {
    // A name ends at the first character that is not a lowercase letter or hyphen, so --keys=KEYS
    // yields --keys. The regex is static to be compiled only once.
    static const std::regex option("--[a-z][a-z-]*");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), option); it != std::sregex_iterator(); ++it)
        names.insert(it->str());
    return names;
}

// The options --help lists: its lines that start with an indented option.
std::set<std::string> help_options(const std::string& help) {
    std::set<std::string> names;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        const size_t text = line.find_first_not_of(' ');
        // npos is itself greater than 2, so it is tested separately, and before compare, which
        // would throw on it. An indent of at least two spaces is required.
        if (text >= 2 && text != std::string::npos && line.compare(text, 2, "--") == 0) {
            // The whole line is searched, so a second option named further along it counts too.
            const std::set<std::string> found = option_names(line);
            names.insert(found.begin(), found.end());
        }
    }
    return names;
}

// A line of the page without its font changes and with plain hyphens.
std::string plain(std::string line) {
    // Turns \fB\-\-keys\fR into --keys; option_names would not recognise the escaped hyphens.
    line = std::regex_replace(line, std::regex(R"(\\f[BIRP])"), "");
    return std::regex_replace(line, std::regex(R"(\\-)"), "-");
}

struct Page {
    std::set<std::string> sections;
    std::set<std::string> options;   // the tags of OPTIONS' entries
    std::string title;               // the .TH line
};

// Walks the page line by line with two pieces of state: the current section, and whether the line
// before was .TP, which makes this line the tag of an entry. Only tags inside OPTIONS add option
// names, so options mentioned in running text or in other sections are left out.
Page read_page(const std::string& path) {
    Page page;
    std::istringstream lines(read_file(path));
    std::string section;
    bool tag_next = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(".TH ", 0) == 0) page.title = plain(line);
        if (line.rfind(".SH ", 0) == 0) {
            section = line.substr(4);
            // Strips the quotes of a heading such as "EXIT STATUS". The size check keeps a lone
            // quote from making size() - 2 wrap around.
            if (section.size() > 1 && section.front() == '"') section = section.substr(1, section.size() - 2);
            page.sections.insert(section);
            continue;
        }
        if (section == "OPTIONS" && tag_next) {
            const std::set<std::string> found = option_names(plain(line));
            page.options.insert(found.begin(), found.end());
        }
        // Set at the end of the pass, so it describes the previous line when the next one is read.
        tag_next = line == ".TP";
    }
    return page;
}

std::string listed(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += " " + name;
    return text;
}

// The page as the build made it, with the version and the release's date.
std::string built_page(const std::string& page) { return std::string(ACM_BUILD_DIR) + "/packaging/man/" + page; }

struct ManualCase {
    const char* page;
    std::string help_command;   // prints the usage
};

TEST(ManualPages, ListTheOptionsOfHelpAndTheBuildsVersion) {
    const std::string version = command_output("'" + program_path("acmodule") + "' --version");
    // Also guards the substr below, which would throw on output shorter than nine characters.
    ASSERT_EQ(version.rfind("acmodule ", 0), 0u);
    // "acmodule " is nine characters long: for "acmodule 1.2\n" the newline is at 12, so 12 - 9 =
    // 3 characters are taken, giving 1.2.
    const std::string number = version.substr(9, version.find('\n') - 9);
    const ManualCase cases[] = {
        {"acmodule.1", "'" + program_path("acmodule") + "' --help"},
        {"tonweave.1", "'" + program_path("tonweave") + "' --help"},
        {"acmodule-course.1", "'" + source_path("shell/course-shell") + "' --help"},
    };
    for (const ManualCase& c : cases) {
        SCOPED_TRACE(c.page);
        const Page page = read_page(built_page(c.page));
        const std::set<std::string> help = help_options(command_output(c.help_command));
        // Empty help means the command printed no options. The assertion ends the whole test, so
        // the pages after it are not compared.
        ASSERT_FALSE(help.empty());
        // The sets are compared in both directions, and the differences are gathered so that one
        // failure lists all the names.
        std::set<std::string> missing, extra;
        for (const std::string& name : help)
            if (!page.options.count(name)) missing.insert(name);
        for (const std::string& name : page.options)
            if (!help.count(name)) extra.insert(name);
        EXPECT_TRUE(missing.empty()) << "--help has options the page lacks:" << listed(missing);
        EXPECT_TRUE(extra.empty()) << "the page has options --help lacks:" << listed(extra);
        for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "EXIT STATUS", "EXAMPLES"})
            EXPECT_TRUE(page.sections.count(section)) << "no section " << section;
        // The leading space and closing quote pin the number down: 1.2 matches neither 11.2 nor
        // 1.2.1.
        EXPECT_NE(page.title.find(" " + number + "\""), std::string::npos)
            << "the page is not of version " << number << ": " << page.title;
    }
}

TEST(ManualPages, RenderWithoutWarnings) {
    if (std::system("command -v man >/dev/null 2>&1") != 0) GTEST_SKIP() << "man is not installed";
    for (const char* page : {"acmodule.1", "tonweave.1", "acmodule-course.1"}) {
        SCOPED_TRACE(page);
        // The order of the redirections matters: standard error is sent to the pipe first, and
        // only then is standard output dropped. The other way round, both would go to /dev/null
        // and the test would see no warnings. The fixed width keeps line-breaking warnings
        // independent of the terminal.
        const std::string warnings = command_output(
            "LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z '" +
            built_page(page) + "' 2>&1 >/dev/null");
        EXPECT_EQ(warnings, "");
    }
}

TEST(OneVersion, ProgramsPagesChangelogAndMetainfoNameTheProjectsVersion) {
    // The expected version comes from the build's own definition, not from a program's output as
    // in the test above, so programs that agree on a wrong number still fail.
    const std::string version = ACM_PROJECT_VERSION;
    const std::string acmodule = "'" + program_path("acmodule") + "'";
    EXPECT_EQ(command_output(acmodule + " --version"), "acmodule " + version + "\n");
    EXPECT_EQ(command_output("'" + program_path("tonweave") + "' --version"), "tonweave " + version + "\n");
    // The shell answers without a state folder of its own: the one named cannot even be made.
    EXPECT_EQ(command_output("'" + source_path("shell/course-shell") + "' --acmodule=" + acmodule +
                             " --state=/dev/null/state --version"),
              "course-shell " + version + "\n");
    for (const char* page : {"acmodule.1", "tonweave.1", "acmodule-course.1"})
        EXPECT_NE(read_page(built_page(page)).title.find(" " + version + "\""), std::string::npos) << page;
    const std::string changelog = read_file(source_path("packaging/debian/changelog"));
    // Only the first line is examined, and it must begin with the package name and this version in
    // brackets.
    EXPECT_EQ(changelog.substr(0, changelog.find('\n')).rfind("acmodule (" + version + ") ", 0), 0u)
        << "the changelog's top entry";
    for (const char* metainfo : {"invalid.acmodule.course.metainfo.xml", "invalid.acmodule.tonweave.metainfo.xml"}) {
        const std::string text = read_file(source_path(std::string("packaging/desktop/") + metainfo));
        const size_t releases = text.find("<releases>");
        ASSERT_NE(releases, std::string::npos) << metainfo;
        // The first release of any version and the first of this version must be at the same
        // position, so this version heads the list. With no release at all both searches give npos
        // and agree, but the check for notes below then fails.
        EXPECT_EQ(text.find("<release version=\"", releases), text.find("<release version=\"" + version + "\"", releases))
            << metainfo << ": the newest release";
        EXPECT_NE(text.find("<description>", text.find("<release version=", releases)), std::string::npos)
            << metainfo << ": the release has notes";
    }
}

}  // namespace
