#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "data/currency/PlayerCurrency.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "events/frenzy/FrenzyItemData.h"
#include "ui/views/ViewContracts.h"

#include <memory>
#include <vector>

/// Where a frenzy item is in its life. `None` is a free slot of the window's list.
NAMED_ENUM(FrenzyItemState, None = 0, WaitingForWarning, Flying, Pressed);

/// The flight clip of an item.
struct FrenzyAnimationViewData {
    FrenzyItemState State = FrenzyItemState::None;

    FrenzyAnimationViewData() = default;
    explicit FrenzyAnimationViewData(FrenzyItemState state) : State(state) {}
    bool operator==(const FrenzyAnimationViewData&) const = default;

private:
    bool IsSet = false;
};

/// The burst that an item plays where it was tapped.
struct FrenzyPopAnimationViewData {
    FrenzyItemState State = FrenzyItemState::None;
    bool Disabled = false;

    FrenzyPopAnimationViewData() = default;
    FrenzyPopAnimationViewData(FrenzyItemState state, bool disabled) : State(state), Disabled(disabled), IsSet(true) {}
    bool operator==(const FrenzyPopAnimationViewData&) const = default;

private:
    bool IsSet = false;
};

/// The two parts that a balloon is put together from; empty for the other frenzies.
struct FrenzyVisualViewData {
    SpriteSheetAddress BalloonTopPath;
    SpriteSheetAddress BalloonBottomPath;

    bool operator==(const FrenzyVisualViewData&) const = default;
};

/// Where an item flies and what it pays. `Position` holds the path coordinate (x, or y for balloons), from 0 as it
/// enters to 1 when it has gone, and the fixed offset across the path.
struct FrenzyItemViewViewData {
    Vec2 Position;
    /// The item's own copy of its row.
    std::shared_ptr<FrenzyItemData> Data;
    PlayerCurrency Currency;
    Event<> Dirtied;
    /// Until the tap, the burst follows the item.
    bool UpdatePopPosition = true;
    /// What the shown amount is multiplied by: 0 until the tap, then 1.
    int Bet = 0;
    bool BoardGameGroup = false;
};

/// One slot of a frenzy window's list. A disabled slot is free and hidden.
struct FrenzyItemViewData : ObjectViewData {
    std::shared_ptr<FrenzyItemViewViewData> ItemData;
    FrenzyAnimationViewData AnimationData;
    FrenzyPopAnimationViewData PopAnimationData;
    FrenzyVisualViewData VisualData;

    FrenzyItemState State() const { return AnimationData.State; }
};

/// The flight of an airplane is announced by a warning at its height, which ends by setting it flying.
struct AirplanesEventWarningViewData {
    bool Disabled = true;
    float YPosition = 0;
    /// The airplane's place in the window's list.
    int ListIndex = 0;

    bool operator==(const AirplanesEventWarningViewData&) const = default;
};

/// What every frenzy window shows: the items in flight.
struct FrenzyWindowData {
    std::vector<std::shared_ptr<FrenzyItemViewData>> FrenzyData;
};

using FrenzyQueue = std::vector<std::shared_ptr<FrenzyItemViewData>>;
