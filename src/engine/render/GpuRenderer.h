#pragma once

#include "engine/base/MemoryByKind.h"
#include "engine/render/IRenderer.h"
#include "engine/render/PictureWorkers.h"

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

/// Draws into a window through an accelerated SDL_Renderer.
class GpuRenderer final : public IRenderer {
public:
    /// What `Create` asks of SDL before it makes the renderer; a caller that creates it on another thread sets them
    /// first, on the main thread.
    static void SetHints();
    /// Null when the window cannot be accelerated; `SDL_GetError` says why. From one thread at a time: made on
    /// another, it leaves its context there, and SDL takes it up on the thread that draws once that one lets it go.
    static std::unique_ptr<GpuRenderer> Create(SDL_Window* window, bool waitForDisplay,
                                               std::shared_ptr<PictureWorkers> workers = nullptr);

    GpuRenderer(std::shared_ptr<SDL_Renderer> renderer, std::shared_ptr<PictureWorkers> workers)
        : _renderer(std::move(renderer)), _workers(std::move(workers)) {}

    PixelRect Screen() const override;
    void Begin(Texture* target, Pixel background) override;
    /// A screen drawn whole goes straight to the window; one drawn in part goes into a picture of the screen, which
    /// is copied to the window whole. So it keeps the screen: a part drawn while the picture does not show the last
    /// frame, after a whole one or once the window's size changed, is the whole screen.
    bool KeepsScreen() const override { return true; }
    bool KeepsLastFrame() const override;
    void BeginPart(Texture* target, Pixel background, std::span<const PixelRect> areas) override;
    /// Copies the picture into the parts, with no clear beneath it and no blending: a software driver then writes each
    /// pixel of them once, and reads nothing of what was there.
    void BeginPartOver(Texture* target, Texture& picture, const PixelRect& placed, Pixel background,
                       std::span<const PixelRect> areas) override;
    /// Decodes what is not uploaded yet on the workers, so that the frame only waits for the slowest picture.
    void Anticipate(const Material& material) override;
    void Draw(const Material& material, std::span<const Quad> quads) override;
    void Ready(const Material& material) override;
    Bitmap ReadPixels() override;
    /// Also frees, now and then, what has not been drawn for a while (see `SweepUndrawn`).
    void Present() override;
    /// Lets go of every upload that the drawing under way did not ask for.
    void ReleaseUndrawn() override;

    /// A picture not drawn since the sweep before last, at least this long ago, is given up, to be decoded again if
    /// it is drawn again: those of a window that is closed, or of a section that is not shown. So is a half-size copy
    /// that no new size needed meanwhile.
    static constexpr auto SweepEvery = std::chrono::seconds(10);
    /// A half-size copy is kept while new sizes of its picture are asked for (a window that zooms in), and given up
    /// once none was for this long: the first screen does not hold on to those of its pictures until the first sweep.
    static constexpr auto HalvesKeptFor = std::chrono::seconds(1);
    /// A sweep now, as if the last had been long enough ago. For tests.
    void SweepUndrawn();
    /// Only the half-size copies' sweep now. For tests.
    void SweepHalves();

    /// How many draws, clears among them, the frame last presented handed to the driver, into its targets too: each
    /// costs the driver a good deal, whatever it covers.
    int DrawsPresented() const { return _drawsPresented; }

    /// The texture behind a variant, uploaded now if need be. Null if the GPU refused it.
    SDL_Texture* Resolve(Texture& texture, TextureVariant variant);
    /// The same for a blank texture about to be drawn into.
    SDL_Texture* ResolveTarget(Texture& target);

    /// What an upload tells the renderer of itself.
    struct Resident {
        Texture* Owner;
        TextureVariant Variant;
        uint64_t LastDrawn;
        size_t Bytes = 0;
        /// The frame in which it was uploaded.
        uint64_t Made = 0;
        /// The drawing that last asked for it (`Texture::AheadRound`): a frame that is drawn but shows no change is
        /// not presented, so it leaves `LastDrawn` at the number of the frame that comes next.
        uint64_t LastAsked = 0;
    };

private:
    /// Has the driver compile, ahead of the first frames, the code that draws each kind of quad that they draw.
    void CompileAhead();
    /// The uploads' bytes, by what they are and, for pictures, by size.
    void CountMemory(std::vector<MemoryByKind::Figure>& figures) const;
    void SweepWhenDue();
    /// Forgets the half-size copies of the pictures that no new size was uploaded for since the last time; true if
    /// any was.
    bool ForgetHalves();

    std::shared_ptr<SDL_Renderer> _renderer;
    /// Every upload that this renderer made and that is still alive; each removes itself.
    std::unordered_set<Resident*> _resident;
    uint64_t _frame = 0;
    /// When the last sweep was, and the frame that was then drawn.
    std::chrono::steady_clock::time_point _sweptAt = std::chrono::steady_clock::now();
    uint64_t _sweptFrame = 0;
    std::chrono::steady_clock::time_point _halvesSweptAt = _sweptAt;
    uint64_t _halvesSweptFrame = 0;
    std::shared_ptr<PictureWorkers> _workers;
    int _draws = 0;
    int _drawsPresented = 0;
    std::vector<int> _indices;
    /// The quads of a batch that reach into a part of the screen or target being drawn.
    std::vector<Quad> _reaching;
    /// The quads of a draw from a camera's output of which the GPU keeps a part, on that part.
    std::vector<Quad> _onKept;
    PixelRect _target;
    /// Where this frame draws: the target, or parts of the screen.
    std::vector<PixelRect> _areas;
    PixelRect _clip;
    /// Makes `target` the one drawn into, and `_areas` what of it this frame draws.
    void BeginAreas(Texture* target, std::span<const PixelRect> areas);
    /// What the screen is drawn into, remade when the window's size changes.
    SDL_Texture* ScreenPicture();
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _screen{nullptr, nullptr};
    PixelRect _screenSize;
    MemoryByKind::Source _memory{[this](auto& figures) { CountMemory(figures); }};
    /// Whether the picture holds the frame last presented.
    bool _pictureShowsScreen = false;
    /// Whether this frame was drawn into the picture, rather than straight to the window.
    bool _presentsPicture = false;

    /// Where the driver offers it, the window's buffer keeps its frame and only what changed is copied to the window;
    /// there is then no picture of the screen. Else the whole buffer is presented.
    struct PartialPresent {
        using GetDisplay = void* (*)();
        using GetDrawable = unsigned long (*)();
        using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
        using QueryDrawable = void (*)(void* display, unsigned long drawable, int attribute, unsigned* value);
        bool Known = false;
        GetDisplay Display = nullptr;
        GetDrawable Drawable = nullptr;
        CopyPart Copy = nullptr;
        QueryDrawable Query = nullptr;
    };
    bool PresentsParts();
    PartialPresent _partial;
    /// Whether the window's buffer holds the frame last presented.
    bool _windowShowsScreen = false;
    /// The size of the window's buffer, as far as it is known; empty when it is not. Such a driver sizes its buffer
    /// anew only at the first draw after the whole buffer was presented, and to the size that the window has on the
    /// display then, which may not yet be the size that the game has heard of: a part copied from a buffer of
    /// another size lands out of place, or beyond the buffer, which the display refuses and the game dies of.
    PixelRect _bufferSize;
    /// Whether the whole buffer was presented since the last frame was drawn into it, so that the driver sizes it
    /// anew at the next draw.
    bool _bufferResizes = false;
    /// The screen's size when this frame began to be drawn into the window.
    PixelRect _drawnSize;
    /// The window's size as the display has it now, asked of the display: empty if it cannot tell.
    PixelRect DisplayedSize() const;
    /// Before a frame is drawn into the window's buffer: once the window's size has changed, has the driver size its
    /// buffer anew (by presenting it whole, as it still shows the last frame) and the frame be drawn whole.
    void FitBuffer();
    /// What of the screen this frame has drawn, and so what is to be shown.
    std::vector<PixelRect> _shown;

    /// Gives the heap's free pages back once the uploads of a run of frames are done.
    void TrimAfterUploads();
    size_t _uploadedUntrimmed = 0;
    /// `Texture::AheadRound` at the last sweep.
    uint64_t _aheadAtSweep = 0;
    bool _uploadedThisFrame = false;

    /// Where each frame presented is kept, as the window shows it, while the folder that the environment's
    /// `PAIRTILE_RECORD_FRAMES` names is there (`bench/window/record`): raw RGBA, named by the milliseconds since the
    /// first frame of the recording and by its size.
    void Record();
    std::string _recordTo;
    std::optional<std::chrono::steady_clock::time_point> _recordingSince;
    /// The frames being written; the renderer waits for them as it closes.
    std::vector<std::future<void>> _recordings;
};
