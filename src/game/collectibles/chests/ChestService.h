#pragma once

#include "economy/CurrencySignals.h"
#include "economy/IChests.h"
#include "engine/base/Math.h"
#include "engine/di/Inject.h"
#include "engine/system/TimeSpan.h"
#include "game/collectibles/chests/Chest.h"
#include "game/collectibles/chests/ChestRewardItem.h"

#include <memory>
#include <optional>
#include <vector>

class AudioController;
class CollectibleDistributionHelper;
class CollectiblesService;
class CommerceService;
class CurrencyTweens;
class DataLoader;
class EventQueue;
class EventService;
class GameActionService;
class Library;
class PlayerCurrencyService;
class Random;
class RewardService;
class SpriteSheetResourceLoader;
class UiOrchestrator;
struct ChestSettings;
struct CollectibleItemInfo;
struct CommerceTarget;
struct GameSettingsSettings;
struct SpriteSheetAddress;

/// Buys, opens and queues chests. Opening pays everything and saves before the claim window shows it.
class ChestService : public IChests {
public:
    /// The table's chest of that kind at the player's village level; null while the table is empty.
    std::shared_ptr<const Chest> GetChestInfo(ChestType type) const;
    static bool IsChestFree(ChestType type) { return type == ChestType::FREE_CHEST; }

    /// Opens the table's chest of that kind; `buying` counts it for the album's drops as bought.
    void ClaimChest(ChestType type, bool buying);
    void ClaimChest(const Chest& chest, CollectibleDistributionHelper& helper,
                    const std::function<void()>& alongside = {});
    void ClaimEarnedChest(ChestType type, const std::function<void()>& alongside) override;

    /// Once per UTC day of the game clock.
    bool IsFreeClaimable() const;
    /// Until the next reset at UTC midnight; zero while the free chest can be opened.
    TimeSpan TimeLeftOnFree() const;
    void ClaimFreeChest();

    /// Pays the price and opens the chest. The caller checks first that the price can be paid.
    void BuyChest(ChestType type) override;
    CurrencyOperation GetChestCurrencyOperation(ChestType type) const;
    /// An empty currency for a target without a price.
    PlayerCurrency ChestPriceData(const CommerceTarget& target) const;

    void ChestFound(const Chest& chest);
    /// The chest among the rewards for finishing the current village level, if there is one.
    std::optional<Chest> FinishedLevelChest() const;
    bool GetChestsUnlocked() const;

    /// Opens the oldest chest that was won; false when none waits.
    bool ShowUnclaimedChests() override;
    /// Queues one bought kind of chest under the caller's context; other kinds do nothing.
    void AddUnclaimedChest(const CurrencyOperationContext& context, ChestType type) override;

    /// Transparent black for a colour text that does not read.
    Color GetRarityColor(CollectibleRarityType rarityType) const;
    std::vector<ChestRewardItem> GetCollectiblesViewBy(CollectibleRarityType type, int amount,
                                                       CollectibleDistributionHelper& helper);
    ChestRewardItem ConvertCollectibleToViewItem(const CollectibleItemInfo& info) const;
    ChestRewardItem ConvertToViewItem(const RewardInfo& info) const;
    /// Null when it cannot be loaded.
    SpritePtr GetChestRewardSprite(const SpriteSheetAddress& path) const;

    /// The kind of the chest opened last; the claim window draws it.
    ChestType ClaimingChestType = ChestType::NONE;

private:
    /// The share of extra pieces that the puzzle event adds.
    float CollectibleBonus();
    int VillageLevel() const;

    Inject<Library> _library;
    Inject<EventQueue> _eventQueue;
    Inject<ChestSettings> _settings;
    Inject<UiOrchestrator> _orchestrator;
    Inject<CollectiblesService> _collectibles;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<EventService> _events;
    Inject<AudioController> _audio;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<PlayerCurrencyService> _currency;
    Inject<SpriteSheetResourceLoader> _sprites;
    Inject<CommerceService> _commerce;
    Inject<GameActionService> _actions;
    Inject<RewardService> _rewards;
    Inject<DataLoader> _dataLoader;
    Inject<Random> _random;
};
