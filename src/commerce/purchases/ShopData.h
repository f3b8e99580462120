#pragma once

#include "commerce/purchases/PurchaseSignals.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

class CommerceService;
class EventQueue;
class IInAppController;
class InAppPurchaseService;
class Library;
class PurchaseHandler;
class SignalBus;
class UiOrchestrator;

/// Sees one store purchase at a time through: it fixes its goods in the profile, blocks the screen, and turns the
/// store's outcome into a grant or a reset.
class ShopData final : public Owner, public IInitializable {
public:
    void Initialize() override;
    void PurchaseProduct(const std::string& productId, const IapSourceReason& source);

private:
    void OnPurchase(const PurchaseIapSignal& signal) { PurchaseProduct(signal.ProductID, signal.Source); }
    void OnProductPurchased(const PurchaseExecutedSignal& signal);
    void OnPurchaseError(const PurchaseErrorSignal& signal);
    void OnPurchaseConsumeError(const PurchaseConsumeErrorSignal& signal);

    void StoreGoods(const std::string& productId);
    /// Forgets what was ordered, unless the store holds a payment for it.
    void DropOrder(const std::string& productId);
    void Fail(const std::string& error);
    void Unblock();

    Inject<CommerceService> _commerce;
    Inject<IInAppController> _inApps;
    Inject<InAppPurchaseService> _purchases;
    Inject<PurchaseHandler> _handler;
    Inject<UiOrchestrator> _orchestrator;
    Inject<EventQueue> _eventQueue;
    Inject<Library> _library;
    Inject<SignalBus> _signal;

    bool _purchaseInProgress = false;
};
