// file_write - writing files so that none is left half done: a write goes
// on until all its bytes are out (a network or FUSE filesystem may take
// fewer at a time, a signal may cut one short), and a file that is replaced
// is written beside itself and renamed over the old one once it is whole.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

namespace pc {

// All `size` bytes into `fd` (at `offset` for write_all_at); false with errno
// set when they could not all be written.  A write that a signal interrupts
// goes on, unless it was a quit signal: the program is then on its way out.
bool write_all(int fd, const void* data, size_t size);
bool write_all_at(int fd, const void* data, size_t size, off_t offset);

// The file `path` names once its symbolic links are followed; `path`
// itself when it is no link.
std::string link_target(const std::string& path);

// Replaces the file `path` names (through its links) whole: `fill` writes
// the new content into a temporary file beside it, which takes the mode of
// the file it replaces and is then renamed over it.  With `durable` the new
// file is flushed to the disk before the rename and its folder after it, so
// that a power cut leaves either the old file or the new one.  On failure
// errno says why, the temporary file is gone and the old file is untouched
// (unless only the folder's flush failed).  A pipe or a device is written
// into as it is, never replaced.
bool replace_file(const std::string& path, const std::function<bool(int fd)>& fill, bool durable);

}  // namespace pc
