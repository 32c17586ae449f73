#include "options.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

pc::Options parse(std::vector<std::string> words) {
    std::vector<char*> argv{const_cast<char*>("program")};
    for (std::string& word : words) argv.push_back(word.data());
    return pc::parse_options(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, CommonOptionsAreTakenAndTheRestAreArguments) {
    pc::Options options = parse({"--adapter=hercules", "AC30004200913", "--headless", "--keys=<F10>",
                                 "--snapshot=shots", "--trace=t.txt", "--scale=3", "extra"});
    EXPECT_TRUE(options.error.empty()) << options.error;
    EXPECT_EQ(options.adapter, pc::Adapter::hercules);
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.has_keys);
    EXPECT_EQ(options.keys, "<F10>");
    EXPECT_EQ(options.snapshot_dir, "shots");
    EXPECT_EQ(options.trace_file, "t.txt");
    EXPECT_EQ(options.scale, 3);
    ASSERT_EQ(options.args.size(), 2u);
    EXPECT_EQ(options.args[0], "AC30004200913");
}

TEST(Options, BadValuesAreReported) {
    const std::vector<std::string> bad[] = {{"--adapter=ps2"}, {"--scale=0"}, {"--scale=x"},
                                            {"--keys=@/nonexistent/keys"}, {"--frobnicate"},
                                            {"--phosphor=blue"}, {"--trace="}};
    for (const auto& words : bad) EXPECT_FALSE(parse(words).error.empty()) << words[0];
}

// An option is its whole word, with its value after "=": a shortened name
// or a value given as the next word is refused by name rather than taken
// for another option, and a program's own option (tonweave's --mute) is no
// common one.
TEST(Options, AnOptionIsItsWholeWordWithItsValueJoined) {
    struct Case {
        std::vector<std::string> words;
        std::string error;
    };
    const Case cases[] = {
        {{"--head"}, "unknown option --head"},
        {{"--keys", "<F10>"}, "unknown option --keys"},
        {{"--adapter", "ega"}, "unknown option --adapter"},
        {{"--mute"}, "unknown option --mute"},
        {{"--headless", "--scale=2"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.words).error, c.error) << c.words[0];
}

// A key script file is read whole, but only a regular file of at most 4 MB:
// a folder, a device or a pipe is refused with the reason, never read empty
// or without end.
TEST(Options, KeyScriptFilesAreRegularAndOfSensibleSize) {
    std::string folder = testing::TempDir() + "options-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    std::ofstream(folder + "/keys.txt") << "<F10>\n";
    std::ofstream(folder + "/huge.txt") << "<F10>";
    ASSERT_EQ(truncate((folder + "/huge.txt").c_str(), (4 << 20) + 1), 0);
    ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0644), 0);
    struct Case {
        std::string file;
        std::string error;
    };
    const Case cases[] = {
        {folder + "/keys.txt", ""},
        {folder, "cannot read the key script " + folder + ": it is a folder"},
        {"/dev/zero", "cannot read the key script /dev/zero: it is not a regular file"},
        {folder + "/pipe", "cannot read the key script " + folder + "/pipe: it is not a regular file"},
        {folder + "/huge.txt", "cannot read the key script " + folder + "/huge.txt: it is longer than 4194304 bytes"},
        {folder + "/none", "cannot read the key script " + folder + "/none: there is no such file"},
    };
    for (const Case& c : cases) {
        pc::Options options = parse({"--keys=@" + c.file});
        EXPECT_EQ(options.error, c.error);
        if (c.error.empty()) {
            EXPECT_EQ(options.keys, "<F10>\n");
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(Options, AnEmptyKeyScriptStillMeansScriptedInput) {
    pc::Options options = parse({"--keys="});
    EXPECT_TRUE(options.has_keys);
    EXPECT_TRUE(options.keys.empty());
}

}  // namespace
