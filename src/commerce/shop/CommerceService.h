#pragma once

#include "commerce/shop/ShopCommerceData.h"
#include "engine/di/Inject.h"
#include "shell/records/IapSourceReason.h"

class IInAppController;
class Library;
class PlayerCurrencyService;
class ShopAdjustmentService;
class SignalBus;
struct GameSettingsSettings;

/// Prices whatever can be bought, lists its goods, and starts its purchase.
class CommerceService {
public:
    /// A store purchase is only asked for. Any other is paid at once, and the caller deposits the goods.
    bool TryPurchase(const CommerceActionContext& context, const IapSourceReason& source = {});
    /// The target costs currency, and the player has it.
    bool CanPurchase(const CommerceTarget& target) const;
    /// Buys and deposits the currency that an `Exchange` target names.
    std::optional<PlayerCurrency> ExchangeCurrency(const CommerceActionContext& context);
    /// Reacts to a price that the player cannot pay.
    void ProcessFailure(const CommerceActionContext& context);

    // Prices. What is sold in the store has no cost in currency.
    std::optional<PlayerCurrency> GetCost(const CommerceTarget& target) const;
    std::optional<std::string> GetLocalizedCost(const CommerceTarget& target) const;
    std::optional<PlayerCurrency> ConvertCurrency(const PlayerCurrency& needed) const;
    std::optional<PlayerCurrency> GetChestValues(const CommerceTarget& chest) const;
    std::optional<PlayerCurrency> GetUnitUpgradeCost(int unitIndex) const;
    std::optional<PlayerCurrency> GetUnitRepairCost(int unitIndex) const;

    // Store products.
    bool IsIapType(const CommerceTarget& target) const { return GetIapProductID(target).has_value(); }
    std::optional<std::string> GetIapProductID(const CommerceTarget& target) const;
    static std::string GetIapCode(std::string_view productId);
    std::optional<CommerceTarget> GetIapCommerceTarget(std::string_view productId) const;
    /// Only for a product that both the product table and the shop table know.
    std::optional<CommerceTarget> GetCommerceTarget(std::string_view productId) const;
    bool IsMultipliable(const CommerceTarget& target) const;

    // Goods.
    std::optional<std::vector<PlayerCurrency>> GetPurchaseItems(const CommerceTarget& target) const;
    /// What was ordered from an offer of this product; empty while the saved order is for another.
    std::optional<std::vector<PlayerCurrency>> GetPurchaseItemsSpecialOffer(const CommerceTarget& target) const;
    static std::optional<PlayerCurrency> GetExchangeTarget(const CommerceTarget& target);

    // Rows of the shop table.
    CommerceTarget GetCommerceTarget(ProductType type, int target) const;
    std::string GetShopTitle(const CommerceTarget& target) const;
    std::vector<CommerceTarget> GetShopTargets(ProductType type) const;
    /// Those that this player is shown.
    std::vector<CommerceTarget> GetAudienceShopTargets(ProductType type) const;
    static std::optional<ProductType> GetDefaultProductType(const PlayerCurrency& lacking);
    /// The first row whose goods cover a shortage; without a type, among those that sell that currency.
    std::optional<CommerceTarget> GetShopItem(const PlayerCurrency& lacking,
                                              std::optional<ProductType> type = {}) const;
    /// Up to `count` such rows, but at least the first.
    std::vector<CommerceTarget> GetShopItems(const PlayerCurrency& lacking, int count,
                                             std::optional<ProductType> type = {}) const;

    /// From the request of a store purchase to its outcome. Nothing else can be bought meanwhile.
    bool PurchaseInProgress = false;

private:
    const std::vector<ShopCommerceData>& ShopRows() const;
    std::optional<ShopCommerceData> FindRow(const CommerceTarget& target) const;
    std::optional<PlayerCurrency> UnitCost(int unitIndex, int levelOffset) const;
    int VillageLevel() const;

    Inject<PlayerCurrencyService> _currency;
    Inject<IInAppController> _inApps;
    Inject<Library> _library;
    Inject<GameSettingsSettings> _settings;
    Inject<ShopAdjustmentService> _adjustments;
    Inject<SignalBus> _signal;
};
