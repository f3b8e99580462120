/*
 * Declares the purchase event's popup: a view with three labels and a button, the window around
 * it, and the controller that computes the texts. The controller pushes a whole new state through
 * the window on opening and on every update. Its button and the close event do the same thing,
 * which is to dismiss the popup.
 */
#pragma once

#include "ui/views/UIView.h"
#include "ui/windows/WiredController.h"

class ButtonDelegate;
class EventService;
class InfoMsngrService;
class Label;
class Library;
class UiOrchestrator;

// Holds finished, localized texts; the view does no arithmetic or formatting of its own.
struct PurchaseEventViewData {
    std::string PurchasesAmount;
    std::string PurchaseMultiplier;
    std::string EndsIn;

    bool operator==(const PurchaseEventViewData&) const = default;
};

/// How much more purchases give, how many are left and the time left. Its button sends "GOT IT".
class PurchaseEventView final : public UIView<PurchaseEventViewData> {
public:
    static constexpr const char* EventGotItPressed = "GOT IT";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Label> _purchasesLeft{"PurchasesLeft"};
    Child<Label> _purchaseMultiplier{"Multiplier"};
    Child<Label> _timer{"Timer"};
    Child<ButtonDelegate> _button{"GotIt"};
};

struct PurchaseEventWindowViewData {
    PurchaseEventViewData PurchaseMultiplierData;
};

class PurchaseEventWindow final : public WiredWindow<class PurchaseEventController, PurchaseEventWindowViewData> {
    // The window has no state of its own to show and passes the inner part straight to its view.
    void SetState(const ViewData& state) override { _view->SetState(state.PurchaseMultiplierData); }

    Child<PurchaseEventView> _view{"Event"};
};

/// The purchase event: for a number of store purchases, their goods are multiplied.
class PurchaseEventController final : public WiredController<PurchaseEventWindowViewData> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PurchaseEvent; }
    void OnWindowBound() override {
        AutomateThroughWindow();
        On(PurchaseEventView::EventGotItPressed, &PurchaseEventController::ClosePopup);
        On("CLOSE", &PurchaseEventController::ClosePopup);
    }
    void OnOpen() override;
    // Rebuilds the texts each time, so a purchase recorded while the popup is open also shows in
    // the count.
    void OnUpdate() override { SetViews(); }
    void OnClose() override;
    void SetViews();
    void ClosePopup() { Dismiss(); }

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _data;
    Inject<InfoMsngrService> _infoMsngr;
    Inject<EventService> _eventService;
    // Lives as long as the controller, so a text that SetViews leaves alone keeps its last value.
    PurchaseEventWindowViewData _state;
};
