// file_output - files tonweave writes (tables, sounds, pictures), each
// replaced whole or not at all, and kept on the disk once written (see
// pc::replace_file): a failed write, a crash or a power cut never leaves
// half a file behind.  A symbolic link is followed and the mode of the
// file replaced is kept, so a teacher's link to a shared table still
// leads to it.
#pragma once

#include <functional>
#include <string>

// `write` fills the open file it is given and says whether it could.  On
// failure `error` says why and the old file, if any, is untouched.
bool replace_file(const std::string& path, const std::function<bool(int fd)>& write, std::string& error);
bool replace_file(const std::string& path, const std::string& bytes, std::string& error);

// Whether `path` could be written now (its folder exists and takes new
// files, and it is not a folder itself); checked at start so that nothing
// made during the run is lost for want of a place to keep it.
bool can_write_file(const std::string& path, std::string& error);

// Whether two paths name the same regular file, existing or still to be
// made (through links, and whatever way each path is written).
bool same_file(const std::string& first, const std::string& second);
