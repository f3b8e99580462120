#pragma once

#include "game/match/signals/LevelFlowSignals.h"
#include "ui/views/ObjectUIView.h"

struct PairtileBoard;

struct PairtileViewData {
    std::shared_ptr<const PairtileBoard> GameBoard;
    std::vector<ItemStorageEntry> Targets;
    std::vector<SpecialBadgesViewData> Badges;
};

/// Keeps a level's description as view data. It draws nothing: the cards are `Pairtile`'s.
class PairtileView : public ObjectUIView<PairtileViewData> {
    void Render() override {}
};
