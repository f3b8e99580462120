#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <span>

/// A corner in pixels from the target's top left, with a premultiplied tint and texture coordinates from 0 to 1.
struct Vertex {
    float X, Y;
    Pixel Tint;
    float U, V;
};

/// Drawn as the triangles 0-1-2 and 0-2-3, in the tint of its first corner.
using Quad = std::array<Vertex, 4>;

/// What the quads of one draw call share.
struct Material {
    /// Null draws the tint alone.
    Texture* Source = nullptr;
    TextureVariant Variant;
    PixelRect Clip;

    bool operator==(const Material&) const = default;
};

/// The one road to the screen. A texture is drawn by one renderer only.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    /// The whole screen, letterbox bars included.
    virtual PixelRect Screen() const = 0;
    /// Clears `target` (a blank texture, or null for the screen) and draws there from now on.
    virtual void Begin(Texture* target, Pixel background) = 0;
    /// Whether the screen keeps the last frame presented, so that the next may be drawn only where it differs.
    virtual bool KeepsScreen() const { return false; }
    /// Whether the screen holds the last frame now, so that a part drawn next leaves the rest as it was: not before
    /// the first frame, nor once the screen has another size, when a part is drawn as all of the screen.
    virtual bool KeepsLastFrame() const { return KeepsScreen(); }
    /// Begins as `Begin`, but clears and draws only within `areas`, which do not overlap; elsewhere the target keeps
    /// its pixels, and the screen its last frame. For the screen only with a renderer that keeps it; one that keeps
    /// nothing draws all.
    virtual void BeginPart(Texture* target, Pixel background, std::span<const PixelRect> /*areas*/) {
        Begin(target, background);
    }
    /// Begins as `BeginPart`, but the parts are filled with what `picture` holds there, in place of a background: the
    /// frame beneath what keeps changing, kept aside. The picture lies at `placed` on the target, as large as it is,
    /// and holds the parts. Each pixel of the parts is then the picture's as it is, whatever its alpha. Where the
    /// picture cannot be had, the parts are of `background`.
    virtual void BeginPartOver(Texture* target, Texture& picture, const PixelRect& placed, Pixel /*background*/,
                               std::span<const PixelRect> areas) {
        // Over a transparent clear, the picture blended in is the picture.
        BeginPart(target, {}, areas);
        constexpr Pixel White{255, 255, 255, 255};
        const auto left = static_cast<float>(placed.X), top = static_cast<float>(placed.Y);
        const float right = left + static_cast<float>(picture.Width()),
                    bottom = top + static_cast<float>(picture.Height());
        const std::array<Quad, 1> whole{Quad{Vertex{left, top, White, 0, 0},
                                             {right, top, White, 1, 0},
                                             {right, bottom, White, 1, 1},
                                             {left, bottom, White, 0, 1}}};
        Draw({.Source = &picture, .Clip = placed}, whole);
    }
    /// While true the renderer cannot draw yet: a frame is only anticipated, and nothing is presented.
    virtual bool IsOpening() const { return false; }
    /// Hears of each material of a frame before the first `Draw`, so that it may prepare pictures side by side.
    virtual void Anticipate(const Material& /*material*/) {}
    virtual void Draw(const Material& material, std::span<const Quad> quads) = 0;
    /// Gets the material's picture ready to draw, as though it were drawn, for what is hidden now and shown soon.
    virtual void Ready(const Material& /*material*/) {}
    /// What has been drawn since `Begin`.
    virtual Bitmap ReadPixels() = 0;
    virtual void Present() = 0;
    /// Frees what it made of the pictures that were not drawn since the last `Present`; they are prepared again if
    /// they are drawn later. For when the pictures in use change wholesale, as when a scene is gone.
    virtual void ReleaseUndrawn() {}
};
