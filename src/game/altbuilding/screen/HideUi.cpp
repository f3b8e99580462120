/*
 * Switches a configured list of canvases off and on by signal, and pauses or resumes the marked
 * particle systems below them along with it.
 */
#include "game/altbuilding/screen/HideUi.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Markup.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Canvas.h"
#include "game/altbuilding/AltBuildingSignals.h"

REGISTER_COMPONENT(HideUi);
REGISTER_COMPONENT(HideUiReferenceGetter);

void HideUi::Configure(const Markup& markup) {
    markup.Read("canvases", _allUi);
}

void HideUi::OnCreated() {
    _signalBus->Subscribe<HideUiSignal>(this, [this](const HideUiSignal& signal) { SetHidden(signal.Hide); });
}

void HideUi::SetHidden(bool hide) {
    // _lastHide starts empty, so the first signal takes effect whatever its value. After that a
    // repeated value does nothing, and particles are not paused or played twice.
    if (std::exchange(_lastHide, hide) == hide)
        return;
    for (const std::string& id : _allUi) {
        const SceneObject* object = Object().FindDeep(id);
        Canvas* canvas = object ? object->GetComponent<Canvas>() : nullptr;
        if (!canvas) {
            Log::Error("Canvas null...");
            // One id without a canvas does not keep the rest from switching.
            continue;
        }
        canvas->SetEnabled(!hide);
        for (const auto* marked : object->GetComponentsInChildren<HideUiReferenceGetter>())
            if (auto* particles = marked->Object().GetComponentInChildren<ParticleSystem>())
                hide ? particles->Pause() : particles->Play();
    }
}
