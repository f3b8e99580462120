/*
 * Binds the SDL_ttf functions at run time instead of at link time: the first `Load` opens the
 * library and looks up its functions, and later calls return the same table of pointers.
 */
#include "engine/text/KerningLibrary.h"

#include "engine/base/Format.h"

#include <optional>
#include <string>

#include <dlfcn.h>

namespace {

std::optional<KerningLibrary> Open(std::string& failure) {
    // With RTLD_NOW, an unresolved symbol makes the load fail here rather than at a later call.
    void* handle = dlopen(KerningLibrary::Name, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        failure = error ? error : "it was not found";
        return std::nullopt;
    }
    KerningLibrary library{};
    const char* missing = nullptr;
    // Keeps only the first name that is not found, so the message names one function.
    const auto find = [&]<typename Function>(Function& target, const char* name) {
        target = reinterpret_cast<Function>(dlsym(handle, name));
        if (!target && !missing)
            missing = name;
    };
    find(library.Init, "TTF_Init");
    find(library.Quit, "TTF_Quit");
    find(library.OpenFontRW, "TTF_OpenFontRW");
    find(library.CloseFont, "TTF_CloseFont");
    find(library.SetFontHinting, "TTF_SetFontHinting");
    find(library.SizeUTF8, "TTF_SizeUTF8");
    find(library.LinkedVersion, "TTF_Linked_Version");
    find(library.GetHarfBuzzVersion, "TTF_GetHarfBuzzVersion");
    find(library.GetFreeTypeVersion, "TTF_GetFreeTypeVersion");
    if (missing) {
        failure = Format("it lacks {}", missing);
        return std::nullopt;
    }
    return library;
}

} // namespace

const KerningLibrary& KerningLibrary::Load() {
    // Declared before `library`, whose initialiser writes it. A failed attempt is kept too, as an
    // empty optional, so later calls throw the same message without another try.
    static std::string failure;
    static const std::optional<KerningLibrary> library = Open(failure);
    if (!library)
        Fail("Cannot load the kerning library {}: {}", Name, failure);
    return *library;
}
