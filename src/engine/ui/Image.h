#pragma once

#include "engine/base/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

class Sprites;

/// `Auto` slices a sprite that has a border and stretches any other. `Fit` and `Cover` keep the proportions, inside
/// the rectangle or cropped by it.
NAMED_ENUM(ImageMode, Auto, Stretch, Fit, Cover, Sliced, Tiled);
/// The way an image grows with its fill amount. The round ones start at twelve o'clock.
NAMED_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise);

/// `<Image sprite="kit/panel" mode="fit" color="#ffffff80" grey="true" fill="right" amount="0.4" border-scale="0.5"/>`
///
/// Without a size it takes its sprite's. With a colour and no sprite it is a plain rectangle; with neither it draws
/// nothing, but like every image it takes touches. `border-scale` scales the borders of a sliced image and the tiles
/// of a tiled one. `opaque="true"` says that its pictures have no transparent pixel, so that what it hides when it
/// fills the screen need not be drawn.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const SpritePtr& GetSprite() const { return _sprite; }
    /// Null shows nothing.
    void SetSprite(SpritePtr sprite);
    /// Throws if there is no such sprite.
    void SetSpriteNamed(std::string_view name);
    std::shared_ptr<Texture> GetTexture() const { return _sprite ? _sprite->Source : nullptr; }
    /// Shows all of a texture, such as a download or what a camera sees.
    void SetTexture(std::shared_ptr<Texture> texture) { SetSprite(Sprite::Whole(std::move(texture))); }
    /// Shows a plain rectangle.
    void SetSolid(Color color);
    /// Gives the object the size of the sprite.
    void SetNativeSize();

    void SetMode(ImageMode mode) { _mode = mode; }
    bool IsGrey() const { return _grey; }
    void SetGrey(bool grey) { _grey = grey; }
    float FillAmount() const { return _amount; }
    void SetFillAmount(float amount) { _amount = amount > 0 ? Clamp01(amount) : 0; }
    void SetFillDirection(FillDirection direction) { _fill = direction; }

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Paint(Painter& painter) override;
    bool IsOpaque() const override;

protected:
    void Configure(const Markup& markup) override;

private:
    ImageMode EffectiveMode() const;
    void PaintShapes(Painter& painter, const Rect& area) const;
    bool FillsRadially() const { return _fill == FillDirection::Clockwise || _fill == FillDirection::Anticlockwise; }
    Rect FilledPart(Rect area, Vec2 leastSize = {}) const;
    void PaintPlain(Painter& painter, const Rect& area, const Rect& visible) const;
    void PaintSliced(Painter& painter, const Rect& area) const;
    void PaintTiled(Painter& painter, const Rect& area) const;

    // The narrow members first, where they fill the end of `Graphic`: there are thousands of images.
    ImageMode _mode : 8 = ImageMode::Auto;
    FillDirection _fill : 8 = FillDirection::Right;
    bool _grey = false;
    bool _opaque = false;
    bool _solid = false;
    float _amount = 1;
    float _borderScale = 1;
    Inject<Sprites> _sprites;
    SpritePtr _sprite;
};
