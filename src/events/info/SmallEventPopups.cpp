/*
 * Holds the popups of the small timed events: a family that shares one view and one controller,
 * and two of their own, Bet Big and the gem event. A family popup is described by a constant
 * SmallEventMember, whose flags SmallEventController reads to choose title, subtitle, timer and
 * what happens on closing. On opening, a controller fills its _state from EventService and sends
 * it to the window, and the views turn it into text. Button presses come back as named events that
 * the controllers bind in OnWindowBound.
 */
#include "events/info/SmallEventPopups.h"

#include "assets/game/ObjectStorageAddress.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "events/badges/EventSideBadges.h"
#include "events/core/EventAddOns.h"
#include "events/core/EventService.h"
#include "events/core/EventTranslator.h"
#include "events/core/views/ProgressBarView.h"
#include "events/info/IEventShop.h"
#include "net/Countdown.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/InfoMsngrService.h"
#include "ui/assetviews/UniversalViews.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_COMPONENT(SuperRaidEventView);
REGISTER_COMPONENT(BetBigEventView);
REGISTER_COMPONENT(BetBigEventWindow);
REGISTER_COMPONENT(GemEventView);
REGISTER_COMPONENT(GemEventWindow);
REGISTER_SERVICE(BetBigEventController);
REGISTER_WINDOW_KIND(BetBigEvent, {.PopupRank = 55});
REGISTER_SERVICE(GemEventController);
REGISTER_WINDOW_KIND(GemEvent, {.PopupRank = 59});

namespace {

using NumberExtensions::CalculateReward;

// The two colour tags are passed as arguments, so the localized text decides which of its words
// each one tints.
std::string Tinted(std::string_view key, std::string_view first, std::string_view second) {
    return Localize(key, first, second);
}

/// What is left of the event, never less than nothing.
std::string TimeLeft(EventService& events, TlEventType type) {
    return Localize("EndsIn", DateTimeExtensions::ToShortTimeString(Countdown::Left(events.GetEventEnd(type))));
}

// These rows drive SmallEventController. JoinedRewardLine picks how RewardLine words the gift,
// Prize fills in the largest coin amount, and UnlockFlag lets OnClose tell the side badges whether
// an unlock opened the popup.
const SmallEventMember AttackMember{.Type = TlEventType::Attack,
                                    .Blueprint = UiBlueprintType::AttackEvent,
                                    .Title = [] { return Localize("BombingRush"); },
                                    .SubtitleKey = "AttackTimesToGetReward",
                                    .JoinedRewardLine = true,
                                    .Prize = true,
                                    .UnlockFlag = false};
// It has no title of its own: SetViews then sends an empty one, and the view leaves the text of
// the design in place.
const SmallEventMember AttackManiaMember{.Type = TlEventType::AttackMania,
                                         .Blueprint = UiBlueprintType::AttackManiaEvent,
                                         .SubtitleKey = "AttackTimesToGetReward",
                                         .JoinedRewardLine = true,
                                         .Prize = true,
                                         .UnlockFlag = false};
// Since RemembersShown is off, SetViews does not move the bar's starting point on to the progress
// it has just shown. ChecksAdditionalPopups makes closing call the messenger service instead of
// the main mechanic.
const SmallEventMember RaidMember{
    .Type = TlEventType::Raid,
    .Blueprint = UiBlueprintType::RaidEvent,
    .Title = [] { return "<#FFFFD1>" + Localize("RaidTitle") + "<br><#FFFE09>" + Localize("Master"); },
    .SubtitleKey = "RaidTimesToGetReward",
    .JoinedRewardLine = true,
    .Prize = true,
    .RemembersShown = false,
    .ChecksAdditionalPopups = true};
const SmallEventMember SuperAttackMember{
    .Type = TlEventType::SuperAttack,
    .Blueprint = UiBlueprintType::SuperAttackEvent,
    .Title = [] { return Tinted("SuperBombingRushColor", "<#FFE600>", "<#FFFFFF>"); },
    .SubtitleKey = "AttackTimesToGetReward"};
const SmallEventMember SuperRaidMember{.Type = TlEventType::SuperRaid,
                                       .Blueprint = UiBlueprintType::SuperRaidEvent,
                                       .Title = [] { return Tinted("SuperRaidMasterColor", "<#FFFFD1>", "<#FFFE09>"); },
                                       .SubtitleKey = "RaidTimesToGetReward"};
// Without a timer the time text stays empty and OnUpdate does nothing. Without stage tracking only
// a drop in progress sends the bar back to 0, not a higher stage.
const SmallEventMember SuperAttackRaidMember{
    .Type = TlEventType::SuperAttackRaid,
    .Blueprint = UiBlueprintType::SuperAttackRaidEvent,
    .Title = [] { return Tinted("SuperAttackRaidColor", "<#FFE600>", "<#FFFFFF>"); },
    .SubtitleKey = "AttackRaidTimesToGetReward",
    .Timer = false,
    .TracksStage = false};
const SmallEventMember LargeCoinMember{
    .Type = TlEventType::LargeCoin,
    .Blueprint = UiBlueprintType::LargeCoinEvent,
    .Title = [] { return Tinted("LargeCoinEventTitleColor", "<#FFE600>", "<#FFFFFF>"); },
    .SubtitleKey = "LargeCoinEventProgressInfo",
    .UnlockFlag = false};
const SmallEventMember SmallCoinMember{
    .Type = TlEventType::SmallCoin,
    .Blueprint = UiBlueprintType::SmallCoinEvent,
    .Title = [] { return Tinted("SmallCoinEventTitleColor", "<#FFE600>", "<#FFFFFF>"); },
    .SubtitleKey = "SmallCoinEventProgressInfo",
    .UnlockFlag = false};

} // namespace

// The name is pasted into both class names, so AttackEvent needs an AttackEventController and an
// AttackEventWindow. The window kind is registered beside each use, because its rank and options
// differ from popup to popup.
#define SMALL_EVENT_POPUP(Name, Member)                                                                                \
    Name##Controller::Name##Controller() : SmallEventController(Member) {}                                             \
    REGISTER_SERVICE(Name##Controller);                                                                                \
    REGISTER_COMPONENT(Name##Window);

SMALL_EVENT_POPUP(AttackEvent, AttackMember)
REGISTER_WINDOW_KIND(AttackEvent, {.PopupRank = 51});
SMALL_EVENT_POPUP(AttackManiaEvent, AttackManiaMember)
REGISTER_WINDOW_KIND(AttackManiaEvent, {.PopupRank = 112});
SMALL_EVENT_POPUP(RaidEvent, RaidMember)
REGISTER_WINDOW_KIND(RaidEvent, {.PopupRank = 52});
SMALL_EVENT_POPUP(SuperAttackEvent, SuperAttackMember)
REGISTER_WINDOW_KIND(SuperAttackEvent, {.PopupRank = 42, .TapOutsideCloses = false});
SMALL_EVENT_POPUP(SuperRaidEvent, SuperRaidMember)
REGISTER_WINDOW_KIND(SuperRaidEvent, {.PopupRank = 43, .TapOutsideCloses = false});
SMALL_EVENT_POPUP(SuperAttackRaidEvent, SuperAttackRaidMember)
REGISTER_WINDOW_KIND(SuperAttackRaidEvent, {.PopupRank = 46, .TapOutsideCloses = false});
SMALL_EVENT_POPUP(LargeCoinEvent, LargeCoinMember)
REGISTER_WINDOW_KIND(LargeCoinEvent, {.PopupRank = 44, .TapOutsideCloses = false});
SMALL_EVENT_POPUP(SmallCoinEvent, SmallCoinMember)
REGISTER_WINDOW_KIND(SmallCoinEvent, {.PopupRank = 45, .TapOutsideCloses = false});

#undef SMALL_EVENT_POPUP

// The view.

std::string SuperRaidEventView::RewardLine(const EventReward& reward, bool joined) {
    // One of a kind is named in the singular: "1 Life", "2 Lives".
    const auto amount = [](int64_t count, std::string_view key) {
        // For a count of exactly 1 the key loses its last letter, "Coins" becoming "Coin". A key
        // passed here must therefore end in a one-letter plural, and its singular needs a text
        // too. A count of 0 would take the plural.
        return CalculateReward(count, true) + " " +
               Localize(count == 1 ? std::string(key).substr(0, key.size() - 1) : key);
    };
    // The joined form knows only coins, energy and a chest, and sets " & " between those present:
    // coins and a chest give "… Coins & …". A reward of other kinds alone gives an empty line.
    if (joined) {
        std::vector<std::string> parts;
        if (reward.Coins >= 1)
            parts.push_back(amount(reward.Coins, "Coins"));
        if (reward.Energy > 0)
            parts.push_back(amount(reward.Energy, "Spins"));
        if (reward.Chest)
            parts.push_back(Localize(ToString(*reward.Chest)));
        std::string line;
        for (const std::string& part : parts)
            line += (line.empty() ? "" : " & ") + part;
        return line;
    }
    // Here one kind is named, and each later match replaces the one before, so the order of the
    // checks is the ranking. A reward of coins and bucks names the bucks only, and a mystery box
    // wins over everything.
    std::string line;
    if (reward.Coins >= 1)
        line = amount(reward.Coins, "Coins");
    if (reward.Energy > 0)
        line = amount(reward.Energy, "Spins");
    if (reward.Chest)
        line = Localize(ToString(*reward.Chest));
    if (reward.ToolboxRegular > 0)
        line = Localization::Instance().GetLocalizedText(PlayerCurrency::ToolBoxRegular(reward.ToolboxRegular));
    if (reward.TeamToken > 0)
        line = amount(reward.TeamToken, "TeamTokens");
    if (reward.Bucks > 0)
        line = amount(reward.Bucks, "Bucks");
    if (reward.SpinToken > 0)
        line = amount(reward.SpinToken, "SpinTokens");
    if (reward.Rolls > 0)
        line = amount(reward.Rolls, "Rolls");
    if (!reward.MysteryBox.empty())
        line = Localize("MysteryBox");
    return line;
}

void SuperRaidEventView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), std::string(EventGotItPressed));
}

void SuperRaidEventView::OnSettingState(const ViewData&, const ViewData& newState) {
    if (!_view)
        return;
    // A type without a bundle leaves the view as it was.
    if (const auto bundle = EventTranslator::Instance().Translate(newState.Type))
        _view->SetState(*bundle);
}

void SuperRaidEventView::Render() {
    // An empty title must not wipe the text that the design brings.
    if (_title && !State.Title.empty())
        _title->SetText(State.Title);
    _progressTweenView->SetState(State.ProgressView);
    if (_timer)
        _timer->SetText(State.EndsIn);
    if (_prize)
        _prize->SetText(State.Prize);
    // The text gets the progress needed as its first argument and the worded gift as its second.
    const std::string subtitle =
        Localize(State.SubtitleKey, State.MaxProgress, RewardLine(State.Reward, State.JoinedRewardLine));
    // The running timer can bring a new state in which only the time differs, so the label is
    // touched only when its own text has changed.
    if (_subTitle->Text() != subtitle)
        _subTitle->SetText(subtitle);
}

// The controller of the family.

void SmallEventController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null for empty parameters or another type, so such an
    // opening counts as not coming from an unlock. The flag is set before the base call so that
    // whatever that call sets off already sees it.
    const auto* unlocked = std::any_cast<bool>(&parameters);
    _openedFromUnlock = unlocked && *unlocked;
    WiredController::Open(parameters);
}

void SmallEventController::OnWindowBound() {
    On("GOT IT", &SmallEventController::ClosePopup);
    On("CLOSE", &SmallEventController::ClosePopup);
    // The starting point of the bar for SetViews: only progress made after the binding is
    // animated.
    _displayProgress = _eventService->GetEventProgress(_eventType);
    _lastStage = _eventService->GetEventStage(_eventType);
}

void SmallEventController::OnOpen() {
    if (_eventService->CheckIfShouldClose(_eventType))
        ClosePopup();
    SetViews();
}

void SmallEventController::OnUpdate() {
    if (!_member.Timer)
        return;
    // Changes the time alone and sends the rest of the state as SetViews built it.
    _state.EventData.EndsIn = EndsIn();
    SetState(_state);
}

void SmallEventController::OnClose() {
    if (_member.ChecksAdditionalPopups)
        _infoMsngr->CheckAdditionalPopups();
    else
        _mainMechanicService->CheckPopupsAndTryAutoSpin();
    // Written for both outcomes, so a popup opened in another way clears the flag that an earlier
    // unlock may have left.
    if (_member.UnlockFlag)
        _sideBadges->AnimateClosedBadge = _openedFromUnlock;
}

std::string SmallEventController::EndsIn() {
    return _member.Timer ? TimeLeft(*_eventService, _eventType) : "";
}

void SmallEventController::SetViews() {
    const int max = _eventService->GetMaxProgress(_eventType);
    const int progress = _eventService->GetEventProgress(_eventType);
    const int stage = _eventService->GetEventStage(_eventType);
    SuperRaidEventViewData& data = _state.EventData;
    data.Type = _eventType;
    data.Title = _member.Title ? _member.Title() : "";
    // The bar starts at the progress last shown unless it has begun anew. With 7 shown before and
    // 9 now it runs from 7 to 9; with 2 now, or with a higher stage where that is tracked, it runs
    // from 0.
    if ((_member.TracksStage && _lastStage < stage) || progress < _displayProgress)
        _displayProgress = 0;
    // This replaces the whole nested view data, so anything the reward added to it earlier is gone
    // until the call below adds it again.
    data.ProgressView = {
        .ProgressView = {
            .DisplayProgress = _displayProgress, .CurrentProgress = progress, .MaxProgress = max, .UseOffset = false}};
    data.MaxProgress = max;
    data.EndsIn = EndsIn();
    data.Reward = _eventService->GetReward(_eventType);
    // Needs both the fresh progress data and the reward, so it must come after the two are set.
    EventService::SetEventProgressRewardView(data.ProgressView, data.Reward);
    data.Prize = _member.Prize ? CalculateReward(_eventService->GetMaxCoinAmount(_eventType), false) : "";
    data.SubtitleKey = std::string(_member.SubtitleKey);
    data.JoinedRewardLine = _member.JoinedRewardLine;
    SetState(_state);
    // When this is skipped, a later call compares with the older values again and the bar repeats
    // the same growth.
    if (_member.RemembersShown) {
        _displayProgress = progress;
        _lastStage = stage;
    }
}

// Bet Big.

void BetBigEventView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), "GOT IT");
}

void BetBigEventView::Render() {
    _title->SetText(State.Title);
    _endsIn->SetText(State.EndsIn);
}

void BetBigEventWindow::SetState(const ViewData& state) {
    _view->SetState(state.BetBigData);
    // The store picture is optional in the design, while the main view must be there.
    if (_storeView)
        _storeView->SetState(state.StoreView);
}

void BetBigEventController::OnWindowBound() {
    On("GOT IT", &BetBigEventController::Dismiss);
    On("CLOSE", &BetBigEventController::Dismiss);
}

void BetBigEventController::OnOpen() {
    if (_eventService->CheckIfShouldClose(TlEventType::BetBig))
        Dismiss();
    _state.StoreView.Address = ObjectStorageAddress::EventMain(TlEventType::BetBig);
    // The title is put together from two localized parts, each behind a colour tag of its own.
    _state.BetBigData.Title = CompositeFormat("<#FFFE55>{0} <#E8332C>{1}", Localize("BetBigTitle"), Localize("Big"));
    SetViews();
}

// Renews only the time and sends the whole state, so the title and the store address must already
// be in it; OnOpen sets them first.
void BetBigEventController::SetViews() {
    _state.BetBigData.EndsIn = TimeLeft(*_eventService, TlEventType::BetBig);
    SetState(_state);
}

void BetBigEventController::OnClose() {
    _mainMechanicService->CheckPopupsAndTryAutoSpin();
}

// Gem Bonanza.

void GemEventView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_shopButton.Get(), "SHOP_PRESSED");
}

void GemEventView::Render() {
    // Turns the multiplier into the extra percentage: 1.5 becomes 150 - 100 = 50, and 1 becomes 0.
    _subtitle->SetText(Localize("GemEventMoreGems", static_cast<double>(State.Multiplier) * 100 - 100));
}

void GemEventWindow::SetState(const ViewData& state) {
    _gemEventView->SetState(state.GemData);
    _endsIn->SetState(state.EndsInData);
}

void GemEventController::OnWindowBound() {
    On("SHOP_PRESSED", &GemEventController::OnShopPressed);
    On("CLOSE", &GemEventController::Dismiss);
    // Cleared at each binding, because OnOpen writes the multiplier only when the event has data;
    // otherwise the one from an earlier showing would remain.
    _state = {};
}

void GemEventController::OnOpen() {
    if (_eventService->CheckIfShouldClose(TlEventType::GemsMultiplier))
        Dismiss();
    // Without data for the event the multiplier keeps the default of the view data.
    if (const auto* gems = _eventService->GetAdditionalDataTyped<GemEventData>(TlEventType::GemsMultiplier))
        _state.GemData.Multiplier = gems->Multiplier;
    SetState(_state);
}

void GemEventController::OnUpdate() {
    _state.EndsInData.Text = TimeLeft(*_eventService, TlEventType::GemsMultiplier);
    // Checked at each update too, so that the popup closes itself when the event runs out while it
    // is open.
    if (_eventService->CheckIfShouldClose(TlEventType::GemsMultiplier))
        Dismiss();
    SetState(_state);
}

void GemEventController::OnShopPressed() {
    // The section is changed before the shop is told to scroll, so that the gem packs are brought
    // up in the section the player is being taken to. The popup goes last.
    _orchestrator->GoToSection(SectionIndex::Shop, SectionChangeType::Other, UiBlueprintType::GemEvent);
    _shop->FocusOnGemPacks();
    Dismiss();
}

void GemEventController::OnClose() {
    _mainMechanicService->CheckPopupsAndTryAutoSpin();
}
