#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "data/records/Trophy.h"

#include <vector>

/// The trophies as a player's profile lists them. The trophies answer it.
class IProfileTrophies {
public:
    /// A kind of trophy and its icon.
    struct Kind {
        TrophyType Type = TrophyType::None;
        SpriteSheetAddress Icon;
    };

    virtual ~IProfileTrophies() = default;
    /// Every kind, in the order of its visuals.
    virtual std::vector<Kind> ProfileKinds() const = 0;
    /// The player's own, as won.
    virtual std::vector<Trophy> OwnTrophies() const = 0;
    /// Every trophy has been seen.
    virtual void TrophiesSeen() = 0;
};
