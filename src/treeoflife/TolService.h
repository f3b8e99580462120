#pragma once

#include "assets/settings/TolServiceSettings.h"
#include "data/records/TolResources.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/render/Sprite.h"
#include "engine/system/DateTime.h"
#include "shell/treeoflife/ITreeOfLife.h"
#include "treeoflife/TolSpecialDealType.h"

#include <cstdint>
#include <string>

class AlertController;
class CommerceService;
class EventQueue;
class Library;
class PlayerCurrencyService;
class SignalBus;
class SpriteSheetResourceLoader;
class TolCollectorService;
class TolGoodsOrdersService;
class TolResourceDistributor;
class UiOrchestrator;
struct CommerceActionContext;
struct PlayerCurrency;
struct SpriteSheetAddress;
struct TolCache;
struct TolResourceProgress;
struct TreeOfLifeControllerSettings;

/// The heart of the tree of life: grows the fields by the cars on them over the server's time, keeps the car boost,
/// refreshes and expires the fields, pays a collected field and answers whether the tree is locked.
class TolService : public IInitializable, public ITreeOfLife {
public:
    using Settings = TolServiceSettings;

    /// Brings the fields that were worked during a boost up to now, the boosted span at the boosted pace.
    void Initialize() override;

    // Time and progress; every time is the server's.
    /// Percent per second.
    float CollectingPaceInSec(int collectorCount, bool boosted) const;
    bool IsBoostActive() const;
    TimeSpan BoostTimeLeft() const;
    /// Brings the field's progress up to now and answers it. A full field stops growing.
    float CalculateProgress(TolResourceProgress& field);
    /// Stops a growing field and tells whoever listens.
    void DisableResource(TolResourceProgress& field);
    /// Until the field is full at the pace of `collectorCount` cars, -1 for the cars on it; zero without cars.
    TimeSpan TimeLeft(const TolResourceProgress& field, int collectorCount = -1) const;
    TimeSpan TimeTillRefresh() const;
    bool IsRefreshFree() const;
    TimeSpan GoodsTimeLeft() const;
    bool IsGoodsExpired() const;

    // Fields.
    /// A tornado: free once the interval has passed, else bought. False when the purchase is refused or there is no
    /// table to draw from.
    bool TryRefreshResources();
    /// Redraws every field that no car works on and every full one.
    bool DoRefreshResources(bool free) override;
    /// Empties the fields that no car works on.
    void TryExpireGoods();
    /// Pays a full field into the wallet and marks it collected.
    void CollectResource(TolResourceProgress& field);
    /// Opens the reward popup when a field, or stolen goods, wait to be handed out; at most twice a second unless
    /// forced.
    void CheckRewards(bool forceCheck = false);
    /// The player's full fields that wait to be collected; 0 while the tree is locked.
    int ClaimableResourcesCount() override;
    /// Some field is still growing or waits for cars.
    bool AnythingToCollect() const;
    int64_t ResourceCount(TolResources type) const;

    // Boost.
    /// Buys a speed-up priced by the field's progress and starts or lengthens the boost.
    bool TryActivateBooster(float resourceProgress) override;
    bool TryPurchaseBasedOnProgress(const CommerceActionContext& context, float resourceProgress);
    /// The speed-up's price, scaled by what the field still has to grow. False when it has no price.
    bool CalculateSpeedupPrice(float resourceProgress, PlayerCurrency& price) const;
    bool CanPurchaseSpeedup(float progress) const;
    int GetCarSpeedupsLeft() const;

    // Lock and rewards.
    bool IsTreeOfLifeLocked() const override;
    bool WasSeen() const override;
    void MarkSeen() override;
    void SpecialDealBought() override;
    bool JustUnlocked() const;
    int GetTreeOfLifeTicketCount() const override;
    bool ForceShowBubble() const;
    /// Records the spin count at which the tree unlocked.
    void SetTolUnlocking() override;
    /// Pays and shows the gift of goods due at this spin count since the unlock, once.
    bool CheckForDeliveryReward() override;
    bool IsTolTutorialFinished() const;

    // Names and pictures.
    static std::string ResourceName(TolResources type);
    /// The good's name as the telemetry writes it.
    static std::string ResourceKey(TolResources type);
    SpritePtr GetTolSprite(const SpriteSheetAddress& address) const;
    SpritePtr ResourceImage(TolResources type, int amount) const;
    SpritePtr RubiesImage() const;
    SpritePtr ChestCoinsImage() const;
    SpritePtr ChestEnergyImage() const;
    SpritePtr SpecialOfferImage() const;
    SpritePtr SpecialDealImage(TolSpecialDealType type) const;
    SpritePtr CollectorImage(bool enemy) const;

private:
    std::shared_ptr<TolCache> Cache() const;
    /// Whether a full field belongs to the player rather than to the visitors who outnumber the home cars.
    static bool IsPlayers(const TolResourceProgress& field);
    static bool IsClaimable(const TolResourceProgress& field);
    /// Brings the fields up to now, splitting their time at the boost's end: once, before anything reads them, which
    /// may be another service starting before this one.
    void CatchUp();
    /// Grows a field up to `until` at the given boost, as the start-up catch-up does.
    void ProgressUntil(TolResourceProgress& field, DateTime until, bool boosted) const;

    Inject<Library> _library;
    Inject<Settings> _settings;
    Inject<TolResourceDistributor> _distributor;
    Inject<TreeOfLifeControllerSettings> _pictures;
    Inject<UiOrchestrator> _orchestrator;
    Inject<SignalBus> _signals;
    Inject<TolGoodsOrdersService> _goodsOrders;
    Inject<AlertController> _alerts;
    Inject<TolCollectorService> _collectors;
    Inject<EventQueue> _events;
    Inject<SpriteSheetResourceLoader> _sprites;
    Inject<PlayerCurrencyService> _currency;
    Inject<CommerceService> _commerce;
    DateTime _lastRewardCheck;
    float _frequencyToCheckRewards = 0.5f;
    bool _caughtUp = false;
};
