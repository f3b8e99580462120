/*
 * Measures the frame rate and the memory held by textures and bundles for on-screen labels, and
 * throws test exceptions on a fixed rhythm. The arithmetic sits in plain types and in `Tick`,
 * apart from the components, whose `Update` methods feed it the frame's time and show or throw the
 * result.
 */
#include "tools/debug/DiagnosticMeters.h"

#include "assets/core/AssetBundleLoader.h"
#include "engine/async/Time.h"
#include "engine/base/Markup.h"
#include "engine/base/MemoryByKind.h"
#include "engine/di/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

REGISTER_COMPONENT(FPSOMeter);
REGISTER_COMPONENT(MemoryMeter);
REGISTER_COMPONENT(CrashReportTester);
REGISTER_SERVICE(MemoryFigures);

// At a steady 0.02 s and a time scale of 1, each frame adds 50, and after about 25 frames the
// default interval of 0.5 s ends with a mean of 50.
std::optional<float> FrameRateAverage::Step(float delta, float timeScale) {
    TimeLeft -= delta;
    // A frame of no length would divide by zero. It adds nothing but is still counted, which
    // lowers the mean.
    if (delta > 0)
        Accum += timeScale / delta;
    ++Frames;
    if (TimeLeft > 0)
        return std::nullopt;
    float rate = Frames > 0 ? Accum / float(Frames) : 0;
    Accum = 0;
    Frames = 0;
    // Starts from the full interval; what the last frame overran is not carried over.
    TimeLeft = UpdateInterval;
    return rate;
}

Color FrameRateAverage::Colour(float rate) {
    // Both bounds are exclusive: exactly 45 is yellow and exactly 20 is red.
    if (rate > 45)
        return Color::Hex(0x00ff00);
    if (rate > 20)
        return Color::Hex(0xffff00);
    return Color::Hex(0xff0000);
}

void FPSOMeter::Configure(const Markup& markup) {
    markup.Read("updateInterval", _average.UpdateInterval);
}

void FPSOMeter::Start() {
    _text = Object().GetComponent<Label>();
    // Makes the first interval last as long as the configured one instead of the default.
    _average.Reset();
}

void FPSOMeter::Update() {
    std::optional<float> rate = _average.Step(Time::Delta(), Time::Scale());
    if (!rate || !_text)
        return;
    _text->SetText(fmt::format("{}", std::lround(*rate)));
    _text->SetColor(FrameRateAverage::Colour(*rate));
}

uint64_t MemoryFigures::UploadedTextureBytes() {
    uint64_t bytes = 0;
    for (const MemoryByKind::Figure& figure : MemoryByKind::Take())
        if (figure.Kind.starts_with("textures:"))
            bytes += figure.Bytes;
    return bytes;
}

uint64_t MemoryFigures::OpenBundleBytes() {
    return AssetBundleLoader::Default ? AssetBundleLoader::Default->HeldBytes() : 0;
}

std::string MemoryFigures::Megabytes(uint64_t bytes) {
    // A megabyte is a million bytes here, not 1'048'576; 1'500 bytes show as "0.00".
    return fmt::format("{:.2f}", std::round(double(bytes) / 1'000'000 * 100) / 100);
}

void MemoryMeter::Update() {
    if (TimeNextUpdate >= Time::Now())
        return;
    // Counted from now and not from the missed deadline, so a long stall is followed by one
    // measurement, not several.
    TimeNextUpdate = Time::Now() + 1;
    Measure();
}

void MemoryMeter::Measure() {
    _textureSize->SetText(fmt::format("Text: {}MB", MemoryFigures::Megabytes(_figures->TextureBytes())));
    _assetBundleSize->SetText(fmt::format("AB: {}MB", MemoryFigures::Megabytes(_figures->BundleBytes())));
}

// From 0 the first call raises and sets 60; the next 60 calls count down to 0, and the one after
// them raises again.
bool CrashReportTester::Tick() {
    if (updatesBeforeException < 1) {
        updatesBeforeException = 60;
        return true;
    }
    --updatesBeforeException;
    return false;
}

void CrashReportTester::Update() {
    if (Tick())
        throw std::runtime_error("test exception please ignore");
}
