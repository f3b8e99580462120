/*
 * Draws a badge by two routes: Render asks the loader at once, and OnRetrieved takes an icon
 * delivered to the listener. Either skips a missing sprite.
 */
#include "social/teams/edit/TeamBadgeView.h"

#include "engine/ui/Image.h"
#include "social/teams/edit/TeamBadgeLoader.h"

REGISTER_COMPONENT(TeamBadgeView);

void TeamBadgeView::Render() {
    if (SpritePtr sprite; _loader->GetSpriteFromID(State.BadgeId, sprite))
        ApplyBadgeIcon(sprite);
}

void TeamBadgeView::OnRetrieved(const TeamBadgeIcon& value, const int&, CacheResult) {
    if (value.Icon)
        ApplyBadgeIcon(value.Icon);
}

void TeamBadgeView::ApplyBadgeIcon(const SpritePtr& sprite) {
    _badge->SetSprite(sprite);
}
