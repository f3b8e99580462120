#include "engine/render/Renderers.h"

#include "engine/base/Log.h"
#include "engine/render/GpuRenderer.h"
#include "engine/render/SdlSurface.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/WarmHeap.h"

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

    void Begin(Texture* target, Pixel background) override {
        SoftwareRenderer::Begin(target, background);
        if (!target)
            _shown.assign(1, Screen());
    }

    void BeginPart(Texture* target, Pixel background, std::span<const PixelRect> areas) override {
        SoftwareRenderer::BeginPart(target, background, areas);
        if (!target && Frame().Bounds() == Screen())
            _shown.assign(areas.begin(), areas.end());
        else if (!target)
            _shown.assign(1, Screen());
    }

    /// Only what was drawn is copied to the window's surface, and only that is shown anew.
    void Present() override {
        SDL_Surface* surface = SDL_GetWindowSurface(_window);
        if (!surface)
            return;
        const auto frame = SdlSurface::View(Frame());
        _rects.clear();
        for (const PixelRect& area : _shown) {
            SDL_Rect rect{area.X, area.Y, area.Width, area.Height};
            SDL_BlitSurface(frame.get(), &rect, surface, &rect);
            _rects.push_back({area.X, area.Y, area.Width, area.Height});
        }
        SDL_UpdateWindowSurfaceRects(_window, _rects.data(), static_cast<int>(_rects.size()));
        _shown.clear();
    }

private:
    SDL_Window* _window;
    /// What of the screen the frame drew.
    std::vector<PixelRect> _shown;
    std::vector<SDL_Rect> _rects;
};

/// About what the loading screen and the screen after it upload.
constexpr size_t WarmedForFirstScreens = 40 << 20;

/// Opens the GPU on a thread of its own as soon as the window is there, which takes a while: meanwhile the game starts,
/// its server answers and the pictures of the first frames are decoded. Until then it draws nothing, and keeps what
/// it was asked to begin.
class WindowRenderer final : public IRenderer {
public:
    WindowRenderer(SDL_Window* window, bool waitForDisplay) : _window(window) {
        // Taken here, on the main thread, which neither asks the window nor sets hints while the GPU opens.
        SDL_GetWindowSizeInPixels(_window, &_sizeWhileOpening.Width, &_sizeWhileOpening.Height);
        GpuRenderer::SetHints();
        _opening = std::thread([this, waitForDisplay] {
            _opened = GpuRenderer::Create(_window, waitForDisplay, _workers);
            if (!_opened)
                _failure = SDL_GetError();
            // The frames draw on the main thread, which takes the context up at its first draw.
            if (SDL_GL_GetCurrentContext())
                SDL_GL_MakeCurrent(_window, nullptr);
            _isOpen = true;
        });
    }

    ~WindowRenderer() override {
        if (_opening.joinable())
            _opening.join();
    }

    WindowRenderer(const WindowRenderer&) = delete;

    PixelRect Screen() const override { return _real ? _real->Screen() : _sizeWhileOpening; }

    bool IsOpening() const override { return !_real && !_isOpen; }

    void Begin(Texture* target, Pixel background) override {
        if (_real)
            _real->Begin(target, background);
        else
            _begun.emplace_back(target, background);
    }

    bool KeepsScreen() const override { return _real && _real->KeepsScreen(); }
    bool KeepsLastFrame() const override { return _real && _real->KeepsLastFrame(); }
    void BeginPart(Texture* target, Pixel background, std::span<const PixelRect> areas) override {
        Real().BeginPart(target, background, areas);
    }
    void BeginPartOver(Texture* target, Texture& picture, const PixelRect& placed, Pixel background,
                       std::span<const PixelRect> areas) override {
        Real().BeginPartOver(target, picture, placed, background, areas);
    }

    void Anticipate(const Material& material) override {
        if (_real)
            _real->Anticipate(material);
        else if (material.Source && !material.Source->UploadOf(material.Variant))
            material.Source->PrepareAhead(material.Variant, *_workers);
    }

    void Draw(const Material& material, std::span<const Quad> quads) override { Real().Draw(material, quads); }
    void Ready(const Material& material) override { Real().Ready(material); }
    Bitmap ReadPixels() override { return Real().ReadPixels(); }
    void Present() override { Real().Present(); }
    void ReleaseUndrawn() override {
        if (_real)
            _real->ReleaseUndrawn();
    }

private:
    IRenderer& Real() {
        if (!_real) {
            _opening.join();
            _real = std::move(_opened);
            _warm.GiveBack();
            if (!_real) {
                Log::Warning("No graphics acceleration ({}); drawing in software.", _failure);
                _real = std::make_unique<SoftwareWindowRenderer>(_window);
            }
            for (const auto& [target, background] : std::exchange(_begun, {}))
                _real->Begin(target, background);
        }
        return *_real;
    }

    SDL_Window* _window;
    PixelRect _sizeWhileOpening;
    std::shared_ptr<PictureWorkers> _workers = PictureWorkers::Shared();
    /// Given back once the GPU is open: the driver's own buffers, which it fills little by little, are not to take
    /// it, only the textures of the first screens, which are written whole.
    WarmHeap _warm{WarmedForFirstScreens};
    std::unique_ptr<IRenderer> _real;
    std::vector<std::pair<Texture*, Pixel>> _begun;
    /// What the thread made, and why it made nothing; read once it has ended.
    std::unique_ptr<GpuRenderer> _opened;
    std::string _failure;
    std::atomic<bool> _isOpen = false;
    std::thread _opening;
};

} // namespace

std::unique_ptr<IRenderer> Renderers::ForWindow(SDL_Window* window, bool waitForDisplay) {
    return std::make_unique<WindowRenderer>(window, waitForDisplay);
}

std::unique_ptr<IRenderer> Renderers::Headless(int width, int height) {
    return std::make_unique<SoftwareRenderer>(width, height);
}
