#pragma once

#include "commerce/actions/GameAction.h"
#include "commerce/shop/CommerceTarget.h"
#include "engine/di/Inject.h"

class IChests;
class CommerceService;
class Library;

/// Prices what the player does (a repair, a chest, a spin ...), tells whether it is affordable, and carries it out.
/// The "out of" popups buy what is missing first, then come back here.
class GameActionService {
public:
    static constexpr int DEFAULT_SPIN_PRICE = 75;

    std::optional<CommerceTarget> GetCommerceTarget(const GameAction& action) const;
    std::optional<CurrencyOperationContext> GetCurrencyOperationContext(const GameAction& action) const;
    /// Always, for an action that has no price.
    bool CanExecute(const GameAction& action) const;
    /// Withdraws nothing itself: the operations it calls take their own prices.
    bool TryExecute(const GameAction& action);
    /// 3 to 6 by the player's audience, from Fish to Zeus; 2 for anyone else.
    int GetAudienceSpinPack() const;

private:
    int SpinPrice() const;
    int VillageLevel() const;

    Inject<CommerceService> _commerce;
    Inject<IChests> _chests;
    Inject<Library> _library;
    Inject<class ITreeOfLife> _tol;
    Inject<class IVillage> _village;
};
