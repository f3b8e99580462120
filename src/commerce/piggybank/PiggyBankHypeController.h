/*
 * Declares the announcement window of the piggy bank and the controller that feeds it. The
 * controller owns the view data and passes it on once at opening; from then on both sides work on
 * one shared timer object.
 */
#pragma once

#include "commerce/piggybank/PiggyBankEventWindow.h"
#include "ui/windows/WiredController.h"

class MainMechanicService;
class PiggyBankService;

struct PiggyBankHypeViewData {
    // Created with the data and so never null at the start; `RefreshTimer` relies on this when it
    // writes the time.
    std::shared_ptr<PiggyBankTimerViewData> TimerData = std::make_shared<PiggyBankTimerViewData>();
};

/// Announces the piggy bank, once an event.
class PiggyBankHypeWindow final : public WiredWindow<class PiggyBankHypeController, PiggyBankHypeViewData> {
    // Passes on the pointer, so later edits reach the timer view through `Dirtied`.
    void SetState(const ViewData& state) override { _timerView->SetState(state.TimerData); }

    Child<PiggyBankTimerView> _timerView{"Timer"};
};

class PiggyBankHypeController final : public WiredController<PiggyBankHypeViewData> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PiggyBankHype; }
    void OnWindowBound() override {
        AutomateThroughWindow();
        On("CLOSE", &PiggyBankHypeController::ClosePopup);
    }
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;
    void ClosePopup() { Dismiss(); }
    /// False when the bank is not active.
    bool RefreshTimer();

    Inject<MainMechanicService> _mainMechanicService;
    Inject<PiggyBankService> _piggyBankService;
    PiggyBankHypeViewData _state;
};
