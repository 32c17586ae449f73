// file_output - files tonweave writes (tables, sounds, pictures), each
// replaced whole or not at all: the new content goes into a temporary file
// beside the old one and is renamed over it once it is complete, so a
// failed write or a crash never leaves half a file behind.
#pragma once

#include <functional>
#include <string>

// `write` fills the file named by its argument and says whether it could.
// On failure `error` says why and the old file, if any, is untouched.
bool replace_file(const std::string& path, const std::function<bool(const std::string&)>& write,
                  std::string& error);
bool replace_file(const std::string& path, const std::string& bytes, std::string& error);

// Whether `path` could be written now (its folder exists and takes new
// files, and it is not a folder itself); checked at start so that nothing
// made during the run is lost for want of a place to keep it.
bool can_write_file(const std::string& path, std::string& error);
