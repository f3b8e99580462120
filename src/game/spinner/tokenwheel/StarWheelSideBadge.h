#pragma once

#include "engine/di/Roles.h"
#include "shell/sidepanel/PlayroomBadgeView.h"
#include "shell/sidepanel/SideBadges.h"

class AlertController;
class ProfileDataService;
class SignalBus;
class UiOrchestrator;
struct CurrencyChanged;
struct GameSettingsSettings;

/// The star wheel's badge among the playroom's, which opens the token wheel once the player has its tickets. It has
/// no state to show yet, so it stays hidden.
class StarWheelSideBadge final : public Owner, public IInitializable {
public:
    void Initialize() override;
    void Update();
    bool GetStarWheelBadgeState(PlayroomBadgeViewData&) const { return false; }
    const BadgeSlot<PlayroomBadgeViewData>& Slot() const { return _slot; }

private:
    void OnCurrencyChanged(const CurrencyChanged& signal);
    void OnPressed(const PlayroomBadgeViewData& data);

    Inject<SideBadges> _badges;
    Inject<SignalBus> _signal;
    Inject<UiOrchestrator> _orchestrator;
    Inject<ProfileDataService> _profiles;
    Inject<AlertController> _alerts;
    Inject<GameSettingsSettings> _gameSettings;

    BadgeSlot<PlayroomBadgeViewData> _slot;
};
