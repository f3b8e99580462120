#pragma once

#include "commerce/purchases/IInAppController.h"
#include "commerce/purchases/StorePurchase.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "platform/billing/IBilling.h"
#include "shell/loading/IStartupPurchases.h"

class DataLoader;
class EventQueue;
class Library;
class SignalBus;

/// Talks to the platform's store. A purchase is granted, then saved, and only then confirmed, so that a game which
/// is stopped on the way gets it again, and knows whether it has been granted.
class KilnInAppController final : public IInAppController,
                                  public IStartupPurchases,
                                  public IBillingListener,
                                  public IInitializable {
public:
    static constexpr const char* ProductPrefix = "co.nodaworks.glintpair.";

    void Initialize() override;

    IAPInventoryInitialization InventoryStatus() const override { return _inventoryStatus; }
    IAPBillingInitialization BillingStatus() const override { return _billingStatus; }
    const std::vector<StoreProduct>& Products() const override { return _products; }
    bool PurchaseConsumable(const std::string& productId, const IapSourceReason& source) override;
    IAPStartError CanPurchaseConsumable(const std::string& productId) override;
    std::optional<std::string> GetLocalizedPrice(std::string_view productId) const override;
    const StoreProduct* GetStoreProduct(std::string_view productId) const override;
    void ResolvePendingTransactions() override;
    bool StoreReady() const override {
        return _billingStatus == IAPBillingInitialization::Success &&
               _inventoryStatus == IAPInventoryInitialization::Success;
    }
    bool HasPendingPurchase(std::string_view productId) const override;

    void OnInitialized(const std::vector<BillingProduct>& products) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const BillingPurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override;

    /// From the store's number for a kind of product.
    static IapType GetIapType(int type) {
        return type == 0 ? IapType::Purchase : type == 2 ? IapType::Subscription : IapType::None;
    }

    /// Paid, and not confirmed yet.
    std::vector<BillingPurchase> PendingProducts;
    bool PendingTransactionsResolved = false;

private:
    /// Nothing for a product that the game does not know.
    std::optional<StorePurchase> Describe(const BillingPurchase& purchase) const;
    /// True when the goods are safely on the device. The profile must have been saved just before.
    bool Grant(const StorePurchase& purchase);
    PurchaseProcessingResult KeepPending(const BillingPurchase& purchase, const std::string& trace);
    void Trace(const std::string& text);

    Inject<IBilling> _billing;
    Inject<DataLoader> _dataLoader;
    Inject<EventQueue> _eventQueue;
    Inject<Library> _library;
    Inject<SignalBus> _signal;

    IAPInventoryInitialization _inventoryStatus = IAPInventoryInitialization::None;
    IAPBillingInitialization _billingStatus = IAPBillingInitialization::None;
    std::vector<StoreProduct> _products;
};
