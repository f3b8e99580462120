/*
 * Drives two reward popups of the tree. TolShowRewardController shows one field's goods at a time,
 * stolen ones first and then the player's own grown fields; each collect brings up the next, and
 * the popup closes when none is left. TolDeliveryRewardController shows a single delivery, handed
 * to it as the parameter of Open.
 */
#include "treeoflife/rewards/TolRewardControllers.h"

#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "data/records/UserData.h"
#include "engine/di/Service.h"
#include "shell/mechanic/MainMechanicService.h"
#include "social/friends/social/SocialService.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolCollectorService.h"
#include "treeoflife/TolService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

// A declaration is enough, as the type only names the window to close.
class TolGoodsExchangeController;

REGISTER_SERVICE(TolShowRewardController);
REGISTER_WINDOW_KIND(TolShowRewards,
                     {.SubPopup = true, .BackCloses = false, .TapOutsideCloses = false, .Dimmed = false});
REGISTER_SERVICE(TolDeliveryRewardController);
REGISTER_WINDOW_KIND(TolDeliveryReward, {.SubPopup = true, .Dimmed = false});

namespace {

/// Visitors who outnumber the home cars have taken the field over.
bool VisitorsOwn(const TolResourceProgress& field) {
    // Three visitors against two home cars own the field; at two against two it stays with the
    // player.
    return field.VisitorCollectors.Count != 0 && field.HomeCollectors.Count < field.VisitorCollectors.Count;
}

} // namespace

void TolShowRewardController::OnWindowBound() {
    On("CLOSE", [this] { _orchestrator->Close<TolShowRewardController>(); });
    On("COLLECT_REWARDS", &TolShowRewardController::OnCollect);
}

void TolShowRewardController::OnOpen() {
    _orchestrator->Close<TolGoodsExchangeController>();
    SetViewDatas();
}

void TolShowRewardController::SetViewDatas() {
    // Both choices are cleared first, because OnCollect comes back here and an old one would
    // otherwise be shown and collected again.
    _ownIndex.reset();
    _stolen.reset();
    auto& stolen = _tolCollectorService->RewardForStealing;
    const auto tree = _data->Get<TolCache>();
    if (!stolen.empty()) {
        // Taken off the end of the list as it is shown, so the next call moves on to the one
        // before it.
        _stolen = stolen.back();
        stolen.pop_back();
    } else if (tree) {
        const auto& fields = tree->Progress.Resources;
        // Stops at the first field that is full, no longer active, not yet collected and not taken
        // over by visitors. Its index is kept, and OnCollect looks the field up again by it.
        for (size_t i = 0; i < fields.size(); ++i)
            if (!fields[i].Active && !fields[i].Collected && fields[i].Progress >= TolResourceProgress::Full &&
                !VisitorsOwn(fields[i])) {
                _ownIndex = static_cast<int>(i);
                break;
            }
    }
    if (!_stolen && !_ownIndex) {
        _orchestrator->Close<TolShowRewardController>();
        return;
    }
    // The record is there whenever _ownIndex is used, since the index is set only after that
    // check.
    const TolResourceProgress& field = _stolen ? *_stolen : tree->Progress.Resources[*_ownIndex];
    const auto me = _data->Get<MeUserData>();
    // True only if visitors own the field and they belong to this player; without a user record it
    // is false.
    _wasStealing = VisitorsOwn(field) && me && field.VisitorCollectors.UserId == me->UserId();
    _state.RewardData = {_tolService->ResourceImage(field.Type, field.Amount), field.Amount};
    _state.VictimData = {.Disabled = !_wasStealing};
    if (_wasStealing) {
        // If the victim's data cannot be had, the reward still shows, only without the victim.
        if (const auto enemy = field.GetEnemyData(*_socialService))
            _state.VictimData = {Localize("TolVictimReward", enemy->GetName()), enemy->FbId, false};
        else
            _state.VictimData.Disabled = true;
    }
    SetState(_state);
}

void TolShowRewardController::OnCollect() {
    if (_stolen) {
        TolResourceProgress field = *_stolen;
        _tolService->CollectResource(field);
    } else if (const auto tree = _data->Get<TolCache>();
               tree && _ownIndex && *_ownIndex < static_cast<int>(tree->Progress.Resources.size())) {
        _tolService->CollectResource(tree->Progress.Resources[*_ownIndex]);
    }
    SetViewDatas();
}

void TolDeliveryRewardController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null for an empty or different parameter instead of
    // throwing, and the popup is then closed.
    if (const auto* reward = std::any_cast<DeliveryReward>(&parameters)) {
        // Stored before the base opens the window, because OnOpen reads it.
        _deliveryReward = *reward;
        WiredController::Open(parameters);
        return;
    }
    _deliveryReward.reset();
    _orchestrator->Close<TolDeliveryRewardController>();
}

void TolDeliveryRewardController::OnWindowBound() {
    On("COLLECT", [this] { _orchestrator->Close<TolDeliveryRewardController>(); });
}

void TolDeliveryRewardController::OnOpen() {
    if (!_deliveryReward)
        return;
    const DeliveryReward& reward = *_deliveryReward;
    // A single unit shows no number, while an amount of 5 shows as 5.
    const std::string amount = reward.Amount == 1 ? std::string() : std::to_string(reward.Amount);
    _state.SpriteState = {_tolService->ResourceImage(reward.Type, reward.Amount)};
    _state.AmountState = {amount};
    _state.SubtitleState = {Localize("DeliveryRewardSubtitle", amount + " " + TolService::ResourceName(reward.Type))};
    SetState(_state);
}

void TolDeliveryRewardController::OnClose() {
    // Done here and not in the COLLECT handler, so it also runs when the popup is closed in
    // another way.
    _mainMechanicService->CheckPopupsAndTryAutoSpin();
}
