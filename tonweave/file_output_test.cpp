/*
 * Checks replace_file and can_write_file against real files in a temporary folder. The fixture
 * makes a new folder for each test and removes it afterwards, so the count of files in it shows
 * whether anything was left behind.
 */
#include "file_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class FileOutput : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "tw-output-XXXXXX";
        // mkdtemp writes the name it chose over the X's in place, so the pattern holds the real
        // path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string contents(const std::string& name) const {
        std::ifstream file(folder + "/" + name, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    size_t files() const {
        size_t count = 0;
        // Adds 1 for a regular file and 0 for anything else; subfolders are not entered.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) count += entry.is_regular_file();
        return count;
    }
    std::string folder;
};

TEST_F(FileOutput, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    const std::string path = folder + "/table.waves";
    std::string error;
    ASSERT_TRUE(replace_file(path, "old\n", error)) << error;
    // Really writes four bytes before it gives up, so there is half a file to get rid of. It sets
    // no errno itself, yet the message is expected to end in the words for EIO.
    auto half_then_fail = [](int fd) {
        EXPECT_EQ(write(fd, "half", 4), 4);
        return false;
    };
    EXPECT_FALSE(replace_file(path, half_then_fail, error));
    EXPECT_EQ(error, "cannot write " + path + ": Input/output error");
    EXPECT_EQ(contents("table.waves"), "old\n");
    EXPECT_EQ(files(), 1u);

    // The same path must still take a new file after the failed attempt.
    ASSERT_TRUE(replace_file(path, "new\n", error)) << error;
    EXPECT_EQ(contents("table.waves"), "new\n");
    EXPECT_EQ(files(), 1u);
}

TEST_F(FileOutput, PlacesThatTakeNoFileAreFoundBeforehand) {
    std::string error;
    EXPECT_TRUE(can_write_file(folder + "/sum.wav", error)) << error;
    EXPECT_EQ(files(), 0u) << "the check leaves nothing behind";
    EXPECT_FALSE(can_write_file(folder + "/missing/sum.wav", error));
    EXPECT_EQ(error, "cannot write " + folder + "/missing/sum.wav: No such file or directory");
    EXPECT_FALSE(can_write_file(folder, error));
    EXPECT_EQ(error, "cannot write " + folder + ": it is a folder");
    // The write refuses a folder by itself, without relying on the check made beforehand.
    EXPECT_FALSE(replace_file(folder, "x", error));
}

}  // namespace
