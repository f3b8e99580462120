#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "commerce/purchases/success/PurchaseSuccessWindow.h"
#include "data/currency/PlayerCurrency.h"
#include "ui/windows/WiredController.h"

class InfoMsngrService;
class SpecialOfferService;
class SpriteSheetResourceLoader;

struct PurchaseSuccessControllerSettings {
    SpriteSheetAddress CoinsPath{"icons", "coin"};
    SpriteSheetAddress EnergyPath{"icons", "heart"};
    SpriteSheetAddress GoldenPiecePath{"currency", "puzzle"};
    SpriteSheetAddress ShieldPath{"currency", "unlimited"};
    SpriteSheetAddress GemPath{"icons", "gem"};
    SpriteSheetAddress ChestBronzePath{"currency", "chest"};
    SpriteSheetAddress ChestSilverPath{"currency", "chest"};
    SpriteSheetAddress ChestGoldPath{"currency", "chest"};
    SpriteSheetAddress RollsPath{"currency", "dice"};
    SpriteSheetAddress TornadoPath{"currency", "tornado"};
    SpriteSheetAddress ToolBoxRegularPath{"currency", "toolbox"};
    SpriteSheetAddress ToolBoxSpecialPath{"currency", "toolbox"};
    SpriteSheetAddress TeamTokenPath{"currency", "medal"};
    SpriteSheetAddress BucksPath{"currency", "bucks"};
    SpriteSheetAddress SpinTokenPath{"currency", "wheel"};
    // No currency has these.
    SpriteSheetAddress WantedTokenPath{"currency", "wanted"};
    SpriteSheetAddress SpeedupPath;
    SpriteSheetAddress TokenPath{"currency", "helper"};
    SpriteSheetAddress CarPath;

    /// Null for a currency without a picture here.
    const SpriteSheetAddress* PathOf(CurrencyType type) const;
};

/// Shows goods that are already granted. Its parameter is a `PlayerCurrency`, a vector of them, the
/// `IAPTransactionDetails` of a purchase, or an `AvatarBadge` of the badge shop.
class PurchaseSuccessController final : public WiredController<PurchaseSuccessViewData> {
public:
    using Settings = PurchaseSuccessControllerSettings;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PurchaseSuccess; }
    void Open(const std::any& parameters) override;
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    void OnCollectPressed();
    SpritePtr IconOf(CurrencyType type) const;

    Inject<Settings> _settings;
    Inject<InfoMsngrService> _infoMessenger;
    Inject<SpecialOfferService> _offers;
    Inject<SpriteSheetResourceLoader> _sprites;
    Inject<class AvatarBadgeService> _badges;
    std::vector<PlayerCurrency> _currencies;
    /// A badge from the badge shop, shown as one item.
    std::optional<int> _badgeId;
};
