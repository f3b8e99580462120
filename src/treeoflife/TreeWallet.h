#pragma once

#include "economy/ITreeWallet.h"
#include "engine/di/Inject.h"

class Library;

/// The tree's goods and tornado tokens, kept in its saved record, for the player's wallet.
class TreeWallet final : public ITreeWallet {
public:
    int* TornadoTokens() override;
    int* Goods(TolResources good, bool create) override;

private:
    Inject<Library> _data;
};
