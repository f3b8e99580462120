#include "engine/render/GpuRenderer.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <malloc.h>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && sizeof(Quad) == 4 * sizeof(Vertex));

SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// SDL's GL renderers draw into a texture through a framebuffer that they keep for each size of target, which holds
/// the last texture drawn into at that size until another of that size is: a texture given up there would live on in
/// the driver, as large as it was, for as long as no other target of its size came. It is let go of first.
void LetFramebufferGo(SDL_Renderer* renderer, SDL_Texture* texture) {
    using Attach = void (*)(unsigned target, unsigned attachment, unsigned textureTarget, unsigned texture, int level);
    SDL_RendererInfo info{};
    const std::string_view name = SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
    Attach attach = nullptr;
    if (name == "opengl") {
        static const auto found = reinterpret_cast<Attach>(SDL_GL_GetProcAddress("glFramebufferTexture2DEXT"));
        attach = found;
    } else if (name == "opengles2") {
        static const auto found = reinterpret_cast<Attach>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
        attach = found;
    }
    constexpr unsigned Framebuffer = 0x8D40, ColourAttachment = 0x8CE0, Texture2D = 0x0DE1;
    // Drawn into again, the texture is attached to its size's framebuffer, which is then bound, and left with none;
    // then whatever was drawn into before is again, where it was clipped. Other renderers take the same steps.
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    if (SDL_SetRenderTarget(renderer, texture) == 0 && attach)
        attach(Framebuffer, ColourAttachment, Texture2D, 0, 0);
    SDL_SetRenderTarget(renderer, before == texture ? nullptr : before);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
}

/// What the GPU keeps of a texture: all of it, but of a camera's output that is filmed with fewer pixels than it has,
/// only the top left part that it fills (as `Stage` films it).
PixelRect KeptOf(const Texture& texture) {
    const float filled = texture.FilledShare();
    if (!texture.IsBlank() || filled >= 1)
        return texture.Bounds();
    const auto side = [&](int pixels) {
        return std::max(static_cast<int>(std::ceil(static_cast<float>(pixels) * filled)), 1);
    };
    return {0, 0, side(texture.Width()), side(texture.Height())};
}

struct GpuUpload final : Texture::Upload, GpuRenderer::Resident {
    GpuUpload(const std::shared_ptr<SDL_Renderer>& renderer, std::unordered_set<GpuRenderer::Resident*>& residents,
              Resident resident, const Bitmap& pixels, SDL_TextureAccess access)
        : Resident{resident.Owner, resident.Variant, resident.LastDrawn, 0, resident.LastDrawn, resident.LastAsked},
          Renderer(renderer),
          Residents(residents),
          Handle(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, pixels.Width(), pixels.Height())),
          IsTarget(access == SDL_TEXTUREACCESS_TARGET) {
        if (!Handle) {
            Log::Error("Cannot make a texture of {}x{}: {}", pixels.Width(), pixels.Height(), SDL_GetError());
            return;
        }
        Bytes = static_cast<size_t>(pixels.Width()) * pixels.Height() * sizeof(Pixel);
        Kept = pixels.Bounds();
        SDL_SetTextureBlendMode(Handle, PremultipliedBlending());
        SDL_SetTextureScaleMode(Handle, SDL_ScaleModeLinear);
        Write(pixels, 0, 0);
        Residents.insert(this);
    }

    // A renderer takes its textures with it, and a sprite may well outlive it.
    ~GpuUpload() override {
        if (Renderer.expired())
            return;
        Residents.erase(this);
        if (!Handle)
            return;
        if (IsTarget)
            LetFramebufferGo(Renderer.lock().get(), Handle);
        SDL_DestroyTexture(Handle);
    }

    void Write(const Bitmap& pixels, int x, int y) const {
        const SDL_Rect area{x, y, pixels.Width(), pixels.Height()};
        SDL_UpdateTexture(Handle, &area, pixels.Pixels().data(), pixels.Width() * 4);
    }

    std::weak_ptr<SDL_Renderer> Renderer;
    /// The renderer's, which outlives the upload while `Renderer` has not expired.
    std::unordered_set<GpuRenderer::Resident*>& Residents;
    SDL_Texture* Handle;
    bool IsTarget;
    /// The part of its texture that it holds, from the top left.
    PixelRect Kept;
    /// Whether the driver has met it in a draw since it was uploaded or written to, and so has settled it.
    bool Settled = false;
};

} // namespace

void GpuRenderer::SetHints() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
}

std::unique_ptr<GpuRenderer> GpuRenderer::Create(SDL_Window* window, bool waitForDisplay,
                                                 std::shared_ptr<PictureWorkers> workers) {
    SetHints();
    const Uint32 vsync = waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* created =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    if (!created)
        return nullptr;
    std::shared_ptr<SDL_Renderer> renderer(created, SDL_DestroyRenderer);
    if (SDL_SetRenderDrawBlendMode(created, PremultipliedBlending()) != 0)
        return nullptr;
    auto made = std::make_unique<GpuRenderer>(std::move(renderer),
                                              workers ? std::move(workers) : std::make_shared<PictureWorkers>());
    if (const char* folder = SDL_getenv("PAIRTILE_RECORD_FRAMES"); folder && *folder)
        made->_recordTo = folder;
    made->CompileAhead();
    return made;
}

void GpuRenderer::CompileAhead() {
    // A software driver compiles the code for each kind of draw (the target's format, the picture's, the blending) as
    // it first meets it, which would be in the first frame. Triangles that cover no pixel, of each kind that the
    // frames draw, into the window and into a picture, meet them all here, on the thread that opens the GPU, where
    // nothing waits for them.
    static constexpr std::array<SDL_Vertex, 3> Nothing{};
    SDL_Renderer* renderer = _renderer.get();
    const auto make = [renderer](int side, SDL_TextureAccess access) {
        SDL_Texture* made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, side, side);
        if (made) {
            SDL_SetTextureBlendMode(made, PremultipliedBlending());
            SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        }
        return made;
    };
    // A picture whose sides are powers of two is drawn by code of its own.
    const std::array pictures{make(8, SDL_TEXTUREACCESS_STATIC), make(6, SDL_TEXTUREACCESS_STATIC)};
    SDL_Texture* target = make(8, SDL_TEXTUREACCESS_TARGET);
    const auto draw = [renderer](SDL_Texture* picture) {
        SDL_RenderGeometry(renderer, picture, Nothing.data(), Nothing.size(), nullptr, 0);
    };
    for (SDL_Texture* into : {target, static_cast<SDL_Texture*>(nullptr)}) {
        SDL_SetRenderTarget(renderer, into);
        for (SDL_Texture* picture : pictures)
            if (picture)
                draw(picture);
        draw(nullptr);
        // The parts of a frame are cleared without blending.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        draw(nullptr);
        SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlending());
    }
    // And the picture of the screen is copied to the window as it is.
    if (target) {
        SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
        draw(target);
    }
    SDL_RenderFlush(renderer);
    for (SDL_Texture* made : {pictures[0], pictures[1], target})
        if (made)
            SDL_DestroyTexture(made);
}

void GpuRenderer::Record() {
    // Only while the folder is there: a recording starts as it is made, and ends as it is moved away.
    std::error_code error;
    if (!std::filesystem::is_directory(_recordTo, error)) {
        _recordingSince.reset();
        return;
    }
    // The window's buffer, as it is about to be shown: all of it, whatever part of it this frame drew.
    const PixelRect screen = Screen();
    std::vector<Pixel> pixels(static_cast<size_t>(screen.Width) * screen.Height);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), screen.Width * 4) != 0)
        return Log::Warning("Cannot record a frame: {}", SDL_GetError());
    const auto now = std::chrono::steady_clock::now();
    if (!_recordingSince)
        _recordingSince = now;
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now - *_recordingSince).count();
    const std::string path = fmt::format("{}/{:07}-{}x{}.rgba", _recordTo, since, screen.Width, screen.Height);
    // Written aside, so that the recording keeps up with the frames.
    std::erase_if(_recordings, [](const std::future<void>& written) {
        return written.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    _recordings.push_back(std::async(std::launch::async, [path, pixels = std::move(pixels)] {
        if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
            std::fwrite(pixels.data(), sizeof(Pixel), pixels.size(), file);
            std::fclose(file);
        }
    }));
}

bool GpuRenderer::PresentsParts() {
    if (_partial.Known)
        return _partial.Copy != nullptr;
    // Only the plain GL renderer draws straight into the window's buffer, which the driver may copy to the window a
    // part at a time.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer.get(), &info) != 0 || std::string_view(info.name) != "opengl") {
        _partial.Known = true;
        return false;
    }
    using QueryExtensions = const char* (*)(void*, int);
    using QueryContext = int (*)(void*, void*, int, int*);
    using GetCurrentContext = void* (*)();
    const auto display = reinterpret_cast<PartialPresent::GetDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto drawable = reinterpret_cast<PartialPresent::GetDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto context = reinterpret_cast<GetCurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto queryContext = reinterpret_cast<QueryContext>(SDL_GL_GetProcAddress("glXQueryContext"));
    const auto extensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<PartialPresent::CopyPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    const auto query = reinterpret_cast<PartialPresent::QueryDrawable>(SDL_GL_GetProcAddress("glXQueryDrawable"));
    _partial.Known = display && drawable && context && queryContext && extensions && copy && query;
    // Asked again until the context is taken up on the thread that draws, at its first draw.
    if (!_partial.Known || !display() || !context())
        return false;
    constexpr int ScreenOfContext = 0x800C;
    int screen = 0;
    if (queryContext(display(), context(), ScreenOfContext, &screen) != 0)
        return false;
    const char* offered = extensions(display(), screen);
    if (!offered || std::string_view(offered).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
        return false;
    _partial.Display = display;
    _partial.Drawable = drawable;
    _partial.Copy = copy;
    _partial.Query = query;
    Log::Info("The window is shown a changed part at a time.");
    return true;
}

bool GpuRenderer::KeepsLastFrame() const {
    if (_partial.Known && _partial.Copy)
        return _windowShowsScreen && Screen() == _bufferSize;
    return _pictureShowsScreen && _screen && _screenSize == Screen();
}

PixelRect GpuRenderer::Screen() const {
    PixelRect screen;
    SDL_GetWindowSizeInPixels(SDL_RenderGetWindow(_renderer.get()), &screen.Width, &screen.Height);
    return screen;
}

PixelRect GpuRenderer::DisplayedSize() const {
    constexpr int Width = 0x801D, Height = 0x801E;
    unsigned width = 0, height = 0;
    void* display = _partial.Display();
    const unsigned long drawable = _partial.Drawable();
    _partial.Query(display, drawable, Width, &width);
    _partial.Query(display, drawable, Height, &height);
    return {0, 0, static_cast<int>(width), static_cast<int>(height)};
}

void GpuRenderer::FitBuffer() {
    const PixelRect screen = Screen();
    _drawnSize = screen;
    if (screen == _bufferSize)
        return;
    _windowShowsScreen = false;
    // The buffer still holds the last frame, at the size that it had: shown whole once more, it shows what the window
    // showed, and the first draw after it finds the buffer sized as the window is, so that this frame already fits.
    if (!_bufferSize.IsEmpty() && !_bufferResizes) {
        SDL_SetRenderTarget(_renderer.get(), nullptr);
        SDL_RenderPresent(_renderer.get());
        _bufferResizes = true;
        _bufferSize = {};
    }
}

void GpuRenderer::Begin(Texture* target, Pixel background) {
    // A screen drawn whole goes straight to the window: a copy of the whole screen more a frame costs as much as a
    // good part of the drawing. The screen's picture then no longer shows the screen.
    if (!target) {
        if (PresentsParts())
            FitBuffer();
        _pictureShowsScreen = _presentsPicture = false;
        _shown.assign(1, Screen());
    }
    SDL_SetRenderTarget(_renderer.get(), target ? ResolveTarget(*target) : nullptr);
    _target = target ? KeptOf(*target) : Screen();
    _areas.assign(1, _target);
    _clip = _target;
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    SDL_SetRenderDrawColor(_renderer.get(), background.R, background.G, background.B, background.A);
    SDL_RenderClear(_renderer.get());
    ++_draws;
}

void GpuRenderer::BeginAreas(Texture* target, std::span<const PixelRect> areas) {
    // The frame's quads are all drawn, only clipped to the parts: a picture that does not show the last frame yet
    // gets all of it. A target keeps its pixels, and so does the window's own buffer where only parts of it are
    // shown.
    const bool inWindow = !target && PresentsParts();
    if (inWindow)
        FitBuffer();
    SDL_SetRenderTarget(_renderer.get(), target ? ResolveTarget(*target) : inWindow ? nullptr : ScreenPicture());
    _target = target ? KeptOf(*target) : Screen();
    const bool keeps = target || (inWindow ? _windowShowsScreen : _pictureShowsScreen);
    _areas.clear();
    for (const PixelRect& area : areas)
        if (const PixelRect within = area.Intersection(_target); keeps && !within.IsEmpty())
            _areas.push_back(within);
    if (!keeps)
        _areas.push_back(_target);
    if (!target) {
        _presentsPicture = !inWindow;
        _shown = _areas;
    }
}

void GpuRenderer::BeginPart(Texture* target, Pixel background, std::span<const PixelRect> areas) {
    BeginAreas(target, areas);
    // A clear would wipe all of it.
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer.get(), background.R, background.G, background.B, background.A);
    for (const PixelRect& area : _areas) {
        const SDL_Rect rect{area.X, area.Y, area.Width, area.Height};
        SDL_RenderSetClipRect(_renderer.get(), &rect);
        SDL_RenderFillRect(_renderer.get(), &rect);
        ++_draws;
        _clip = area;
    }
    SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedBlending());
}

void GpuRenderer::BeginPartOver(Texture* target, Texture& picture, const PixelRect& placed, Pixel background,
                                std::span<const PixelRect> areas) {
    SDL_Texture* texture = Resolve(picture, {});
    if (!texture)
        return BeginPart(target, background, areas);
    BeginAreas(target, areas);
    // The command queue takes the blending as each draw is queued; the picture's own is given back after.
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &blending);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const auto width = static_cast<float>(picture.Width()), height = static_cast<float>(picture.Height());
    constexpr Pixel White{255, 255, 255, 255};
    constexpr std::array<int, 6> Corners{0, 1, 2, 0, 2, 3};
    for (const PixelRect& area : _areas) {
        const SDL_Rect rect{area.X, area.Y, area.Width, area.Height};
        SDL_RenderSetClipRect(_renderer.get(), &rect);
        _clip = area;
        const auto left = static_cast<float>(area.X), top = static_cast<float>(area.Y);
        const auto right = left + static_cast<float>(area.Width), bottom = top + static_cast<float>(area.Height);
        // Where the part lies on the picture.
        const float u = static_cast<float>(area.X - placed.X) / width,
                    uEnd = static_cast<float>(area.X + area.Width - placed.X) / width;
        const float v = static_cast<float>(area.Y - placed.Y) / height,
                    vEnd = static_cast<float>(area.Y + area.Height - placed.Y) / height;
        const Quad part{Vertex{left, top, White, u, v},
                        {right, top, White, uEnd, v},
                        {right, bottom, White, uEnd, vEnd},
                        {left, bottom, White, u, vEnd}};
        SDL_RenderGeometry(_renderer.get(), texture, reinterpret_cast<const SDL_Vertex*>(part.data()), 4,
                           Corners.data(), Corners.size());
        ++_draws;
    }
    SDL_SetTextureBlendMode(texture, blending);
    dynamic_cast<GpuUpload&>(*picture.UploadOf({})).Settled = true;
}

SDL_Texture* GpuRenderer::ScreenPicture() {
    const PixelRect size = Screen();
    if (!_screen || size != _screenSize) {
        if (_screen)
            LetFramebufferGo(_renderer.get(), _screen.get());
        _screen = {SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                     std::max(size.Width, 1), std::max(size.Height, 1)),
                   SDL_DestroyTexture};
        _screenSize = size;
        _pictureShowsScreen = false;
        if (!_screen)
            Log::Error("Cannot make the screen's picture: {}", SDL_GetError());
        else
            SDL_SetTextureBlendMode(_screen.get(), SDL_BLENDMODE_NONE);
    }
    return _screen.get();
}

void GpuRenderer::Anticipate(const Material& material) {
    if (!material.Source)
        return;
    // What a frame holds is still wanted, even where it is not drawn again, as under the stage's backdrop.
    if (const auto& upload = material.Source->UploadOf(material.Variant)) {
        auto& uploaded = dynamic_cast<GpuUpload&>(*upload);
        uploaded.LastDrawn = _frame;
        uploaded.LastAsked = Texture::AheadRound();
    } else
        material.Source->PrepareAhead(material.Variant, *_workers);
}

void GpuRenderer::Draw(const Material& material, std::span<const Quad> quads) {
    SDL_Texture* texture = material.Source ? Resolve(*material.Source, material.Variant) : nullptr;
    if (material.Source && !texture)
        return;
    // The corners find their pixels on all of the texture; where the GPU keeps only a part of it, on that part.
    if (material.Source && material.Source->IsBlank()) {
        const PixelRect kept = dynamic_cast<GpuUpload&>(*material.Source->UploadOf(material.Variant)).Kept;
        if (kept != material.Source->Bounds()) {
            const float across = static_cast<float>(material.Source->Width()) / static_cast<float>(kept.Width),
                        down = static_cast<float>(material.Source->Height()) / static_cast<float>(kept.Height);
            _onKept.assign(quads.begin(), quads.end());
            for (Quad& quad : _onKept)
                for (Vertex& corner : quad) {
                    corner.U *= across;
                    corner.V *= down;
                }
            quads = _onKept;
        }
    }
    const bool inParts = _areas.size() != 1 || _areas.front() != _target;
    for (const PixelRect& area : _areas) {
        const PixelRect within = material.Clip.Intersection(area);
        if (within.IsEmpty())
            continue;
        // A part gets only the quads that reach into it: each draw costs the driver a good deal, even one that
        // its clip leaves empty.
        std::span<const Quad> drawn = quads;
        if (inParts) {
            _reaching.clear();
            std::ranges::copy_if(quads, std::back_inserter(_reaching), [&](const Quad& quad) {
                const float left = std::min(std::min(quad[0].X, quad[1].X), std::min(quad[2].X, quad[3].X));
                const float right = std::max(std::max(quad[0].X, quad[1].X), std::max(quad[2].X, quad[3].X));
                const float top = std::min(std::min(quad[0].Y, quad[1].Y), std::min(quad[2].Y, quad[3].Y));
                const float bottom = std::max(std::max(quad[0].Y, quad[1].Y), std::max(quad[2].Y, quad[3].Y));
                return right > within.X && left < within.X + within.Width && bottom > within.Y &&
                       top < within.Y + within.Height;
            });
            drawn = _reaching;
        }
        if (drawn.empty())
            continue;
        if (within != _clip) {
            _clip = within;
            const SDL_Rect clip{_clip.X, _clip.Y, _clip.Width, _clip.Height};
            SDL_RenderSetClipRect(_renderer.get(), &clip);
        }
        const int count = static_cast<int>(drawn.size());
        for (int first = static_cast<int>(_indices.size()) / 6 * 4; first < count * 4; first += 4)
            _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        SDL_RenderGeometry(_renderer.get(), texture, reinterpret_cast<const SDL_Vertex*>(drawn.data()), count * 4,
                           _indices.data(), count * 6);
        ++_draws;
        if (material.Source)
            dynamic_cast<GpuUpload&>(*material.Source->UploadOf(material.Variant)).Settled = true;
    }
}

void GpuRenderer::Ready(const Material& material) {
    if (!material.Source)
        return;
    // A triangle that covers no pixel. The driver settles a texture at its first draw, and would otherwise do it when
    // the picture is first shown, leaving what it frees behind until the next scene is gone. Once is enough: a draw
    // costs the driver a good deal even when it covers nothing, and a window over the screen keeps dozens of pictures
    // ready beneath it every frame.
    static constexpr std::array<SDL_Vertex, 3> Nothing{};
    SDL_Texture* texture = Resolve(*material.Source, material.Variant);
    if (!texture)
        return;
    auto& upload = dynamic_cast<GpuUpload&>(*material.Source->UploadOf(material.Variant));
    if (!std::exchange(upload.Settled, true)) {
        SDL_RenderGeometry(_renderer.get(), texture, Nothing.data(), Nothing.size(), nullptr, 0);
        ++_draws;
    }
}

Bitmap GpuRenderer::ReadPixels() {
    Bitmap pixels(_target.Width, _target.Height);
    const SDL_Rect all{0, 0, _target.Width, _target.Height};
    if (SDL_RenderReadPixels(_renderer.get(), &all, SDL_PIXELFORMAT_RGBA32, pixels.Pixels().data(), all.w * 4) != 0)
        Fail("Cannot read the screen: {}", SDL_GetError());
    return pixels;
}

void GpuRenderer::Present() {
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    if (PresentsParts()) {
        // Only what was drawn goes to the window, and the buffer that it was drawn in keeps the frame.
        SDL_RenderFlush(_renderer.get());
        if (!_recordTo.empty())
            Record();
        const PixelRect screen = Screen();
        const PixelRect displayed = screen == _drawnSize ? DisplayedSize() : PixelRect{};
        // A buffer sized anew at this frame's first draw took the size that the window has on the display, which it
        // still has unless it was resized again in the meantime.
        if (std::exchange(_bufferResizes, false))
            _bufferSize = displayed == screen ? screen : PixelRect{};
        if (screen == _bufferSize && displayed == screen) {
            // The parts are placed from the bottom of the buffer.
            void* display = _partial.Display();
            const unsigned long drawable = _partial.Drawable();
            for (const PixelRect& area : _shown)
                _partial.Copy(display, drawable, area.X, screen.Height - area.Y - area.Height, area.Width, area.Height);
            _windowShowsScreen = true;
        } else {
            // The window's size on the display, in the game and in the driver's buffer do not all agree, as while
            // the window is being resized: the buffer is shown whole, which is safe at any size, and the driver
            // sizes it anew at the next draw, when the frame is drawn whole.
            SDL_RenderPresent(_renderer.get());
            _bufferResizes = true;
            _bufferSize = {};
            _windowShowsScreen = false;
        }
        _shown.clear();
        TrimAfterUploads();
        ++_frame;
        _drawsPresented = std::exchange(_draws, 0);
        SweepWhenDue();
        return;
    }
    if (_presentsPicture && _screen) {
        SDL_RenderCopy(_renderer.get(), _screen.get(), nullptr, nullptr);
        _pictureShowsScreen = true;
    }
    if (!_recordTo.empty())
        Record();
    SDL_RenderPresent(_renderer.get());
    TrimAfterUploads();
    ++_frame;
    _drawsPresented = std::exchange(_draws, 0);
    SweepWhenDue();
}

void GpuRenderer::SweepWhenDue() {
    const auto now = std::chrono::steady_clock::now();
    if (now - _sweptAt >= SweepEvery)
        SweepUndrawn();
    else if (now - _halvesSweptAt >= HalvesKeptFor)
        SweepHalves();
}

void GpuRenderer::TrimAfterUploads() {
    // The decoded pixels of an upload are freed once it is made, but the heap keeps their pages unless asked: once a
    // run of uploads has ended, as the first screen or a window is up, they go back.
    constexpr size_t Enough = 1 << 20;
    if (!std::exchange(_uploadedThisFrame, false) && _uploadedUntrimmed >= Enough) {
        malloc_trim(0);
        _uploadedUntrimmed = 0;
    }
}

void GpuRenderer::SweepUndrawn() {
    // What no frame has asked for since the last sweep, and none drew, was prepared ahead for nothing.
    Texture::ForgetAheadBefore(std::exchange(_aheadAtSweep, Texture::AheadRound()));
    std::vector<Resident> undrawn;
    for (const Resident* resident : _resident)
        if (resident->LastDrawn < _sweptFrame)
            undrawn.push_back(*resident);
    for (const Resident& resident : undrawn)
        resident.Owner->Release(resident.Variant);
    _sweptAt = std::chrono::steady_clock::now();
    _sweptFrame = _frame;
    if (!ForgetHalves() && !undrawn.empty()) {
        malloc_trim(0);
        _uploadedUntrimmed = 0;
    }
}

void GpuRenderer::SweepHalves() {
    ForgetHalves();
}

bool GpuRenderer::ForgetHalves() {
    std::unordered_set<Texture*> resized;
    for (const Resident* resident : _resident)
        if (resident->Made >= _halvesSweptFrame)
            resized.insert(resident->Owner);
    const size_t kept = MemoryByKind::PictureBytes();
    for (const Resident* resident : _resident)
        if (!resized.contains(resident->Owner))
            resident->Owner->ForgetHalf();
    const bool forgot = MemoryByKind::PictureBytes() < kept;
    _halvesSweptAt = std::chrono::steady_clock::now();
    _halvesSweptFrame = _frame;
    if (forgot) {
        malloc_trim(0);
        _uploadedUntrimmed = 0;
    }
    return forgot;
}

void GpuRenderer::ReleaseUndrawn() {
    std::vector<Resident> undrawn;
    // What a frame before asked for and did not present still bears the number of the frame under way: only what
    // this drawing asked for is kept. A loading screen that stood still in its last frame otherwise stayed.
    for (const Resident* resident : _resident)
        if (resident->LastDrawn != _frame || resident->LastAsked != Texture::AheadRound())
            undrawn.push_back(*resident);
    for (const Resident& resident : undrawn)
        resident.Owner->Release(resident.Variant);
    // Those pictures, and the gone scene around them, leave the heap full of holes; their pages go back.
    malloc_trim(0);
    _uploadedUntrimmed = 0;
}

void GpuRenderer::CountMemory(std::vector<MemoryByKind::Figure>& figures) const {
    if (_screen)
        figures.push_back({"textures: the screen's picture",
                           static_cast<size_t>(_screenSize.Width) * _screenSize.Height * sizeof(Pixel)});
    for (const Resident* resident : _resident) {
        std::string kind;
        if (resident->Owner->Kind())
            kind = fmt::format("textures: {}", resident->Owner->Kind());
        else if (resident->Owner->IsBlank())
            kind = "textures: drawn into";
        else {
            // By the side of the square that holds as many pixels.
            constexpr std::array<int, 4> Sides{128, 256, 512, 1024};
            const auto side = std::ranges::find_if(
                Sides, [&](int side) { return resident->Bytes <= static_cast<size_t>(side) * side * sizeof(Pixel); });
            kind = side == Sides.end() ? "textures: pictures over 1024^2"
                                       : fmt::format("textures: pictures up to {}^2", *side);
        }
        figures.push_back({std::move(kind), resident->Bytes});
        // And by its exact size, for the bare program that `bench/window/memory` holds the game against, which
        // uploads the same textures.
        int width = 0, height = 0;
        if (const SDL_Texture* handle = static_cast<const GpuUpload*>(resident)->Handle;
            handle && SDL_QueryTexture(const_cast<SDL_Texture*>(handle), nullptr, nullptr, &width, &height) == 0)
            figures.push_back({fmt::format("uploaded {}x{}", width, height), resident->Bytes});
    }
}

SDL_Texture* GpuRenderer::ResolveTarget(Texture& target) {
    // A camera's output filmed with another share of its pixels is kept at that size from now on; it is filmed whole
    // again then.
    if (auto& upload = target.UploadOf({}); upload && dynamic_cast<GpuUpload&>(*upload).Kept != KeptOf(target))
        upload.reset();
    return Resolve(target, {});
}

SDL_Texture* GpuRenderer::Resolve(Texture& texture, TextureVariant variant) {
    auto& upload = texture.UploadOf(variant);
    if (!upload) {
        const auto access = texture.IsBlank() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
        const PixelRect kept = KeptOf(texture);
        upload = std::make_unique<GpuUpload>(
            _renderer, _resident, Resident{&texture, variant, _frame, 0, _frame, Texture::AheadRound()},
            kept == texture.Bounds() ? texture.Prepare(variant) : Bitmap(kept.Width, kept.Height), access);
        _uploadedUntrimmed += dynamic_cast<GpuUpload&>(*upload).Bytes;
        _uploadedThisFrame = true;
    }
    auto& uploaded = dynamic_cast<GpuUpload&>(*upload);
    uploaded.LastDrawn = _frame;
    uploaded.LastAsked = Texture::AheadRound();
    for (const Texture::Patch& patch : texture.TakePatches()) {
        uploaded.Write(patch.Pixels, patch.X, patch.Y);
        uploaded.Settled = false;
    }
    return uploaded.Handle;
}
