#pragma once

#include "engine/di/Roles.h"
#include "shell/sidepanel/SideBadges.h"
#include "ui/widgets/ButtonViews.h"

class IFacebookLogin;
class Library;
class MainMechanicService;
class SignalBus;
class UiOrchestrator;

/// The button beside the main screen that leads to the login bonus, from the second time the player ran out of
/// spins until the bonus is paid. The board game's group shows it in its own place.
class FacebookSideBadge final : public Owner, public IInitializable {
public:
    static constexpr const char* EventFbPressed = "FB PRESSED";

    void Initialize() override;
    void Update();

private:
    bool GetFbHeader(SimpleUiButtonViewData& data) const;
    void Open();

    Inject<SideBadges> _badges;
    Inject<SignalBus> _signal;
    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<class ConfigManifestService> _configManifestService;
    Inject<Library> _library;
    Inject<IFacebookLogin> _network;

    BadgeSlot<SimpleUiButtonViewData> _slot, _diceSlot;
};
