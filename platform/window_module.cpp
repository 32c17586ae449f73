// window_module - opens the window presenter, a module of its own, when a
// window or a message box is wanted: SDL and the libraries it brings are
// never mapped by a headless run, whose start-up they would otherwise
// dominate.  The module lies at ACM_WINDOW_MODULE relative to the running
// program, in the build folder as in an installed tree wherever it was
// moved.  Depends on: presenter, options.
#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "options.h"
#include "presenter.h"

namespace pc {
namespace {

// The module's entry point of that name, or nullptr with the reason on
// standard error.  The module is never closed: the presenter's code, its
// sound thread and its exit handler live in it until the program ends.
void* module_function(const char* name) {
    const std::string folder = executable_folder();
    const std::string path = (folder.empty() ? std::string(".") : folder) + "/" ACM_WINDOW_MODULE;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "cannot load the window presenter: %s\n", dlerror());
        return nullptr;
    }
    void* function = dlsym(module, name);
    if (!function) std::fprintf(stderr, "cannot load the window presenter: %s has no %s\n", path.c_str(), name);
    return function;
}

}  // namespace

std::unique_ptr<Presenter> make_window_presenter(const Options& options) {
    auto* open = reinterpret_cast<decltype(&acm_open_window)>(module_function("acm_open_window"));
    if (!open) return nullptr;
    return std::unique_ptr<Presenter>(open(options));
}

bool show_message_box(const std::string& text) {
    auto* show = reinterpret_cast<decltype(&acm_show_message)>(module_function("acm_show_message"));
#ifdef __GLIBC__
    const char* title = program_invocation_short_name;
#else
    const char* title = "";
#endif
    return show && show(title, text.c_str());
}

}  // namespace pc
