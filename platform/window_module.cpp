// window_module - opens the window presenter, a module of its own, when a
// window is wanted: SDL and the libraries it brings are never mapped by a
// headless run, whose start-up they would otherwise dominate.  The module
// lies at ACM_WINDOW_MODULE relative to the running program, in the build
// folder as in an installed tree wherever it was moved.  Depends on:
// presenter, options.
#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "options.h"
#include "presenter.h"

namespace pc {

std::unique_ptr<Presenter> make_window_presenter(const Options& options) {
    const std::string folder = executable_folder();
    const std::string path = (folder.empty() ? std::string(".") : folder) + "/" ACM_WINDOW_MODULE;
    // Never closed: the presenter's code, its sound thread and its exit
    // handler live in the module until the program ends.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "cannot load the window presenter: %s\n", dlerror());
        return nullptr;
    }
    auto* open = reinterpret_cast<decltype(&acm_open_window)>(dlsym(module, "acm_open_window"));
    if (!open) {
        std::fprintf(stderr, "cannot load the window presenter: %s has no acm_open_window\n", path.c_str());
        return nullptr;
    }
    return std::unique_ptr<Presenter>(open(options));
}

}  // namespace pc
