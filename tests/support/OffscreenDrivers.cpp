#include "tests/support/OffscreenDrivers.h"

#include "engine/system/View.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> LoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t /*size*/, void* found) {
            if (library->dlpi_name && *library->dlpi_name)
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

// SDL unloads the graphics driver when its video ends. A library opened again by name and marked never to be unloaded
// stays, so every library that the first window loaded is opened so, and the handles are never closed. That comes
// after the walk over the libraries, which holds the loader's lock.
void KeepGraphicsDriverLoaded() {
    [[maybe_unused]] static const bool kept = [] {
        const std::unique_ptr<engine::View> window = engine::View::create("", {1, 1});
        for (const std::string& name : LoadedLibraries())
            ::dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return window != nullptr;
    }();
}

} // namespace

OffscreenDrivers::OffscreenDrivers() {
    KeepGraphicsDriverLoaded();
}
