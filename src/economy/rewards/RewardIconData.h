#pragma once

#include "assets/game/IconAsset.h"
#include "data/currency/CurrencyType.h"
#include "data/kinds/ChestType.h"

/// The currency whose icon a reward shows.
struct RewardIconData {
    CurrencyType Target = CurrencyType::None;

    RewardIconData(CurrencyType target = CurrencyType::None) : Target(target) {}
    RewardIconData(ChestType chest);
    // From a tournament's reward type: `TournamentRewardPictures::ToRewardIcon`.
    // From an event's reward image: `EventRewardImages::ToRewardIcon`.

    bool operator==(const RewardIconData&) const = default;
    /// The main picture for a chest, the small icon for anything else.
    IconAsset ToIconAsset() const;
};
