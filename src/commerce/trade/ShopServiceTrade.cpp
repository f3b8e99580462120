// The shop service's trade and badge tabs: their pages, the restock countdown and their buy buttons.

#include "assets/game/SpriteSheetResourceLoader.h"
#include "commerce/shop/ShopService.h"
#include "commerce/trade/TradeShopService.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyIcons.h"
#include "economy/IChapterProgress.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "net/Countdown.h"
#include "net/hub/ConnectionService.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertController.h"
#include "shell/events/IEventQueries.h"
#include "shell/treeoflife/ITreeOfLife.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

class PurchaseSuccessController;

namespace {

// A picture that cannot be loaded becomes null instead of an error. TradeIcon uses that to fall
// back to another icon, and the badge page to disable the item.
SpritePtr LoadSprite(SpriteSheetResourceLoader& loader, const SpriteSheetAddress& address) {
    const auto loaded = loader.GetOrLoadSync(address);
    return loaded ? loaded->Sprite : nullptr;
}

/// The large picture of a currency, or the game's own icon of it where there is none.
SpritePtr TradeIcon(SpriteSheetResourceLoader& loader, CurrencyType type) {
    if (SpritePtr large = LoadSprite(loader, CurrencyIcons::GetLargeIconPath(type)))
        return large;
    using enum CurrencyType;
    const auto icon = [&](const char* atlas, const char* name) { return LoadSprite(loader, {atlas, name}); };
    switch (type) {
    case Coins: return icon("icons", "coin");
    case Energy: return icon("icons", "heart");
    case GoldenPieces: return icon("currency", "puzzle");
    case HardCurrency: return icon("icons", "gem");
    case ShieldMinutes: return icon("currency", "unlimited");
    case Undo: return icon("currency", "undo");
    case SuperUndo: return icon("currency", "super_undo");
    case WildCard: return icon("currency", "wild_card");
    case Magnifier: return icon("currency", "magnifier");
    case TeamToken: return icon("currency", "medal");
    case Bucks: return icon("currency", "bucks");
    default: return nullptr;
    }
}

// Names the shop in the withdrawal's context. A type other than the two trade shops gives an empty
// name.
std::string KindOf(TradeShopType type) {
    switch (type) {
    case TradeShopType::Bucks: return "bucks";
    case TradeShopType::Regular: return "currency";
    default: return "";
    }
}

// The stock written here is the count the page showed when it was last built, before the purchase
// being reported, because OnBuyTradeCurrency passes the page's own row.
Json RowJson(const TradeCurrency& row) {
    return Json::Object(
        {{"ID", row.ID}, {"Purchase", ToJson(row.Purchase)}, {"Cost", ToJson(row.Cost)}, {"Available", row.Available}});
}

} // namespace

std::string ShopService::ShopLevelText() const {
    return Localize("DestinationShopLevel", _chapters->GetLatestUnlockedChapterId().value_or(0));
}

void ShopService::UpdateRestockTimer(SimpleUiTimerViewData& restockTimer) {
    // RestockTime does more than read the clock: in a new week it also clears the purchased stock
    // and signals the restock, so refreshing this countdown can itself start one.
    const TimeSpan left = Countdown::Left(_tradeShop->RestockTime());
    // Exactly 24 hours already takes the second format, as only a longer time takes the first.
    const std::string time = left > TimeSpan::FromHours(24) ? DateTimeExtensions::ToPrettyTimeString(left)
                                                            : DateTimeExtensions::ToPrettySimpleTime(left);
    restockTimer.Text = Localize("ShopRestocksIn", time);
    restockTimer.Disabled = false;
    restockTimer.Dirtied.Invoke();
}

// Appends to items, so the callers clear their list first. False means that the shop has no
// configured rows, and then nothing is changed. If there are rows but the event and lock checks
// below skip them all, it still returns true with an empty list.
bool ShopService::FillTradePage(TradeShopViewData& tradeShop, TradeShopType type,
                                std::vector<std::shared_ptr<TradeCurrencyItemViewData>>& items) const {
    std::vector<TradeCurrency> rows;
    if (type == TradeShopType::Bucks)
        _tradeShop->GetAllBucksPurchases(rows);
    else
        _tradeShop->GetAllCurrencyPurchases(rows);
    if (rows.empty())
        return false;
    for (const TradeCurrency& row : rows) {
        if (row.Purchase.IsToolbox() && !_eventQueries->IsEventActive(TlEventType::Building))
            continue;
        if (row.Purchase.Type == CurrencyType::TornadoToken && _tol->IsTreeOfLifeLocked())
            continue;
        // Regular prices go through the coin adjustment, while bucks prices are used as
        // configured.
        const PlayerCurrency cost =
            type == TradeShopType::Bucks ? row.Cost : _currencyAdjustment->AdjustCoinsByCoef(row.Cost, true, 0);
        auto item = std::make_shared<TradeCurrencyItemViewData>();
        item->Icon = TradeIcon(*_sprites, row.Purchase.Type);
        // The item keeps the adjusted cost and the stock that is left, not the configured values.
        // OnBuyTradeCurrency withdraws this same cost, so the player pays the price on display. A
        // row with 5 available and 2 already bought shows 3.
        item->TradeCurrency = {row.ID, row.Purchase, cost, _tradeShop->GetAvailableStock(row.ID, type)};
        item->Stock = Localize("Stock", item->TradeCurrency.Available);
        item->Price = {.Currency = cost};
        item->Type = type;
        // True also when the balance exactly equals the cost. It is fixed when the page is built,
        // so the purchase checks the balance again.
        item->Affordable = _currency->GetCount(cost.Type) >= cost.Count;
        items.push_back(std::move(item));
    }
    tradeShop.EmptyItemView = EmptyViewViewData(!items.empty());
    return true;
}

void ShopService::CreateTradeCurrencyShop(TradeShopViewData& tradeShop) const {
    CurrencyShopViewData& page = *tradeShop.CurrencyShop;
    page.CurrencyShopData.clear();
    page.Subtitle = tradeShop.Subtitle = ShopLevelText();
    // With no configured rows the list stays cleared and the page's listeners are not told.
    if (!FillTradePage(tradeShop, TradeShopType::Regular, page.CurrencyShopData))
        return;
    page.Dirtied.Invoke();
}

void ShopService::CreateBucksShop(TradeShopViewData& tradeShop) const {
    const auto wallet = _library->Get<Currencies>();
    // Until the wallet exists and bucks are unlocked, the page keeps whatever state it had, its
    // Disabled flag included.
    if (!wallet || !wallet->BucksUnlocked)
        return;
    BucksShopViewData& page = *tradeShop.BucksShop;
    page.Disabled = false;
    page.CurrencyShopData.clear();
    page.DestinationShop = ShopLevelText();
    page.BucksAmount = NumberExtensions::PrettyString(wallet->Bucks, 1000);
    if (!FillTradePage(tradeShop, TradeShopType::Bucks, page.CurrencyShopData))
        return;
    page.Dirtied.Invoke();
}

// Builds the badge page in one pass over badges sorted by ID, opening a new tier whenever the tier
// number changes. Tier n must land at index n - 1, so the badges' tiers have to rise from 1
// without gaps as the IDs rise. Badges of tiers 1, 1, 2 open two tiers, and the third badge goes
// to index 1. If there are no badges at all, the page is left as it was.
void ShopService::CreateTradeAvatarShop(TradeBadgeViewData& tradeShop) const {
    std::vector<TradeBadge> entries;
    if (!_tradeShop->GetAllAvatarPurchases(entries))
        return;
    AvatarShopViewData& shop = *tradeShop.AvatarShop;
    shop.TiersData.clear();
    const auto stats = _library->Get<GameStats>();
    const auto me = _library->Get<MeUserData>();
    // Without user data the selection counts as 0, the ID of the default badge.
    const int selected = me ? me->AvatarBadgeId : 0;
    shop.Subtitle = tradeShop.Subtitle = ShopLevelText();
    const auto owned = [&](int id) { return stats && std::ranges::count(stats->OwnedAvatars, id) > 0; };

    // Zero lies below the first tier, so the first badge with tier 1 opens one.
    int previousTier = 0;
    for (const TradeBadge& entry : entries) {
        AvatarBadgeInfo info;
        if (!_badges->GetAvatarBadgeInfoByID(entry.ID, info))
            continue;
        const SpritePtr sprite = LoadSprite(*_sprites, info.AvatarBadgePath);
        if (info.Tier != previousTier) {
            auto tier = std::make_shared<AvatarTierViewData>();
            tier->Tier =
                info.Tier == 4 ? Localize("AirBalloonBadgeTierVip") : Localize("AirBalloonBadgeTier", info.Tier);
            tier->Locked = _badges->IsTierLocked(info.Tier);
            // The VIP and special marks come from the badge that opens the tier; later badges of
            // the same tier do not change them.
            tier->VIP = entry.Purchase.Type == AvatarBadgePurchaseType::VIP;
            tier->Special = entry.Purchase.Type == AvatarBadgePurchaseType::Special;
            tier->Disabled = _badges->IsDisabled(info.Tier);
            shop.TiersData.push_back(std::move(tier));
        }
        // Keeps the index below in range: a badge of tier 3 with only two tiers opened is skipped.
        if (info.Tier < 1 || info.Tier > std::ssize(shop.TiersData))
            continue;
        AvatarTierViewData& tier = *shop.TiersData[info.Tier - 1];
        SpritePtr defaultSprite;
        // The default badge has no entry in the list, so it is put in by hand, ahead of the other
        // regular badges of tier 1. The empty check keeps it from being added again once it is
        // there. It has ID 0 and costs nothing, and shows as selected or owned, never as locked.
        if (info.Tier == 1 && tier.Regular.empty() && _badges->GetDefaultBadgeSprite(defaultSprite)) {
            auto defaultBadge = std::make_shared<TradeAvatarItemViewData>();
            defaultBadge->Icon = defaultSprite;
            defaultBadge->PurchaseState = selected == 0 ? AvatarPurchaseState::Selected : AvatarPurchaseState::Owned;
            defaultBadge->TradeBadge = {0, {AvatarBadgePurchaseType::Regular, 0}, {CurrencyType::None, 0}};
            tier.Regular.push_back(std::move(defaultBadge));
        }
        // Later checks win. An owned badge shows as owned even in a locked tier, a special badge
        // that is not owned stays locked in an open tier, and the badge in use shows as selected
        // whatever came before.
        AvatarPurchaseState state = AvatarPurchaseState::Locked;
        if (owned(entry.ID))
            state = AvatarPurchaseState::Owned;
        else if (!tier.Locked && info.PurchaseType != AvatarBadgePurchaseType::Special)
            state = AvatarPurchaseState::NotOwned;
        if (entry.ID == selected)
            state = AvatarPurchaseState::Selected;
        auto item = std::make_shared<TradeAvatarItemViewData>();
        // A badge without a picture keeps its place in the page but is disabled.
        item->Disabled = !sprite;
        item->Icon = sprite;
        item->PurchaseState = state;
        // The purchase carries the badge's own ID as its second value, in place of the one from
        // the configured row.
        item->TradeBadge = {
            entry.ID, {entry.Purchase.Type, entry.ID}, _currencyAdjustment->AdjustCoinAmountWithCoef(entry.Cost)};
        item->Price = {.Currency = item->TradeBadge.Cost};
        switch (entry.Purchase.Type) {
        case AvatarBadgePurchaseType::Premium: tier.Premium.push_back(std::move(item)); break;
        case AvatarBadgePurchaseType::Regular:
        case AvatarBadgePurchaseType::VIP:
        case AvatarBadgePurchaseType::Special: tier.Regular.push_back(std::move(item)); break;
        default: break;
        }
        previousTier = info.Tier;
    }
    shop.Dirtied.Invoke();
}

// Checks stock, then balance, then the goods, and takes the price only after all three. True means
// that the price was taken and the purchase recorded; every false return leaves the balance and
// the purchase lists unchanged.
bool ShopService::OnBuyTradeCurrency(const TradeCurrencyItemViewData& obj) {
    const TradeCurrency& row = obj.TradeCurrency;
    const std::string kind = KindOf(obj.Type);
    // The page's own count is only as fresh as its last build: a second purchase before a rebuild would oversell.
    if (_tradeShop->GetAvailableStock(row.ID, obj.Type) < 1) {
        _alerts->ShowAlert(Localize("AlertOutOfStock"), AlertType::Warning);
        _events->Enqueue("trade-shop-out-of-stock");
        return false;
    }
    const CurrencyOperationContext context = CurrencyOperationContext::TradeShopPurchase(kind);
    // Asked before the withdrawal so that a low balance gets its own alert and event. The
    // withdrawal below may still refuse, and then the purchase ends without a message.
    if (!_currency->CanWithdraw(row.Cost)) {
        _alerts->ShowAlert(Localize("AlertNotEnough"), AlertType::Warning);
        _events->Enqueue("trade-shop-not-enough-cash", "item-shop");
        return false;
    }
    // A row whose goods cannot be paid would take the price for nothing.
    if (row.Purchase.Count <= 0)
        return false;
    if (!_currency->TryWithdraw({context, row.Cost}))
        return false;
    _currency->TryDeposit(row.Purchase, CurrencyOperationContext::TradeShopPurchase("currency"));
    const auto stats = _library->Get<GameStats>();
    if (obj.Type == TradeShopType::Bucks) {
        // One entry per purchase, duplicates included, because GetAvailableStock counts how often
        // the ID occurs. Each shop has its own list, so equal IDs in the two shops do not use up
        // each other's stock.
        stats->BucksShopPurchasedStock.push_back(row.ID);
        _events->Enqueue("bucks-shop-purchase", RowJson(row).ToText());
    } else {
        stats->TradeShopPurchasedStock.push_back(row.ID);
        _events->Enqueue("trade-shop-purchase", RowJson(row).ToText());
    }
    // RestockTime compares this time with the start of the week to decide whether the purchase
    // lists are to be cleared. Without it the sold stock would not come back.
    stats->LastTradeShopPurchaseTime = ServerTime::Now();
    _orchestrator->Open<PurchaseSuccessController>(IAPTransactionDetails{PlayerCurrencyCollection({row.Purchase})});
    return true;
}

// Acts on the state the page gave the badge: explains a lock, buys, selects, or says that it is
// already in use. A bought badge is selected at once.
void ShopService::OnBuyAvatar(const TradeAvatarItemViewData& obj, TradeBadgeViewData& tradeShop) {
    const TradeBadge& badge = obj.TradeBadge;
    AvatarBadgeInfo info;
    // ID 0 is the default badge, which needs no lookup.
    const bool known = badge.ID == 0 || _badges->GetAvatarBadgeInfoByID(badge.ID, info);
    switch (obj.PurchaseState) {
    case AvatarPurchaseState::Locked: {
        if (!known)
            return;
        if (info.PurchaseType != AvatarBadgePurchaseType::Special) {
            _alerts->ShowAlert(Localize("AlertAvatarTierLocked"), AlertType::Warning);
            return;
        }
        // Special badges cannot be bought, so the alert names what unlocks them. A special badge
        // with an ID not listed here gives no alert.
        std::string key;
        if (badge.ID == 33 || badge.ID == 34)
            key = "BadgeLockedBuildingEventTheme1";
        else if (badge.ID == 35 || badge.ID == 36)
            key = "BadgeLockedBuildingEventTheme2";
        else if (badge.ID == 29)
            key = "BadgeLockedBuildingEventTheme0";
        if (!key.empty())
            _alerts->ShowAlert(Localize(key), AlertType::Warning);
        return;
    }
    case AvatarPurchaseState::NotOwned: {
        const auto stats = _library->Get<GameStats>();
        if (!stats || !_currency->CanWithdraw(badge.Cost)) {
            _alerts->ShowAlert(Localize("AlertNotEnough"), AlertType::Warning);
            _events->Enqueue("trade-shop-not-enough-cash", "avatar-shop");
            return;
        }
        if (!_currency->TryWithdraw({CurrencyOperationContext::TradeShopPurchase("avatar"), badge.Cost}))
            return;
        // Recorded before SelectBadge, because that rebuilds the page from the list of owned
        // badges.
        stats->OwnedAvatars.push_back(badge.ID);
        SelectBadge(badge.ID, tradeShop);
        _orchestrator->Open<PurchaseSuccessController>(badge.Purchase);
        _events->Enqueue("trade-shop-avatar-purchase", ToJson(badge).ToText());
        return;
    }
    case AvatarPurchaseState::Owned: SelectBadge(badge.ID, tradeShop); return;
    case AvatarPurchaseState::Selected:
        _alerts->ShowAlert(Localize("AlertAlreadySelected"), AlertType::Warning);
        return;
    }
}

// Does nothing without user data or when the badge is already in use, so neither case sends an
// event or rebuilds the page.
void ShopService::SelectBadge(int id, TradeBadgeViewData& tradeShop) {
    const auto me = _library->Get<MeUserData>();
    if (!me || me->AvatarBadgeId == id)
        return;
    // Must come before the rebuild at the end, which reads this ID to mark the selected badge.
    me->AvatarBadgeId = id;
    _events->Enqueue("trade-shop-avatar-selected", Format("ID = {}", id));
    _signal->Fire(AvatarChangedSignal{});
    _connection->UpdateStats();
    CreateTradeAvatarShop(tradeShop);
}
