#pragma once

#include "shell/sidepanel/FeatureSideBadge.h"

struct CurrencyChanged;
struct TolServiceSettings;

/// The tree of life's badge among the playroom's, which opens the tree once the player has its tickets. It has no
/// state to show yet, so it stays hidden.
class TreeOfLifeSideBadge final : public PlayroomRoomSideBadge {
public:
    void Initialize() override;
    void Update() override;
    bool GetTreeOfLifeBadgeState(PlayroomBadgeViewData&) const { return false; }

private:
    void OnCurrencyChanged(const CurrencyChanged& signal);
    void OnPressed(const PlayroomBadgeViewData& data);

    Inject<TolServiceSettings> _tolSettings;
    Inject<class BoardGameSideBadge> _boardGameBadge;
};
