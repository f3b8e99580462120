#pragma once

#include "data/currency/CurrencyType.h"
#include "data/kinds/ChestType.h"

#include <cstdint>
#include <optional>

/// What the wallet's rewards and popups ask of the screens and the events above them. The composition root answers it
/// from the shell and the timed events.
class IWalletScreens {
public:
    virtual ~IWalletScreens() = default;

    /// Plays the burst of energy, gems or team tokens over every screen; other currencies show nothing.
    virtual void PlayGainAnimation(CurrencyType type, int64_t amount, bool addToCustom) = 0;
    /// The spin's own animation has ended.
    virtual void EndSpinAnimation() = 0;
    virtual void WarnOutOfCoins() = 0;
    /// After a popup of the wallet has closed: the main mechanic checks its popups, and may spin on.
    virtual void CheckPopupsAndTryAutoSpin() = 0;
    /// The chest that an event puts in place of a spin's bronze one, while it runs.
    virtual std::optional<ChestType> EventSpinChest() = 0;
};
