/*
 * Passes the wallet's requests on to the shell's animations, alerts, signals and main mechanic, so
 * that the wallet depends only on an interface. The class keeps no state between calls, and only
 * the event query gives an answer back.
 */
#include "events/core/WalletScreens.h"

#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventAddOns.h"
#include "shell/alerts/AlertService.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/events/IEventQueries.h"
#include "shell/mechanic/MainMechanicService.h"

REGISTER_SERVICE(WalletScreens, IWalletScreens);

void WalletScreens::PlayGainAnimation(CurrencyType type, int64_t amount, bool addToCustom) {
    switch (type) {
    case CurrencyType::Energy: return _animations->PlayEnergyAnimation(amount, addToCustom);
    case CurrencyType::HardCurrency: return _animations->PlayGemAnimation(amount, addToCustom);
    case CurrencyType::TeamToken: return _animations->PlayTeamTokenAnimation(amount, addToCustom);
    // A currency without a case above plays nothing, and the caller gets no sign of it.
    default: return;
    }
}

void WalletScreens::EndSpinAnimation() {
    _signals->Fire(SpinAnimationSignal{false});
}

void WalletScreens::WarnOutOfCoins() {
    _alerts->ShowOutOfCoinsAlert();
}

void WalletScreens::CheckPopupsAndTryAutoSpin() {
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}

std::optional<ChestType> WalletScreens::EventSpinChest() {
    if (!_events->IsEventActive(TlEventType::ChestMania))
        return {};
    // The data may be of another kind or absent; a null gives the same empty answer as an inactive
    // event.
    const auto* mania = _events->GetAdditionalData(TlEventType::ChestMania).As<EventChestManiaData>();
    return mania ? std::optional(mania->ChestType) : std::nullopt;
}
