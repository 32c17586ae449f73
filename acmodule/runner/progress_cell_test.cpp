/*
 * Tests the reading and writing of the 16-bit progress word against real files. The fixture gives
 * each test its own temporary file, which memory() fills and contents() reads back raw, so that
 * both the returned values and the bytes on disk can be checked.
 */
#include "runner/progress_cell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

class ProgressCell : public ::testing::Test {
protected:
    void SetUp() override {
        // mkstemp writes the chosen name over the X's, so this has to be a writable array; the
        // file itself exists from then on.
        char pattern[] = "/tmp/acm-cell-XXXXXX";
        int fd = mkstemp(pattern);
        ASSERT_GE(fd, 0);
        close(fd);
        path = pattern;
    }
    void TearDown() override { std::remove(path.c_str()); }

    void memory(const std::string& bytes) {
        // Truncating makes the file exactly as long as bytes, which the tests at its end rely on.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << bytes;
    }
    std::string contents() const {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::string path;
};

TEST_F(ProgressCell, ReadsALittleEndianSignedWord) {
    memory(std::string("\x01\x02\x6E\x01\xF6\xFF\x0F\x27", 8));
    struct Case {
        uint32_t address;
        int16_t value;
    };
    // At address 2 the bytes 6E 01 make 0x016E, which is 366; at 4, F6 FF make 0xFFF6, which is
    // -10. Address 1 shows that a word may start on an odd byte.
    const Case cases[] = {{0, 0x0201}, {2, 366}, {4, -10}, {6, 9999}, {1, 0x6E02}};
    for (const Case& c : cases) {
        int16_t value = 0;
        ASSERT_TRUE(read_progress_cell(path, c.address, value)) << c.address;
        EXPECT_EQ(value, c.value) << c.address;
    }
}

TEST_F(ProgressCell, AWordPastTheEndOrAMissingFileIsNotAvailable) {
    memory(std::string(16, '\0'));
    int16_t value = 77;
    // 14 + 2 is just the 16 bytes of the file; at 15 the second byte would lie past the end.
    EXPECT_TRUE(read_progress_cell(path, 14, value));
    EXPECT_FALSE(read_progress_cell(path, 15, value));
    EXPECT_FALSE(read_progress_cell(path, 0x10FFEF, value));
    EXPECT_FALSE(write_progress_cell(path, 15, 5));
    EXPECT_EQ(contents(), std::string(16, '\0')) << "a failed write changes nothing";
    const std::string missing = path + ".missing";
    EXPECT_FALSE(read_progress_cell(missing, 0, value));
    EXPECT_FALSE(write_progress_cell(missing, 0, 5));
    std::ifstream created(missing);
    EXPECT_FALSE(created.good()) << "the file is never created";
}

// Only a regular file is memory: anything else is refused at once, and a
// pipe is never waited on.
TEST_F(ProgressCell, MemoryThatIsNoRegularFileIsNotAvailable) {
    struct Case {
        const char* what;
        std::function<int(const std::string&)> make;
    };
    const Case cases[] = {
        {"a folder", [](const std::string& at) { return mkdir(at.c_str(), 0755); }},
        {"a pipe", [](const std::string& at) { return mkfifo(at.c_str(), 0644); }},
        {"a link to an endless device", [](const std::string& at) { return symlink("/dev/zero", at.c_str()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string at = path + ".memory";
        ASSERT_EQ(c.make(at), 0);
        int16_t value = 77;
        EXPECT_FALSE(read_progress_cell(at, 0, value));
        EXPECT_FALSE(write_progress_cell(at, 0, 5));
        EXPECT_EQ(value, 77);
        // The next case makes its object under the same name and would fail if this one were left.
        std::remove(at.c_str());
    }
}

TEST_F(ProgressCell, WritesInPlaceWithoutTouchingItsNeighbours) {
    memory("ABCDEFGH");
    ASSERT_TRUE(write_progress_cell(path, 3, -2));
    // -2 is 0xFFFE, stored as FE FF over D and E. The literal is split because the F of FGH would
    // otherwise be read as part of the hex escape.
    EXPECT_EQ(contents(), std::string("ABC\xFE\xFF" "FGH", 8));
    ASSERT_TRUE(write_progress_cell(path, 6, 760));
    EXPECT_EQ(contents(), std::string("ABC\xFE\xFF" "F\xF8\x02", 8));
    int16_t value = 0;
    ASSERT_TRUE(read_progress_cell(path, 6, value));
    EXPECT_EQ(value, 760);
}

}  // namespace
