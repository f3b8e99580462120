#pragma once

#include "assets/core/TralvoBaseLoader.h"
#include "engine/render/Sprite.h"
#include "social/teams/TeamsSettings.h"

class SpriteSheetResourceLoader;

/// A loaded team badge.
struct TeamBadgeIcon {
    int ID = 0;
    SpritePtr Icon;
};

/// Turns a team's badge number into its picture. The number is a place in the visual settings' ordered badges, whose
/// sprites stay loaded for the run; every view asks `GetSpriteFromID`.
class TeamBadgeLoader : public TralvoBaseLoader<TeamBadgeIcon, int> {
public:
    static inline Ref<TeamBadgeLoader> Instance;

    TeamBadgeLoader();

    void Initialize();
    int GetBadgeCount();
    /// False for a number outside the list, or a sprite that cannot be loaded.
    bool GetSpriteFromID(int id, SpritePtr& sprite);

    bool Initialized = false;
    bool ForceWeb = false;

private:
    /// Through the bundles, a badge would be a village icon's row: nothing asks for one so.
    std::optional<ResourceBundleAddress> GetAddress(const int& key) override;
    std::optional<TeamBadgeIcon> FillFromResponse(const IAsyncResourceResponse& response, const int& key) override;
    void FillBadges();

    Inject<TeamsVisualSettings> _teamsVisual;
    Inject<SpriteSheetResourceLoader> _spriteSheetResourceLoader;
    std::vector<TeamsVisualSettings::BadgeVisuals> _badges;
};
