#pragma once

#include "data/currency/PlayerCurrency.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <memory>
#include <vector>

/// The token's way: it stands at `Start`, or walks `Positions` to the last of them.
struct PlayerTokenViewData {
    Vec3 Start;
    /// Shared with the token's view, which consumes it as it walks.
    std::vector<Vec3> Positions;
    bool Animate = false;
    /// The destination holds an item.
    bool WillCollect = false;
    bool IsBoardGroup = false;
    bool AutorollEnabled = false;
    bool Disabled = false;
    Event<> Dirtied;
};

/// The stack of cards that plays when the token lands on a card tile.
struct BoardCardViewData {
    bool ShowAnim = false;
    Event<> Dirtied;
};

/// One die: the face it shows after its roll, and when and where it rolls.
struct DiceViewData {
    /// 0 until the first roll.
    int DiceValue = 0;
    float Delay = 0;
    /// This die reports the length of its roll.
    bool TriggerDispatch = false;
    int RollAnimIndex = 0;
    float DicePosMax = 0;
    float DicePosMin = 0;
    bool Disabled = false;
    Event<> Dirtied;
    /// Starts the roll.
    Event<> UpdateState;
};

struct GameBoardViewData {
    /// 0 until a board is set.
    int Level = 0;
    std::shared_ptr<PlayerTokenViewData> PlayerTokenViewData = std::make_shared<::PlayerTokenViewData>();
    std::shared_ptr<BoardCardViewData> CardData = std::make_shared<BoardCardViewData>();
    std::shared_ptr<DiceViewData> DiceOneData = std::make_shared<DiceViewData>();
    std::shared_ptr<DiceViewData> DiceTwoData = std::make_shared<DiceViewData>();
    Event<> Dirtied;
};

/// Switches the board's objects off while the player looks at another section.
struct BoardSceneDisablerViewData {
    bool Disabled = false;
    Event<> Dirtied;
};

struct BoardSceneWindowViewData {
    std::shared_ptr<GameBoardViewData> GameBoardData = std::make_shared<GameBoardViewData>();
    std::shared_ptr<BoardSceneDisablerViewData> BoardSceneDisabler = std::make_shared<BoardSceneDisablerViewData>();
    /// In the board's section the board lies with the section, under the side panel and the board's controls.
    bool BoardSection = false;

    bool operator==(const BoardSceneWindowViewData&) const = default;
};

/// The coins that passing a tile gave, rising over it.
struct BoardPassingRewardViewData {
    bool Disabled = true;
    Event<> Dirtied;
    int64_t Reward = 0;
};

/// One reward in a chest's bubble.
struct BoardChestRewardViewData {
    PlayerCurrency Currency;
    int SortingStart = 0;
    bool Disabled = false;

    bool operator==(const BoardChestRewardViewData&) const = default;
};

/// The bubble over a chest tile, with what the chest pays.
struct BoardChestInfoViewData {
    std::vector<BoardChestRewardViewData> Rewards;
    int SortingStart = 0;
    /// Shown as a factor from 2 on.
    int BetValue = 0;
    bool Disabled = true;
    Event<> Dirtied;
};
