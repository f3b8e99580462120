/*
 * Shows a trophy by its count: 0 greys the icon, 1 leaves the amount hidden, and from 2 the amount
 * appears.
 */
#include "social/friends/profile/TrophyItemView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(TrophyItemView);
REGISTER_COMPONENT(TrophyItemGroup);

void TrophyItemView::Render() {
    if (!State.Icon.empty())
        _icon->SetSpriteNamed(State.Icon);
    _icon->SetGrey(State.Count < 1);
    _amountArea->SetActive(State.Count > 1);
    _count->SetText(std::to_string(State.Count));
    _newPanel->SetActive(State.New);
}
