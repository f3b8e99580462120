/*
 * Pays out the rewards of events and shows them in a window. `ShowReward` gathers the rewards and
 * advances the event's stage, while `ShowFailedRewards` only marks that the service's pending list
 * is to be paid; both then open the window. `OnOpen` freezes the currency displays and the spin
 * state, records and pays the rewards, and only then builds the view. Closing may pass through a
 * mystery box window first, and `ExecuteClose` then lifts the freezes and decides what the main
 * mechanic does next. `_rewards`, `_type` and `_failedRewardsInProgress` carry the claim through
 * these steps, so they must be set before the window opens.
 */
#include "events/rewards/EventRewardController.h"

#include "core/extensions/NumberExtensions.h"
#include "core/threading/AsyncProcessor.h"
#include "data/Library.h"
#include "data/kinds/TlEventTypeExtensions.h"
#include "data/profile/BuildingEventCache.h"
#include "economy/CurrencyTweens.h"
#include "engine/base/Log.h"
#include "events/core/EventService.h"
#include "events/core/EventSettings.h"
#include "events/core/EventState.h"
#include "net/profile/DataLoader.h"
#include "net/telemetry/EventQueue.h"
#include "shell/events/EventSignals.h"
#include "shell/header/HeaderController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/EconomyInfoPopups.h"
#include "shell/popups/InfoMsngrService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(EventRewardController);
REGISTER_WINDOW_KIND(EventReward, {.SubPopup = true, .BackCloses = false, .TapOutsideCloses = false});

namespace {

/// A claim of several stages never runs away, whatever the tables say.
constexpr int MaxStagesAtOnce = 100;

constexpr std::string_view RewardColor = "<#FFFFD1>";
// Opens with a line break, so a coloured name made of two parts stands on two lines.
constexpr std::string_view SecondColor = "<br><#FFFE09>";
constexpr std::string_view Gold = "<#FFE600>";
constexpr std::string_view White = "<#FFFFFF>";

// Values other than gold and silver come out as bronze, so callers that must tell an unknown chest
// apart check the range themselves.
CurrencyType ChestCurrency(ChestType chest) {
    switch (chest) {
    case ChestType::GOLD: return CurrencyType::ChestGold;
    case ChestType::SILVER: return CurrencyType::ChestSilver;
    default: return CurrencyType::ChestBronze;
    }
}

std::string Text(const PlayerCurrency& currency) {
    return Localization::Instance().GetLocalizedText(currency);
}

Json CurrencyList(const std::vector<PlayerCurrency>& currencies) {
    Json list = Json::Array();
    for (const PlayerCurrency& currency : currencies)
        list.Add(Json::Object({{"Type", ToString(currency.Type)}, {"Amount", currency.Count}}));
    return list;
}

} // namespace

// Gathers the rewards of one event and opens the window. The two attempts at multiple rewards come
// first and fill `_rewards` themselves; the second is made only if the first declines. Otherwise
// the stages are claimed here, several or just one. Payment does not happen here but in `OnOpen`.
void EventRewardController::ShowReward(TlEventType type) {
    _rewards.clear();
    _failedRewardsInProgress = false;
    _mutex->Release();
    if (_eventService->TryMultipleVillageDoneRewards(type, _rewards) ||
        _eventService->TryMultipleTieredEventCompletion(type, _rewards)) {
        _claimAll = false;
    } else {
        const EventDescription* description = _eventSettings->GetDescription(type);
        // Leaves without opening a window. `_type` is still that of the previous claim, as it is
        // set only at the end.
        if (!description)
            return;
        if (_eventService->CheckIfReachedMultiple(type, description->Info.MultipleClaimTierCount) ||
            _eventService->IsEventProgressTiered(type)) {
            _claimAll = true;
            // Takes one reward per stage until the service reports no further one. The reward is
            // fetched before the stage advances, since `GetReward` is given only the type and has
            // to go by the event's present progress.
            for (int stage = 0; stage < MaxStagesAtOnce && _eventService->CheckIfNextStageAndReward(type); ++stage) {
                _rewards.push_back(_eventService->GetReward(type));
                _eventService->ProgressToNextStage(type, false, false);
            }
        } else {
            // The single claim takes the present stage's reward without asking
            // `CheckIfNextStageAndReward`, so the caller must know that one is due.
            _claimAll = false;
            _rewards.push_back(_eventService->GetReward(type));
            _eventService->ProgressToNextStage(type, false, false);
        }
    }
    // Must be set before the window opens, because `OnOpen` chooses the layout by it.
    _type = type;
    _orchestrator->Open<EventRewardController>();
}

// Opens the window for rewards that are still pending. The flag sends `OnOpen` down its other
// path, which also finds the type, so none is set here.
void EventRewardController::ShowFailedRewards() {
    _claimAll = _eventService->FailedEventRewards.size() > 1;
    _failedRewardsInProgress = true;
    // Only the pending list is paid, never what an earlier opening showed.
    _rewards.clear();
    _orchestrator->Open<EventRewardController>();
}

void EventRewardController::OnWindowBound() {
    On("COLLECT", &EventRewardController::OnCollectPressed);
}

void EventRewardController::OnOpen() {
    // The freezes precede the payment below and last until `ExecuteClose`. Each one set here has
    // its counterpart there, and a new one needs both.
    _currencyTweens->FreezeCoins(true);
    _currencyTweens->FreezeDisplayValue(CurrencyType::HardCurrency, true);
    _mainMechanicService->SetFreezeSpinState(true);
    if (_failedRewardsInProgress) {
        if (_eventService->HasPendingEventRewards()) {
            // A copy of the pending list, because paying may shrink the service's own list while
            // the window still has to show these rewards.
            _rewards = _eventService->FailedEventRewards;
            _type = TlEventType::NewbieFestival;
            // The window has a single title and theme, so with rewards of several events the first
            // one decides. The type set above stands in only when the list is empty.
            if (!_rewards.empty())
                _type = _rewards.front().EventType;
        }
        CollectFailedRewards();
    } else {
        CollectReward();
    }
    // The view is built after the payment. For Build this order matters twice over, as
    // `SetGiftViewData` looks for further rewards that are due and pays those as well.
    if (_type == TlEventType::Build)
        SetGiftViewData();
    else
        SetViewData();
    _signals->Fire<TryUpdateSpinnerTieredBarSignal>();
}

void EventRewardController::OnClose() {
    // With a mystery box to open, the rest of the closing waits for that window's callback, so the
    // freezes hold until then. The flag is cleared first, so the same box is not opened again at a
    // later close. The callback holds `this`, so the controller has to outlive that window.
    if (_claimMysteryBox) {
        _claimMysteryBox = false;
        _orchestrator->Open<MysteryBoxClaimController>(MysteryBoxClaimController::MysteryBoxClaimData{
            .Rewards = _mysteryBoxRewards, .Callback = [this] { ExecuteClose(); }});
        return;
    }
    ExecuteClose();
}

// Records, pays and then saves, so that the save contains the payment.
void EventRewardController::CollectReward() {
    RecordRewardCollection(_rewards);
    _eventService->CollectRewards(_rewards);
    _dataLoader->SaveGameAndFireSignal();
}

void EventRewardController::CollectFailedRewards() {
    RecordRewardCollection(_rewards);
    _eventService->CollectRewards(_rewards);
}

// Reports each reward to telemetry: one "EventBonus", and an "EventAddOn" if there is anything
// additional. It is more than a log, though: it may send the event's claim, and it sets the
// mystery box fields that `OnClose` reads, so it has to run before the window closes.
void EventRewardController::RecordRewardCollection(const std::vector<EventReward>& rewards) {
    for (const EventReward& reward : rewards) {
        std::shared_ptr<EventState> state;
        // The call also fills `state`, which is needed below for the identifier. The claim is sent
        // only for stage 0 of an event that is still active.
        if (_eventService->IsEventActive(reward.EventType, state) && reward.Stage == 0)
            _eventService->TrySendEventClaim(*state);
        // An event without a state is reported with the identifier -1.
        const int identifier = state ? state->Identifier : -1;
        // Tool boxes count only while the Building event is active; otherwise 0 is reported.
        // `AddRows` applies the same condition to what the player sees.
        const bool buildingActive = _eventService->IsEventActive(TlEventType::Building);
        _claimMysteryBox = !reward.MysteryBox.empty();
        if (_claimMysteryBox)
            _mysteryBoxRewards = reward.MysteryBox;

        Json bonus = Json::Object({{"Type", static_cast<int>(reward.EventType)},
                                   {"Stage", reward.Stage},
                                   {"Coins", reward.Coins},
                                   {"Energy", reward.Energy},
                                   {"ToolboxRegular", buildingActive ? reward.ToolboxRegular : 0},
                                   {"TeamToken", reward.TeamToken},
                                   {"Bucks", reward.Bucks},
                                   {"Experience", reward.Experience},
                                   {"SpinToken", reward.SpinToken},
                                   {"Rolls", reward.Rolls},
                                   {"FailedRewards", _failedRewardsInProgress}});
        if (!reward.MysteryBox.empty())
            bonus.Set("MysteryBox", CurrencyList(reward.MysteryBox));
        bonus.Set("ID", identifier);
        if (reward.Chest)
            bonus.Set("Chest", ToString(*reward.Chest));
        _eventQueue->Enqueue("EventBonus", bonus.ToText());

        std::vector<PlayerCurrency> additional;
        // Add-on rewards count only while the event's add-on is active, extra rewards regardless.
        // `AddRows` builds its list by the same rule, and the two should change together.
        if (_eventService->CheckIfAddOnActive(reward.EventType))
            additional = reward.AddOnRewards;
        additional.insert(additional.end(), reward.ExtraRewards.begin(), reward.ExtraRewards.end());
        if (!additional.empty())
            _eventQueue->Enqueue("EventAddOn", Json::Object({{"Type", static_cast<int>(reward.EventType)},
                                                             {"Stage", reward.Stage},
                                                             {"Rewards", CurrencyList(additional)}})
                                                   .ToText());
    }
}

// Lifts the freezes of `OnOpen` and then chooses one way on. The order of the tests matters:
// pending rewards first, then an event that has ended, then a Build event, and last the event's
// descriptors.
void EventRewardController::ExecuteClose() {
    _currencyTweens->FreezeCoins(false);
    _currencyTweens->FreezeDisplayValue(CurrencyType::HardCurrency, false);
    _mainMechanicService->SetFreezeSpinState(false);
    // Reads and resets the flag in one step, so the next opening is not taken for another payment
    // of pending rewards. After such a payment nothing depends on `_type`, which may stand for
    // several events.
    if (std::exchange(_failedRewardsInProgress, false)) {
        _mainMechanicService->CheckPopupsAndTryAutoSpin();
        return;
    }
    // Travel events carry on below even when they are no longer active; other events that have
    // ended stop here.
    const bool travel = _eventService->IsTravelEvent(_type) || _eventService->IsTieredTravelEvent(_type);
    if (!travel && !_eventService->IsEventActive(_type)) {
        _mainMechanicService->LastEventRewardCollected();
        return;
    }
    // Asks whether the player has a Build event at all, not whether this reward came from one. If
    // so, the check of popups moves to the next frame and the badge signal and everything after it
    // are skipped.
    if (const auto states = _data->Get<EventStates>(); states && states->GetEvent(TlEventType::Build)) {
        _async->DelayToNextFrame(
            AsyncProcessor::Action(this, [this] { _mainMechanicService->CheckPopupsAndTryAutoSpin(); }));
        return;
    }
    const bool travelling = _eventService->IsCorrectEventDescriptor(_type, TlEventDescriptor::VillageCompleteEvent) ||
                            _eventService->IsCorrectEventDescriptor(_type, TlEventDescriptor::TieredTravelEvent);
    const bool progressing = _eventService->IsCorrectEventDescriptor(_type, TlEventDescriptor::ProgressEvent) ||
                             _eventService->IsCorrectEventDescriptor(_type, TlEventDescriptor::FestivalEvent);
    // An event with none of these five descriptors needs nothing more than the lifted freezes.
    if (!travelling && !progressing && !_eventService->IsCorrectEventDescriptor(_type, TlEventDescriptor::TeamEvent))
        return;
    _signals->Fire(CheckEventBadgeProgressSignal{.Type = _type, .NextFrame = false});
    const auto first = _eventService->CheckIfAnyEventHasProgress();
    if (!first)
        return;
    // Compares the first event that has progress with the one just claimed. If Raid was claimed
    // and Attack comes first, popups and auto spin are checked; if Raid itself comes first and is
    // not tiered, the main mechanic is told that its primary event was collected. A travel event
    // that comes first and is not tiered takes neither way and goes straight to the additional
    // popups.
    if (_eventService->IsEventProgressTiered(_type) || *first != _type)
        _mainMechanicService->CheckPopupsAndTryAutoSpin();
    else if (!travelling && *first != TlEventType::Build)
        _mainMechanicService->PrimaryEventRewardCollected();
    if (travelling)
        _infoMsngr->CheckAdditionalPopups();
}

std::unique_ptr<IAutomationAction> EventRewardController::Automate(IAutomationStrategy&) {
    // The window exists only while it is open, so without one there is no action to offer.
    return Window ? Window->GetAction("") : nullptr;
}

// Writes the event's localized name, either with colour tags for the title or plain for use inside
// a sentence. A type without a case yields "..." and false; the view builders here ignore the
// result and would show those dots.
bool EventRewardController::GetEventName(TlEventType type, std::string& name, bool colored) const {
    using enum TlEventType;
    // Joins two localized parts. `after` is added only to the coloured form, so TravelTime ends in
    // an exclamation mark in the title but not in running text.
    const auto pair = [&](std::string_view first, std::string_view second, std::string_view after = "") {
        return colored ? std::string(RewardColor) + Localize(first) + std::string(SecondColor) + Localize(second) +
                             std::string(after)
                       : Localize(first) + " " + Localize(second);
    };
    // Here the translation itself places the colours: the coloured text has its own key and
    // receives both tags as arguments, so both keys must exist for each name.
    const auto tinted = [&](std::string_view plain, std::string_view key, std::string_view first,
                            std::string_view second) {
        return colored ? Localize(key, first, second) : Localize(plain);
    };
    name = "...";
    switch (type) {
    case Attack: name = Localize("BombingRush"); break;
    // The plain name has a key of its own and is not joined from the two parts of the title.
    case Raid: name = colored ? pair("RaidTitle", "Master") : Localize("RaidMaster"); break;
    case TravelMaster: name = pair("Task", "Expert"); break;
    case FunTraveler: name = pair("Top", "Director"); break;
    case TravelAlt2: name = pair("Task", "inTime"); break;
    case TravelAlt4: name = pair("Go", "Getter"); break;
    case TravelTime: name = pair("Task", "Solver", "!"); break;
    case TravelAlt1: name = pair("Master", "Achiever", "!"); break;
    case TravelAlt3: name = pair("ILove", "Tasking", "!"); break;
    // The tiered travel events reuse words of the other travel names but ignore `colored`, so even
    // their title is plain and on one line.
    case TieredTravel1: name = Localize("ILove") + " " + Localize("Tasking"); break;
    case TieredTravel2: name = Localize("Task") + " " + Localize("inTime"); break;
    case TieredTravel3: name = Localize("Master") + " " + Localize("Achiever"); break;
    case TieredTravel4: name = Localize("Go") + " " + Localize("Getter"); break;
    case SunnyDays:
    case SportEvent:
    case MotorEvent: name = Localize(ToString(type)); break;
    case MusicNights:
    case NewbieFestival: name = Localize("MusicNights"); break;
    case Halloween: name = Localize("HalloweenEvent"); break;
    case NewYears: name = Localize("NewYearsEvent"); break;
    case Christmas: name = Localize("ChristmasEvent"); break;
    case Build: name = Localize("BuildEventTitle"); break;
    case SuperTraveler: name = tinted("SuperTraveler", "SuperTravelerColor", "<#ACFF70>", White); break;
    case SuperRaid: name = tinted("SuperRaidMaster", "SuperRaidMasterColor", "<#FFFFD1>", "<#FFFE09>"); break;
    case SuperAttack: name = tinted("SuperBombingRush", "SuperBombingRushColor", Gold, White); break;
    case LargeCoin: name = tinted("LargeCoinEventTitle", "LargeCoinEventTitleColor", Gold, White); break;
    case SmallCoin: name = tinted("SmallCoinEventTitle", "SmallCoinEventTitleColor", Gold, White); break;
    case SuperAttackRaid: name = tinted("SuperAttackRaidTitle", "SuperAttackRaidColor", Gold, White); break;
    case TeamChest: name = colored ? Localize("TeamChest", Gold, White) : Localize("TeamChest", "", ""); break;
    case AttackMania:
    case CandyRush:
    case CoolFrenzy:
    case DreamVacation:
    case GemCollector:
    case RoadTrip:
    case RockNRoll:
    case TripShot:
    case WalkOfFame:
    case CelebrityMansions:
    case PaparazziFinds: name = Localize(ToString(type)); break;
    case Building:
        // The name follows the cached theme, so theme 3 reads the key "BuildingTheme3". Without a
        // cache theme 0 is used.
        if (const auto cache = _data->Get<BuildingEventCache>())
            name = Localize(Format("BuildingTheme{}", cache->Theme));
        else
            name = Localize("BuildingTheme0");
        break;
    default: return false;
    }
    return true;
}

// Turns a reward into one gift box for the Build layout. The box looks like a gold chest whatever
// is inside. Only the chest, coins, energy, shield and add-on rewards are put in; a further field
// of `EventReward` needs a line here to be seen.
LootBox EventRewardController::RewardToLootBox(const EventReward& reward) {
    LootBox box{.Visual = {CurrencyType::ChestGold, 1}};
    // The range is tested first because `ChestCurrency` would turn an unknown value into bronze.
    if (reward.Chest && *reward.Chest >= ChestType::BRONZE && *reward.Chest <= ChestType::GOLD)
        box.Currencies.push_back({ChestCurrency(*reward.Chest), 1});
    if (reward.Coins > 0)
        box.Currencies.push_back(PlayerCurrency::Coins(reward.Coins));
    if (reward.Energy > 0)
        box.Currencies.push_back(PlayerCurrency::Energy(reward.Energy));
    if (reward.Shield > 0)
        box.Currencies.push_back(PlayerCurrency::ShieldMinutes(reward.Shield));
    box.Currencies.insert(box.Currencies.end(), reward.AddOnRewards.begin(), reward.AddOnRewards.end());
    return box;
}

// Appends the rows of one reward to both lists without clearing them, so the caller can go through
// several rewards. Amounts are not summed: two rewards with coins give two rows of coins.
void EventRewardController::AddRows(const EventReward& reward, std::vector<EventPanelRewardViewData>& regular,
                                    std::vector<EventPanelRewardViewData>& additional) {
    const auto add = [&](CurrencyType type, int64_t count) {
        // Amounts of zero or less get no row, so the calls below need no tests of their own.
        if (count > 0)
            regular.push_back({.Type = type, .Amount = Text({type, count})});
    };
    add(CurrencyType::Coins, reward.Coins);
    add(CurrencyType::Energy, reward.Energy);
    add(CurrencyType::ShieldMinutes, reward.Shield);
    if (reward.Chest) {
        // A chest of an unknown type still gets a row, with the bronze kind, but without the
        // localized amount.
        const bool known = *reward.Chest >= ChestType::BRONZE && *reward.Chest <= ChestType::GOLD;
        const CurrencyType chest = ChestCurrency(*reward.Chest);
        regular.push_back({.Type = chest, .Amount = known ? Text({chest, 1}) : ""});
    }
    add(CurrencyType::VipExperience, reward.Experience);
    if (_eventService->IsEventActive(TlEventType::Building))
        add(CurrencyType::ToolBoxRegular, reward.ToolboxRegular);
    add(CurrencyType::TeamToken, reward.TeamToken);
    add(CurrencyType::Bucks, reward.Bucks);
    add(CurrencyType::SpinToken, reward.SpinToken);
    add(CurrencyType::Rolls, reward.Rolls);
    if (!reward.MysteryBox.empty())
        regular.push_back(
            {.Type = CurrencyType::MysteryBox, .Amount = Text(PlayerCurrency::MysteryBox(reward.MysteryBox))});

    std::vector<PlayerCurrency> more;
    if (_eventService->CheckIfAddOnActive(reward.EventType))
        more = reward.AddOnRewards;
    more.insert(more.end(), reward.ExtraRewards.begin(), reward.ExtraRewards.end());
    for (const PlayerCurrency& item : more) {
        using enum CurrencyType;
        // These kinds are written out by the localization; others show only their formatted
        // number.
        const bool named = item.Type == Coins || item.Type == Energy || item.Type == ShieldMinutes || item.IsChest();
        additional.push_back(
            {.Type = item.Type, .Amount = named ? Text(item) : NumberExtensions::CalculateReward(item.Count, false)});
    }
}

// Fills the ordinary layout from `_rewards`. `view` refers into `_state`, so what is written
// through it is what `SetState` passes on at the end.
void EventRewardController::SetViewData() {
    // Starts from the default state, or the rows of an earlier opening would stay, since `AddRows`
    // only appends.
    _state = GetDefaultState();
    EventRewardViewDataBase& view = _state.RewardViewData;
    view.ClaimAll = _claimAll;
    std::vector<EventPanelRewardViewData> additional;
    for (const EventReward& reward : _rewards)
        AddRows(reward, view.RegularRewardData, additional);
    // A single reward keeps its additional rows in their own list. From two rewards on they go
    // behind the regular rows: two rewards with three regular rows and one additional row each
    // give eight rows in one list. That is why they are gathered apart until the loop has ended.
    auto& target = _rewards.size() >= 2 ? view.RegularRewardData : view.AddOnRewardData;
    target.insert(target.end(), additional.begin(), additional.end());

    // The title takes the coloured name, while the sentence below takes the plain one.
    GetEventName(_type, view.EventTitle, true);
    std::string name;
    GetEventName(_type, name, false);
    if (TlEventTypeExtensions::IsTravelEvent(_type)) {
        const auto state = _eventService->GetEventState(_type);
        // The travel data is looked up by the village level held in the event's state, so without
        // a state there is none. This also makes `state->Stage` valid below, which is reached only
        // with data. Without it the sentence keeps its default and a warning is logged.
        const auto travel = state ? _eventService->GetTravelEventData(_type, state->VillageLvl) : std::nullopt;
        if (!travel)
            Log::Warning("Travel event data not found! Need to fix it!");
        else if (travel->MaxTier >= 1)
            view.RegularInfo = Localize("YouRecievedRewardForTravelEvent", state->Stage, travel->MaxTier, name);
        else
            view.RegularInfo = Localize("YouRecievedRewardForEvent", name);
    } else {
        view.RegularInfo = Localize("YouRecievedRewardForEvent", name);
    }
    _state.ThemeType = view.ThemeType = _type;
    view.AddOnInfo = "+";
    SetState(_state);
}

// Fills the gift layout of the Build event, one box per reward. Unlike `SetViewData` it also
// changes the player's progress, so it must run just once per opening.
void EventRewardController::SetGiftViewData() {
    _state = GetDefaultState();
    EventRewardViewDataBase& view = _state.RewardViewData;
    for (const EventReward& reward : _rewards)
        view.LootBoxes.push_back(RewardToLootBox(reward));

    // Further rewards of the event that are due as well are shown here too, and paid as they are shown: the first
    // of those that were due at the start, then the stages that the progress has reached since.
    std::vector<EventReward> further;
    // A reference to the service's own list, so the loop sees what `CollectRewards` removes from
    // it.
    auto& pending = _eventService->FailedEventRewards;
    // Takes rewards only from the front and stops at the first one of another event: with Build,
    // Build, Raid, Build pending, two are taken and the last one waits.
    for (int step = 0; step < MaxStagesAtOnce && !pending.empty() && pending.front().EventType == _type; ++step) {
        // A copy, because the element may be removed from the list before the reward is used again
        // below.
        const EventReward reward = pending.front();
        const size_t before = pending.size();
        _eventService->CollectRewards({reward});
        // If paying did not shorten the list, the entry is removed here. Otherwise the next round
        // would find the same reward in front and pay it again.
        if (pending.size() == before)
            pending.erase(pending.begin());
        further.push_back(reward);
    }
    for (int step = 0; step < MaxStagesAtOnce && _eventService->CheckIfNextStageAndReward(_type); ++step) {
        const EventReward reward = _eventService->GetReward(_type);
        // Each stage is paid before the event moves on, and the check in the loop's head then
        // looks at the new stage. The limit applies to this loop and to the one above separately.
        _eventService->CollectRewards({reward});
        _eventService->ProgressToNextStage(_type, false, false);
        further.push_back(reward);
    }
    // The payments of both loops are recorded and saved once, together, and only if there were
    // some.
    if (!further.empty()) {
        RecordRewardCollection(further);
        _dataLoader->SaveGameAndFireSignal();
        for (const EventReward& reward : further) {
            view.LootBoxes.push_back(RewardToLootBox(reward));
            // Joins them to the claim, so `_rewards` holds everything this window shows. This
            // comes after the recording, which is given `further` alone: the earlier rewards were
            // already recorded in `OnOpen`.
            _rewards.push_back(reward);
        }
    }

    view.AddOnInfo = "+";
    std::string name;
    GetEventName(_type, name, false);
    view.RegularInfo = Localize("YouRecievedRewardForEvent", name);
    _state.ThemeType = view.ThemeType = _type;
    // Comes last, once the boxes, the texts and the theme are in `_state`.
    SetState(_state);
}
