#pragma once

#include "game/match/records/CardVisualData.h"
#include "game/match/records/MatchItem.h"

#include <optional>
#include <vector>

struct SpecialBadgesViewData {
    MatchSpecialType Type = MatchSpecialType::None;
    int MaxCount = 0;
};

/// A level's board as it is dealt. It is fired by itself when the board is already open.
struct LoadMatchLevelSignal {
    BoardCards Cards;
    /// Whose background the board shows.
    int Chapter = 0;
    bool CanRestart = false;
    /// As they were at the launch.
    std::vector<ItemStorageEntry> Targets;
    std::optional<std::vector<SpecialBadgesViewData>> Badges;
};

/// The board has opened for its first deal.
struct StartMatchLevelSignal {
    ::LoadMatchLevelSignal LoadMatchLevelSignal;
};

/// A level's board has been set up.
struct MatchLevelStartSignal {
    bool Open = false;
};

/// The player is leaving the board.
struct PairtileClosedSignal {};

/// Matched or merged cards have finished their animation. A plain match fires it twice.
struct TileMergedSignal {};

struct PairtileDebugGridStateChangedSignal {
    bool Active = false;
};

struct OutOfSpaceTutorialSignal {};
