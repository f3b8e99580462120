#include "engine/render/Renderers.h"

#include "engine/base/Log.h"
#include "engine/render/GpuRenderer.h"
#include "engine/render/SdlSurface.h"
#include "engine/render/SoftwareRenderer.h"

#include <SDL.h>

namespace {

class SoftwareWindowRenderer final : public SoftwareRenderer {
public:
    explicit SoftwareWindowRenderer(SDL_Window* window) : SoftwareRenderer(0, 0), _window(window) {}

    PixelRect Screen() const override {
        PixelRect screen;
        SDL_GetWindowSize(_window, &screen.Width, &screen.Height);
        return screen;
    }

    void Present() override {
        if (SDL_Surface* surface = SDL_GetWindowSurface(_window)) {
            SDL_BlitSurface(SdlSurface::View(Frame()).get(), nullptr, surface, nullptr);
            SDL_UpdateWindowSurface(_window);
        }
    }

private:
    SDL_Window* _window;
};

} // namespace

std::unique_ptr<IRenderer> Renderers::ForWindow(SDL_Window* window, bool waitForDisplay) {
    if (auto gpu = GpuRenderer::Create(window, waitForDisplay))
        return gpu;
    Log::Warning("No graphics acceleration ({}); drawing in software.", SDL_GetError());
    return std::make_unique<SoftwareWindowRenderer>(window);
}

std::unique_ptr<IRenderer> Renderers::Headless(int width, int height) {
    return std::make_unique<SoftwareRenderer>(width, height);
}
