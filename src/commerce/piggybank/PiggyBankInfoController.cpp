/*
 * Fills the piggy bank's info window and leads back to the bank window. On opening, the controller
 * reads the event's add-on, builds the texts and the multiplier, and passes them through SetState;
 * the view's Render then puts them on the labels. Without an add-on there is nothing to explain,
 * so the controller goes straight back.
 */
#include "commerce/piggybank/PiggyBankInfoController.h"

#include "commerce/piggybank/PiggyBankEventController.h"
#include "commerce/piggybank/PiggyBankService.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "events/core/ShopEventAddOns.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(PiggyBankInfoController);
REGISTER_WINDOW_KIND(PiggyBankInfo, {.PopupRank = 84});
REGISTER_COMPONENT(PiggyBankInfoView);
REGISTER_COMPONENT(PiggyBankInfoWindow);

void PiggyBankInfoView::Render() {
    _title->SetText(State.Title);
    _subTitle->SetText(State.Subtitle);
    _multiplierTagText->SetText(Format("x{}", State.Multiplier));
    // The tag's text is set even for a multiplier of 1, but the tag itself is then hidden.
    _multiplierTagObject->SetActive(State.Multiplier > 1);
}

void PiggyBankInfoController::OnOpen() {
    const PiggyBankAddOnData* addOn = _piggyBankService->AddOn();
    if (!addOn) {
        GoBack();
        return;
    }
    std::string title = Localize("PiggyBankInfoTitle");
    // A multiplier of 3 puts "3x " before the localized title; 1 leaves the title alone.
    if (addOn->Multiplier > 1)
        title = Format("{}x {}", addOn->Multiplier, title);
    _state.EventInfoData = {.Title = std::move(title),
                            .Subtitle = Localize("PiggyBankInfoSubtitle", addOn->Threshold),
                            .Multiplier = addOn->Multiplier};
    SetState(_state);
}

void PiggyBankInfoController::GoBack() {
    _orchestrator->OpenAndClose<PiggyBankEventController, PiggyBankInfoController>();
}
