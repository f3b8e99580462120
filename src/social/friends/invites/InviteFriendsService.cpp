/*
 * Decides which invite window a player gets and works out the rewards shown in it. The count of
 * real friends, capped at two, chooses between the super invite window and the regular one.
 * Rewards come from the dynamic settings or the table row, pass through GetFriendsReward for the
 * building event and the coin adjustment, and are then converted for the board game. The static
 * helpers at the end turn currencies into view data with an icon, a text and a disabled flag.
 */
#include "social/friends/invites/InviteFriendsService.h"

#include "core/extensions/NumberExtensions.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/configs/DynamicConfig.h"
#include "data/profile/FriendConnection.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/rewards/RewardService.h"
#include "engine/di/Service.h"
#include "events/core/EventService.h"
#include "social/friends/invites/InviteConfigs.h"
#include "social/friends/invites/InviteRecords.h"
#include "social/friends/social/SocialService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

class InviteFriendsController;
class MenuController;
class SuperInviteFriendsController;

REGISTER_SERVICE(InviteFriendsService, IFriendInvites);

namespace {

bool IsToolbox(CurrencyType type) {
    return type == CurrencyType::ToolBoxRegular || type == CurrencyType::ToolBoxSpecial;
}

} // namespace

// Counts confirmed friends who are not bots, and caps the result at 2, since callers only tell
// none, one and more apart. Five friends of whom one is a bot give 4, hence 2.
int InviteFriendsService::GetSuperInviteFriendCount() {
    const auto friends = std::ranges::count_if(_social->AllRelationships(), [](const auto& user) {
        return user->Relationship == UserRelationshipStatus::Friend && user->InviteType != UserInviteType::Bot;
    });
    return static_cast<int>(std::min<ptrdiff_t>(friends, 2));
}

void InviteFriendsService::OpenController(UiBlueprintType opener) {
    // With 0 or 1 friends the super invite window opens, from 2 on the regular one. The opener is
    // passed along, and the window uses it to decide where closing leads.
    if (GetSuperInviteFriendCount() > 1)
        _orchestrator->Open<InviteFriendsController>(opener);
    else
        _orchestrator->Open<SuperInviteFriendsController>(opener);
}

void InviteFriendsService::OpenAndCloseController(UiBlueprintType opener) {
    // Only the menu is replaced by the invite window; for another opener the call does nothing.
    if (opener != UiBlueprintType::MenuWindow)
        return;
    if (GetSuperInviteFriendCount() > 1)
        _orchestrator->OpenAndClose<InviteFriendsController, MenuController>(UiBlueprintType::MenuWindow);
    else
        _orchestrator->OpenAndClose<SuperInviteFriendsController, MenuController>(UiBlueprintType::MenuWindow);
}

// Tells whether there is still an invite reward to earn, and with `open` also shows the window. It
// answers false until the player has run out of spins twice, or if the stats are missing. With
// `open` false it is a pure query.
bool InviteFriendsService::TryShowInviteFriends(bool open) {
    const auto stats = _library->Get<GameStats>();
    if (!stats || stats->TotalTimesOutOfSpins < 2)
        return false;
    const size_t rows = _rewards->GetRewards(RewardSourceType::InviteFriends, true).size();
    const size_t connections = FriendConnectionsExtensions::GetSafe(_library->Get<FriendConnections>()).size();
    if (connections < rows && open) {
        // None as the opener makes FillCode turn on the popup check, so closing the window goes on
        // with the out-of-spins flow unless the player has started an invitation.
        OpenController(UiBlueprintType::None);
        return true;
    }
    return connections < rows;
}

// Picks the row for the next friend: no friends gives the FirstFriend row, one or more the
// SecondFriend row. The result is null if the table has no such row, which GetSuperInviteRewards
// accepts.
std::shared_ptr<SuperInviteRewardData> InviteFriendsService::GetSettings(int friends) const {
    const InviteFriendsState wanted = friends > 0 ? InviteFriendsState::SecondFriend : InviteFriendsState::FirstFriend;
    for (const auto& row : _library->GetAll<SuperInviteRewardData>()) {
        if (row->FriendsState == wanted)
            return row;
    }
    return nullptr;
}

std::vector<PlayerCurrency>
InviteFriendsService::GetSuperInviteRewards(bool firstFriend,
                                            const std::shared_ptr<SuperInviteRewardData>& settings) const {
    const auto config = _library->Get<DynamicConfig>();
    const auto& dynamic = config ? config->Get(DynamicConfigKeys::InviteRewards) : std::nullopt;
    std::vector<PlayerCurrency> source;
    // The dynamic rewards count only if both lists are filled. If just one is, the table row is
    // used for either friend, so the two sources are not mixed. Without a row the rewards are
    // empty.
    if (dynamic && !dynamic->FirstFriend.empty() && !dynamic->SecondFriend.empty())
        source = firstFriend ? dynamic->FirstFriend : dynamic->SecondFriend;
    else if (settings)
        source = settings->Rewards;

    std::vector<PlayerCurrency> rewards = GetFriendsReward(source);
    if (!PlaysBoardGame())
        return rewards;
    // Rolls must go before Energy is renamed to Rolls, or the search could remove the converted
    // reward. For example, Energy 50 and Rolls 10 become Rolls 50.
    if (const auto rolls = std::ranges::find(rewards, CurrencyType::Rolls, &PlayerCurrency::Type);
        rolls != rewards.end())
        rewards.erase(rolls);
    for (PlayerCurrency& reward : rewards) {
        if (reward.Type == CurrencyType::Energy)
            reward.Type = CurrencyType::Rolls;
    }
    return rewards;
}

// Gives the energy of the next super invite reward, for a short display. In the board game the
// energy has already been turned into Rolls by GetSuperInviteRewards, so that type is looked for
// instead. The first match counts, and 0 means there is none.
int64_t InviteFriendsService::GetSuperInviteEnergyAmount() {
    const int friends = GetSuperInviteFriendCount();
    const CurrencyType wanted = PlaysBoardGame() ? CurrencyType::Rolls : CurrencyType::Energy;
    for (const PlayerCurrency& reward : GetSuperInviteRewards(friends == 0, GetSettings(friends))) {
        if (reward.Type == wanted)
            return reward.Count;
    }
    return 0;
}

// Copies the list in its order, with coin amounts adjusted and the toolboxes left out unless the
// building event is active. The result can therefore be shorter than the input, so don't match the
// two by index.
std::vector<PlayerCurrency>
InviteFriendsService::GetFriendsReward(const std::vector<PlayerCurrency>& currencies) const {
    // The toolboxes belong to the building event.
    const bool building = _events->IsEventActive(TlEventType::Building);
    std::vector<PlayerCurrency> rewards;
    for (const PlayerCurrency& currency : currencies) {
        if (IsToolbox(currency.Type) && !building)
            continue;
        rewards.push_back(_adjustment->AdjustCoinAmountWithCoef(currency));
    }
    return rewards;
}

// Maps a currency to its icon and returns whether it has one. For the others `icon` is still set,
// to Coin, so the caller must go by the return value.
bool InviteFriendsService::GetIconType(CurrencyType type, EventRewardImages::IconType& icon) {
    using Icon = EventRewardImages::IconType;
    switch (type) {
    case CurrencyType::Coins: icon = Icon::Coin; return true;
    case CurrencyType::Energy: icon = Icon::Energy; return true;
    case CurrencyType::ChestBronze: icon = Icon::Bronze; return true;
    case CurrencyType::ChestSilver: icon = Icon::Silver; return true;
    case CurrencyType::ChestGold: icon = Icon::Gold; return true;
    case CurrencyType::ToolBoxRegular: icon = Icon::ToolboxRegular; return true;
    case CurrencyType::TeamToken: icon = Icon::TeamToken; return true;
    case CurrencyType::Rolls: icon = Icon::Rolls; return true;
    default: icon = Icon::Coin; return false;
    }
}

// Makes one item per currency in the same order. Currencies without an icon and amounts below 1
// stay in the list as disabled items, so indexes still match the input.
std::vector<TournamentRewardItemViewData>
InviteFriendsService::CreateRewardListShort(const std::vector<PlayerCurrency>& currencies) {
    std::vector<TournamentRewardItemViewData> items;
    const Localization& texts = Localization::Instance();
    for (const PlayerCurrency& currency : currencies) {
        TournamentRewardItemViewData& item = items.emplace_back();
        item.Disabled = currency.Count < 1;
        EventRewardImages::IconType icon{};
        if (!GetIconType(currency.Type, icon)) {
            item.Disabled = true;
            // Leaves the icon and text at their defaults, as the item is disabled.
            continue;
        }
        item.Icon = RewardIconData(currency.Type);
        switch (currency.Type) {
        case CurrencyType::Coins: {
            NumberExtensions::Suffixes suffixes = NumberExtensions::Suffixes::Localized();
            item.Value = NumberExtensions::ShortForm(currency.Count, suffixes);
            break;
        }
        case CurrencyType::Energy: item.Value = NumberExtensions::PrettyString(currency.Count, 1000); break;
        // Chests get their icon but no amount text.
        case CurrencyType::ChestBronze:
        case CurrencyType::ChestSilver:
        case CurrencyType::ChestGold: break;
        default: item.Value = texts.GetLocalizedAmount(currency); break;
        }
    }
    return items;
}

// The long form for a single currency: the text is set even if the currency has no icon, but the
// item is then disabled, as it is for an amount below 1.
TournamentRewardItemViewData InviteFriendsService::GetCurrencyRewardViewFull(const PlayerCurrency& currency) {
    TournamentRewardItemViewData item;
    item.Value = Localization::Instance().GetLocalizedText(currency);
    EventRewardImages::IconType icon{};
    const bool known = GetIconType(currency.Type, icon);
    item.Disabled = currency.Count < 1 || !known;
    if (known)
        item.Icon = RewardIconData(currency.Type);
    return item;
}

// The same group test as in InviteFriendsController::BuildRewards; change both together, or the
// two windows will show different currencies.
bool InviteFriendsService::PlaysBoardGame() const {
    return _manifest->InGroup("board_game");
}
