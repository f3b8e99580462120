#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "engine/di/Inject.h"
#include "engine/scene/Child.h"
#include "ui/views/ObjectUIView.h"

class Image;
class SpriteSheetResourceLoader;

struct AvatarBadgeViewData : ObjectViewData {
    SpriteSheetAddress AvatarBadgePath;

    /// Hidden, and without a badge.
    static std::shared_ptr<AvatarBadgeViewData> None() {
        auto data = std::make_shared<AvatarBadgeViewData>();
        data->Disabled = true;
        return data;
    }
};

/// The small badge on a player's frame. A badge that fails to load leaves the picture before, and is not tried again.
class AvatarBadgeView final : public ObjectUIView<AvatarBadgeViewData> {
    void Render() override;

    Child<Image> _image;
    Inject<SpriteSheetResourceLoader> _sprites;
    SpriteSheetAddress _shown;
};
