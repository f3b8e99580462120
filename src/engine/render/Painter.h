#pragma once

#include "engine/base/Math3D.h"
#include "engine/render/IRenderer.h"

#include <array>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

struct Sprite;

/// Turns shapes in an object's own space into batched quads. It keeps its memory from frame to frame.
class Painter {
public:
    using Corners = std::array<Vec2, 4>;
    static constexpr Rect WholePicture{{0, 0}, {1, 1}};

    struct Batch {
        Material Shared;
        size_t First = 0, Count = 0;
    };

    void Clear();
    /// Clears, and leaves in `kept` the shapes that showed, from the cover up.
    void ClearInto(std::vector<Quad>& kept);
    /// Pictures are picked as detailed as though the target were shown at this share of its size: a camera's
    /// output that appears at half its size on screen needs no more than half the detail.
    void SetDetail(float shownShare) { _detail = shownShare; }
    /// Sets where the following shapes go. `pixelsPerUnit` is the scale of the view alone, without the object's.
    /// While `grey` holds, pictures and tints lose their colour.
    void Place(const Affine& toPixels, float pixelsPerUnit, float opacity, PixelRect clip, bool grey = false);
    /// Places the following shapes in perspective: `toPixels` divides by the depth ahead of the camera, and a shape
    /// with a corner nearer than `nearest` is left out. Pictures are split where that depth varies enough across
    /// them to bend them visibly.
    void Place(const Projective& toPixels, float nearest, float opacity, PixelRect clip, bool grey = false);
    /// In perspective, the affine map that matches it at the object's origin.
    const Affine& ToPixels() const { return _toPixels; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// How many pixels one local unit covers, along the axis where that is more.
    float Scale() const { return _scale; }

    /// Picks the picture of the following shapes; null is plain colour. `shownSize` is how large all of it would
    /// appear in local units, which decides how detailed a copy is used.
    void Use(const Sprite* sprite, Vec2 shownSize, bool grey = false);
    void Use(Texture& texture, PixelRect region, TextureVariant variant = {});
    /// An additive tint lightens what is behind instead of covering it.
    void Tint(Color colour, bool additive = false);

    /// `part` is a share of the picture, from (0, 0) at its bottom left to (1, 1).
    void Fill(const Rect& area, const Rect& part = WholePicture);
    /// Any convex shape of four corners; repeat one for a triangle.
    void Fill(const Corners& corners, const Corners& parts);
    /// All of the picture, centred and turned anticlockwise by `degrees`.
    void Stamp(Vec2 centre, Vec2 size, float degrees = 0);

    /// The largest share of its size at which a target texture, a camera's output, was shown since `Clear`; 1 if it
    /// was not.
    float ShownShare(const Texture& target) const;
    /// Whether a target texture was shown since `Clear`.
    bool Shows(const Texture& target) const;

    /// What was filled so far is hidden by what comes next, which covers the whole target: `Submit` only gets its
    /// pictures ready.
    void Cover();
    /// How many of the first batches the cover hides.
    size_t HiddenBatches() const { return _hiddenBatches; }
    /// Whether a target texture was shown since `Clear`, and only under the cover: then nobody sees it.
    bool ShowsOnlyHidden(const Texture& target) const;

    /// Tells the renderer of each picture that `Submit` will draw, so that it may begin preparing them.
    void Anticipate(IRenderer& renderer) const;
    void Submit(IRenderer& renderer) const;
    std::span<const Quad> Quads() const { return _quads; }
    std::span<const Batch> Batches() const { return _batches; }

    /// Where the shapes stood before a graphic began to paint, for `Remember`.
    struct Mark {
        size_t Quads = 0, Batches = 0;
    };
    Mark Here() const { return {_quads.size(), _batches.size()}; }
    /// Where a graphic's shapes are kept.
    enum class Keeping {
        /// Flat shapes are mostly quick to work out, and thousands of them would each keep a copy.
        InPerspective,
        /// Also flat: for the few graphics whose shapes cost much to work out even there, as a text's.
        EvenFlat,
    };
    /// A graphic whose shapes follow from `look` and the placement alone (no picture drawn into, which `Use` notes
    /// as shown) may have them kept: painted again with the same look and placement, it repeats them, as quick as a
    /// copy, which spares a board seen at a slant splitting its tiles again each frame. Those left unpainted for a
    /// while are forgotten.
    bool Repeat(const void* graphic, std::span<const std::byte> look, Keeping keeping = Keeping::InPerspective);
    /// How many graphics repeated their shapes since `Clear`.
    size_t Repeats() const { return _repeats; }
    /// Keeps what the graphic painted since `from` for `Repeat`.
    void Remember(const void* graphic, std::span<const std::byte> look, Mark from,
                  Keeping keeping = Keeping::InPerspective);

private:
    void FillInPerspective(const Corners& corners, const Corners& parts);
    void Add(const Quad& quad);

    /// All that decides how the shapes that follow are placed and tinted.
    struct Placing {
        Affine ToPixels;
        Projective Perspective;
        bool InPerspective = false;
        bool Grey = false;
        float Nearest = 0, PixelsPerUnit = 1, Opacity = 1, Detail = 1;
        PixelRect Clip;
    };
    Placing Placement() const;
    /// What a graphic painted last, with what it painted it from.
    struct Kept {
        const void* Graphic = nullptr;
        /// Each run of quads of one material, in order: the first beside the look, as most graphics paint in one
        /// material, and the rest aside. None has no quads.
        std::pair<Material, size_t> FirstRun;
        std::vector<std::pair<Material, size_t>> LaterRuns;
        /// The looks of images and texts fit within; a longer one is kept aside.
        std::array<std::byte, 128> Look;
        size_t LookSize = 0;
        std::vector<std::byte> LongLook;
        Placing Placement;
        std::vector<Quad> Quads;
        /// What the painter held after it, as the next graphic finds it.
        Material After;
        Pixel Tint;
        Vec2 UvOrigin, UvExtent;
        uint64_t UsedIn = 0;
        /// Its place in the order of the graphics kept or repeated after the clear that it was last used in.
        size_t At = 0;

        std::span<const std::byte> LookBytes() const {
            return LookSize <= Look.size() ? std::span(Look).first(LookSize) : std::span<const std::byte>(LongLook);
        }
    };
    /// The one kept for a graphic, or null.
    Kept* Find(const void* graphic);
    /// Notes that a kept graphic was painted since the last clear.
    void Used(Kept& kept);
    std::vector<Kept> _kept;
    std::unordered_map<const void*, size_t> _keptAt;
    /// The kept graphics in the order that they were painted since the clear, and since the last clear before it in
    /// which any were: a frame mostly paints them in the same order as the last, and so finds each where the last one
    /// ended.
    std::vector<size_t> _order, _lastOrder;
    uint64_t _lastOrderIn = 0;
    size_t _expected = 0;
    /// How many times the painter was cleared, which counts its frames, and when those kept were last swept.
    uint64_t _clears = 0, _sweptAt = 0;
    size_t _repeats = 0;

    std::vector<Quad> _quads;
    std::vector<Batch> _batches;
    /// The first batches, which a cover hides.
    size_t _hiddenBatches = 0;
    Affine _toPixels;
    std::optional<Projective> _perspective;
    float _nearest = 0;
    float _pixelsPerUnit = 1;
    float _scale = 1;
    float _opacity = 1;
    bool _grey = false;
    float _detail = 1;
    /// The target textures shown since `Clear`, with the largest share of their size that they were shown at.
    std::vector<std::pair<const Texture*, float>> _shownTargets;
    /// How many of them were shown before the cover.
    size_t _hiddenTargets = 0;
    Material _material;
    Pixel _tint;
    /// The texture coordinates of the picture's bottom left corner, and the way to the opposite one.
    Vec2 _uvOrigin;
    Vec2 _uvExtent;
};

/// As renderers take colours.
Pixel Premultiplied(Color colour);
