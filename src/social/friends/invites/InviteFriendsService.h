#pragma once

#include "data/currency/PlayerCurrency.h"
#include "economy/rewards/TournamentRewardItem.h"
#include "engine/di/Inject.h"
#include "events/core/EventRewardImages.h"
#include "shell/menu/MenuSources.h"
#include "ui/windows/UiBlueprintType.h"

#include <memory>
#include <vector>

class ConfigManifestService;
class CurrencyAdjustmentService;
class Library;
class RewardService;
class SocialService;
class UiOrchestrator;
struct SuperInviteRewardData;

/// Which invite window to show, and what the friends who accept pay: the bonus for each of the first two, and the
/// reward rows for those after them.
class InviteFriendsService final : public IFriendInvites {
public:
    /// Friends who are not the bot, up to 2.
    int GetSuperInviteFriendCount();
    bool ShowBonus() { return GetSuperInviteFriendCount() < 2; }
    /// The invite list from two friends on, the bonus window before.
    void OpenController(UiBlueprintType opener);
    /// The same from the menu, which it closes; from anywhere else nothing.
    void OpenAndCloseController(UiBlueprintType opener) override;
    /// Whether the invite window belongs in the out-of-spins flow, and opens it if `open`.
    bool TryShowInviteFriends(bool open);

    std::shared_ptr<SuperInviteRewardData> GetSettings(int friends) const;
    std::vector<PlayerCurrency> GetSuperInviteRewards(bool firstFriend,
                                                      const std::shared_ptr<SuperInviteRewardData>& settings) const;
    int64_t GetSuperInviteEnergyAmount();
    std::vector<PlayerCurrency> GetFriendsReward(const std::vector<PlayerCurrency>& currencies) const;

    static std::vector<TournamentRewardItemViewData>
    CreateRewardListShort(const std::vector<PlayerCurrency>& currencies);
    static TournamentRewardItemViewData GetCurrencyRewardViewFull(const PlayerCurrency& currency);
    /// False, with the coin, for a currency without an icon here.
    static bool GetIconType(CurrencyType type, EventRewardImages::IconType& icon);

private:
    bool PlaysBoardGame() const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _library;
    Inject<class EventService> _events;
    Inject<SocialService> _social;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<RewardService> _rewards;
    Inject<ConfigManifestService> _manifest;
};
