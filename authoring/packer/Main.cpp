/*
 * Runs the steps one after another on a single workspace, which is how a step's products reach the
 * later ones. The output folder is written after the last step, so a step that fails leaves it as
 * it was.
 */
#include "authoring/packer/Steps.h"

#include <cstdlib>

#include <fmt/core.h>

namespace {

/// In order: a step that writes drawings, texts or bundle sources comes before those that read them.
constexpr void (*Steps[])(packer::Workspace&) = {
    packer::CompileChapters,     packer::JoinTexts,        packer::AddFont,          packer::RasteriseDrawings,
    packer::FetchObjectPictures, packer::ShipEmoji,        packer::ShipUserPictures, packer::PackBundles,
    packer::PackAtlases,         packer::SynthesiseSounds,
};

// Without either variable the cache lies beside the output: `build/out` gets `build/out.cache`.
std::filesystem::path CacheFolder(const std::filesystem::path& output) {
    if (const char* caches = std::getenv("XDG_CACHE_HOME"))
        return std::filesystem::path(caches) / "pairtile-pack";
    if (const char* home = std::getenv("HOME"))
        return std::filesystem::path(home) / ".cache/pairtile-pack";
    return output.string() + ".cache";
}

} // namespace

int main(int count, char** arguments) {
    if (count != 4) {
        fmt::print(stderr, "usage: pairtile-pack RESOURCES NODE_MODULES OUTPUT\n");
        // 2 tells a wrong call from a failed run, which returns 1.
        return 2;
    }
    try {
        packer::Workspace workspace(arguments[1], arguments[2], CacheFolder(arguments[3]));
        for (const auto step : Steps)
            step(workspace);
        workspace.WriteTo(arguments[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pairtile-pack: {}\n", error.what());
        return 1;
    }
}
