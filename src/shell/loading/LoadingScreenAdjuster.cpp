/*
 * Sets the artwork's top and bottom offsets from a small table, once on waking, by the screen's
 * width over height.
 */
#include "engine/base/Format.h"
#include "engine/scene/World.h"

/// Fits its object, the loading artwork, to the shapes of screen that it knows.
class LoadingScreenAdjuster final : public Component {
    void Awake() override { CalcAspect(); }

    void CalcAspect() {
        struct Fit {
            std::string_view Aspect;
            float Top, Bottom;
        };
        static constexpr Fit Fits[] = {{"0.56", 114.65f, -116.05f},
                                       {"0.62", 103.7f, -104.9f},
                                       {"0.47", 134.15f, -134.75f},
                                       {"0.75", 85.55f, -86.35f}};

        SceneObject& artwork = Object();
        const Vec2 screen = artwork.OwningScene().Root().Size();
        // Rounded to text so that near shapes match: 1080 by 1920 is 0.5625, which gives "0.56".
        const std::string aspect = Format("{:.2f}", screen.X / screen.Y);
        // An unlisted shape keeps its offsets, and the horizontal ones never change.
        if (const Fit* fit = std::ranges::find(Fits, aspect, &Fit::Aspect); fit != std::end(Fits))
            artwork.SetOffsets({artwork.OffsetMin().X, fit->Bottom}, {artwork.OffsetMax().X, fit->Top});
    }
};

REGISTER_COMPONENT(LoadingScreenAdjuster);
