/*
 * Writes the spin count still needed into the badge's label, through a localized text.
 */
#include "shell/sidepanel/LockedPanelView.h"

#include "engine/ui/Label.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(LockedPanelView);

void LockedPanelView::Render() {
    _toUnlockText->SetText(Localize("BoardGameBadgeRequiredSpins", State.SpinsRequiredAmount));
}
