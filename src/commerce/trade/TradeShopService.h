#pragma once

#include "commerce/shop/views/TradeViews.h"
#include "commerce/trade/TradeData.h"
#include "engine/di/Inject.h"
#include "engine/system/TimeSpan.h"
#include "shell/footer/FooterSources.h"
#include "shell/shop/IToolboxShopTab.h"
#include "social/friends/badges/AvatarBadgeService.h"

#include <optional>
#include <vector>

class Library;
class PlayerCurrencyService;
class SignalBus;
struct GameSettingsSettings;

/// The trade shop's rows, with the player's purchases counted against their weekly stock, and the badge shop's.
class TradeShopService final : public ITradeShopStock, public IToolboxShopTab {
public:
    std::any RegularToolboxTab() const override;
    std::optional<TradeItemData> GetSpecificTradeItem(int id) const;
    std::optional<TradeItemData> GetSpecificBucksItem(int id) const;
    /// Append one entry per row, in the configuration's order.
    void GetAllCurrencyPurchases(std::vector<TradeCurrency>& tradeCurrencies) const;
    void GetAllBucksPurchases(std::vector<TradeCurrency>& tradeCurrencies) const;
    /// By rising id; the server's rows win over the table's of the same id.
    bool GetAllAvatarPurchases(std::vector<TradeBadge>& tradeAvatars) const;
    /// What is left this week; -1 for a row that does not exist.
    int GetAvailableStock(int itemId, TradeShopType type) const;
    /// The rows that the player can pay for now.
    int GetPurchasableItemCount(TradeShopType type) const;
    int GetPurchasableItemCount(const std::vector<TradeCurrency>& currencies) const;
    int PurchasableForBucks() const override { return GetPurchasableItemCount(TradeShopType::Bucks); }
    /// Left until the restock that the shop shows. Reading it refills the stock once a new week has begun after a
    /// purchase.
    TimeSpan RestockTime();

private:
    const std::vector<TradeItemData>* Rows(TradeShopType type) const;

    Inject<Library> _library;
    Inject<PlayerCurrencyService> _currency;
    Inject<SignalBus> _signal;
    Inject<GameSettingsSettings> _settings;
};
