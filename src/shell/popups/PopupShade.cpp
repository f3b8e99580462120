#include "engine/input/PointerHandlers.h"
#include "shell/popups/PopupBackgroundController.h"
#include "shell/popups/PopupOrchestrator.h"

/// On the dimmer that a popup brings itself: a tap on it counts as a tap on the shared one.
class PopupShade final : public Component, public IPointerClickHandler {
    void OnPointerClick(const PointerEvent& event) override {
        const IWiredController* top = _popups ? _popups->TopController() : nullptr;
        if (top && top->GetWindow() == Object().GetComponentInParent<BaseWindowSimple>())
            _background->OnBackgroundClicked();
    }

    // Optional, so that a popup can be previewed without the game.
    InjectOptional<PopupOrchestrator> _popups;
    InjectOptional<PopupBackgroundController> _background;
};

REGISTER_COMPONENT(PopupShade);
