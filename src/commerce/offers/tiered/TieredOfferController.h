#pragma once

#include "commerce/offers/OfferCounter.h"
#include "commerce/offers/SpecialOfferService.h"
#include "commerce/offers/tiered/TieredOfferWindow.h"
#include "ui/windows/WiredController.h"

class AsyncProcessor;
class MainMechanicService;
class UiOrchestrator;
struct PurchaseExecutedSignal;
struct ScreenChangedSignal;

struct TieredOfferParameter {
    IapReason Reason;
    int Identifier = -1;
};

/// One offer as a column of tickets, each of which unlocks the next. Its parameter is a `TieredOfferParameter`.
class TieredOfferController final : public WiredController<TieredOfferViewData> {
public:
    static constexpr double LoaderTimeOut = 5;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TieredOffer; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override;
    bool CanAutomate(IAutomationStrategy& strategy) override { return IsOpen(); }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

private:
    using Entry = std::shared_ptr<TieredOfferEntry>;
    /// The window that presents what was bought. The tickets wait for it to close.
    enum class TierOfferQueueType { None, Purchase, Chest, Toolbox };

    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void ClosePopup();
    Async<> ShowLoader();

    void SetStates();
    Entry CreateEntry(int index, bool inTail);
    void SetStock(TieredOfferEntry& entry);
    int Bought(int index) { return _offers->GetOfferBoughtAmount(*_activeOffer, index); }
    void TieredOfferFinished();

    void BuyOffer(const Entry& entry);
    bool ClaimTier(int index, const std::string& amountLeft);
    bool OrderTier(int index, const std::string& amountLeft);
    static TierOfferQueueType GetQueueType(const std::vector<PlayerCurrency>& items);
    void OnPurchased(const PurchaseExecutedSignal& purchase);
    void OnScreenChanged(const ScreenChangedSignal& screen);

    void StartOfferFlip();
    void SwapSprite(const Entry& entry);
    void TieredOfferAnimationDone(TieredOfferItemAnim anim);

    Inject<AlertController> _alerts;
    Inject<AsyncProcessor> _async;
    Inject<CommerceService> _commerce;
    Inject<Library> _library;
    Inject<MainMechanicService> _mainMechanic;
    Inject<PopupHistoryService> _history;
    Inject<SpecialOfferService> _offers;
    Inject<TieredOffersSettings> _themeSettings;
    Inject<UiOrchestrator> _orchestrator;
    OfferCounter _counter;

    TieredOfferParameter _parameters;
    TieredOfferViewData _state;
    /// Null from the moment that the window is asked to close.
    SpecialOfferService::Offer _activeOffer;
    std::optional<Owner> _whileOpen;
    Async<> _loaderTimeOut;
    bool _checkPopups = false;

    TierOfferQueueType _queuedOfferAnimation = TierOfferQueueType::None;
    bool _validPurchase = false;
    /// The ticket that the pending purchase sells out.
    Entry _tieredOfferItem;
    /// While tickets move: the animation that ends last. Meanwhile nothing is rebuilt or bought.
    std::optional<TieredOfferItemAnim> _movingAnimation;
};
