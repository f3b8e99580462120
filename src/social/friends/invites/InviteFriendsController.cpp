/*
 * Shows the invite rewards still ahead of the player and moves on as friends join. Opening fills
 * the own code and the invite button, then BuildRewards compares the number of friend connections
 * with the loaded reward rows and sends the result to the window. A friend list signal repeats
 * that step while the window is open. The code popup, sharing and closing come from
 * InviteControllerBase.
 */
#include "social/friends/invites/InviteFriendsController.h"

#include "data/configs/ConfigManifestService.h"
#include "data/profile/FriendConnection.h"
#include "data/profile/FriendRecords.h"
#include "economy/rewards/RewardService.h"
#include "social/friends/invites/InviteFriendsService.h"
#include "ui/windows/WindowKinds.h"

class ThanksForInviteController;

REGISTER_SERVICE(InviteFriendsController);
REGISTER_WINDOW_KIND(InviteFriends, {.PopupRank = 30, .BackCloses = false, .Dimmed = false});
// The invitation to a bot has no window yet.
REGISTER_WINDOW_KIND(BotInvite, {.PopupRank = 79});

void InviteFriendsController::Initialize() {
    _signal->Subscribe<FriendListUpdatedSignal>(this, [this] {
        // A closed window needs no rebuild here, because OnOpen builds the rewards anew.
        if (IsOpen())
            BuildRewards();
    });
}

void InviteFriendsController::OnWindowBound() {
    On("CLOSE", [this] { CloseAsAsked(); });
    On(InviteFriendsButtonView::EventInvite, [this] { StartFacebookInvite(); });
    BindCodeEvents();
}

void InviteFriendsController::OnOpen() {
    // Filled before BuildRewards, which sends the state to the window, so the code and the button
    // data go out with the rewards.
    FillCode(&_state.UserIdText);
    _state.FacebookInviteData = {false, MessengerActive()};
    BuildRewards();
}

/// The rows are loaded once, without the coin reduction, when first needed: the tables are there by then.
void InviteFriendsController::BuildRewards() {
    // The flag is set whatever GetRewards returns, so an empty result is kept too and the window
    // then shows the end of the list.
    if (!std::exchange(_rowsLoaded, true)) {
        _rows = _rewardService->GetRewards(RewardSourceType::InviteFriends, false);
        if (_manifest->InGroup("board_game")) {
            for (RewardData& row : _rows) {
                for (auto entry = row.Product.rbegin(); entry != row.Product.rend(); ++entry) {
                    if (entry->Type == CurrencyType::Rolls)
                        row.Product.erase(std::next(entry).base());
                    else if (entry->Type == CurrencyType::Energy)
                        entry->Type = CurrencyType::Rolls;
                }
            }
        }
    }
    // Raised for the one SetState below and lowered again at the end. OnUpdate in the base keeps
    // sending the same state, so a flag left on would be sent again with each update.
    _state.UpdateRewards = true;
    _state.FocusTo = 0;
    _state.InviteRewardData.clear();
    const size_t connections = FriendConnectionsExtensions::GetSafe(_library->Get<FriendConnections>()).size();
    const size_t rows = _rows.size();
    const auto lastEntry = [] {
        auto last = std::make_shared<InviteRewardViewData>();
        last->LastEntry = true;
        return last;
    };
    if (connections >= rows) {
        _state.InviteRewardData.push_back(lastEntry());
    } else {
        // The connection count is the index of the next row to earn. With 5 rows and 2
        // connections, row 2 becomes the current reward with the number 5 in its text, rows 3 and
        // 4 go into the list, and the last entry closes it.
        for (size_t index = connections; index < rows; ++index) {
            auto item = std::make_shared<InviteRewardViewData>();
            item->FriendRewardText = Localize("FriendReward", static_cast<int>(index) + 3);
            item->RewardData =
                InviteFriendsService::CreateRewardListShort(_invites->GetFriendsReward(_rows[index].Product));
            if (index == connections)
                _state.CurrentRewardData = std::move(item);
            else
                _state.InviteRewardData.push_back(std::move(item));
        }
        _state.InviteRewardData.push_back(lastEntry());
    }
    // Exactly one of these two flags is true. Once the rows are used up, CurrentRewardData is not
    // reset, so this flag is what marks it as out of use.
    _state.CurrentRewardEmpty = EmptyViewViewData(connections >= rows);
    _state.ReachedEndData = EmptyViewViewData(connections < rows);
    SetState(_state);
    if (Window)
        Window->UpdateElements();
    _state.UpdateRewards = false;
}

void InviteFriendsController::OnFacebookInviteSent() {
    _orchestrator->OpenAndClose<ThanksForInviteController, InviteFriendsController>();
    if (const auto stats = _library->Get<GameStats>())
        ++stats->TotalInvites;
}
