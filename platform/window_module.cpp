// window_module - opens the window presenter, a module of its own, when a
// window or a message box is wanted: SDL and the libraries it brings are
// never mapped by a headless run, whose start-up they would otherwise
// dominate.  The module lies at ACM_WINDOW_MODULE relative to the running
// program, in the build folder as in an installed tree wherever it was
// moved.  Depends on: presenter, options.
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "error_words.h"
#include "options.h"
#include "presenter.h"

namespace pc {
namespace {

// What is wrong with the module file, or "" when it is whole: the loader
// maps it as it lies, so a truncated file (an interrupted copy or install)
// would crash the program at its first use instead of failing to load.
// It must be an ELF file of this machine's kind whose headers and every
// loaded segment lie inside it.
std::string module_damage(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return error_words(errno);
    struct stat info {};
    ElfW(Ehdr) header{};
    std::string damage;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        damage = "it is not a regular file";
    } else if (pread(fd, &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
               std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
               header.e_phentsize != sizeof(ElfW(Phdr))) {
        damage = "it is not a module of this machine";
    } else {
        const auto size = static_cast<unsigned long long>(info.st_size);
        if (header.e_phoff + static_cast<unsigned long long>(header.e_phnum) * sizeof(ElfW(Phdr)) > size)
            damage = "it is cut short";
        for (int i = 0; damage.empty() && i < header.e_phnum; ++i) {
            ElfW(Phdr) segment{};
            const off_t at = static_cast<off_t>(header.e_phoff + i * sizeof segment);
            if (pread(fd, &segment, sizeof segment, at) != static_cast<ssize_t>(sizeof segment) ||
                (segment.p_type == PT_LOAD && segment.p_offset + segment.p_filesz > size))
                damage = "it is cut short";
        }
    }
    close(fd);
    return damage;
}

std::string module_path() {
    const std::string folder = executable_folder();
    return (folder.empty() ? std::string(".") : folder) + "/" ACM_WINDOW_MODULE;
}

// The module, opened at its first use, or nullptr with the reason on
// standard error, said once however often the program asks (a window, then
// a message box that says there is none).  It is never closed: the
// presenter's code, its sound thread and its exit handler live in it until
// the program ends.
void* window_module() {
    static bool tried = false;
    static void* module = nullptr;
    if (tried) return module;
    tried = true;
    const std::string path = module_path();
    const std::string damage = module_damage(path);
    if (!damage.empty()) {
        std::fprintf(stderr, "cannot load the window presenter: %s: %s\n", path.c_str(), damage.c_str());
        return nullptr;
    }
    module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) std::fprintf(stderr, "cannot load the window presenter: %s\n", dlerror());
    return module;
}

// The module's entry point of that name, or nullptr with the reason on
// standard error.
void* module_function(const char* name) {
    void* module = window_module();
    if (!module) return nullptr;
    void* function = dlsym(module, name);
    if (!function)
        std::fprintf(stderr, "cannot load the window presenter: %s has no %s\n", module_path().c_str(), name);
    return function;
}

}  // namespace

std::unique_ptr<Presenter> make_window_presenter(const Options& options) {
    auto* open = reinterpret_cast<decltype(&acm_open_window)>(module_function("acm_open_window"));
    if (!open) return nullptr;
    return std::unique_ptr<Presenter>(open(options));
}

std::string wrapped_for_message_box(const std::string& text, size_t columns) {
    // Letters, not bytes: a UTF-8 continuation byte adds none.
    auto letters = [](const std::string& word) {
        size_t count = 0;
        for (char c : word) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return count;
    };
    std::string out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line;
        size_t width = 0;
        for (size_t at = start; at < end;) {
            size_t blank = text.find(' ', at);
            if (blank == std::string::npos || blank > end) blank = end;
            const std::string word = text.substr(at, blank - at);
            at = blank + 1;
            if (word.empty()) continue;
            if (width > 0 && width + 1 + letters(word) > columns) {
                out += line + '\n';
                line.clear();
                width = 0;
            }
            if (width > 0) {
                line += ' ';
                ++width;
            }
            line += word;
            width += letters(word);
        }
        out += line;
        if (end == text.size()) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

bool show_message_box(const std::string& text) {
    auto* show = reinterpret_cast<decltype(&acm_show_message)>(module_function("acm_show_message"));
#ifdef __GLIBC__
    const char* title = program_invocation_short_name;
#else
    const char* title = "";
#endif
    return show && show(title, wrapped_for_message_box(text, 72).c_str());
}

}  // namespace pc
