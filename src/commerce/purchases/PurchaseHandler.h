#pragma once

#include "commerce/purchases/IAPTransactionDetails.h"
#include "data/kinds/ProductType.h"
#include "engine/async/Async.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

class AudioController;
class CommerceService;
class CurrencyTweens;
class DataLoader;
class EventQueue;
class EventService;
class InAppPurchaseService;
class IServer;
class Library;
class PiggyBankService;
class PlayerCurrencyService;
class ShopMultiplierService;
class SignalBus;
class SpecialOfferService;
class UiOrchestrator;
struct LastSpecialOfferPurchaseData;
struct ServerSyncCompletedSignal;

/// Decides what a store product grants, and grants it. The screen stays blocked until the server has the new profile
/// or has failed to take it; then the success window opens.
class PurchaseHandler final : public Owner, public IInitializable {
public:
    struct Product {
        std::vector<PlayerCurrency> Goods;
        PurchaseAdditionalData Data;
    };

    /// The longest that a player who has paid waits for the server.
    static constexpr double BlockerTimeoutSeconds = 5;

    void Initialize() override;

    // Both give nothing for a product without a shop row.
    std::optional<Product> GetIapProductsBaseNew(const std::string& productId);
    std::optional<Product> GetIapProductsMultiplied(const std::string& productId);
    static bool ShouldTriggerMultiplication(ProductType kind);

    void HandlePurchase(const IAPTransactionDetails& details);

private:
    /// The two things that the blocker waits for.
    enum class TouchBlocker { None, Load, HandlePurchase };

    /// Counts the order of this product as bought, and takes it out of the profile.
    LastSpecialOfferPurchaseData CompleteOrder(const std::string& productId);
    /// To the spins, which budget for it, and to the bets.
    void AnnounceEnergy(const IAPTransactionDetails& details, bool offerPurchased);
    void ApplyAdditionalData(const PurchaseAdditionalData& data, const std::string& productId);
    void Report(const IAPTransactionDetails& details, std::string databaseId);
    void HandlePurchaseUiNew(const IAPTransactionDetails& details);
    Async<> AwaitServer();
    void OnRequestCompleted();
    void OnLoadCompleted(const ServerSyncCompletedSignal& signal);
    void HandleTouchBlocker(TouchBlocker state);
    /// The level that the player plays next, for the telemetry.
    int CurrentLevel() const;

    Inject<AudioController> _audio;
    Inject<CommerceService> _commerce;
    Inject<CurrencyTweens> _tweens;
    Inject<DataLoader> _dataLoader;
    Inject<EventQueue> _eventQueue;
    Inject<EventService> _events;
    Inject<InAppPurchaseService> _purchases;
    Inject<IServer> _server;
    Inject<Library> _library;
    Inject<PiggyBankService> _piggyBank;
    Inject<PlayerCurrencyService> _currency;
    Inject<ShopMultiplierService> _multipliers;
    Inject<SignalBus> _signal;
    Inject<SpecialOfferService> _offers;
    Inject<class IEnergyPurchaseListener> _bets;
    Inject<UiOrchestrator> _orchestrator;
    Inject<class ITournamentEntryListener> _tournaments;
    Inject<class ITreeOfLife> _tree;
    Inject<class IVillage> _village;

    bool _purchaseBlockerDone = false;
    bool _loadBlockerDone = false;
    /// The purchase that the success window is to show.
    std::optional<IAPTransactionDetails> _transactionDetails;
    Async<> _serverWait;
};
