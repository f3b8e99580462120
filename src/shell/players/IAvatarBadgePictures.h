#pragma once

#include "assets/game/SpriteSheetAddress.h"

/// The pictures of the badges that players wear on their frames, for the windows that show a badge as a reward.
class IAvatarBadgePictures {
public:
    virtual ~IAvatarBadgePictures() = default;
    /// False for a badge that the catalogue does not know.
    virtual bool TryGetAvatarBadgePicture(int id, SpriteSheetAddress& picture) const = 0;
};
