// error_words - what a failed system call's error number means, said in the
// selected language.  The C library says it only in its locale's language,
// which --language does not change: the errors the programs meet with their
// files and output have messages of their own.
#pragma once

#include <cstddef>
#include <string>

#include "small_file.h"

namespace pc {

// errno's `error` in words: in English the C library's own, in another
// language its translation, else the C library's words.
std::string error_words(int error);
// What went wrong with a small file, for a message: "it is a folder", "it
// is longer than ... bytes", or error_words.
std::string file_problem(FileResult result, int error, size_t limit);

}  // namespace pc
