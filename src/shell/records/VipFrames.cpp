/*
 * Finds a VIP frame's sprite address by its id in the settings.
 */
#include "shell/records/VipFrames.h"

#include "engine/di/Service.h"

#include <algorithm>

REGISTER_SERVICE(VipSettings);

SpriteSheetAddress VipSettings::GetFrameVisual(int id) const {
    // Searches by Id, not by place in the list: 1 finds the first entry, 0 finds nothing.
    const auto frame = std::ranges::find(FrameVisuals, id, &VipVisualFrame::Id);
    return frame == FrameVisuals.end() ? SpriteSheetAddress() : frame->FramePath;
}
