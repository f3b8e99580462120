/*
 * Turns a paid store product into goods in the player's profile and holds the screen until the
 * server has answered. ShopData looks products up here at checkout and again at payment, then
 * passes the result to HandlePurchase, which deposits the goods, closes the saved offer order,
 * updates the counters and sends the report. The end of the wait is shared state: two flags, set
 * in either order by the purchase and by the server's side, must both be up before
 * HandleTouchBlocker closes the blocker and opens the success window. AwaitServer limits that
 * wait.
 */
#include "commerce/purchases/PurchaseHandler.h"

#include "commerce/multiplier/PurchaseMultiplierResult.h"
#include "commerce/offers/LastSpecialOfferPurchaseData.h"
#include "commerce/offers/SpecialOfferService.h"
#include "commerce/piggybank/PiggyBankService.h"
#include "commerce/purchases/InAppPurchaseService.h"
#include "commerce/purchases/PurchaseFollowUps.h"
#include "commerce/shop/CommerceService.h"
#include "commerce/shop/ShopMultiplierService.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/profile/DailySpinRecords.h"
#include "data/profile/PairtileCache.h"
#include "data/profile/ShopEventRecords.h"
#include "data/profile/WheelOfFortuneSpin.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "economy/telemetry/EventQueueEvents.h"
#include "engine/async/Wait.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventService.h"
#include "net/profile/DataLoader.h"
#include "net/requests/IServer.h"
#include "net/telemetry/EventQueue.h"
#include "shell/treeoflife/ITreeOfLife.h"
#include "shell/village/IVillage.h"
#include "ui/audio/AudioController.h"
#include "ui/windows/UiOrchestrator.h"

class OutOfCoinsController;
class OutOfGoldenPiecesController;
class OutOfSpinsController;
class PurchaseSuccessController;
class PurchaseTouchBlockerController;

REGISTER_SERVICE(PurchaseHandler);

void PurchaseHandler::Initialize() {
    _signal->Subscribe<ServerSyncCompletedSignal>(this, &PurchaseHandler::OnLoadCompleted);
}

// Only these three kinds count as multipliable purchases and carry their shop row's target as
// Index; other kinds get Index 0.
bool PurchaseHandler::ShouldTriggerMultiplication(ProductType kind) {
    return kind == ProductType::CoinPack || kind == ProductType::SpinPack || kind == ProductType::HardCurrency;
}

// A lookup is not free of side effects: it can reset the piggy bank's buying flag and add to the
// session's offer purchases. Callers should not repeat it just to read a value.
std::optional<PurchaseHandler::Product> PurchaseHandler::GetIapProductsBaseNew(const std::string& productId) {
    const auto target = _commerce->GetIapCommerceTarget(productId);
    if (!target)
        return std::nullopt;
    ProductType kind = target->Type;
    // A bank purchase overrides the kind in the shop row, so one product id can stand for a pack
    // or for the bank. The flag is used up here, which is why ShopData keeps its own mark with the
    // stored goods.
    if (_piggyBank->IsTryingToBuyPiggyBank(productId)) {
        _piggyBank->BuyingPiggyBank = false;
        kind = ProductType::PiggyBank;
    }
    if (kind == ProductType::SpecialOffer)
        _offers->SessionPurchases.push_back({ServerTime::Now().ToUnixTimestamp(), productId});

    std::optional<std::vector<PlayerCurrency>> goods;
    // The bank pays its current progress instead of the shop row's items. For a bank type other
    // than coins or energy the list stays empty, yet the product is still returned, so its
    // PiggyBankBought mark survives.
    if (kind == ProductType::PiggyBank) {
        goods.emplace();
        const CurrencyType bank = _piggyBank->GetPiggyBankType();
        if (bank == CurrencyType::Coins || bank == CurrencyType::Energy)
            goods->emplace_back(bank, _piggyBank->GetPiggyBankProgress());
    } else {
        goods = _commerce->GetPurchaseItems(*target);
        if (!goods)
            return std::nullopt;
        // The balloon's event rewards go in front of the items from the shop row; both are
        // granted.
        if (kind == ProductType::SurpriseBalloon) {
            std::vector<PlayerCurrency> rewards;
            _events->GetRewardList(TlEventType::SurpriseBalloon, rewards);
            goods->insert(goods->begin(), rewards.begin(), rewards.end());
        }
    }
    const bool multipliable = ShouldTriggerMultiplication(kind);
    return Product{std::move(*goods),
                   {.BoughtTolSpecialDeal = kind == ProductType::TolSpecialDeal,
                    .BoughtPremiumDailySpin = kind == ProductType::PremiumDailySpin,
                    .BoughtRestoreUnits = kind == ProductType::RestoreUnits,
                    .MultipliablePurchaseDone = multipliable,
                    .MultiplicatorBought = kind == ProductType::IapMultiply,
                    .Multiplier = _multipliers->GetActiveMultiplier(kind),
                    .MultiplierType = _multipliers->GetFirstActiveMultiplierType(),
                    .Index = multipliable ? target->Target : 0,
                    .PiggyBankBought = kind == ProductType::PiggyBank,
                    .TournamentEntryBought = kind == ProductType::Tournament,
                    .SurpriseBalloonBought = kind == ProductType::SurpriseBalloon}};
}

std::optional<PurchaseHandler::Product> PurchaseHandler::GetIapProductsMultiplied(const std::string& productId) {
    // The base lookup reports the multiplier without applying it. With a multiplier of 3 each good
    // is tripled here, while 1 or less leaves the goods as they are.
    auto product = GetIapProductsBaseNew(productId);
    if (product && product->Data.Multiplier > 1)
        for (PlayerCurrency& good : product->Goods)
            good = good * product->Data.Multiplier;
    return product;
}

// Expects goods that are already multiplied and deposits them as they come. The order of the steps
// matters: the offer order is read before the statistics change, and the energy announcement needs
// the totals from before this purchase.
void PurchaseHandler::HandlePurchase(const IAPTransactionDetails& details) {
    const std::string& productId = details.ProductId();
    _audio->PlaySound("PurchaseSound");
    _signal->Fire(IAPBought{details});
    for (const PlayerCurrency& good : details.Received.Currencies) {
        _currency->TryDeposit(good, CurrencyOperationContext::Iap(productId));
        if (good.Type == CurrencyType::ShieldMinutes)
            _signal->Fire(IncrementAchievementSignal{AchievementType::Shields, good.Count});
    }
    // The mark goes by transaction, not by product, so buying the same pack again is a separate
    // grant.
    _library->Get<IAPData>()->MarkGranted(details.StorePurchase.TransactionDetails.TransactionID);

    const LastSpecialOfferPurchaseData order = CompleteOrder(productId);
    // Must stay above the two increments below. After them the totals are no longer zero, and a
    // first purchase could not be recognised.
    AnnounceEnergy(details, order.OfferType == SpecialOfferData::OfferType::Simple);
    const auto stats = _library->Get<GameStats>();
    ++stats->TotalRegularPurchases;
    if (order.OfferType == SpecialOfferData::OfferType::Simple)
        ++stats->TotalSpecialOfferPurchases;
    ApplyAdditionalData(details.AdditionalData, productId);
    // The stored goods have been paid out by now, so they must not remain for a later purchase of
    // this product.
    _purchases->RemoveIAPData(productId);

    Report(details, order.ProductDbId);
    _tweens->FreezeCoins(false);
    HandlePurchaseUiNew(details);
    // Stops the timer of an earlier purchase, which could otherwise end the wait for this one too
    // soon.
    _serverWait.Cancel();
    _serverWait = AwaitServer();
}

LastSpecialOfferPurchaseData PurchaseHandler::CompleteOrder(const std::string& productId) {
    using enum SpecialOfferData::OfferType;
    const auto saved = _library->Get<LastSpecialOfferPurchaseData>();
    // An order saved for a different product is left in the profile for its own purchase.
    if (saved->OfferType == None || !saved->IsFor(productId))
        return {};
    // The copy has to come before ClearData, because the rest of the method and the caller still
    // need the order's fields.
    const LastSpecialOfferPurchaseData order = *saved;
    saved->ClearData();

    if (order.OfferType == Tiered) {
        // Tiers are stored from zero and reported from one: TieredIndex 0 is sent as TierClaimed
        // 1.
        _eventQueue->Enqueue("tiered-offer-claimed",
                             Json::Object({{"Identifier", order.Identifier},
                                           {"ProductId", productId},
                                           {"Free", false},
                                           {"TierClaimed", order.TieredIndex + 1},
                                           {"TierCountLeft", order.AdditionalInfo},
                                           {"Items", SpecialOfferService::DescribeItems(order.OrderedItems)}}));
        if (const auto offer = _offers->GetTieredOffer(order.Identifier))
            _offers->IncreaseOfferBoughtAmount(*offer, order.TieredIndex);
    } else if (order.OfferType == Simple) {
        // The offer found by its database id must still sell this product, or its bought amount is
        // not raised.
        if (const auto offer = _offers->GetOfferByDbId(order.ProductDbId); offer && offer->ProductId() == productId)
            _offers->IncreaseOfferBoughtAmount(*offer, 0);
    }
    return order;
}

void PurchaseHandler::AnnounceEnergy(const IAPTransactionDetails& details, bool offerPurchased) {
    // Goes by the goods received, not the product's name, so energy inside a mixed offer is
    // announced too. The name only sets the signal's second value, true for an id that contains
    // "energy".
    const auto energy = details.Received.FindCount(CurrencyType::Energy);
    if (!energy)
        return;
    _signal->Fire(EnergyPurchasedSignal{*energy, details.ProductId().find("energy") != std::string::npos});
    const auto stats = _library->Get<GameStats>();
    // Both totals must still be zero, and the listener gets true only if the purchase was also a
    // simple offer.
    const bool firstPurchase = stats && stats->TotalSpecialOfferPurchases == 0 && stats->TotalRegularPurchases == 0;
    _bets->OnEnergyBought(offerPurchased && firstPurchase);
}

void PurchaseHandler::ApplyAdditionalData(const PurchaseAdditionalData& data, const std::string& productId) {
    if (data.BoughtTolSpecialDeal)
        _tree->SpecialDealBought();
    if (data.BoughtPremiumDailySpin) {
        if (const auto info = _library->Get<DailySpinInfo>()) {
            info->CanSpin = true;
            info->PurchasedPremium = true;
        }
    }
    if (data.MultipliablePurchaseDone)
        ++_library->Get<GameStats>()->TotalMultipliablePurchases;
    // The type counts only together with a multiplier above 1, so a purchase that was not
    // multiplied uses up no coupon and does not advance the purchase event.
    if (data.Multiplier > 1 && data.MultiplierType == MultiplierType::CouponEvent) {
        ++_library->Get<CouponEventCache>()->CouponsUsed;
        _eventQueue->Enqueue("coupon-used", productId);
    } else if (data.Multiplier > 1 && data.MultiplierType == MultiplierType::PurchaseEvent) {
        ++_library->Get<PurchaseMultiplierEventData>()->PurchasesMade;
    }
    // A multiplied purchase counts for the wheel only if the wheel supplied the multiplier. One
    // without a multiplier counts whenever SpinTime is set, that is, differs from MinValue.
    if (const auto wheel = _library->Get<WheelOfFortuneSpin>();
        data.Multiplier > 1 ? data.MultiplierType == MultiplierType::Wof : wheel->SpinTime != DateTime::MinValue())
        ++wheel->PurchasesMade;
    // The bank is emptied only after HandlePurchase has deposited its contents.
    if (data.PiggyBankBought)
        _piggyBank->ResetPiggyBank();
    if (data.TournamentEntryBought)
        _tournaments->TournamentEntryBought();
    // The multiplier's wheel, open on the pack it multiplies, spins for it.
    if (data.MultiplicatorBought)
        _signal->Fire(PurchaseMultiplierSignal{true});
    if (data.BoughtRestoreUnits)
        _village->RestoreUnitsPurchased();
}

// The same text goes to the telemetry queue and to the server. Success leads to a save and sync,
// while an error is logged and counts as the server's answer, so the player is not kept waiting.
void PurchaseHandler::Report(const IAPTransactionDetails& details, std::string databaseId) {
    EventQueueEvents::PurchaseTelemetryData record{.Id = details.ProductId(),
                                                   .TransactionId =
                                                       details.StorePurchase.TransactionDetails.TransactionID,
                                                   .DatabaseId = std::move(databaseId),
                                                   .LevelNum = CurrentLevel(),
                                                   .PurchasePoint = details.Reason.Source};
    for (const PlayerCurrency& good : details.Received.Currencies)
        record.Items.push_back({static_cast<int>(good.Type), good.Count});
    const std::string text = ToJson(record).ToText();
    _eventQueue->Enqueue("purchase-complete", text);
    _server->Send(Api::Purchase, UploadTextRequest(text)
                                     .OnRequestCompleted(this, &PurchaseHandler::OnRequestCompleted)
                                     .OnRequestError(this, [this](const RequestError& error) {
                                         error.LogUnhandled();
                                         HandleTouchBlocker(TouchBlocker::Load);
                                     }));
}

// Without a cache the report carries level 0.
int PurchaseHandler::CurrentLevel() const {
    const auto cache = _library->Get<PairtileCache>();
    return cache ? cache->Level : 0;
}

// The profile is synced after the server has taken the purchase report; a completed full sync then
// raises the Load flag through OnLoadCompleted.
void PurchaseHandler::OnRequestCompleted() {
    _dataLoader->SaveAndSyncGame();
}

void PurchaseHandler::HandlePurchaseUiNew(const IAPTransactionDetails& details) {
    _eventQueue->Enqueue("PurchaseSuccessUiStart", details.ProductId());
    _orchestrator->Close<OutOfSpinsController>();
    _orchestrator->Close<OutOfCoinsController>();
    _orchestrator->Close<OutOfGoldenPiecesController>();
    _eventQueue->Enqueue("PurchaseSuccessUiEnd", details.ProductId());

    const PurchaseAdditionalData& data = details.AdditionalData;
    // These kinds leave _transactionDetails untouched, so no success window is requested for them.
    // A piggy bank is not among them and does get one.
    const bool hasOwnWindow = data.BoughtPremiumDailySpin || data.BoughtRestoreUnits || data.TournamentEntryBought ||
                              data.SurpriseBalloonBought || data.MultiplicatorBought;
    if (!hasOwnWindow)
        _transactionDetails = details;
}

Async<> PurchaseHandler::AwaitServer() {
    // The purchase's flag goes up a frame after the grant. If Load is already up by then, this
    // call ends the wait.
    co_await NextFrame();
    HandleTouchBlocker(TouchBlocker::HandlePurchase);
    co_await DelayUnscaled(BlockerTimeoutSeconds);
    // The flag is still up only if the wait has not ended. After 5 seconds Load is then forced;
    // otherwise the timer does nothing.
    if (_purchaseBlockerDone)
        HandleTouchBlocker(TouchBlocker::Load);
}

void PurchaseHandler::OnLoadCompleted(const ServerSyncCompletedSignal& signal) {
    // Other kinds of sync do not release the blocker.
    if (signal.Type == SyncType::Full)
        HandleTouchBlocker(TouchBlocker::Load);
}

void PurchaseHandler::HandleTouchBlocker(TouchBlocker state) {
    // The flags only add up: a repeated state changes nothing, and the first one to arrive is
    // remembered until the other follows.
    _purchaseBlockerDone |= state == TouchBlocker::HandlePurchase;
    _loadBlockerDone |= state == TouchBlocker::Load;
    if (!_purchaseBlockerDone || !_loadBlockerDone)
        return;
    // Both flags are lowered together so that the next purchase needs its own pair, and so that a
    // timer still running finds nothing to do.
    _purchaseBlockerDone = _loadBlockerDone = false;
    _orchestrator->Close<PurchaseTouchBlockerController>();
    // Taking the details out empties the field, so one purchase opens the window once.
    if (auto details = std::exchange(_transactionDetails, std::nullopt))
        _orchestrator->Open<PurchaseSuccessController>(std::move(*details));
}
