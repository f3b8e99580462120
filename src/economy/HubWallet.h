#pragma once

#include "engine/di/Inject.h"
#include "net/hub/IHubWallet.h"

class Library;
class PlayerCurrencyService;

/// The wallet's side of the hub's stats.
class HubWallet final : public IHubWallet {
public:
    HubWalletFigures Saved() const override;
    HubWalletFigures Counted() const override;

private:
    Inject<Library> _data;
    Inject<PlayerCurrencyService> _currencies;
};
