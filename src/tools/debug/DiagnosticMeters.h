#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Child.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class Label;

/// Averages the frame rate over an interval: each frame adds the time scale over the frame's time, and the mean of
/// those is the figure, so a doubled time scale doubles it.
struct FrameRateAverage {
    float UpdateInterval = 0.5f;
    float Accum = 0;
    int32_t Frames = 0;
    float TimeLeft = 0.5f;

    void Reset() { TimeLeft = UpdateInterval; }
    /// The rate once the interval is over, which starts the next one.
    std::optional<float> Step(float delta, float timeScale);
    /// Green above 45, yellow above 20, red below.
    static Color Colour(float rate);
};

/// Shows the frame rate on the label of its own object.
class FPSOMeter final : public Component {
protected:
    void Configure(const Markup& markup) override;
    void Start() override;
    void Update() override;

private:
    FrameRateAverage _average;
    Label* _text = nullptr;
};

/// The bytes that loaded textures and asset bundles hold, as the renderer and the bundle loader count them. Read on
/// the frame's thread, outside drawing.
struct MemoryFigures {
    /// Every uploaded texture: pictures, those drawn into, glyph atlases and the screen's own.
    std::function<uint64_t()> TextureBytes = &UploadedTextureBytes;
    std::function<uint64_t()> BundleBytes = &OpenBundleBytes;

    static uint64_t UploadedTextureBytes();
    static uint64_t OpenBundleBytes();

    /// Bytes as megabytes with two decimals: 2'345'678 is "2.35".
    static std::string Megabytes(uint64_t bytes);
};

/// Shows the memory held by textures and bundles, measured once a second.
class MemoryMeter final : public Component {
public:
    double TimeNextUpdate = 0;

protected:
    void Update() override;

private:
    void Measure();

    Inject<MemoryFigures> _figures;
    Child<Label> _textureSize{"TextureSize"};
    Child<Label> _assetBundleSize{"AssetBundleSize"};
};

/// Raises a test error now and then, so that the crash reports can be checked: on the first frame, then after every
/// 60 quiet ones.
class CrashReportTester final : public Component {
public:
    int32_t updatesBeforeException = 0;
    /// Counts one frame; true when this frame raises.
    bool Tick();

protected:
    void Start() override { updatesBeforeException = 0; }
    void Update() override;
};
