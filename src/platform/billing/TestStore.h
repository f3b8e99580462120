#pragma once

#include "engine/async/Async.h"
#include "engine/base/Event.h"
#include "engine/di/Inject.h"
#include "platform/billing/IBilling.h"

class IClock;
class IFileSystem;
class Json;
class PersistentFolder;
class Resources;

/// The desktop's store. It charges nothing, but behaves as a real one: it asks the player, and keeps every purchase
/// in a file until the game confirms it. Its names and prices are in resources/test_store.json.
class TestStore final : public Owner, public IBilling {
public:
    struct Checkout {
        BillingProduct Product;
        std::string Name;
        std::string Payload;
    };

    void Connect(std::vector<std::string> productIds, IBillingListener& listener) override;
    void InitiatePurchase(const std::string& productId, const std::string& payload) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;

    /// What the player is being asked to buy.
    const std::optional<Checkout>& OpenCheckout() const { return _checkout; }
    // The player's two answers. Without an open checkout they do nothing.
    void Pay();
    void Cancel();
    const std::vector<BillingPurchase>& Unconfirmed() const { return _unconfirmed; }

    Event<> CheckoutChanged;

private:
    Async<> Announce(std::vector<std::string> productIds);
    Async<> DeliverSoon(BillingPurchase purchase);
    Async<> RefuseSoon(std::string productId, PurchaseFailureReason reason);
    void Deliver(const BillingPurchase& purchase);
    std::optional<Checkout> CloseCheckout();
    Json Catalogue() const;
    void LoadLedger();
    /// False, with nothing changed, when the file cannot be written.
    bool StoreLedger(std::vector<BillingPurchase> unconfirmed);

    Inject<IClock> _clock;
    Inject<IFileSystem> _files;
    Inject<PersistentFolder> _folder;
    Inject<Resources> _resources;

    IBillingListener* _listener = nullptr;
    std::optional<Checkout> _checkout;
    std::vector<BillingPurchase> _unconfirmed;
    /// How many purchases were ever made here.
    int64_t _sales = 0;
};
