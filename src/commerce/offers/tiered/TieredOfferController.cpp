/*
 * Runs the window of a tiered offer, whose tiers are tickets that unlock one after another.
 * `SetStates` rebuilds the tickets from the bought counts, but not while `_movingAnimation` is
 * set. `BuyOffer` claims a tier or orders its product, and notes which screen has to close before
 * the tickets move. `OnScreenChanged` waits for that screen and starts the flip, and the end of
 * the animation leads to the next rebuild. While `_activeOffer` is null, updates and rebuilds do
 * nothing.
 */
#include "commerce/offers/tiered/TieredOfferController.h"

#include "commerce/offers/LastSpecialOfferPurchaseData.h"
#include "commerce/offers/OfferAutomation.h"
#include "commerce/offers/SpecialOfferSignals.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "commerce/shop/CommerceService.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/threading/AsyncProcessor.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/SyncSignals.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "engine/async/Wait.h"
#include "engine/json/Json.h"
#include "net/Countdown.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertController.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

class PurchaseSuccessController;

REGISTER_SERVICE(TieredOfferController);
REGISTER_WINDOW_KIND(TieredOffer, {.PopupRank = 69, .TapOutsideCloses = false, .Dimmed = false});

void TieredOfferController::Open(const std::any& parameters) {
    const auto* parameter = std::any_cast<TieredOfferParameter>(&parameters);
    // A parameter of another type gives a default one, so the identifier of an earlier opening
    // does not carry over.
    _parameters = parameter ? *parameter : TieredOfferParameter{};
    WiredController::Open(parameters);
}

void TieredOfferController::OnWindowBound() {
    On(TieredOfferItem::EventButtonClicked, &TieredOfferController::BuyOffer);
    On(TieredOfferItem::EventSwapSprite, &TieredOfferController::SwapSprite);
    On(TieredOfferItem::TieredOfferItemAnimDone, &TieredOfferController::TieredOfferAnimationDone);
    On("CLOSE", &TieredOfferController::ClosePopup);
    // These two stay subscribed between openings, which is fine because `SetStates` returns at
    // once without an active offer.
    _signal->Subscribe<InAppsInitializedSignal>(this, &TieredOfferController::SetStates);
    _signal->Subscribe<SpecialOffersUpdatedSignal>(this, &TieredOfferController::SetStates);
}

void TieredOfferController::OnOpen() {
    _activeOffer = _offers->GetTieredOffer(_parameters.Identifier);
    // Checked before the listeners are made, so an identifier without an offer just dismisses the
    // window.
    if (!_activeOffer)
        return ClosePopup();
    _offers->HasShownTieredOffer = _checkPopups = true;

    // The listeners below belong to this opening and are dropped with `_whileOpen` in `OnClose`.
    Owner* listener = &_whileOpen.emplace();
    _signal->Subscribe<PurchaseExecutedSignal>(listener,
                                               [this](const PurchaseExecutedSignal& result) { OnPurchased(result); });
    _signal->Subscribe<ScreenChangedSignal>(listener,
                                            [this](const ScreenChangedSignal& screen) { OnScreenChanged(screen); });
    _signal->Subscribe<SaveAndSyncSignal>(listener, [this] {
        // An older time-out has to go first, or it could hide the loader that this sync has just
        // shown.
        _loaderTimeOut.Cancel();
        _loaderTimeOut = ShowLoader();
    });
    _signal->Subscribe<LoadFromServerReceived>(listener, [this] { _state.Loader->SetShown(false); });
    SetStates();
    _state.Loader->SetShown(false);
}

void TieredOfferController::ClosePopup() {
    // Cleared before `Dismiss`, so that updates and presses are ignored while the window closes.
    _activeOffer = nullptr;
    Dismiss();
}

void TieredOfferController::OnClose() {
    _whileOpen.reset();
    _activeOffer = nullptr;
    _tieredOfferItem = nullptr;
    // An animation that was cut off would otherwise keep `SetStates` from working at the next
    // opening.
    _movingAnimation.reset();
    if (_checkPopups)
        _mainMechanic->CheckPopupsAndTryAutoSpin();
}

void TieredOfferController::OnUpdate() {
    if (!_activeOffer)
        return;
    // The time is written first, since `ClosePopup` below clears the offer it is read from.
    _state.Main.HeaderData.TimeViewData->SetTimeLeft(
        DateTimeExtensions::ToShortTimeString(Countdown::Left(_activeOffer->TimeLeft())));
    if (!_activeOffer->IsActive())
        ClosePopup();
}

// The loader goes with the server's answer or after `LoaderTimeOut`, whichever comes first.
Async<> TieredOfferController::ShowLoader() {
    _state.Loader->SetShown(true);
    co_await Delay(LoaderTimeOut);
    _state.Loader->SetShown(false);
}

void TieredOfferController::SetStates() {
    constexpr int LeastTickets = 3;
    // A rebuild during an animation would replace the entries that the moving tickets are playing
    // on.
    if (!_activeOffer || _movingAnimation)
        return;
    _state.Theme = _themeSettings->GetSettings(_activeOffer->Theme);
    _state.Main.HeaderData.Title = _state.Theme.LocalizedTitle();
    _state.Main.HeaderData.Info = Localize("TieredOfferInfo");

    auto& entries = _state.Main.EntryData;
    entries.clear();
    const int tiers = static_cast<int>(_activeOffer->Tiers.size());
    // The column keeps three tickets if the offer has as many tiers. With five tiers and the first
    // three sold out, tiers 0 and 1 are skipped, as 0 + 5 and 0 + 4 are more than 3, but tier 2
    // stays although it is sold out, because 0 + 3 is not.
    for (int i = 0; i < tiers; ++i) {
        // The tiers that are left are all needed to fill the column.
        const bool inTail = std::ssize(entries) + tiers - i <= LeastTickets;
        if (inTail || _activeOffer->Tiers[i].MaxCount > Bought(i))
            entries.push_back(CreateEntry(i, inTail));
    }
    if (std::ranges::count(entries, false, &TieredOfferEntry::Available) == tiers)
        TieredOfferFinished();
    SetState(_state);
}

TieredOfferController::Entry TieredOfferController::CreateEntry(int index, bool inTail) {
    const OfferTierData& tier = _activeOffer->Tiers[index];
    const auto price = _counter.GetPrice(tier.ProductId);
    const auto entry = std::make_shared<TieredOfferEntry>();
    entry->Index = index;
    entry->LastThree = inTail;
    entry->Theme = _activeOffer->Theme.Value();
    entry->ProductId = tier.ProductId;
    // One purchase of the tier before is enough to unlock, even if that tier has stock left: with
    // bought counts 1, 0, 0, tier 1 is open and tier 2 locked. A tier with a product but no known
    // price is locked as well.
    entry->Locked = (index > 0 && Bought(index - 1) == 0) || (!price && !tier.ProductId.empty());
    entry->Price = price.value_or(ShopPriceGroupViewData{});
    // A tier with a product id is ordered from the shop. Without one it costs game currency, or
    // nothing if the cost is empty.
    entry->HasCost = tier.ProductId.empty() && !tier.Cost.IsEmpty();
    entry->Cost = {NumberExtensions::PrettyString(tier.Cost.Count), !entry->HasCost};
    entry->CostCurrency = tier.Cost;
    // The same adjustment is made for the order and for the success window, so the coin amounts
    // agree.
    entry->RewardData =
        TieredOfferItemViewData::ConvertRewardsToView(SpecialOfferService::GetAdjustedCoinAmount(tier.Items));
    SetStock(*entry);
    return entry;
}

void TieredOfferController::SetStock(TieredOfferEntry& entry) {
    const int stock = _activeOffer->Tiers[entry.Index].MaxCount;
    // A stock of 3 with 1 bought leaves 2 and reads "2/3". A stock below 1 means no limit, and the
    // tier is then available whatever the count.
    const int left = stock - Bought(entry.Index);
    entry.Infinite = stock < 1;
    entry.Available = entry.Infinite || left > 0;
    entry.AvailableAmount = Format("{}/{}", left, stock);
}

void TieredOfferController::TieredOfferFinished() {
    const auto target = PopupHistoryTarget::TieredOfferFinished(_activeOffer->Identifier);
    const auto entry = _history->GetOrCreate(target);
    // Only the first finish is stored. A later call must not move it, as
    // `OfferBadges::HasTimedOut` counts from this time.
    if (entry->Information.LastSeen != DateTime::MinValue())
        return;
    entry->Information.LastSeen = ServerTime::Now();
    _history->ChangeShowInfo(target, PopupShowInfo::Show);
}

void TieredOfferController::BuyOffer(const Entry& entry) {
    // Logged ahead of the checks, so a press that is then refused is recorded too.
    _events->Enqueue("purchase-button", "tiered-offer-" + entry->ProductId);
    // One purchase at a time, because there is a single remembered ticket and a single queued
    // type.
    if (!_activeOffer || _movingAnimation || _commerce->PurchaseInProgress)
        return;
    if (entry->Locked) {
        _alerts->ShowAlert(Localize("TieredOfferLockedAlert"), AlertType::Error);
        // The flag alone changes nothing on screen: `Dirtied` tells the ticket about it.
        entry->Shake = true;
        return entry->Dirtied.Invoke();
    }
    if (!entry->Available)
        return;
    const OfferTierData& tier = _activeOffer->Tiers[entry->Index];
    // Counted again, as the ticket may be older than the last purchase. If nothing is left, the
    // tickets are rebuilt instead.
    const int left = tier.MaxCount - Bought(entry->Index);
    if (!entry->Infinite && left < 1)
        return SetStates();

    // Only a ticket that sells out has to flip, so with 2 left nothing is remembered. This and the
    // queued type are set before the purchase, since the awaited screen may open within the calls
    // below.
    _tieredOfferItem = left == 1 ? entry : nullptr;
    _queuedOfferAnimation = GetQueueType(tier.Items);
    const std::string amountLeft = entry->Infinite ? "unlimited" : std::to_string(left - 1);
    // If the purchase does not start, there is no screen to wait for, so both notes are taken
    // back.
    if (!(tier.ProductId.empty() ? ClaimTier(entry->Index, amountLeft) : OrderTier(entry->Index, amountLeft))) {
        _tieredOfferItem = nullptr;
        _queuedOfferAnimation = TierOfferQueueType::None;
    }
}

bool TieredOfferController::ClaimTier(int index, const std::string& amountLeft) {
    const OfferTierData tier = _activeOffer->Tiers[index];
    const auto items = _offers->TryGiveTierOffer(*_activeOffer, tier, index);
    if (!items) {
        _alerts->ShowAlert(Localize("TieredOfferCantAfford"), AlertType::Error);
        return false;
    }
    // `TierClaimed` counts from one, so index 0 is sent as 1.
    _events->Enqueue("tiered-offer-claimed", Json::Object({{"Identifier", _activeOffer->Identifier},
                                                           {"ProductId", ""},
                                                           {"Free", true},
                                                           {"TierClaimed", index + 1},
                                                           {"TierCountLeft", amountLeft},
                                                           {"Items", *items}}));
    // Set before the success window opens, so that `OnScreenChanged` finds it when the reward
    // screen closes.
    _validPurchase = true;
    _orchestrator->Open<PurchaseSuccessController>(SpecialOfferService::GetAdjustedCoinAmount(tier.Items));
    return true;
}

bool TieredOfferController::OrderTier(int index, const std::string& amountLeft) {
    const OfferTierData& tier = _activeOffer->Tiers[index];
    const auto target = _commerce->GetCommerceTarget(tier.ProductId);
    // Leaves before the purchase record is written, so the data of the last order stays.
    if (!target)
        return false;
    *_library->Get<LastSpecialOfferPurchaseData>() = {.Identifier = _activeOffer->Identifier,
                                                      .ProductId = tier.ProductId,
                                                      .TieredIndex = index,
                                                      .ProductDbId = _activeOffer->ProductDbId(),
                                                      .AdditionalInfo = amountLeft,
                                                      .OfferType = SpecialOfferData::OfferType::Tiered,
                                                      .OrderedItems =
                                                          SpecialOfferService::GetAdjustedCoinAmount(tier.Items)};
    // The record is written first, so that it is in place when the purchase completes. The next
    // order overwrites it.
    return _commerce->TryPurchase({*target, CurrencyOperationContext::Auto()});
}

TieredOfferController::TierOfferQueueType
TieredOfferController::GetQueueType(const std::vector<PlayerCurrency>& items) {
    // A toolbox goes before a chest: coins, a chest and a toolbox together wait for the toolbox
    // screen.
    if (std::ranges::any_of(items, &PlayerCurrency::IsToolbox))
        return TierOfferQueueType::Toolbox;
    return std::ranges::any_of(items, &PlayerCurrency::IsChest) ? TierOfferQueueType::Chest
                                                                : TierOfferQueueType::Purchase;
}

void TieredOfferController::OnPurchased(const PurchaseExecutedSignal& purchase) {
    _validPurchase = true;
    // Without a remembered ticket the tickets are just rebuilt later, with no flip.
    if (!purchase.IsSuccess())
        _tieredOfferItem = nullptr;
}

void TieredOfferController::OnScreenChanged(const ScreenChangedSignal& screen) {
    using enum TierOfferQueueType;
    // What counts is the closing of the screen that fits the queued type. Its opening, and other
    // screens, are ignored.
    const bool wasAwaited = (_queuedOfferAnimation == Toolbox && screen.Type == UiBlueprintType::ToolboxClaim) ||
                            (_queuedOfferAnimation == Chest && screen.Type == UiBlueprintType::ChestClaim) ||
                            (_queuedOfferAnimation == Purchase && screen.Type == UiBlueprintType::PurchaseSuccess);
    if (!screen.OnClose || !wasAwaited)
        return;
    // Cleared, so that a second closing of such a screen is not taken for another purchase.
    _queuedOfferAnimation = None;
    if (std::exchange(_validPurchase, false))
        StartOfferFlip();
    else
        SetStates();
}

void TieredOfferController::StartOfferFlip() {
    using enum TieredOfferItemAnim;
    // Keeps `OnClose` from checking popups and trying auto spin.
    _checkPopups = false;
    _mainMechanic->SetAutoSpinState(false);
    const Entry soldOut = std::exchange(_tieredOfferItem, nullptr);
    // A copy, so that the iterators below stay valid even if `_state` changes while the tickets
    // react.
    const auto entries = _state.Main.EntryData;
    // No ticket has the index -1, so without a sold-out ticket the search finds nothing and the
    // tickets are simply rebuilt.
    auto entry = std::ranges::find(entries, soldOut ? soldOut->Index : -1, &TieredOfferEntry::Index);
    if (entry == entries.end())
        return SetStates();

    const auto play = [this](TieredOfferEntry& ticket, TieredOfferItemAnim anim) {
        // The last ticket played sets the animation that is waited for. With five tickets and the
        // second sold out, that is `FlipAndExit` followed by three times `Move`, so a finished
        // `Move` ends the wait.
        _movingAnimation = ticket.AnimType = anim;
        ticket.Dirtied.Invoke();
    };
    // With three tickets or fewer the sold-out one is needed to fill the column, so it flips in
    // place. With four or more it leaves, and the ones after it move.
    if (entries.size() < 4)
        return play(**entry, Flip);
    play(**entry, FlipAndExit);
    while (++entry != entries.end())
        play(**entry, Move);
}

void TieredOfferController::SwapSprite(const Entry& entry) {
    if (!_activeOffer)
        return;
    // Refreshes this ticket alone, because `SetStates` is held back during the animation.
    SetStock(*entry);
    entry->AnimType = TieredOfferItemAnim::Silent;
    entry->Dirtied.Invoke();
}

void TieredOfferController::TieredOfferAnimationDone(TieredOfferItemAnim anim) {
    // Several tickets can report the same animation. The first report clears the wait, and the
    // others then no longer match.
    if (_movingAnimation != anim)
        return;
    // Must come before the rebuild, which does nothing while an animation is noted.
    _movingAnimation.reset();
    _async->MoveToMainThread(WeakCallback(this, [this] { SetStates(); }));
}

std::unique_ptr<IAutomationAction> TieredOfferController::Automate(IAutomationStrategy& strategy) {
    return Window->GetAction(OfferAutomation::Choose(strategy, SpecialOfferData::OfferType::Tiered));
}
