/*
 * Fills the fame badge from its state, and sends that state along when the badge is clicked.
 */
#include "game/altbuilding/fame/windows/FameBadgeView.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(FameBadgeView);

void FameBadgeView::OnCreated() {
    // State is read at the click, so the event carries the latest one.
    UIViewExtensions::TrySubscribe(_button.Get(), EventFameBadgeClicked, [this] { return std::any(State); });
}

void FameBadgeView::Render() {
    _title->SetText(State->Title);
    _amount->SetText(State->FameAmount);
    // If no icon can be loaded, the earlier sprite stays.
    if (const auto icon = _sprites->GetOrLoadSync(State->Icon))
        _icon->SetSprite(icon->Sprite);
}
