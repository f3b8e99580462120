/*
 * Offers to repair a village unit in return for a video and records that the unit's ad repair is
 * spent. Open shows the window only if the repair is available; otherwise it goes straight to the
 * record. Watching and closing both end in CloseRewardedFix, and OnClose then writes the record
 * through SetAdsRepairs.
 */
#include "game/engagement/ads/repair/RewardedFixController.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/AdRecords.h"
#include "data/profile/Upgrades.h"
#include "game/engagement/ads/AdService.h"
#include "game/village/UnitUpgradeService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(RewardedFixController);
REGISTER_WINDOW_KIND(RewardedFix, {.PopupRank = 32});
REGISTER_COMPONENT(RewardedFixWindow);

void RewardedFixController::Open(const std::any& parameters) {
    _unitId = 0;
    _closedWithoutAd = false;
    // The pointer form of any_cast gives null for a parameter that is not an int, and the index
    // then stays 0.
    if (const int* unit = std::any_cast<int>(&parameters))
        _unitId = *unit;
    if (_adService->IsAdRepairAvailable(_unitId)) {
        WiredController::Open(parameters);
        return;
    }
    _closedWithoutAd = true;
    SetAdsRepairs();
}

void RewardedFixController::OnWindowBound() {
    On(EventWatchRepairAd, &RewardedFixController::OnWatchFixAds);
    On("CLOSE", &RewardedFixController::CloseRewardedFix);
}

void RewardedFixController::OnOpen() {
    const auto upgrades = _data->Get<Upgrades>();
    const int rows = _data->Count<AdRepairConstData>();
    int discount = 0;
    // The row check must come first, as std::clamp needs a lower bound no greater than the upper.
    // With five rows, village level 7 reads row 4.
    if (upgrades && rows > 0)
        discount = _data->Get<AdRepairConstData>(std::clamp(upgrades->VillageLevel, 0, rows - 1), false)->Discount;
    _state.SubtitleState = {Localize("RewardedFixSubtitle", discount), false};
    SetState(_state);
}

void RewardedFixController::OnWatchFixAds() {
    if (_adService->IsAdRepairAvailable(_unitId))
        _adService->ShowRewardedVideo(AdType::UnitRepair, _unitId, "other");
    CloseRewardedFix();
}

void RewardedFixController::CloseRewardedFix() {
    _closedWithoutAd = true;
    _orchestrator->Close<RewardedFixController>();
}

void RewardedFixController::OnClose() {
    SetAdsRepairs();
}

void RewardedFixController::SetAdsRepairs() {
    const auto repairs = _data->Get<AdsRepairData>();
    // A unit is entered at most once, so reaching this twice adds no second record.
    if (repairs && !_units->HasAlreadyUsedAdsRepair(_unitId))
        repairs->UsedTimes.push_back({_unitId, ServerTime::Now()});
    _units->CheckAdsRepairUnits();
}
