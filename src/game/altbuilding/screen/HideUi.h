#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

class SignalBus;

/// Marks an object of the header whose particles rest while the interface is hidden.
class HideUiReferenceGetter final : public Component {};

/// Clears the screen for a story or a decoration: `canvases` are the ids of those below it that `HideUiSignal` hides.
class HideUi final : public Component {
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void SetHidden(bool hide);

    Inject<SignalBus> _signalBus;
    std::vector<std::string> _allUi;
    std::optional<bool> _lastHide;
};
