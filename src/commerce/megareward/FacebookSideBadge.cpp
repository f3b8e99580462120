/*
 * Shows the login bonus button beside the main screen and opens the mega reward popup when it is
 * pressed. Initialize registers two places for the button and the signals that refresh it; Update
 * then fills the place that fits the player's group, provided GetFbHeader finds the conditions
 * met.
 */
#include "commerce/megareward/FacebookSideBadge.h"

#include "commerce/megareward/MegaRewardController.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/profile/FriendRecords.h"
#include "data/profile/MeUserData.h"
#include "platform/login/IFacebookLogin.h"
#include "ui/windows/UiOrchestrator.h"

// Declarations are enough, since the two signals are only named as template arguments below.
struct LoggedInGameSignal;
struct OutOfSpinsIncreasedSignal;

REGISTER_SERVICE(FacebookSideBadge);

void FacebookSideBadge::Initialize() {
    Register("login bonus", 85,
             {{SideColumn::LeftTop, 30, [this](SideBadgeColumn& column) { column.Add("FbButton", _slot); }},
              {SideColumn::LeftTop, 40, [this](SideBadgeColumn& column) { column.Add("FbButtonDice", _diceSlot); }}},
             EventFbPressed, [this] { Open(); });
    UpdateOn<OutOfSpinsIncreasedSignal, FriendListUpdatedSignal, LoggedInGameSignal>();
}

void FacebookSideBadge::Update() {
    FillBadge(_configManifestService->InGroup(ConfigManifestService::BOARD_GAME) ? _diceSlot : _slot,
              [this](SimpleUiButtonViewData& data) { return GetFbHeader(data); });
}

bool FacebookSideBadge::GetFbHeader(SimpleUiButtonViewData& data) const {
    const auto stats = _library->Get<GameStats>();
    const auto me = _library->Get<MeUserData>();
    // Missing records hide the button too. A count of 1 still hides it; 2 is the first that lets
    // it show.
    if (!me || !stats || _network->IsLoggedIn() || stats->TotalTimesOutOfSpins <= 1 || me->RecievedLoginBonus)
        return false;
    data = {EventFbPressed, false};
    return true;
}

void FacebookSideBadge::Open() {
    OpenFromBadge(UiBlueprintType::MegaReward, [this] { _orchestrator->Open<MegaRewardController>(); });
}
