/*
 * Connects the purchase multiplier window's events to callbacks and hands the window's state down
 * to its child views. Events travel up through PurchaseWheelViewComponent, which logs each one
 * before passing it on, and state travels down through SetState.
 */
#include "game/spinner/wheels/PurchaseMultiplierWindow.h"

#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "ui/events/EventDispatcherExtensions.h"

REGISTER_COMPONENT(PurchaseMultiplierAfterSpinView);
REGISTER_COMPONENT(PurchaseMultiplierBeforeSpinView);
REGISTER_COMPONENT(PurchaseMultiplierWindow);

void PurchaseMultiplierAfterSpinView::Render() {
    _lastAmount->SetText(State.LastAmount);
    _multiply->SetText(State.Multiply);
    _result->SetText(State.Result);
}

void PurchaseMultiplierBeforeSpinView::Render() {
    _hint1->SetText(State.Hint1);
    _hint2->SetText(State.Hint2);
}

void PurchaseWheelViewComponent::Subscribe(IEventDispatcher& dispatcher) {
    using EventDispatcherExtensions::Subscribe;
    // Wraps a callback with a log line. The wrapper keeps a reference to the member, not a copy,
    // so the component must outlive its subscriptions, and a callback assigned after Subscribe is
    // still the one called.
    const auto call = [](const char* line, const std::function<void()>& callback) {
        return [line, &callback] {
            Log::Info("{}", line);
            // An unset callback is allowed: the event is then only logged.
            if (callback)
                callback();
        };
    };
    Subscribe(dispatcher, this, EventSpinPressed, call("Pressed spin button", OnSpinPressed));
    Subscribe(dispatcher, this, EventBuyPressed, call("Pressed buy button", OnBuyPressed));
    Subscribe(dispatcher, this, EventCollectPressed, call("pressed collect", OnCollectPressed));
    Subscribe<WheelSpinEventData>(dispatcher, this, WheelVisualView::WheelStateUpdate,
                                  [this](const WheelSpinEventData& data) {
                                      Log::Info("wheel state = {}", ToString(data.WheelState));
                                      if (OnWheelStateUpdated)
                                          OnWheelStateUpdated(data);
                                  });
}

// Each child gets its own part of the state, so a new child view needs both a field in Data and a
// line here.
void PurchaseMultiplierWindow::SetState(const ViewData& state) {
    _wheelVisualView->SetState(state.DailyData);
    _sectorGroup->SetState(state.SectorData);
    _confettiView->SetState(state.ConfettiData);
    _afterSpinView->SetState(state.AfterSpinData);
    _beforeSpinView->SetState(state.BeforeSpinData);
    _collectButton->SetState(state.CollectButtonData);
    _buyButton->SetState(state.BuyButtonData);
    _buyButtonPrice->SetState(state.BuyPriceData);
    _closeButtonView->SetState(state.CloseButtonData);
}
