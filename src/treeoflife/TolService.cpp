/*
 * Runs the tree of life on top of the saved TolCache: growth, refreshes, boosts, rewards and the
 * unlock. Nothing ticks: a field stores its progress and the time up to which it was counted, and
 * CalculateProgress adds the growth since then when asked. CatchUp has to run before that, because
 * it splits the time away at the end of a boost. A field that reaches Full goes through
 * DisableResource and can then be found by CheckRewards and ClaimableResourcesCount, which share
 * one check time.
 */
#include "treeoflife/TolService.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "commerce/shop/CommerceService.h"
#include "commerce/shop/CommerceTarget.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/LocalCache.h"
#include "data/currency/CurrencyType.h"
#include "data/profile/TutorialData.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertController.h"
#include "treeoflife/DeliveryReward.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolCollectorService.h"
#include "treeoflife/TolResourceDistributor.h"
#include "treeoflife/TolSignals.h"
#include "treeoflife/TreeOfLifeControllerSettings.h"
#include "treeoflife/orders/TolGoodsOrdersService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

#include <cmath>
#include <utility>

class TolDeliveryRewardController;
class TolShowRewardController;
class TolSpeedIncreaseController;

REGISTER_SERVICE(TolService, ITreeOfLife);
REGISTER_SERVICE(TreeOfLifeControllerSettings);

namespace {

// Reads the raw counts. The capped counters of the field give 0 once it is full, so they could not
// tell whether cars had been there.
bool HasCars(const TolResourceProgress& field) {
    return field.HomeCollectors.Count > 0 || field.VisitorCollectors.Count > 0;
}

} // namespace

std::shared_ptr<TolCache> TolService::Cache() const {
    return _library->Get<TolCache>();
}

void TolService::Initialize() {
    CatchUp();
}

void TolService::CatchUp() {
    // The pass runs once for this service, whether Initialize or the first CalculateProgress gets
    // here first.
    if (std::exchange(_caughtUp, true))
        return;
    const auto cache = Cache();
    if (!cache)
        return;
    const DateTime now = ServerTime::Now();
    const DateTime boostEnd = cache->Currencies.BoostExpires;
    for (TolResourceProgress& field : cache->Progress.Resources) {
        // A field last counted after the boost ended has no boosted time to split off, so it is
        // left to CalculateProgress and the plain pace.
        if (!field.Active || field.LastUpdate == DateTime::MinValue() || !HasCars(field) ||
            field.LastUpdate >= boostEnd)
            continue;
        // The boost ended during the absence, so the time is counted in two parts. Last counted at
        // 10:00, boost over at 11:00 and now 13:00 gives one boosted hour and two plain ones. The
        // order matters, as the first call moves LastUpdate to the start of the second part.
        if (boostEnd < now) {
            ProgressUntil(field, boostEnd, true);
            ProgressUntil(field, now, false);
        } else {
            ProgressUntil(field, now, true);
        }
        if (field.Progress >= TolResourceProgress::Full)
            DisableResource(field);
    }
}

void TolService::ProgressUntil(TolResourceProgress& field, DateTime until, bool boosted) const {
    // A moment at or before LastUpdate adds nothing, so the clock of a field never runs backwards
    // here.
    const double seconds = (until - field.LastUpdate).TotalSeconds();
    if (seconds <= 0)
        return;
    // The larger of the two sides sets the pace; the cars of both are not added up. A field that
    // is already full has no cars by this count and gains nothing.
    const double gain = CollectingPaceInSec(field.CollectorsOnIt(), boosted) * seconds;
    if (gain <= 0)
        return;
    field.LastUpdate = until;
    // The sum is not capped and may end above 100, so the tests for a full field use "at least"
    // and not equality.
    field.Progress += static_cast<float>(gain);
}

float TolService::CollectingPaceInSec(int collectorCount, bool boosted) const {
    // The check on the setting also prevents a division by zero below.
    if (collectorCount < 1 || _settings->MaxDeliverySeconds <= 0)
        return 0;
    // The pace is in percent per second. With MaxDeliverySeconds at 10000, two cars make 0.02, and
    // a CarSpeedupValue of 0.5 raises that to 0.03.
    float pace = static_cast<float>(collectorCount) * 100.0f / static_cast<float>(_settings->MaxDeliverySeconds);
    if (boosted)
        pace *= 1 + _settings->CarSpeedupValue;
    return pace;
}

bool TolService::IsBoostActive() const {
    const auto cache = Cache();
    return cache && cache->Currencies.BoostExpires > ServerTime::Now();
}

TimeSpan TolService::BoostTimeLeft() const {
    const auto cache = Cache();
    if (!cache)
        return {};
    return std::max(cache->Currencies.BoostExpires - ServerTime::Now(), TimeSpan());
}

float TolService::CalculateProgress(TolResourceProgress& field) {
    // Must come first: once this method has moved LastUpdate to now, the boosted part of an
    // absence could no longer be told apart.
    CatchUp();
    // Also switches off a field that was loaded full but still marked active.
    if (field.Progress >= TolResourceProgress::Full)
        DisableResource(field);
    if (!field.Active || field.LastUpdate == DateTime::MinValue() || !HasCars(field))
        return field.Progress;
    const DateTime now = ServerTime::Now();
    const double seconds = (now - field.LastUpdate).TotalSeconds();
    if (seconds <= 0)
        return field.Progress;
    const double gain = CollectingPaceInSec(field.CollectorsOnIt(), IsBoostActive()) * seconds;
    if (gain <= 0)
        return field.Progress;
    // Clock and progress move together. Moving only one of them would count the same seconds twice
    // or lose them.
    field.LastUpdate = now;
    field.Progress += static_cast<float>(gain);
    if (field.Progress >= TolResourceProgress::Full)
        DisableResource(field);
    return field.Progress;
}

void TolService::DisableResource(TolResourceProgress& field) {
    // Without this test the finished signal would fire again on each later call for the same
    // field.
    if (!field.Active)
        return;
    field.Active = false;
    _signals->Fire(TreeOfLifeResourceFinished{});
}

TimeSpan TolService::TimeLeft(const TolResourceProgress& field, int collectorCount) const {
    // A count of -1 stands for the cars on the field now; another number answers how long that
    // many would take.
    const int cars = collectorCount == -1 ? field.CollectorsOnIt() : collectorCount;
    const float pace = CollectingPaceInSec(cars, IsBoostActive());
    if (pace <= 0)
        return {};
    // At 40 percent and a pace of 0.02 the remaining 60 percent take 3000 seconds. A field without
    // cars returned an empty time above, so zero does not prove that it is full.
    return TimeSpan::FromSeconds(std::max(0.0, (TolResourceProgress::Full - field.Progress) / double{pace}));
}

TimeSpan TolService::TimeTillRefresh() const {
    const auto cache = Cache();
    // Without a date the wait is zero, so a tree that was never refreshed may be refreshed for
    // free.
    if (!cache || cache->Progress.Created == DateTime::MinValue())
        return {};
    const TimeSpan passed = ServerTime::Now() - cache->Progress.Created;
    return std::max(TimeSpan::FromHours(_settings->RefreshIntervalInHours) - passed, TimeSpan());
}

bool TolService::IsRefreshFree() const {
    return TimeTillRefresh() <= TimeSpan();
}

// Uses the same start as the refresh wait but its own length. Without a date the goods count as
// expired.
TimeSpan TolService::GoodsTimeLeft() const {
    const auto cache = Cache();
    if (!cache || cache->Progress.Created == DateTime::MinValue())
        return {};
    const TimeSpan passed = ServerTime::Now() - cache->Progress.Created;
    return std::max(TimeSpan::FromHours(_settings->HoursForGoodsCollection) - passed, TimeSpan());
}

bool TolService::IsGoodsExpired() const {
    return GoodsTimeLeft() <= TimeSpan();
}

bool TolService::TryRefreshResources() {
    // Without a table a tornado would change nothing, and a bought one would be lost.
    if (_distributor->GetGoodsFieldDatas().empty())
        return false;
    if (!IsRefreshFree()) {
        // The tornado is paid for only while the free refresh is still waiting, and a failed
        // purchase leaves the fields untouched.
        const CommerceActionContext context{CommerceTarget::TornadoRefresh(),
                                            CurrencyOperationContext::TolRefreshTornado()};
        if (!_commerce->TryPurchase(context))
            return false;
    }
    return DoRefreshResources(IsRefreshFree());
}

bool TolService::DoRefreshResources(bool free) {
    const auto cache = Cache();
    if (!cache)
        return false;
    _signals->Fire(TolStartRefreshingGoodsSignal{});
    std::vector<TolResourceProgress> fresh = _distributor->Refresh();
    // On an existing tree a field is kept only while it has cars and is below Full; the others
    // take the new field at the same position.
    std::vector<TolResourceProgress>& fields = cache->Progress.Resources;
    if (fields.empty()) {
        fields = std::move(fresh);
    } else {
        // Without a table nothing can be drawn: the fields stay as they are.
        for (size_t i = 0; i < fields.size() && i < fresh.size(); ++i)
            if (fields[i].Progress >= TolResourceProgress::Full || !HasCars(fields[i]))
                fields[i] = fresh[i];
    }
    // Restarts both the wait for a free refresh and the time left for the goods, after a paid
    // tornado as well.
    cache->Progress.Created = ServerTime::Now();
    _signals->Fire(TolGoodsRefreshedSignal{});
    _events->Enqueue("TolUsedTornado");
    return true;
}

// Does not look at the clock itself, so the caller decides with IsGoodsExpired when to call it.
void TolService::TryExpireGoods() {
    const auto cache = Cache();
    if (!cache)
        return;
    std::vector<TolResourceProgress> empty = _distributor->Clear();
    std::vector<TolResourceProgress>& fields = cache->Progress.Resources;
    if (fields.empty()) {
        fields = std::move(empty);
        return;
    }
    // Full fields stay, so their goods can still be collected, and so do fields with cars. Without
    // a table the list of empty fields has no entries and nothing is cleared.
    for (size_t i = 0; i < fields.size() && i < empty.size(); ++i)
        if (fields[i].Progress < TolResourceProgress::Full && !HasCars(fields[i]))
            fields[i] = empty[i];
}

// Pays without looking at Collected, so it must be called once for a field.
void TolService::CollectResource(TolResourceProgress& field) {
    const auto cache = Cache();
    // Goods without a matching currency pay nothing, yet the field is still marked and counted as
    // collected.
    if (const auto currency = PlayerCurrencyService::ToCurrency(field.Type); currency && field.Amount > 0)
        _currency->TryDeposit(*currency, field.Amount, CurrencyOperationContext::TolResourceCollected());
    field.Collected = true;
    if (cache)
        ++cache->SpecialDeal.GoodsCollected;
    _goodsOrders->GoodsCollected();
    // When the visiting side led, the matching Stealing entry goes too. Until then its cars count
    // as in use.
    if (cache && !IsPlayers(field)) {
        auto& from = cache->Stealing.From;
        const auto entry = std::ranges::find_if(from, [&](const TreeOfLife::StealingInfo& info) {
            return info.UserId == field.HomeUserId && info.ResourceIndex == field.Index;
        });
        if (entry != from.end())
            from.erase(entry);
    }
    _events->Enqueue("TolCollectResource", ResourceKey(field.Type));
}

bool TolService::IsPlayers(const TolResourceProgress& field) {
    // A tie goes to the home side: 2 against 2 is the player's, 1 against 2 is the visitor's.
    return field.VisitorCollectors.Count <= 0 || field.HomeCollectors.Count >= field.VisitorCollectors.Count;
}

bool TolService::IsClaimable(const TolResourceProgress& field) {
    return !field.Collected && field.Progress >= TolResourceProgress::Full && IsPlayers(field);
}

void TolService::CheckRewards(bool forceCheck) {
    const DateTime now = ServerTime::Now();
    // A first check has no earlier date and always goes through, as does a forced one.
    if (!forceCheck && _lastRewardCheck != DateTime::MinValue() &&
        (now - _lastRewardCheck).TotalSeconds() < _frequencyToCheckRewards)
        return;
    _lastRewardCheck = now;
    const auto cache = Cache();
    if (!cache)
        return;
    const auto& fields = cache->Progress.Resources;
    // Looks only at stored values and does not count growth, so a field shows up here after
    // CalculateProgress or CatchUp has switched it off.
    const bool claimable = std::ranges::any_of(
        fields, [](const TolResourceProgress& field) { return !field.Active && IsClaimable(field); });
    if (!claimable && _collectors->RewardForStealing.empty())
        return;
    const bool growing = std::ranges::any_of(fields, [](const TolResourceProgress& field) {
        return field.Active && field.LastUpdate != DateTime::MinValue();
    });
    // When no active field has a running clock, the boost ends now and the rest of its time is
    // dropped.
    if (!growing)
        cache->Currencies.BoostExpires = now;
    _orchestrator->Open<TolShowRewardController>();
}

int TolService::ClaimableResourcesCount() {
    if (IsTreeOfLifeLocked())
        return 0;
    const auto cache = Cache();
    if (!cache)
        return 0;
    const DateTime now = ServerTime::Now();
    // Growth is brought up to date only once per interval; calls in between count from the stored
    // progress. The time is shared with CheckRewards, so an update here also delays its next
    // unforced check.
    if ((now - _lastRewardCheck).TotalSeconds() >= _settings->CheckResourcesIntervalInSeconds) {
        _lastRewardCheck = now;
        for (TolResourceProgress& field : cache->Progress.Resources)
            CalculateProgress(field);
    }
    return static_cast<int>(std::ranges::count_if(cache->Progress.Resources, &TolService::IsClaimable));
}

bool TolService::AnythingToCollect() const {
    const auto cache = Cache();
    return cache && std::ranges::any_of(cache->Progress.Resources, [](const TolResourceProgress& field) {
               // Means goods that are still on their way. Full fields are not included;
               // ClaimableResourcesCount covers those.
               return !field.Collected && field.Progress < TolResourceProgress::Full;
           });
}

int64_t TolService::ResourceCount(TolResources type) const {
    const auto currency = PlayerCurrencyService::ToCurrency(type);
    return currency ? _currency->GetCount(*currency) : 0;
}

bool TolService::CalculateSpeedupPrice(float resourceProgress, PlayerCurrency& price) const {
    const auto full = _commerce->GetCost(CommerceTarget::UseCarSpeedup());
    if (!full)
        return false;
    price = *full;
    // The price covers the missing share of the progress, rounded up to a multiple of 5. A full
    // price of 50 at 35 percent gives 32.5, then 33, then 35.
    const double share = std::ceil((100.0 - resourceProgress) / 100.0 * static_cast<double>(full->Count));
    // The limit matters when the full price is no multiple of 5: at 0 percent a price of 12 would
    // round up to 15 but stays 12.
    price.Count = std::min(static_cast<int64_t>(5 * std::ceil(share / 5)), full->Count);
    return true;
}

bool TolService::CanPurchaseSpeedup(float progress) const {
    PlayerCurrency price;
    return CalculateSpeedupPrice(progress, price) && _currency->CanWithdraw(price);
}

int TolService::GetCarSpeedupsLeft() const {
    const auto cache = Cache();
    return cache ? cache->Currencies.SpeedupCars : 0;
}

bool TolService::TryPurchaseBasedOnProgress(const CommerceActionContext& context, float resourceProgress) {
    PlayerCurrency price;
    // Without a known cost the purchase fails quietly; the alert below is for a player who cannot
    // pay.
    if (!CalculateSpeedupPrice(resourceProgress, price))
        return false;
    if (_currency->CanWithdraw(price))
        return _currency->TryWithdraw({context.Context, price});
    const std::string kind = price.Type == CurrencyType::HardCurrency ? Localize("Gems") : Localize("CarSpeedUpShop");
    _alerts->ShowAlert(Localize("NotEnoughCurrency", kind), AlertType::Normal);
    return false;
}

bool TolService::TryActivateBooster(float resourceProgress) {
    const auto cache = Cache();
    if (!cache)
        return false;
    const CommerceActionContext context{CommerceTarget::UseCarSpeedup(),
                                        CurrencyOperationContext::TolActivateCarBoost()};
    // Payment comes before any change to the boost, so a refused purchase leaves its end as it
    // was.
    if (!TryPurchaseBasedOnProgress(context, resourceProgress))
        return false;
    const std::string percent = Format("{}", _settings->CarSpeedupValue * 100);
    std::string text = Localize("CarSpeedupDurationIncreasedAlert", percent);
    const DateTime now = ServerTime::Now();
    // A boost that is over starts again from now, while a running one is extended. With 2 hours
    // bought at 13:00, an end at 14:00 moves to 16:00 and an end at 9:00 becomes 15:00. Without
    // this step the hours would be added to a time already past.
    if (cache->Currencies.BoostExpires < now) {
        text = Localize("CarSpeedupActivatedAlert", percent);
        cache->Currencies.BoostExpires = now;
    }
    _alerts->ShowAlert(text, AlertType::Normal);
    cache->Currencies.BoostExpires += TimeSpan::FromHours(_settings->CarSpeedupTimeHours);
    _orchestrator->Close<TolSpeedIncreaseController>();
    _events->Enqueue("TolUsedSpeedUp");
    return true;
}

bool TolService::IsTreeOfLifeLocked() const {
    return _currency->GetCount(CurrencyType::Tickets) < _settings->TreeOfLifeUnlockTickets;
}

bool TolService::WasSeen() const {
    const auto tree = _library->Get<TolCache>();
    return tree && tree->TolSeen;
}

void TolService::MarkSeen() {
    if (const auto tree = _library->Get<TolCache>())
        tree->TolSeen = true;
}

void TolService::SpecialDealBought() {
    if (const auto tree = _library->Get<TolCache>())
        tree->SpecialDeal.BoughtOffer = true;
}

bool TolService::JustUnlocked() const {
    // True only at the exact ticket count; one ticket more and the tree is unlocked but no longer
    // just unlocked.
    return _currency->GetCount(CurrencyType::Tickets) == _settings->TreeOfLifeUnlockTickets;
}

int TolService::GetTreeOfLifeTicketCount() const {
    return _settings->TreeOfLifeUnlockTickets;
}

bool TolService::ForceShowBubble() const {
    const auto local = _library->Get<LocalCache>();
    // The bubble is forced until LastShownTol holds a date.
    return !IsTreeOfLifeLocked() && local && local->LastShownTol == DateTime::MinValue();
}

void TolService::SetTolUnlocking() {
    if (JustUnlocked())
        _signals->Fire(ShowMiniGameBubbleSignal{});
    const auto cache = Cache();
    const auto stats = _library->Get<GameStats>();
    // Recorded once, while the value is still -1. A later change would shift the spin index that
    // CheckForDeliveryReward counts from.
    if (cache && stats && !IsTreeOfLifeLocked() && cache->TolUnlockedAtSpins == -1)
        cache->TolUnlockedAtSpins = stats->TotalSpins;
}

bool TolService::CheckForDeliveryReward() {
    if (IsTreeOfLifeLocked() || !IsTolTutorialFinished())
        return false;
    const auto cache = Cache();
    const auto stats = _library->Get<GameStats>();
    if (!cache || !stats)
        return false;
    // Paid once: the chains may ask again before the next spin.
    if (cache->DeliveryPaidAtSpins == stats->TotalSpins)
        return false;
    // Unlocked at 120 spins with 150 in total gives index 30, which needs a row for exactly 30. An
    // unlock that was never recorded counts from 0.
    const int spinIndex = stats->TotalSpins - std::max(cache->TolUnlockedAtSpins, 0);
    std::vector<DeliveryRewardData> rows;
    for (const auto& row : _library->GetAll<DeliveryRewardData>())
        rows.push_back(*row);
    const auto row = CurrentReward(rows, spinIndex);
    if (!row)
        return false;
    const auto type = static_cast<TolResources>(row->Type);
    if (const auto currency = PlayerCurrencyService::ToCurrency(type))
        _currency->TryDeposit(*currency, row->Amount, CurrencyOperationContext::TolDeliveryReward());
    // Marked only when a row was found and handled, and before the popup opens, so a repeated call
    // at the same spin total stops early.
    cache->DeliveryPaidAtSpins = stats->TotalSpins;
    _orchestrator->Open<TolDeliveryRewardController>(DeliveryReward{type, row->Amount});
    return true;
}

bool TolService::IsTolTutorialFinished() const {
    const auto tutorial = _library->Get<TutorialData>();
    return tutorial && tutorial->FinishedTol;
}

std::string TolService::ResourceName(TolResources type) {
    switch (type) {
    case TolResources::GoldBar: return Localize("GoldItem");
    case TolResources::Watermelon: return Localize("WatermelonItem");
    case TolResources::Apple: return Localize("AppleItem");
    case TolResources::Banana: return Localize("BananaItem");
    case TolResources::Pear: return Localize("PearItem");
    case TolResources::Pineapple: return Localize("PineappleItem");
    }
    // A value outside the enum gets an empty name.
    return {};
}

std::string TolService::ResourceKey(TolResources type) {
    // The enum name itself, not translated, so events carry the same key in every language.
    return std::string(ToString(type));
}

SpritePtr TolService::GetTolSprite(const SpriteSheetAddress& address) const {
    const auto sprite = _sprites->GetOrLoadSync(address);
    // A picture that did not load gives null, which the image methods below pass on to their
    // callers.
    return sprite ? sprite->Sprite : nullptr;
}

SpritePtr TolService::ResourceImage(TolResources type, int amount) const {
    const TreeOfLifeControllerSettings& pictures = *_pictures;
    switch (type) {
    case TolResources::GoldBar:
        // Gold changes its picture with the amount: 49 still shows the single bar, 50 the stack.
        // The other goods ignore the amount.
        return GetTolSprite(amount < 50 ? pictures.IcoSingleGoldBarPath : pictures.IcoGoldBarStackPath);
    case TolResources::Watermelon: return GetTolSprite(pictures.IcoWatermelonPath);
    case TolResources::Apple: return GetTolSprite(pictures.IcoApplePath);
    case TolResources::Banana: return GetTolSprite(pictures.IcoBananaPath);
    case TolResources::Pear: return GetTolSprite(pictures.IcoPearPath);
    // Pineapple and any unknown value end here, so there is always a path to load.
    default: return GetTolSprite(pictures.IcoPineapplePath);
    }
}

SpritePtr TolService::RubiesImage() const {
    return GetTolSprite(_pictures->IcoRubiesPath);
}

SpritePtr TolService::ChestCoinsImage() const {
    return GetTolSprite(_pictures->TolChestCoinsPath);
}

SpritePtr TolService::ChestEnergyImage() const {
    return GetTolSprite(_pictures->TolChestEnergyPath);
}

SpritePtr TolService::SpecialOfferImage() const {
    return GetTolSprite(_pictures->IcoGoldPackPath);
}

SpritePtr TolService::SpecialDealImage(TolSpecialDealType type) const {
    switch (type) {
    case TolSpecialDealType::Ruby: return GetTolSprite(_pictures->IcoRubiesPath);
    case TolSpecialDealType::Tornado: return GetTolSprite(_pictures->IcoTornadoPath);
    case TolSpecialDealType::CarSpeedup: return GetTolSprite(_pictures->IcoCarSpeedupPath);
    // The remaining deal types share the gold pack picture, which is also the one for the special
    // offer.
    default: return GetTolSprite(_pictures->IcoGoldPackPath);
    }
}

SpritePtr TolService::CollectorImage(bool enemy) const {
    return GetTolSprite(enemy ? _pictures->IcoEnemyCarPath : _pictures->IcoUserCarPath);
}
