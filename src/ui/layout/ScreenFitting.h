#pragma once

#include "engine/scene/SceneObject.h"

class ISafeArea;

/// Fits the design to the screen, and widens the `sections` to a screen that is wider than the design.
/// The engine letterboxes its canvas, so on the desktop the scale is 1 and no section grows.
class VMKCanvasScaler : public Component {
public:
    static constexpr double Asp16V9 = 0.5627;

    float PreferedWidth = 0;

    void Init();
    float GetScale() const;
    /// The design's share of the screen's width.
    double GetDiff() const;
    int SectionCount() const { return static_cast<int>(_sections.size()); }
    /// To four decimals.
    static float CustomRound(double value);

private:
    void Configure(const Markup& markup) override;
    void Awake() override { Init(); }
    Vec2 ScreenSize() const;

    Vec2 _referenceResolution = CanvasSize;
    std::vector<Ref<SceneObject>> _sections;
};

/// Keeps its rectangle out from under a notch or rounded corner at the top and the sides. Its bottom stays on the
/// bottom of the screen.
class SafeAreaSetter : public Component {
    void Start() override { ApplySafeArea(); }
    void ApplySafeArea();

    Inject<ISafeArea> _safeArea;
};
