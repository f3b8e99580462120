/*
 * Fits a canvas and its sections to the screen and, separately, anchors an object to the device's
 * safe area. `Init` does the canvas work and reads the screen size afresh, so it has to run again
 * after a size change.
 */
#include "ui/layout/ScreenFitting.h"

#include "core/math/Rounding.h"
#include "engine/base/Markup.h"
#include "engine/scene/World.h"
#include "platform/device/ISafeArea.h"

REGISTER_COMPONENT(VMKCanvasScaler);
REGISTER_COMPONENT(SafeAreaSetter);

void VMKCanvasScaler::Configure(const Markup& markup) {
    markup.Read("reference", _referenceResolution);
    if (const std::string* path = markup.Find("sections")) {
        const SceneObject* holder = Object().FindDeep(*path);
        if (!holder)
            markup.Fail("`sections` names the object whose children are the sections");
        // The list is taken once; children the holder gains later are not resized.
        _sections.assign(holder->Children().begin(), holder->Children().end());
    }
}

Vec2 VMKCanvasScaler::ScreenSize() const {
    return Object().OwningScene().Root().Size();
}

// The smaller ratio wins, so the whole reference area stays visible. Reference 1000 by 500 on a
// 2000 by 800 screen gives 1.6, and `Init` sizes the canvas 1250 by 500, which fills the screen
// once scaled.
float VMKCanvasScaler::GetScale() const {
    return std::min(ScreenSize().X / _referenceResolution.X, ScreenSize().Y / _referenceResolution.Y);
}

float VMKCanvasScaler::CustomRound(double value) {
    return static_cast<float>(RoundHalfEven(value + 1, 4) - 1);
}

// A screen twice as wide in proportion as `Asp16V9` gives 0.5, which doubles `PreferedWidth`;
// narrower screens are held at 1 and keep the reference width.
double VMKCanvasScaler::GetDiff() const {
    return std::min(CustomRound(Asp16V9 / CustomRound(ScreenSize().X / ScreenSize().Y)), 1.f);
}

void VMKCanvasScaler::Init() {
    Object().SetUniformScale(GetScale());
    Object().SetSize(ScreenSize() / GetScale());
    PreferedWidth = CustomRound(_referenceResolution.X / GetDiff());
    for (const Ref<SceneObject>& section : _sections)
        section->SetSize({PreferedWidth, section->Size().Y});
}

void SafeAreaSetter::ApplySafeArea() {
    const Rect safe = _safeArea->SafeArea();
    // Anchors are fractions of `CanvasSize`, which must not be zero. The bottom is fixed at 0, so
    // only the sides and the top give way: on 1000 by 500, a safe area from 50 to 950 with its top
    // at 480 gives (0.05, 0) to (0.95, 0.96).
    Object().SetAnchors({safe.Min.X / CanvasSize.X, 0}, {safe.Max.X / CanvasSize.X, safe.Max.Y / CanvasSize.Y});
}
