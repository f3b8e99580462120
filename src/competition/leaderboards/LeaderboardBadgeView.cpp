/*
 * Fills the badge from its state and makes its button send `EventClicked`. The callback reads
 * `State` when it runs, so it sends the current data and not that of the subscription.
 */
#include "competition/leaderboards/LeaderboardBadgeView.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(LeaderboardBadgeView);

void LeaderboardBadgeView::OnCreated() {
    UIViewExtensions::TrySubscribe(_button.Get(), EventClicked, [this] { return std::any(State); });
}

void LeaderboardBadgeView::Render() {
    _title->SetText(State->Title);
    _position->SetText(State->Position);
    if (const auto icon = _sprites->GetOrLoadSync(State->Icon))
        _icon->SetSprite(icon->Sprite);
}
