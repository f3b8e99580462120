/*
 * Collects the preload functions in a list built on first use, so that start-up registration may
 * come in any order.
 */
#include "assets/holders/PicturePreloads.h"

namespace PicturePreloads {
namespace {

std::vector<Preload>& Preloads() {
    static std::vector<Preload> preloads;
    return preloads;
}

} // namespace

void Register(Preload preload) {
    Preloads().push_back(preload);
}

const std::vector<Preload>& All() {
    return Preloads();
}

} // namespace PicturePreloads
