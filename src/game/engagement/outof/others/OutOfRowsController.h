#pragma once

#include "commerce/actions/GameAction.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "game/engagement/outof/OutOfControllerHelper.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WiredController.h"

/// The popups that offer rows for a missing currency: shields, golden pieces, wanted tokens. The parameter is the
/// `GameAction` that could not be paid; a row buys what is missing and tries the action again.
template <class TState>
class OutOfRowsController : public WiredController<TState>, public IInitializable {
public:
    ::GameAction GameAction;

    void Initialize() override {
        this->_signal->template Subscribe<ApplicationPausingSignal>(
            this, [this](const ApplicationPausingSignal& pause) {
                if (!pause.Pausing && std::exchange(_closeOnResume, false))
                    ClosePopup();
            });
    }

    void Open(const std::any& parameters) override {
        const auto* action = std::any_cast<::GameAction>(&parameters);
        if (!action)
            return ClosePopup();
        GameAction = *action;
        WiredController<TState>::Open(parameters);
    }

protected:
    void OnWindowBound() override {
        this->On(OutOfItemView::EventBuy, &OutOfRowsController::Buy);
        this->On("CLOSE", &OutOfRowsController::ClosePopup);
    }

    void OnOpen() override {
        OnShown();
        TState state;
        if (!_outOfControllerHelper->GetOfferItems(GameAction, 3, state.Offers))
            return ClosePopup();
        this->SetState(state);
    }

    /// Before the rows are made.
    virtual void OnShown() {}
    /// The player could not pay, and the shop has been pointed at what would cover it.
    virtual void OnBuyRefused() {}

    void ClosePopup() { _orchestrator->CloseController(this); }

    Inject<UiOrchestrator> _orchestrator;
    Inject<OutOfControllerHelper> _outOfControllerHelper;
    /// Nothing sets it.
    bool _closeOnResume = false;

private:
    void Buy(const OutOfItemViewData& row) {
        if (!_outOfControllerHelper->Buy(row.Target, GameAction))
            OnBuyRefused();
        ClosePopup();
    }
};
