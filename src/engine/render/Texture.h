#pragma once

#include "engine/render/Bitmap.h"

#include <algorithm>
#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class PictureWorkers;

/// Which prepared form of a texture is drawn.
struct TextureVariant {
    static constexpr int LevelCount = 5;

    /// How many times the picture was halved.
    uint8_t Level = 0;
    bool Grey = false;

    bool operator==(const TextureVariant&) const = default;
};

/// A picture that can be drawn. It needs no renderer to exist: it is decoded and uploaded when it is first drawn,
/// and freed with its last holder. It keeps no pixels of its own, but a half-size copy once it is drawn smaller than
/// half size, and only while that copy is not uploaded itself.
class Texture {
public:
    using Loader = std::function<Bitmap()>;

    /// What a renderer made of one variant.
    struct Upload {
        virtual ~Upload() = default;
    };

    /// `load` runs at the first draw, and again whenever a variant is needed that the half-size copy cannot give. It
    /// may run on a worker thread, so it must touch nothing that the frame changes. If it throws, the fault is
    /// reported once and the texture stays transparent.
    static std::shared_ptr<Texture> Lazy(int width, int height, Loader load);
    static std::shared_ptr<Texture> From(Bitmap bitmap);
    /// Decodes the bytes of a picture file at once. Null when they are no picture.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    /// A transparent texture for a camera to draw into, or to be filled with `Write`. It has no other variants.
    static std::shared_ptr<Texture> Blank(int width, int height);

    Texture(int width, int height, Loader load);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsBlank() const { return _blank; }
    /// What the texture is, for the figures of memory; null for a picture.
    const char* Kind() const { return _kind; }
    void SetKind(const char* kind) { _kind = kind; }

    /// Replaces a part of a blank texture with premultiplied pixels.
    void Write(Bitmap pixels, int x, int y);
    /// Changes whenever the pixels may have: at a `Write`, or when a camera draws into it. No two textures share
    /// one, so a texture made where a gone one lived is told apart.
    uint64_t Revision() const { return _revision; }
    /// A new revision, for which the pixels within `part` may have changed, and no others.
    void Touch(PixelRect part);
    void Touch() { Touch(Bounds()); }
    /// Where the pixels may have changed since `revision`, an earlier one of this texture: nothing when it is the
    /// current one, and all of the texture when that is too long ago to tell.
    PixelRect ChangedSince(uint64_t revision) const;
    PixelRect Bounds() const { return {0, 0, _width, _height}; }
    /// A camera that films a blank texture with fewer pixels than it has fills only its top left part, this share of
    /// each side, and what shows the texture shows that part. 1 for any other texture.
    float FilledShare() const { return _filledShare; }
    void SetFilledShare(float share) { _filledShare = std::clamp(share, 0.001f, 1.f); }

    // For renderers.
    struct Patch {
        Bitmap Pixels;
        int X, Y;
    };

    /// The premultiplied pixels of a variant. If they are being prepared ahead, this waits for them.
    Bitmap Prepare(TextureVariant variant);
    /// Starts preparing a variant on a worker, unless that is under way or needs no decoding.
    void PrepareAhead(TextureVariant variant, PictureWorkers& workers);
    /// Counts the frames in which pictures are asked for ahead: a frame begins the next round.
    static uint64_t AheadRound();
    static void NextAheadRound();
    /// Drops the pixels prepared ahead of every texture that was last asked for them before the `round` and has not
    /// drawn them since: those of pictures that frames anticipated and none then drew, such as a loading screen's that
    /// is gone before it is shown. One that is drawn after all is decoded again. On the frame's thread.
    static void ForgetAheadBefore(uint64_t round);
    std::unique_ptr<Upload>& UploadOf(TextureVariant variant) { return Made().Uploads[Index(variant)]; }
    /// Whether a renderer holds any variant of it.
    bool IsUploaded() const {
        return _made && std::ranges::any_of(_made->Uploads, [](const auto& upload) { return upload != nullptr; });
    }
    /// Forgets what a renderer made of one variant, and the half-size copy once no variant is left. A blank texture
    /// cannot be prepared again, so it keeps its uploads.
    void Release(TextureVariant variant);
    /// Frees the half-size copy, if any: the next size that it would have given is decoded afresh, to the same pixels.
    void ForgetHalf() {
        if (_made)
            _made->Half = {};
    }
    /// Frees what the renderers made of a blank texture, and so its pixels: it is transparent until it is drawn into
    /// or written again. For a camera's output that nobody shows for a while.
    void Discard();
    /// What was written since the last call.
    std::vector<Patch> TakePatches() { return _made ? std::move(_made->Patches) : std::vector<Patch>(); }

private:
    struct Prepared {
        Bitmap Pixels;
        /// The first level, when it was made on the way.
        Bitmap Half;
    };

    using Ahead = std::shared_future<std::shared_ptr<Prepared>>;
    /// The first colour variant being prepared ahead, from which the further halved variants that are asked for
    /// meanwhile are made instead of decoding the picture again. Only the frame's thread touches it.
    struct Lowest {
        TextureVariant Variant;
        Ahead Pixels;
        /// How many variants are being made from it.
        int Followers = 0;
    };

    struct Change {
        uint64_t Revision;
        PixelRect Part;
    };
    static constexpr size_t ChangesKept = 8;

    static int Index(TextureVariant variant) { return variant.Level * 2 + variant.Grey; }
    static uint64_t NextRevision();
    /// On any thread. Empty pixels when the loader gave none.
    static Prepared Make(const Loader* load, TextureVariant variant, const Bitmap& half);

    /// The parts of a texture that is drawn, written or prepared ahead, made then: most pictures of a bundle are
    /// never drawn, and theirs would be most of their room.
    struct Drawn {
        explicit Drawn(uint64_t revision, PixelRect bounds) : Changes{Change{revision, bounds}} {}

        /// The parts that the last few revisions changed, oldest first; the first is the texture's making, which
        /// changed all of it.
        std::array<Change, ChangesKept> Changes;
        size_t ChangeCount = 1;
        /// Kept once the picture is drawn smaller, so that it is not decoded again for every level that it passes,
        /// unless the half size itself is uploaded.
        Bitmap Half;
        std::vector<Patch> Patches;
        std::array<std::unique_ptr<Upload>, TextureVariant::LevelCount * 2> Uploads;
        std::array<Ahead, TextureVariant::LevelCount * 2> Pending;
        std::optional<Lowest> Source;
        /// The `AheadRound` in which a variant was last asked for ahead.
        uint64_t AheadAt = 0;
    };

    /// Until a texture is touched, its only change is its making, at the current revision.
    Drawn& Made() {
        if (!_made)
            _made = std::make_unique<Drawn>(_revision, Bounds());
        return *_made;
    }

    int _width;
    int _height;
    /// Shared with the workers that are preparing it.
    std::shared_ptr<const Loader> _load;
    bool _blank;
    float _filledShare = 1;
    const char* _kind = nullptr;
    uint64_t _revision = NextRevision();
    std::unique_ptr<Drawn> _made;
};
