#pragma once

#include "assets/core/CacheContracts.h"
#include "engine/di/Inject.h"
#include "engine/render/Sprite.h"
#include "ui/views/UIView.h"

class Image;
class TeamBadgeLoader;
struct TeamBadgeIcon;

struct TeamBadgeViewData {
    int BadgeId = 0;
    bool Disabled = false;

    bool operator==(const TeamBadgeViewData&) const = default;
};

/// A team's badge, wherever a team is shown. A number that has no badge keeps the picture shown before.
class TeamBadgeView : public UIView<TeamBadgeViewData>, public ISpriteListener<TeamBadgeIcon, int> {
public:
    void OnRetrieved(const TeamBadgeIcon& value, const int& key, CacheResult result) override;

private:
    void Render() override;
    void ApplyBadgeIcon(const SpritePtr& sprite);

    Child<Image> _badge;
    Inject<TeamBadgeLoader> _loader;
};
