/*
 * Decides which offers get a badge on the side panel, fills the badge slots and asks for the
 * matching window when a badge is pressed. `Bind` has to come first, as it keeps the slots that
 * the setters write to and subscribes to the badge events and signals. After that, signals run the
 * setters, which work out their badges afresh from the offer service, the popup history and the
 * spin count. The openers run their own setter again after asking for a window. Pictures arrive
 * later through `OnRetrieved`, which starts another pass over the special offers.
 */
#include "commerce/offers/badges/OfferBadges.h"

#include "commerce/offers/SpecialOfferParameter.h"
#include "commerce/offers/SpecialOfferSettings.h"
#include "commerce/offers/SpecialOfferSignals.h"
#include "commerce/offers/tiered/TieredOfferController.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/settings/SpinSettings.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

#include <set>

// The handlers of these two signals take no argument, so the names of the types are enough here.
struct OutOfSpinsIncreasedSignal;
struct OutOfSpinsOfferStartedSignal;

namespace {

/// Fills a slot for each offer, as far as they go, and hides the others.
void FillBadgeSlots(const auto& slots, const SpecialOfferService::Offers& offers, auto badgeOf) {
    // With three slots and two offers, slots 0 and 1 are filled and slot 2 is hidden but keeps its
    // old data. With more offers than slots, the surplus gets no badge.
    for (size_t i = 0; i < slots.size(); ++i) {
        if (i < offers.size())
            slots[i]->ViewData = badgeOf(*offers[i]);
        slots[i]->SetShown(i < offers.size());
    }
}

} // namespace

void OfferBadges::Bind(const OfferBadgeSlots& slots, UIEventDispatcher& events) {
    using EventDispatcherExtensions::Subscribe;
    _slots = slots;
    Subscribe<SpecialOfferButtonData>(events, this, SpecialOfferButton::EventButtonClicked,
                                      [this](const auto& badge) { OpenSpecialOffer(badge); });
    Subscribe<SpecialOfferTierBadgeViewData>(events, this, SpecialOfferTierBadgeView::EventButtonPressed,
                                             [this](const auto& badge) { OpenSpecialOfferTiered(badge); });
    Subscribe(events, this, NewbieOfferBadgeView::EventButtonPressed, [this] { OpenNewbieOffer(); });
    Subscribe(events, this, "SHOW OUT OF SPINS OFFER", [this] { OpenOutOfSpinsOffer(); });
    // The out-of-rolls badge is the board game's own, beside its badge.
    Subscribe<std::shared_ptr<PopupHistroyInfoBubbleViewData>>(
        events, this, "BUBBLE CLOSED", [this](const auto& bubble) { InfoBubbleClosed(bubble->Identifier); });

    // An expiry or a purchase can affect each kind of badge, so both recompute them all. The
    // signals below redo only a part.
    _signal->Subscribe<OfferExpiredSignal>(this, &OfferBadges::Refresh);
    _signal->Subscribe<PurchaseIapSignal>(this, &OfferBadges::Refresh);
    _signal->Subscribe<OutOfSpinsIncreasedSignal>(this, &OfferBadges::SetSpecialOffers);
    _signal->Subscribe<OutOfSpinsOfferStartedSignal>(this, &OfferBadges::SetOutOfSpinsOffer);
    _signal->Subscribe<PopupHistoryShowInfoChangedSignal>(
        this, [this](const PopupHistoryShowInfoChangedSignal& changed) { UpdateInfoBubble(changed.Data->Target); });
}

void OfferBadges::Refresh() {
    SetOutOfSpinsOffer();
    SetNewbieOffer();
    SetSpecialOffers();
    SetTieredSpecialOffers();
}

bool OfferBadges::InBoardGameGroup() const {
    return _configManifest->InGroup(ConfigManifestService::BOARD_GAME);
}

bool OfferBadges::HasSpunEnough() const {
    // Missing stats count as zero spins, and reaching the threshold is enough: with a threshold of
    // 20, 19 spins fail and 20 pass.
    const auto stats = _library->Get<GameStats>();
    return (stats ? stats->TotalSpins : 0) >= _spinSettings->OutOfSpinsOfferAtSpins;
}

void OfferBadges::SetSpecialOffers() {
    // The spin count matters only while `IsSpecialActive` is false. Returning here leaves the
    // slots as they were, shown or hidden.
    if (InBoardGameGroup() || _offers->IsSpecialOfferContentLocked() ||
        !(_offers->IsSpecialActive() || HasSpunEnough()))
        return;
    FillBadgeSlots(_slots.Offers, ChooseSpecialOffers(), [this](const SpecialOfferData& offer) {
        return SpecialOfferButtonData{.Identifier = offer.Identifier,
                                      .BlueprintId = _offerSettings->GetVisual(offer.Theme.Value()).BadgeBlueprintId,
                                      .TimeEnd = offer.ValidUntil,
                                      .Theme = offer.Theme.Value(),
                                      .InfoBubbleViewData = GetSpecialOfferInfoBubbleData(),
                                      .DisplayType = offer.Display};
    });
}

// Choosing has a side effect: an offer whose picture can be loaded but is not there yet is left
// out and its picture is requested, so a later pass can give a longer list.
SpecialOfferService::Offers OfferBadges::ChooseSpecialOffers() {
    auto offers = _offers->GetActivePopupOffers();
    // The sort is descending and stable, so multipliers 2, 5, 5 become 5, 5, 2 with the two fives
    // in their former order. It reads the first tier, so an offer in this list must have one.
    std::ranges::stable_sort(offers, std::greater{},
                             [](const auto& offer) { return offer->Tiers[0].VisualMultiplier; });
    SpecialOfferService::Offers chosen;
    // Badges without a picture of their own would look alike.
    std::set<int> plainBadges;
    for (const auto& offer : offers) {
        const auto picture =
            ObjectStorageAddress::SpecialOfferTitle(offer->Theme.Value(), Localization::Instance().LanguageId);
        // `insert` reports true only for a blueprint id that is new to the set. If two offers
        // without a picture both use badge 4, the one sorted first gets it and the other is
        // dropped.
        if (_loader->CanBeLoaded(picture)
                ? SpecialOfferResourceCanBeShown(picture)
                : plainBadges.insert(_offerSettings->GetVisual(offer->Theme.Value()).BadgeBlueprintId).second)
            chosen.push_back(offer);
    }
    return chosen;
}

bool OfferBadges::SpecialOfferResourceCanBeShown(const ObjectStorageAddress& picture) {
    if (_loader->IsLoadedAndSuccess(picture))
        return true;
    // The answer comes to `OnRetrieved`, since this object is passed as the listener.
    _loader->RequestAsync(picture, QueuePriority::High, this);
    return false;
}

void OfferBadges::OnRetrieved(const KilnObjects&, const ObjectStorageAddress& key, CacheResult result) {
    // After a failed load the offer stays without a badge until a later pass asks for the picture
    // again.
    if (!result.Success)
        return;
    // The badge takes a reference of its own.
    _loader->ReturnReference(key, this);
    // The whole choice is made again, so the offer takes its place by value and may push others to
    // later slots.
    SetSpecialOffers();
}

void OfferBadges::SetTieredSpecialOffers() {
    if (InBoardGameGroup())
        return;
    auto offers = _offers->GetActiveTieredOffers();
    // The list is a local one, so erasing from it leaves the service's offers alone.
    std::erase_if(offers, [this](const auto& offer) { return HasTimedOut(*offer); });
    FillBadgeSlots(_slots.TieredOffers, offers, [this](const SpecialOfferData& offer) {
        return SpecialOfferTierBadgeViewData{offer.Identifier, _tieredSettings->GetSettings(offer.Theme),
                                             offer.ValidUntil};
    });
}

bool OfferBadges::HasTimedOut(const SpecialOfferData& tieredOffer) {
    const DateTime finished =
        _history->GetOrCreate(PopupHistoryTarget::TieredOfferFinished(tieredOffer.Identifier))->Information.LastSeen;
    // `MinValue` marks an offer that was never finished, and such an offer does not time out. With
    // a finish at 12:00 and a time-out of 30 minutes, the badge is still due at 12:30 and goes
    // after that.
    return finished != DateTime::MinValue() &&
           finished.AddMinutes(_tieredSettings->GetSettings(tieredOffer.Theme).BadgeTimeOut) < ServerTime::Now();
}

// The value is the end of the offer, and an empty one means that there is no badge.
std::optional<DateTime> OfferBadges::GetNewbieOfferState() const {
    return InBoardGameGroup() ? std::nullopt : _offers->IsNewbieOfferActive();
}

void OfferBadges::SetNewbieOffer() {
    const auto end = GetNewbieOfferState();
    // Without an offer the end falls back to a default date, which stays unseen because the slot
    // is hidden next.
    _slots.NewbieOfferData->ViewData = {*_newbieSettings, end.value_or(DateTime{})};
    _slots.NewbieOfferData->SetShown(end.has_value());
}

std::optional<DateTime> OfferBadges::GetOutOfSpinsOfferState() {
    const auto offer = _offers->GetActiveOutOfSpinsOffer();
    // The end is taken from the cached entry and not from the offer, so an offer without an entry,
    // or with one that has run out, counts as not active.
    const auto entry = offer ? _offers->GetCachedOffer(*offer, 0) : nullptr;
    return entry && entry->IsActive() ? std::optional(entry->ValidUntil) : std::nullopt;
}

void OfferBadges::SetOutOfSpinsOffer() {
    const auto end = InBoardGameGroup() ? std::nullopt : GetOutOfSpinsOfferState();
    _slots.OutOfSpinsOfferData->ViewData = {end.value_or(DateTime{})};
    // A running offer is not enough: the badge stays hidden until the player has reached the spin
    // threshold.
    _slots.OutOfSpinsOfferData->SetShown(end && HasSpunEnough());
}

std::shared_ptr<PopupHistroyInfoBubbleViewData> OfferBadges::GetSpecialOfferInfoBubbleData() const {
    const auto bubble = std::make_shared<PopupHistroyInfoBubbleViewData>();
    // The bubble starts disabled and is enabled by the first active offer whose history entry can
    // still be shown. Later offers are not looked at.
    bubble->Disabled = true;
    for (const auto& offer : _offers->GetActiveOffers()) {
        const auto seen = _history->TryGet(PopupHistoryTarget::SpecialOfferSeen(offer->ProductId()));
        if (!seen || !seen->Information.CanShow())
            continue;
        bubble->Disabled = false;
        bubble->Title = Localize("SpecialOfferFlowActive");
        // This target comes back to `InfoBubbleClosed` when the bubble is closed.
        bubble->Identifier = seen->Target;
        break;
    }
    return bubble;
}

void OfferBadges::UpdateInfoBubble(const PopupHistoryTarget& target) {
    // The side panel refreshes the badge of the event that a TlEventActive target names, and the classic tournament's
    // for a TournamentStart target.
    if (target.Type == PopupHistoryType::SpecialOfferSeen) {
        SetSpecialOffers();
        SetTieredSpecialOffers();
    }
}

void OfferBadges::InfoBubbleClosed(const PopupHistoryTarget& target) {
    // The bubble can stand for any of the seen offers, so closing it hides them all. If only the
    // named entry were hidden, the next pass could find another one and put the bubble up again.
    if (target.Type == PopupHistoryType::SpecialOfferSeen) {
        for (const auto& seen : _history->TryGetAllOfType(target.Type))
            _history->ChangeShowInfo(seen->Target, PopupShowInfo::Hide);
    } else if (target.Type != PopupHistoryType::None) {
        _history->ChangeShowInfo(target, PopupShowInfo::Hide);
        UpdateInfoBubble(target);
    }
}

void OfferBadges::OpenFromBadge(UiBlueprintType type, const std::any& parameters) {
    // `None` means that the mechanic did not take the window, so it is opened here. Opening it in
    // the other cases too would ask for it twice.
    if (_mainMechanic->TryAddPopupFromBadge(type, parameters) == BadgeOpenType::None)
        _orchestrator->Open(type, parameters);
}

void OfferBadges::OpenSpecialOffer(const SpecialOfferButtonData& badge) {
    // The offer may have run out while its badge was still on screen.
    if (!_offers->GetActiveSimpleOffer())
        return;
    // The parameter must have exactly this type, because `SpecialOfferController::Open` casts to
    // it and otherwise keeps the parameter it had.
    OpenFromBadge(UiBlueprintType::SpecialOffer,
                  SpecialOfferParameter{IapReason::ClickedOnHeader(), badge.DisplayType, badge.Identifier});
    SetSpecialOffers();
}

void OfferBadges::OpenSpecialOfferTiered(const SpecialOfferTierBadgeViewData& badge) {
    OpenFromBadge(UiBlueprintType::TieredOffer, TieredOfferParameter{IapReason::ClickedOnHeader(), badge.Identifier});
    SetTieredSpecialOffers();
}

void OfferBadges::OpenNewbieOffer() {
    OpenFromBadge(UiBlueprintType::NewbieOffer, {});
    SetNewbieOffer();
}

void OfferBadges::OpenOutOfSpinsOffer() {
    // Checked again at the press, as the badge shows the state of the last pass.
    if (!GetOutOfSpinsOfferState())
        return;
    OpenFromBadge(UiBlueprintType::OutOfSpinsOffer, IapReason::ClickedOnHeader());
    SetOutOfSpinsOffer();
}
