/*
 * Puts the piggy bank's badge in the side column and keeps it up to date. Initialize registers the
 * badge with its place, refresh and press handlers, and listens for progress of the piggy bank
 * event. Refreshes, progress signals and presses all lead to Update, which fills the one shared
 * slot through GetPiggyBankEventHeader. A result of false from that method means that there is no
 * bank to show.
 */
#include "commerce/piggybank/PiggyBankSideBadge.h"

#include "commerce/piggybank/PiggyBankEventController.h"
#include "commerce/piggybank/PiggyBankService.h"
#include "data/configs/ConfigManifestService.h"
#include "engine/di/SignalBus.h"
#include "shell/events/EventSignals.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(PiggyBankSideBadge);

void PiggyBankSideBadge::Initialize() {
    _badges->Add({.Name = "piggy bank",
                  .Order = 30,
                  .Places = {{SideColumn::LeftTop, 60,
                              [this](SideBadgeColumn& column) { column.Add("PiggyBankBadge", _slot); }}},
                  .Refresh = [this] { Update(); },
                  .Bind =
                      [this](UIEventDispatcher& events) {
                          EventDispatcherExtensions::Subscribe(events, this, PiggyBankBadgeView::EventButtonPressed,
                                                               [this] { OnPressed(); });
                      }});
    // The signal is shared by other events, so it is filtered by type. The piggy bank service
    // fires it after writing the new progress, which Update then reads.
    _signal->Subscribe<EventProgressedSignal>(this, [this](const EventProgressedSignal& signal) {
        if (signal.State && signal.State->Type == TlEventType::PiggyBank)
            Update();
    });
}

void PiggyBankSideBadge::Update() {
    FillBadge(_slot, [this](PiggyBankBadgeViewData& data) { return GetPiggyBankEventHeader(data); });
}

bool PiggyBankSideBadge::GetPiggyBankEventHeader(PiggyBankBadgeViewData& data) {
    std::shared_ptr<EventState> state;
    const PiggyBankAddOnData* addOn = _piggyBank->AddOn();
    // IsPiggyBankActive also fills in the state that the lines below read, so it has to run before
    // them. On false, data is left as it was.
    if (_configManifestService->InGroup(ConfigManifestService::BOARD_GAME) || !_piggyBank->IsPiggyBankActive(state) ||
        !addOn)
        return false;
    const int progress = state->Progress;
    // The cast avoids integer division, and a whole of 0 gives an empty bar instead of a division
    // by zero, as when threshold and maximum are equal.
    const auto ratio = [](int part, int whole) { return whole > 0 ? static_cast<float>(part) / whole : 0.f; };
    // The bar runs twice. With a threshold of 100 and a maximum of 300, progress 50 fills half of
    // the first run; at 100 the bar starts again from 0, and progress 200 gives 100 / 200, half of
    // the second run. FullBank can test for equality because filling caps progress at the maximum.
    data = {.Title = Localize("PiggyBankBadgeTitle"),
            .TimeEnd = state->EndsIn,
            .CurrentAmount = progress,
            .FillAmount = progress < addOn->Threshold
                              ? ratio(progress, addOn->Threshold)
                              : ratio(progress - addOn->Threshold, addOn->MaxAmount - addOn->Threshold),
            .ThresholdReached = progress >= addOn->Threshold,
            .FullBank = progress == addOn->MaxAmount,
            .Type = addOn->Type};
    return true;
}

void PiggyBankSideBadge::OnPressed() {
    // The bank window is opened directly only if the main mechanic did not take the popup on
    // itself.
    if (_mainMechanicService->TryAddPopupFromBadge(UiBlueprintType::PiggyBankEvent) == BadgeOpenType::None)
        _orchestrator->Open<PiggyBankEventController>();
    Update();
}
