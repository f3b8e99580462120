#pragma once

#include "assets/game/SpriteSheetAddress.h"

#include <vector>

/// The frame that a VIP level puts around the player's picture.
struct VipVisualFrame {
    int Id = 0;
    SpriteSheetAddress FramePath;
};

struct VipSettings {
    std::vector<VipVisualFrame> FrameVisuals{
        {1, {"friends", "vip_frame_1"}}, {2, {"friends", "vip_frame_2"}}, {3, {"friends", "vip_frame_3"}},
        {4, {"friends", "vip_frame_4"}}, {5, {"friends", "vip_frame_5"}},
    };

    /// Empty for an unknown frame.
    SpriteSheetAddress GetFrameVisual(int id) const;
};
