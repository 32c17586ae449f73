#include "error_words.h"

#include <cerrno>
#include <cstring>

#include "language.h"
#include "small_file.h"

namespace pc {
namespace {

// The errors a file, a folder or an output can give here, in the C
// library's English; nullptr for others.
const char* translated(int error) {
    switch (error) {
    // TRANSLATORS: why a file could not be read or written, after "cannot read FILE: ".
    case ENOENT: return tr("message", "No such file or directory");
    case EACCES: return tr("message", "Permission denied");
    case EPERM: return tr("message", "Operation not permitted");
    case ENOSPC: return tr("message", "No space left on device");
    case EDQUOT: return tr("message", "Disk quota exceeded");
    case EROFS: return tr("message", "Read-only file system");
    case EISDIR: return tr("message", "Is a directory");
    case ENOTDIR: return tr("message", "Not a directory");
    case EIO: return tr("message", "Input/output error");
    case EFBIG: return tr("message", "File too large");
    case ENAMETOOLONG: return tr("message", "File name too long");
    case ELOOP: return tr("message", "Too many levels of symbolic links");
    case EPIPE: return tr("message", "Broken pipe");
    case EEXIST: return tr("message", "File exists");
    default: return nullptr;
    }
}

}  // namespace

std::string error_words(int error) {
    // English is the C library's, byte for byte, whatever its wording.
    const char* words = std::strcmp(language(), "en") == 0 ? nullptr : translated(error);
    return words ? words : std::strerror(error);
}

std::string file_problem(FileResult result, int error, size_t limit) {
    switch (result) {
    case FileResult::ok: return "";
    // TRANSLATORS: why a file could not be read, after "cannot read FILE: ".
    case FileResult::missing: return tr("message", "there is no such file");
    case FileResult::not_regular:
        return error == EISDIR ? tr("message", "it is a folder") : tr("message", "it is not a regular file");
    case FileResult::too_long: return fill(tr("message", "it is longer than %s bytes"), {std::to_string(limit)});
    case FileResult::failed: break;
    }
    return error_words(error);
}

}  // namespace pc
