#pragma once

#include "engine/render/Bitmap.h"

#include <array>
#include <functional>
#include <memory>

/// Which prepared form of a texture is drawn.
struct TextureVariant {
    static constexpr int LevelCount = 5;

    /// How many times the picture was halved.
    uint8_t Level = 0;
    bool Grey = false;

    bool operator==(const TextureVariant&) const = default;
};

/// A picture that can be drawn. It needs no renderer to exist: it is decoded and uploaded when it is first drawn,
/// and freed with its last holder.
class Texture {
public:
    using Loader = std::function<Bitmap()>;

    /// What a renderer made of one variant.
    struct Upload {
        virtual ~Upload() = default;
    };

    /// `load` runs at the first draw, and again only if a full-size variant is needed later. If it throws, the fault is
    /// reported once and the texture stays transparent.
    static std::shared_ptr<Texture> Lazy(int width, int height, Loader load);
    static std::shared_ptr<Texture> From(Bitmap bitmap);
    /// Decodes the bytes of a picture file at once. Null when they are no picture.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    /// A transparent texture for a camera to draw into, or to be filled with `Write`. It has no other variants.
    static std::shared_ptr<Texture> Blank(int width, int height);

    Texture(int width, int height, Loader load);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsBlank() const { return _blank; }

    /// Replaces a part of a blank texture with premultiplied pixels.
    void Write(Bitmap pixels, int x, int y);

    // For renderers.
    struct Patch {
        Bitmap Pixels;
        int X, Y;
    };

    /// The premultiplied pixels of a variant.
    Bitmap Prepare(TextureVariant variant);
    std::unique_ptr<Upload>& UploadOf(TextureVariant variant) { return _uploads[variant.Level * 2 + variant.Grey]; }
    /// What was written since the last call.
    std::vector<Patch> TakePatches() { return std::move(_patches); }

private:
    Bitmap Load();

    int _width;
    int _height;
    Loader _load;
    bool _blank;
    /// Kept, so that a picture which shrinks away is not decoded again for every level that it passes.
    Bitmap _half;
    std::vector<Patch> _patches;
    std::array<std::unique_ptr<Upload>, TextureVariant::LevelCount * 2> _uploads;
};
