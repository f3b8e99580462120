/*
 * Drives two badges beside the main screen, one leading to the board with the roll count, the
 * other offering more rolls. Initialize registers both slots and their callbacks, then subscribes
 * to signals that end in Update, which works both badges out afresh from the wallet, the event and
 * the board game's service. A press travels from the view through the window's event dispatcher to
 * OnPressed or OnOutOfRollsPressed. The freeze flag and the kept roll count survive between
 * refreshes, so the number shown can lag behind the wallet.
 */
#include "game/boardgame/BoardGameSideBadge.h"

#include "commerce/offers/SpecialOfferService.h"
#include "commerce/offers/SpecialOfferSignals.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "competition/realtime/RealtimeTournamentService.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/configs/ConfigManifestService.h"
#include "data/currency/Currencies.h"
#include "data/profile/BoardGameEventCache.h"
#include "economy/CurrencySignals.h"
#include "economy/settings/SettingsService.h"
#include "economy/signals/SpinSignals.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "events/badges/EventSideBadges.h"
#include "events/core/EventService.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/BoardGameSignals.h"
#include "game/boardgame/popups/BoardGamePopups.h"
#include "game/boardgame/scene/BoardSceneController.h"
#include "game/boardgame/window/BoardGameController.h"
#include "shell/events/EventSignals.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(BoardGameSideBadge);
REGISTER_COMPONENT(BoardGameBadgeView);

namespace {

/// Below this many lives a player with rolls is drawn to the board.
constexpr int64_t LowLives = 15;

} // namespace

void BoardGameBadgeView::DoSetUp(IUIWindow&) {
    // The press leaves the view as a named event; the `Bind` callback in Initialize subscribes to
    // the same constant, so the view needs no link to the service.
    UIViewExtensions::TrySubscribe(_button.Get(), EventButtonPressed);
}

void BoardGameBadgeView::Render() {
    _pointer->SetActive(State.Pointer);
    _lockedPanel->SetState(State.LockedData);
    _rolls->SetText(State.Rolls);
    _animator->SetBool("Go", State.IsAnimating);
    // `Disabled` is the locked panel's flag, so the icon shows exactly while the game is unlocked.
    _iconObject->SetActive(State.LockedData.Disabled);
}

void BoardGameSideBadge::Initialize() {
    _badges->Add(
        {.Name = "board game",
         .Order = 60,
         .Places = {{SideColumn::LeftBottom, 20,
                     [this](SideBadgeColumn& column) {
                         // The bot may ask for the board by its event type; the badge is there to press once made.
                         column.PressWith({"BoardGame", "55"}, column.Add("BoardGameBadge", _slot), true);
                     }},
                    {SideColumn::LeftTop, 110,
                     [this](SideBadgeColumn& column) { column.Add("OutOfRollsBadge", _outOfRolls); }}},
         .Refresh = [this] { Update(); },
         .Bind =
             [this](UIEventDispatcher& events) {
                 EventDispatcherExtensions::Subscribe(events, this, BoardGameBadgeView::EventButtonPressed,
                                                      [this] { OnPressed(); });
                 EventDispatcherExtensions::Subscribe(events, this, "SHOW OUT OF ROLLS OFFER",
                                                      [this] { OnOutOfRollsPressed(); });
             },
         .AutomationTarget = [this] { return CanBeAutomated() ? std::string("BoardGameBadge") : std::string(); },
         // In the board game's group the game's badges take the top right, and the column makes room below them.
         .RightColumnShift =
             [this] { return _configManifest->InGroup(ConfigManifestService::BOARD_GAME) ? Vec2{0, -150} : Vec2{}; }});
    // The event's window is the board game's.
    _eventBadges->SetOpener(TlEventType::BoardGame, [this] { _orchestrator->Open<BoardGameController>(); });
    _signal->Subscribe<CurrencyChanged>(this, &BoardGameSideBadge::OnCurrencyChanged);
    _signal->Subscribe<EventChangedSignal>(this, [this](const EventChangedSignal&) { Update(); });
    _signal->Subscribe<BoardGameOutOfDiceSignal>(this, [this](const BoardGameOutOfDiceSignal&) { Update(); });
    _signal->Subscribe<PurchaseExecutedSignal>(this, [this](const PurchaseExecutedSignal&) { Update(); });
    // While a realtime tournament runs, each spin's check refreshes the board's badge with the tournament's.
    _signal->Subscribe<AfterSpinCheckDone>(this, [this](const AfterSpinCheckDone&) {
        if (_realtime->GetActiveTournament())
            Update();
    });
}

// Neither badge is filled without this: GetBoardGameEventData gives up and UpdateOutOfRolls looks
// for no offer, even if the event runs but the player is in the group.
bool BoardGameSideBadge::Active() const {
    return _events->IsEventActive(TlEventType::BoardGame) && !_boardGame->InBoardGameGroup();
}

/// The bot goes to the board with rolls to spend, once the main screen has settled.
bool BoardGameSideBadge::CanBeAutomated() const {
    const auto wallet = _library->Get<Currencies>();
    return Active() && !_boardGame->IsEventLocked() && wallet && wallet->Rolls > 0 &&
           _sections->ScrollState.Spinner >= 0.99;
}

void BoardGameSideBadge::Update() {
    FillBadge(_slot, [this](BoardGameBadgeViewData& data) { return GetBoardGameEventData(data); });
    UpdateOutOfRolls();
}

// False is returned before anything is written, so `data` is untouched when the badge has nothing
// to show.
bool BoardGameSideBadge::GetBoardGameEventData(BoardGameBadgeViewData& data) {
    const auto wallet = _library->Get<Currencies>();
    const auto state = _events->GetEventState(TlEventType::BoardGame);
    if (!Active() || !wallet || !state)
        return false;
    data.TimeEnd = state->EndsIn;
    const int maxRolls = _settings->GetRollsSettings().Max;
    // While frozen, the count of the last unfrozen refresh stays. With 5 kept, 25 in the wallet
    // and a maximum of 50, the text remains "5/50" and turns to "25/50" after the freeze. The
    // count is not capped at the maximum.
    if (!_boardGameBadgeFreezed)
        _boardGameRollCount = wallet->Rolls;
    data.Rolls = Format("{}/{}", _boardGameRollCount, maxRolls);
    data.Pointer = _boardGame->HaveEventPointer();
    const bool locked = _boardGame->IsEventLocked();
    data.LockedData.Disabled = !locked;
    // The kept count is paired with the live energy, so a freeze holds back only the rolls' half
    // of the test. With 2 rolls, 14 energy wiggles and 15 does not.
    data.IsAnimating = _boardGameRollCount > 1 && wallet->Energy < LowLives;
    if (locked)
        data.LockedData.SpinsRequiredAmount = _boardGame->GetHowManySpinsNeedsToBeDoneToUnlock();
    return true;
}

void BoardGameSideBadge::UpdateOutOfRolls() {
    // Each lookup depends on the one before, so an inactive event, no offer or no cached entry all
    // end in a hidden badge.
    const auto offer = Active() ? _boardGame->CheckForOutOfRollsBadge() : nullptr;
    const auto entry = offer ? _offers->GetCachedOffer(*offer, 0) : nullptr;
    const bool shown = entry && entry->IsActive();
    // The end time is set before the badge is shown, so it does not come up with the time of an
    // earlier offer.
    _outOfRolls->ViewData = {shown ? entry->ValidUntil : DateTime{}};
    _outOfRolls->SetShown(shown);
}

// Freezing redraws nothing, and later refreshes still update everything but the count. The flag
// must change before Update runs, or the refresh on release would keep the old count.
void BoardGameSideBadge::FreezeBoardGameBadge(bool state) {
    _boardGameBadgeFreezed = state;
    if (!state)
        Update();
}

void BoardGameSideBadge::SetBoardGameEventPointer() {
    if (!_events->IsEventActive(TlEventType::BoardGame))
        return;
    // Changes just the pointer in the live view data, leaving the rolls and the offer alone; such
    // a change in place has to be announced through `Dirtied`.
    _slot->ViewData.Pointer = _boardGame->HaveEventPointer();
    _slot->Dirtied.Invoke();
}

void BoardGameSideBadge::OnCurrencyChanged(const CurrencyChanged& signal) {
    using enum CurrencyType;
    // Energy decides the wiggle and Rolls the text, so a change in either must reach the badge.
    const CurrencyType type = signal.Operation.Currency.Type;
    if (type == Energy || type == Rolls || type == Tickets)
        Update();
}

void BoardGameSideBadge::OnPressed() {
    // A press during a locked interaction or auto spin is dropped, not queued. The event is
    // checked again because it may have ended since the badge was drawn.
    if (_mutex->IsLocked() || _mainMechanicService->AutoSpin() || !_events->IsEventActive(TlEventType::BoardGame))
        return;
    // The first case that holds wins: a locked game never gets as far as the completion test, and
    // neither window marks the tutorial as shown.
    if (_boardGame->IsEventLocked())
        return _orchestrator->Open<BoardGameLockedController>();
    if (_boardGame->CheckIfAllBoardsCompleted())
        return _orchestrator->Open<BoardGameAllBoardsCompleteController>();
    _orchestrator->Open<BoardSceneController>();
    _eventBadges->OpenEventPopup(TlEventType::BoardGame);
    _eventBadges->UpdateEventBadge(TlEventType::BoardGame);
    if (BoardGameEventCache* cache = _boardGame->Cache())
        cache->TutorialShown = true;
    // Comes last, so the pointer is asked for after the tutorial flag has been set.
    SetBoardGameEventPointer();
}

void BoardGameSideBadge::OnOutOfRollsPressed() {
    // The click is signalled before OpenFromBadge gets the callback, so it counts whether or not
    // the callback runs.
    _signal->Fire(SpecialOfferClickedSignal{SpecialOfferData::DisplayType::OutOfRolls});
    OpenFromBadge(UiBlueprintType::BoardGameOutOfRolls,
                  [this] { _orchestrator->Open(UiBlueprintType::BoardGameOutOfRolls); });
}
