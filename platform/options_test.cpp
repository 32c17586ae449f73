#include "options.h"

#include <gtest/gtest.h>

namespace {

pc::Options parse(std::vector<std::string> words) {
    std::vector<char*> argv{const_cast<char*>("program")};
    for (std::string& word : words) argv.push_back(word.data());
    return pc::parse_options(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, CommonOptionsAreTakenAndTheRestAreArguments) {
    pc::Options options = parse({"--adapter=hercules", "AC30004200913", "--headless", "--keys=<F10>",
                                 "--snapshot=shots", "--trace=t.txt", "--scale=3", "--mute", "extra"});
    EXPECT_TRUE(options.error.empty()) << options.error;
    EXPECT_EQ(options.adapter, pc::Adapter::hercules);
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.has_keys);
    EXPECT_EQ(options.keys, "<F10>");
    EXPECT_EQ(options.snapshot_dir, "shots");
    EXPECT_EQ(options.trace_file, "t.txt");
    EXPECT_EQ(options.scale, 3);
    EXPECT_TRUE(options.mute);
    ASSERT_EQ(options.args.size(), 2u);
    EXPECT_EQ(options.args[0], "AC30004200913");
}

TEST(Options, BadValuesAreReported) {
    const std::vector<std::string> bad[] = {{"--adapter=ps2"}, {"--scale=0"}, {"--scale=x"},
                                            {"--keys=@/nonexistent/keys"}, {"--frobnicate"},
                                            {"--phosphor=blue"}, {"--trace="}};
    for (const auto& words : bad) EXPECT_FALSE(parse(words).error.empty()) << words[0];
}

TEST(Options, AnEmptyKeyScriptStillMeansScriptedInput) {
    pc::Options options = parse({"--keys="});
    EXPECT_TRUE(options.has_keys);
    EXPECT_TRUE(options.keys.empty());
}

}  // namespace
