/*
 * Turns a chest kind into paid rewards and a claim window. The buying, free and queued paths make
 * their own change first and then call ClaimChest, while an earned chest passes its change in as a
 * callback. ClaimChest finds the chest for the village level, pays its rows, saves once and opens
 * the window on items already paid. Because the save follows all of these changes, the withdrawal,
 * date or queue entry is stored together with the rewards.
 */
#include "game/collectibles/chests/ChestService.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "commerce/actions/GameActionService.h"
#include "commerce/shop/CommerceService.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/CollectiblesCache.h"
#include "data/profile/UnclaimedChestCache.h"
#include "data/profile/Upgrades.h"
#include "data/records/CollectibleData.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/rewards/RewardService.h"
#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/system/Random.h"
#include "events/core/EventService.h"
#include "game/collectibles/ChestSettings.h"
#include "game/collectibles/CollectiblesService.h"
#include "game/collectibles/chests/claim/ChestClaimController.h"
#include "game/collectibles/chests/found/ChestFoundController.h"
#include "game/collectibles/drops/CollectibleDistributionHelper.h"
#include "net/profile/DataLoader.h"
#include "net/telemetry/EventQueue.h"
#include "ui/audio/AudioController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(ChestService, IChests);

namespace {

constexpr std::array RarityKeys{"Common", "Rare", "VeryRare", "Epic", "Legendary"};

bool IsPieceReward(RewardType type) {
    return type >= RewardType::COLLECTIBLE_COMMON && type <= RewardType::COLLECTIBLE_LEGENDARY;
}

} // namespace

int ChestService::VillageLevel() const {
    const auto upgrades = _library->Get<Upgrades>();
    return upgrades ? upgrades->VillageLevel : 0;
}

std::shared_ptr<const Chest> ChestService::GetChestInfo(ChestType type) const {
    if (_library->Count<ChestData>() == 0)
        return nullptr;
    const auto row = _library->Get<ChestData>(VillageLevel(), true);
    if (!row)
        return nullptr;
    const auto found = row->Chests.find(type);
    // The pointer aims at the chest inside the row but shares ownership of the row, so the chest
    // stays valid as long as the caller holds it.
    return found == row->Chests.end() ? nullptr : std::shared_ptr<const Chest>(row, &found->second);
}

void ChestService::ClaimChest(ChestType type, bool buying) {
    const auto chest = GetChestInfo(type);
    if (!chest)
        return;
    CollectibleDistributionHelper helper(buying, _library->Get<CollectiblesCache>(), *_settings, *_random);
    ClaimChest(*chest, helper);
}

// The caller's change must be saved even when the table has no such chest, so that path runs it
// and saves by itself. The callback must hold a function, because calling an empty one throws.
void ChestService::ClaimEarnedChest(ChestType type, const std::function<void()>& alongside) {
    const auto chest = GetChestInfo(type);
    if (!chest) {
        alongside();
        _dataLoader->SaveGameAndFireSignal();
        return;
    }
    CollectibleDistributionHelper helper(false, _library->Get<CollectiblesCache>(), *_settings, *_random);
    ClaimChest(*chest, helper, alongside);
}

// A multiplier of 50 gives 0.5, half as many pieces again; outside the event the bonus is 0.
float ChestService::CollectibleBonus() {
    return _events->IsEventActive(TlEventType::Puzzle) ? _gameSettings->PuzzleEventMultiplier / 100.0f : 0.0f;
}

void ChestService::ClaimChest(const Chest& chest, CollectibleDistributionHelper& helper,
                              const std::function<void()>& alongside) {
    ClaimingChestType = chest.Type;
    helper.ChestType = chest.Type;
    helper.CheckCache();
    const float bonus = CollectibleBonus();
    const auto context = CurrencyOperationContext::OpenChest(chest.Type);
    // The header keeps its coins until the claim window is left, where the player takes them.
    _currencyTweens->ResetValues(CurrencyType::Coins);
    _currencyTweens->FreezeCoins(true);

    std::vector<ChestRewardItem> items;
    for (const RewardInfo& row : chest.Items) {
        switch (row.Type) {
        case RewardType::COINS:
        case RewardType::ENERGY:
        case RewardType::SHIELD: {
            const CurrencyType currency = row.Type == RewardType::COINS    ? CurrencyType::Coins
                                          : row.Type == RewardType::ENERGY ? CurrencyType::Energy
                                                                           : CurrencyType::ShieldMinutes;
            _currency->TryDeposit(currency, row.Amount, context);
            items.push_back(ConvertToViewItem(row));
            break;
        }
        // Reward types that are neither a currency above nor a piece are passed over without an
        // item.
        default:
            if (IsPieceReward(row.Type)) {
                const auto amount = static_cast<float>(row.Amount);
                // The cast drops the fraction: 3 pieces with a bonus of 0.5 give 4.5 and so 4
                // draws, and 1 piece still gives 1.
                const int draws = static_cast<int>(bonus * amount + amount);
                const auto rarity = CollectibleRarityType(static_cast<int>(row.Type) - 3);
                std::ranges::move(GetCollectiblesViewBy(rarity, draws, helper), std::back_inserter(items));
            }
            break;
        }
    }
    if (alongside)
        alongside();
    // One save holds the coins, the pieces, the free chest's date and the queue's removal, and what the caller changes
    // alongside, so that a crash pays either all of them or none.
    _dataLoader->SaveGameAndFireSignal();
    _eventQueue->Enqueue("chest-claimed", Json(std::string(ToString(chest.Type))));
    // The items are moved into the window, so nothing may read them after this line.
    _orchestrator->Open<ChestClaimController>(std::move(items));
}

// Each successful draw has already put its piece in the album, so calling this pays the player and
// does not just build a view. Draws that find no piece are skipped, so the list can be shorter
// than the amount; zero or less gives an empty list.
std::vector<ChestRewardItem> ChestService::GetCollectiblesViewBy(CollectibleRarityType type, int amount,
                                                                 CollectibleDistributionHelper& helper) {
    std::vector<ChestRewardItem> items;
    for (int i = 0; i < amount; ++i)
        if (const auto piece = _collectibles->GetPiece(type, helper))
            items.push_back(ConvertCollectibleToViewItem(*piece));
    return items;
}

// Call this after the piece was added: CurrentlyOwn then counts it, and 1 means it is the first
// copy. Pieces count from 0 but are shown from 1, so piece 4 reads as 5 after the map's name. A
// negative rarity becomes a huge size_t and fails the bounds check too, leaving its text empty.
ChestRewardItem ChestService::ConvertCollectibleToViewItem(const CollectibleItemInfo& info) const {
    const auto map = _library->Get<CollectibleData>(info.CollectibleId, true);
    const Localization& texts = Localization::Instance();
    const auto rarity = static_cast<size_t>(info.Type);
    return {.Address = {info.CollectibleId, info.Piece},
            .Text = Format("{} {}", map ? texts.GetValue(map->Name) : "", info.Piece + 1),
            .IsNew = info.CurrentlyOwn == 1,
            .IsCollectible = true,
            .RarityText = rarity < RarityKeys.size() ? texts.GetValue(RarityKeys[rarity]) : "",
            .RarityType = info.Type};
}

// Any type but coins and energy takes the shield picture, so pass just the three currency rows, as
// ClaimChest does.
ChestRewardItem ChestService::ConvertToViewItem(const RewardInfo& info) const {
    const SpriteSheetAddress& path = info.Type == RewardType::COINS    ? _settings->CoinPath
                                     : info.Type == RewardType::ENERGY ? _settings->EnergyPath
                                                                       : _settings->ShieldsPath;
    return {.Image = GetChestRewardSprite(path),
            .Amount = info.Amount,
            .Text = Localization::Instance().GetValue(ToString(info.Type)),
            .RewardType = info.Type};
}

SpritePtr ChestService::GetChestRewardSprite(const SpriteSheetAddress& path) const {
    const auto loaded = _sprites->GetOrLoadSync(path);
    return loaded ? loaded->Sprite : nullptr;
}

bool ChestService::IsFreeClaimable() const {
    const auto stats = _library->Get<GameStats>();
    if (!stats)
        return false;
    const DateTime last = stats->LastClaimedFreeChest;
    const DateTime now = ServerTime::Now();
    // The day test alone would fail at New Year: day 365 is not less than day 1, but the year has
    // grown. A clock set back within the same year opens nothing.
    return last.DayOfYear() < now.DayOfYear() || last.Year() < now.Year();
}

TimeSpan ChestService::TimeLeftOnFree() const {
    if (IsFreeClaimable())
        return {};
    const DateTime now = ServerTime::Now();
    // At 21:30 this leaves 2 hours 30 minutes.
    return now.Date().AddDays(1) - now;
}

void ChestService::ClaimFreeChest() {
    if (!IsFreeClaimable())
        return;
    // IsFreeClaimable was true, so GameStats exists. The date is set first because ClaimChest
    // saves, and the claim must be in that save.
    _library->Get<GameStats>()->LastClaimedFreeChest = ServerTime::Now();
    ClaimChest(ChestType::FREE_CHEST, false);
}

// An action without a target or a cost gets the empty currency as its price, and one without a
// context falls back to PurchaseChest.
CurrencyOperation ChestService::GetChestCurrencyOperation(ChestType type) const {
    const GameAction action = GameAction::Chest::Purchase(static_cast<int>(type));
    const auto target = _actions->GetCommerceTarget(action);
    const auto price = target ? _commerce->GetCost(*target) : std::nullopt;
    return {_actions->GetCurrencyOperationContext(action).value_or(CurrencyOperationContext::PurchaseChest(type)),
            price.value_or(PlayerCurrency::Empty())};
}

PlayerCurrency ChestService::ChestPriceData(const CommerceTarget& target) const {
    return _commerce->GetChestValues(target).value_or(PlayerCurrency::Empty());
}

void ChestService::BuyChest(ChestType type) {
    _currency->TryWithdraw(GetChestCurrencyOperation(type));
    _audio->PlaySound("PurchaseSound");
    // Releases coins that an earlier claim may have left frozen; ClaimChest freezes them again
    // before it pays.
    _currencyTweens->FreezeCoins(false);
    _eventQueue->Enqueue("chest-bought", Json(std::string(ToString(type))));
    ClaimChest(type, true);
}

void ChestService::ChestFound(const Chest& chest) {
    _orchestrator->Open<ChestFoundController>(chest);
}

// No rewards, or a first reward that is not a gold, silver or bronze chest, ends as type NONE and
// so as no chest.
std::optional<Chest> ChestService::FinishedLevelChest() const {
    const auto rewards = _rewards->GetRewardItems(RewardTarget::LevelFinish(VillageLevel()));
    Chest chest = Chest::ChestFromRewards(rewards.value_or(std::vector<PlayerCurrency>{}));
    return chest.Type == ChestType::NONE ? std::nullopt : std::optional(std::move(chest));
}

bool ChestService::GetChestsUnlocked() const {
    const auto currencies = _library->Get<Currencies>();
    return currencies && currencies->Tickets >= _settings->LevelSettings.UnlockTickets;
}

bool ChestService::ShowUnclaimedChests() {
    const auto queue = _library->Get<UnclaimedChestCache>();
    if (!queue || queue->Chests.empty())
        return false;
    // Copied, not referenced, because the erase below destroys the entry.
    const ChestType type = queue->Chests.front();
    // Removed before the claim so that the claim's save already lacks it; otherwise a restart
    // could open the same chest again.
    queue->Chests.erase(queue->Chests.begin());
    ClaimChest(type, false);
    return true;
}

void ChestService::AddUnclaimedChest(const CurrencyOperationContext& context, ChestType type) {
    switch (type) {
    case ChestType::GOLD: _currency->TryDeposit(PlayerCurrency::GoldChest(1), context); break;
    case ChestType::SILVER: _currency->TryDeposit(PlayerCurrency::SilverChest(1), context); break;
    case ChestType::BRONZE: _currency->TryDeposit(PlayerCurrency::BronzeChest(1), context); break;
    default: break;
    }
}

Color ChestService::GetRarityColor(CollectibleRarityType rarityType) const {
    const ChestPuzzleRariryColors& colors = _settings->Colors;
    // Common is the starting choice, so a rarity outside the cases takes its colour.
    const std::string* text = &colors.Common;
    switch (rarityType) {
    case CollectibleRarityType::Rare: text = &colors.Rare; break;
    case CollectibleRarityType::VeryRare: text = &colors.VeryRare; break;
    case CollectibleRarityType::Epic: text = &colors.Epic; break;
    case CollectibleRarityType::Legendary: text = &colors.Legendary; break;
    default: break;
    }
    Color color{0, 0, 0, 0};
    return Markup::Convert(*text, color) ? color : Color{0, 0, 0, 0};
}
