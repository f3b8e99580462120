#include "engine/input/PointerHandlers.h"
#include "engine/scene/Child.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "platform/browser/IBrowser.h"

/// Opens the link of the login window's privacy text that the player taps.
class LogInPrivacyPolicy final : public Component, public IPointerClickHandler {
    void Awake() override { _text->SetRaycastTarget(true); }

    void OnPointerClick(const PointerEvent& event) override {
        if (const auto address = _text->LinkAt(event.Position))
            _browser->OpenURL(*address);
    }

    Inject<IBrowser> _browser;
    Child<Label> _text;
};

REGISTER_COMPONENT(LogInPrivacyPolicy);
