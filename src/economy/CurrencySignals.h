#pragma once

#include "data/currency/PlayerCurrency.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/kinds/SpinnerType.h"

/// An amount, and the reason for paying or charging it.
struct CurrencyOperation {
    CurrencyOperationContext Context;
    PlayerCurrency Currency;
};

/// Before a positive amount is written.
struct DepositingCurrency {
    CurrencyOperation Operation;
};

struct DepositedCurrency {
    CurrencyOperation Operation;
};

struct CurrencyChanged {
    enum class Type { Deposit, Withdraw };

    CurrencyOperation Operation;
    Type OperationType = Type::Deposit;
};

struct CoinsGainedSignal {
    int64_t CoinAmount = 0;
    CurrencyOperationContext Context;
    ::SpinnerType SpinnerType = SpinnerType::Regular;
};

/// Also fired when tickets are withdrawn.
struct TicketsGainedSignal {};

struct EnergyGainedSignal {};

struct EnergyPurchasedSignal {
    int64_t TotalEnergy = 0;
    bool IsEnergyPack = false;
};

struct UnlimitedLifeUpdateSignal {};

struct FameAmountChangedSignal {
    bool LevelChanged = false;
};

/// The window that confirms a store purchase has closed: what it bought is in the wallet.
struct PurchaseSuccessClosed {};
