#pragma once

#include "economy/IWalletScreens.h"
#include "engine/di/Inject.h"

class AlertService;
class AllScreenAnimationsController;
class IEventQueries;
class MainMechanicService;
class SignalBus;

/// Answers the wallet from the shell's animations, alerts and main mechanic, and from the timed events.
class WalletScreens final : public IWalletScreens {
public:
    void PlayGainAnimation(CurrencyType type, int64_t amount, bool addToCustom) override;
    void EndSpinAnimation() override;
    void WarnOutOfCoins() override;
    void CheckPopupsAndTryAutoSpin() override;
    std::optional<ChestType> EventSpinChest() override;

private:
    Inject<AllScreenAnimationsController> _animations;
    Inject<AlertService> _alerts;
    Inject<MainMechanicService> _mainMechanic;
    Inject<IEventQueries> _events;
    Inject<SignalBus> _signals;
};
