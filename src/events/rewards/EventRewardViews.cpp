/*
 * The layouts that show the player what an event paid, each filled from a state it is given. The
 * common layout splits one reward into regular and add-on rows, or hands the whole state to the
 * claim-all list when several rewards are shown together. The festival layout adds themed pictures
 * to that, and the gift layout flattens the boxes into one scrolling list. A separate title line
 * turns an event type into a translated name. The collect buttons report a press as the text
 * "COLLECT" and do no paying themselves.
 */
#include "events/rewards/EventRewardViews.h"

#include "assets/game/ObjectStorageAddress.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "events/core/EventTranslator.h"
#include "ui/assetviews/KilnStoreView.h"
#include "ui/assetviews/UniversalViews.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(EventRewardClaimAllView);
REGISTER_COMPONENT(EventRewardView);
REGISTER_COMPONENT(FestivalRewardView);
REGISTER_COMPONENT(EventRewardGiftView);
REGISTER_COMPONENT(EventRewardTitleView);

namespace {

constexpr std::string_view EventCollect = "COLLECT";

} // namespace

// Six rows still go to the fixed grid and seven go to the scrolling list. Only the group on show
// receives the rows, so the hidden one keeps its earlier content until it is used again.
void EventRewardClaimAllView::Render() {
    const bool pooled = State.RegularRewardData.size() > MaxFixedRows;
    _claimAllFixed->SetActive(!pooled);
    _claimAllPooled->SetActive(pooled);
    if (pooled) {
        _pooledRewardGroup->SetState(State.RegularRewardData);
        _pooledRewardGroup->SetOffset(0);
    } else {
        _fixedRewardGroup->SetState(State.RegularRewardData);
    }
}

void EventRewardView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_collectButton.Get(), std::string(EventCollect));
}

// The bundle is optional in a template, and a theme without a translation leaves the bundle's
// state as it was.
void EventRewardView::OnSettingState(const ViewData&, const ViewData& newState) {
    if (!_universalBundleView)
        return;
    if (const auto bundle = EventTranslator::Instance().Translate(newState.ThemeType))
        _universalBundleView->SetState(*bundle);
}

void EventRewardView::Render() {
    const bool hasRegular = !State.RegularRewardData.empty();
    const bool hasAddOns = !State.AddOnRewardData.empty();
    // The claim-all child takes the whole state and chooses its own grid or list. The two ordinary
    // groups are not filled then, because they are switched off below.
    if (State.ClaimAll) {
        _rewardGroup->SetState(State);
    } else {
        _regularRewardGroup->SetState(State.RegularRewardData);
        _addOnRewardGroup->SetState(State.AddOnRewardData);
    }
    // With two regular rows, no add-ons and no joint claim, the sentence and the regular group
    // show, while the sign and the add-on group are hidden.
    _regularInfo->Object().SetActive(hasRegular);
    _addOnInfo->Object().SetActive(hasAddOns);
    _regularRewardGroup->Object().SetActive(!State.ClaimAll);
    _addOnRewardGroup->Object().SetActive(!State.ClaimAll && hasAddOns);
    _claimAllConatiner->SetActive(State.ClaimAll);
    _title->SetText(State.EventTitle);
    _regularInfo->SetText(State.RegularInfo);
    _addOnInfo->SetText(State.AddOnInfo);
}

void FestivalRewardView::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    EventRewardView::OnSettingState(oldState, newState);
    // The exchange stores the new theme and yields the old one in a single step, so a repeated
    // theme ends here and the pictures are not set again. The base call comes first, so the bundle
    // is still refreshed in that case.
    if (newState.ThemeType == std::exchange(_previous, newState.ThemeType))
        return;
    if (_main)
        _main->SetState({ObjectStorageAddress::EventMain(newState.ThemeType)});
    if (_localized)
        _localized->SetState({ObjectStorageAddress::EventTitle(newState.ThemeType)});
}

void EventRewardGiftView::OnUpdate() {
    _rewardGroup->SetOffset(0);
}

void EventRewardGiftView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_collectButton.Get(), std::string(EventCollect));
}

void EventRewardGiftView::OnSettingState(const ViewData&, const ViewData& newState) {
    // Rows follow the order of the boxes and are not merged: two boxes that both hold coins give
    // two coin rows. Only currencies become rows.
    std::vector<EventPanelRewardViewData> rows;
    for (const LootBox& box : newState.LootBoxes) {
        for (const PlayerCurrency& currency : box.Currencies)
            rows.push_back({.Type = currency.Type,
                            .Amount = Localization::Instance().GetLocalizedText({currency.Type, currency.Count})});
    }
    _rewardGroup->SetActive(true);
    _rewardGroup->SetState(rows);
    _rewardGroup->SetOffset(0);
}

void EventRewardGiftView::Render() {
    _regularInfo->Object().SetActive(!State.LootBoxes.empty());
    _regularInfo->SetText(State.RegularInfo);
}

// Several types share one name: the five travel types listed together all read as "Task" and
// "Expert" joined by a space. A type without a case, such as Build, gives the untranslated "...".
std::string EventRewardTitleView::TitleName(TlEventType type) {
    using enum TlEventType;
    const auto joined = [](std::string_view first, std::string_view second) {
        return Localize(first) + " " + Localize(second);
    };
    switch (type) {
    case Attack: return Localize("BombingRush");
    case Raid: return Localize("RaidMaster");
    case TravelMaster:
    case TravelAlt1:
    case TravelAlt2:
    case TravelAlt3:
    case TravelAlt4: return joined("Task", "Expert");
    case SunnyDays: return Localize("SunnyDays");
    case MusicNights:
    case NewbieFestival: return Localize("MusicNights");
    case SportEvent: return Localize("SportEvent");
    case MotorEvent: return Localize("MotorEvent");
    case Halloween: return Localize("HalloweenEvent");
    case FunTraveler: return joined("Top", "Director");
    case TravelTime: return Localize("TravelTime");
    case NewYears: return Localize("NewYearsEvent");
    case Christmas: return Localize("ChristmasEvent");
    case SuperTraveler: return Localize("SuperTraveler");
    case SuperAttack: return Localize("SuperBombingRush");
    case SuperRaid: return Localize("SuperRaidMaster");
    case LargeCoin: return Localize("LargeCoinEventTitle");
    case SmallCoin: return Localize("SmallCoinEventTitle");
    case SuperAttackRaid: return Localize("SuperAttackRaidTitle");
    case TeamChest: return Localize("TeamChest", "", "");
    default: return "...";
    }
}

void EventRewardTitleView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), std::string(EventButtonPressed));
}

void EventRewardTitleView::Render() {
    _title->SetText(Localize("YouRecievedRewardForEvent", TitleName(State.Type)));
}
