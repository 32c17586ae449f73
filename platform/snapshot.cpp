#include "snapshot.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "raster.h"
#include "run_status.h"
#include "trace.h"

namespace pc {
namespace {

std::string snapshot_folder;
int snapshot_count = 0;

bool write_text_screen(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    int error = 0;
    for (const std::string& line : text_screen_lines())
        if (!error && (std::fputs(line.c_str(), file) < 0 || std::fputc('\n', file) == EOF)) error = errno;
    if (std::fclose(file) != 0 && !error) error = errno;
    errno = error;
    return error == 0;
}

// The first snapshot that cannot be written ends the series: later numbers
// would no longer match the key waits.
void lose_snapshots(const std::string& path, int error) {
    snapshot_folder.clear();
    report_lost_output("snapshot", path, error);
}

}  // namespace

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
