#pragma once

#include "shell/sidepanel/FeatureSideBadge.h"

struct CurrencyChanged;
struct GameSettingsSettings;

/// The star wheel's badge among the playroom's, which opens the token wheel once the player has its tickets. It has
/// no state to show yet, so it stays hidden.
class StarWheelSideBadge final : public PlayroomRoomSideBadge {
public:
    void Initialize() override;
    void Update() override;
    bool GetStarWheelBadgeState(PlayroomBadgeViewData&) const { return false; }

private:
    void OnCurrencyChanged(const CurrencyChanged& signal);
    void OnPressed(const PlayroomBadgeViewData& data);

    Inject<GameSettingsSettings> _gameSettings;
};
