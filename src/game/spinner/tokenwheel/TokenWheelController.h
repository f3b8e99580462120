#pragma once

#include "game/spinner/tokenwheel/TokenWheelWindow.h"
#include "ui/windows/WiredController.h"

class InteractionMutex;
class PlayerCurrencyService;
class TokenWheelService;
class UiOrchestrator;

/// The token wheel's window. A spin takes a token once the token has gone into the wheel, and the window stays
/// until the prize is collected.
class TokenWheelController final : public WiredController<TokenWheelWindowViewData> {
public:
    static constexpr const char* MutexName = "Token-wheel-animation";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TokenWheel; }
    void OnUpdate() override;
    /// Shows the balance, and unless told not to, greys the button when there is no token to spend.
    void SetTokenAmount(bool doNotCheckButton);

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnSpinPressed();
    void OnTicketAnimationDone();
    void OnWheelStateUpdate(const TokenWheelSpinEventData& data);
    void OnClosePressed();

    Inject<UiOrchestrator> _orchestrator;
    Inject<InteractionMutex> _mutex;
    Inject<TokenWheelService> _service;
    Inject<PlayerCurrencyService> _currency;
    TokenWheelWindowViewData _state;
};
