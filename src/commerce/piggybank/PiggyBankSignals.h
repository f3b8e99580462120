#pragma once

#include "economy/kinds/SpinnerType.h"

/// A spin has paid its coins; the piggy bank grows by them and by the spins spent.
struct ProgressPiggyBankSignal {
    int Coins = 0;
    int Spins = 0;
    ::SpinnerType SpinnerType = SpinnerType::Regular;
};

/// The bank has been filled by `Amount`, counted before the bank's cap.
struct PiggyBankProgressedSignal {
    int Amount = 0;
};
