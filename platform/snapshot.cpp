#include "snapshot.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include "raster.h"
#include "trace.h"

namespace pc {
namespace {

std::string snapshot_folder;
int snapshot_count = 0;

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
    write_indexed_png(base + ".png", frame.pixels, frame.width, frame.height, frame.palette, frame.colours);
    if (video_config().text) {
        std::ofstream text(base + ".txt");
        for (const std::string& line : text_screen_lines()) text << line << '\n';
    }
    if (tracing()) trace("snapshot " + quoted(base + ".png"));
}

}  // namespace pc
