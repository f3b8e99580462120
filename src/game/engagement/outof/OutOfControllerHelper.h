#pragma once

#include "commerce/actions/GameAction.h"
#include "commerce/shop/CommerceTarget.h"
#include "engine/di/Inject.h"
#include "game/engagement/outof/OutOfItemView.h"

class CommerceService;
class ConfigService;
class GameActionService;
class PlayerCurrencyService;
class ShopMultiplierService;

/// What the "out of" popups share: how much of which currency an action lacks, the rows that would cover it, and the
/// purchase of a row, after which the action is tried again. It keeps no state.
class OutOfControllerHelper {
public:
    /// Appends an exchange for exactly the missing amount, or else up to `differentItems` store packs (at least one).
    /// False, and nothing added, for an action without a price in currency. True even when no row covers it.
    bool GetOfferItems(const GameAction& gameAction, int differentItems,
                       std::vector<OutOfItemViewData>& viewDataOffers) const;
    /// The price less the balance: zero or below for an action that the player can afford.
    std::optional<PlayerCurrency> GetMissingCurrency(const GameAction& gameAction) const;
    bool TryConvert(const PlayerCurrency& currencyNeeded, std::vector<OutOfItemViewData>& buffer) const;
    void GetIapOutOfViews(const PlayerCurrency& currencyNeeded, int differentItems,
                          std::vector<OutOfItemViewData>& viewDataOffers) const;
    /// The coin packs that the pyramid's popup offers; false after the rows that could be made.
    bool GetKeepPlayingViewdata(std::vector<OutOfItemViewData>& viewDatas) const;

    /// True when the price was paid, or a store purchase started. Only the first grants and retries the action here.
    bool Buy(const CommerceTarget& target, const GameAction& action);

private:
    std::vector<PlayerCurrency> GoodsOf(const CommerceTarget& target) const;

    Inject<CommerceService> _commerceService;
    Inject<ShopMultiplierService> _multiplierService;
    Inject<GameActionService> _gameActionService;
    Inject<PlayerCurrencyService> _playerCurrencyService;
    Inject<ConfigService> _configService;
};
