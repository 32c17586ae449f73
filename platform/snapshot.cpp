#include "snapshot.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "file_write.h"
#include "language.h"
#include "raster.h"
#include "run_status.h"
#include "trace.h"

namespace pc {
namespace {

std::string snapshot_folder;
int snapshot_count = 0;

bool write_text_screen(const std::string& path) {
    std::string text;
    for (const std::string& line : text_screen_lines()) text += line + "\n";
    return replace_file(path, [&text](int fd) { return write_all(fd, text.data(), text.size()); }, false);
}

// The first snapshot that cannot be written ends the series: later numbers
// would no longer match the key waits.
void lose_snapshots(const std::string& path, int error) {
    snapshot_folder.clear();
    report_lost_output(tr("message", "snapshot"), path, error);
}

}  // namespace

// Snapshots are for tests and pictures of the screen: whole, but not
// flushed to the disk, which would cost more than writing them.
bool write_indexed_png(const std::string& path, const uint8_t* pixels, int width, int height,
                       const uint32_t* palette, int colours) {
    return replace_file(
        path, [&](int fd) { return write_indexed_png(fd, pixels, width, height, palette, colours); }, false);
}

bool set_snapshot_folder(const std::string& folder) {
    snapshot_folder = folder;
    snapshot_count = 0;
    if (folder.empty()) return true;
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    return mkdir(folder.c_str(), 0777) == 0;
}

void take_snapshot() {
    if (snapshot_folder.empty()) return;
    char name[16];
    std::snprintf(name, sizeof name, "%04d", ++snapshot_count);
    std::string base = snapshot_folder + "/" + name;
    Frame frame = compose_frame(true);
    if (!write_indexed_png(base + ".png", frame.pixels, frame.width, frame.height, frame.palette, frame.colours)) {
        lose_snapshots(base + ".png", errno);
        return;
    }
    if (video_config().text && !write_text_screen(base + ".txt")) {
        lose_snapshots(base + ".txt", errno);
        return;
    }
    if (tracing()) trace("snapshot " + quoted(base + ".png"));
}

}  // namespace pc
