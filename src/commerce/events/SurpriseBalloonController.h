#pragma once

#include "commerce/events/SurpriseBalloonWindow.h"
#include "commerce/offers/OfferCounter.h"
#include "data/kinds/TlEventType.h"
#include "ui/windows/WiredController.h"

class CommerceService;
class EventService;
class MainMechanicService;
class PlayerCurrencyService;
class UiOrchestrator;
struct PurchaseExecutedSignal;

/// The surprise balloon: one to pop for free in each occurrence, then one to buy for more, as often as the player
/// likes. Its window closes when the occurrence ends.
class SurpriseBalloonController final : public WiredController<SurpriseBalloonWindowViewData> {
public:
    static constexpr const char* EventOpenFreeBalloon = "FREE_SURPRISE_BALLON";
    static constexpr const char* EventClaimFreeBalloon = "CLAIM_FREE_SURPRISE_BALLON";
    static constexpr const char* EventClaimPurchaseBalloon = "CLAIM_PURCHASE_SURPRISE_BALLON";

    SurpriseBalloonController() { AutomateThroughWindow(); }

    /// Whether the event runs; then opens the popup when asked to.
    bool TryShowBalloonPopup(bool open);

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::SurpriseBalloonEvent; }
    void OnWindowBound() override;
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;

    void SetView();
    void RefreshTimersAndButton();
    void OnOpenFreeClicked();
    void OnClaimFreeClicked();
    void OnPurchaseButtonClicked();
    void OnPurchased(const PurchaseExecutedSignal& signal);
    void AnimateBalloon(BalloonAnimType type);
    void ClosePopup() { Dismiss(); }

    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mainMechanicService;
    InjectOptional<class ISlotMachine> _slotMachine;
    Inject<EventService> _eventService;
    Inject<CommerceService> _commerceService;
    Inject<PlayerCurrencyService> _playerCurrencyService;
    OfferCounter _prices;

    static constexpr TlEventType _eventType = TlEventType::SurpriseBalloon;
    bool _checkPopups = false;
    DateTime _eventEndTime;
    bool _popupOpen = false;
    std::string _productId;
    /// The free balloon is popped: the one to buy shows.
    bool _paidState = false;
    SurpriseBalloonWindowViewData _state;
};
