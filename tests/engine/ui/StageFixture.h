#pragma once

#include "engine/assets/Sprites.h"
#include "engine/base/Format.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/system/Resources.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Stage.h"
#include "tests/engine/scene/WorldFixture.h"

inline void PrintTo(Pixel pixel, std::ostream* stream) {
    *stream << Format("#{:02x}{:02x}{:02x}{:02x}", pixel.R, pixel.G, pixel.B, pixel.A);
}

/// A world that is drawn in software, at half the size of the canvas.
class StageFixture : public WorldFixture {
protected:
    static constexpr Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255};
    static constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

    StageFixture() {
        Services.BindExisting(Pictures);
        Services.BindExisting(Typefaces);
        Show(R"(<Image anchor="fill" color="#000000" raycast="false"/>)");
    }

    SceneObject& Show(std::string_view xml) { return Templates::Instantiate(Parser.Parse(xml, "test.xml"), Root); }

    /// The pixel of a fresh screenshot at a point measured from the centre of the canvas.
    Pixel PixelAt(Vec2 point) { return PixelAt(TheStage.Screenshot(), point); }
    static Pixel PixelAt(const Bitmap& shot, Vec2 point) {
        return shot.At(static_cast<int>(270 + point.X / 2), static_cast<int>(480 - point.Y / 2));
    }

    Resources Data;
    Sprites Pictures{Data};
    Fonts Typefaces{Data};
    SoftwareRenderer Screen{540, 960};
    Stage TheStage{TheWorld, Screen, Typefaces};
    Templates Parser{[](std::string_view) { return std::nullopt; }};
};
