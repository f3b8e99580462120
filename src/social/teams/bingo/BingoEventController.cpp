/*
 * Runs the team bingo window: it binds clicks and signals, copies the service's cached game into
 * view data and paces the calling of numbers. OnOpen is the common way back to a known state, and
 * several signals lead to it. A player's call goes from CallButtonClicked through the bingo
 * service to ShowCall and the animation queue, and ends in AfterAnimationDone, which refreshes the
 * views and releases the lock. AutoCallRoutine repeats that path while tokens last, waiting on
 * _animationInProgress. OnUpdate drives the tutorial pointer, the short waits and the countdown,
 * relying on the flags and end time that OnOpen sets.
 */
#include "social/teams/bingo/BingoEventController.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/GiftRecords.h"
#include "data/profile/MeUserData.h"
#include "data/records/BingoEventRecords.h"
#include "data/repositories/Box.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "net/attribution/SonderTelemetryService.h"
#include "net/telemetry/EventQueue.h"
#include "platform/browser/IBrowser.h"
#include "shell/history/PopupHistoryService.h"
#include "social/friends/invites/InviteFriendsSearchController.h"
#include "social/friends/profile/UserInfoController.h"
#include "social/friends/views/UserFrames.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsData.h"
#include "social/teams/TeamsService.h"
#include "social/teams/bingo/BingoEventInfoController.h"
#include "social/teams/bingo/BingoLeaderboarController.h"
#include "social/teams/bingo/BingoPayoutController.h"
#include "social/teams/bingo/BingoSignals.h"
#include "social/teams/chest/TeamChestHypeController.h"
#include "social/teams/chest/TeamEventService.h"
#include "social/teams/dm/DmSignals.h"
#include "social/teams/myteam/MyTeamInfoController.h"
#include "social/teams/section/TeamsController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/IPopupQueue.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiBlueprintData.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>
#include <cmath>

REGISTER_SERVICE(BingoEventController);

// Ties clicks and outside signals to their handlers and sets the starting visibility. Some of
// these signals call OnOpen while the window is already up, so that method must stand being run
// again at any moment.
void BingoEventController::OnWindowBound() {
    On("A INFO CLICKED", [this] { OpenInfo(1); });
    On("B INFO CLICKED", [this] { OpenInfo(2); });
    On("CALL CLICKED", [this] { CallButtonClicked(false); });
    On("AUTOCCALL CLICKED", [this] { SwitchAutocall(!_autoCallOn); });
    On<std::shared_ptr<StateButtonViewData>>(StateButtonView::BetClicked,
                                             [this](const auto& button) { BetButtonClicked(button); });
    On("COMPLETE!!!", &BingoEventController::CompletePressed);
    On(BingoEventCompletedMicropopupView::Claim, &BingoEventController::CompleteClaimPressed);
    On(BingoEventToolboxMicropopupView::Claim, &BingoEventController::ClaimToolboxPressed);
    On("COLLECT_OFFLINE", &BingoEventController::CollectOfflineEarned);
    On("COLLECT_ONLINE", &BingoEventController::CollectOnlineEarned);
    On(BingoCollectibleView::Pressed, &BingoEventController::OnCollectiblePressed);
    On(BingoCollectibleTradeView::Close, [this] { HideTrade(); });
    On(BingoCollectibleTradeView::Ask, &BingoEventController::OnCollectibleAsk);
    On(BingoCollectibleTradeView::Gift, &BingoEventController::OnCollectibleGift);
    On("GO_TO_SHOP_TOKENS", &BingoEventController::GoToShop);
    On("GO_TO_TEAM_MEMBERS", &BingoEventController::GoToTeamMembers);
    On("GO_TO_TEAM_LEADERBOARD", &BingoEventController::OpenLeaderboard);
    On(BingoEventLeaderView::Info, &BingoEventController::OpenLeaderInfo);
    On("MY TEAM INFO", &BingoEventController::OpenMyTeamInfo);
    On("GO_TO_FIND_FRIENDS", &BingoEventController::OpenFindFriends);
    On("UPDATE_GAME", &BingoEventController::UpdateGame);
    On(BingoSmallMemberEntry::Clicked, &BingoEventController::OpenMemberInfo);
    On(BingoEventAnimationView::AnimationDone, &BingoEventController::OnBingoAnimationDone);

    _signal->Subscribe<AfterTeamEventUpdatedSignal>(this, [this](const AfterTeamEventUpdatedSignal& signal) {
        if (signal.Type == TlEventType::Bingo)
            SetLeaderState();
    });
    _signal->Subscribe<TeamEventsDataUpdatedSignal>(this, [this] { OnOpen(); });
    _signal->Subscribe<GiftSentSignal>(this, [this] { OnOpen(); });
    _signal->Subscribe<OnSectionScrollBeginSignal>(this, [this] { OnSectionScrollBegin(); });
    _signal->Subscribe<OnSectionScrollDoneSignal>(this, [this] { OnSectionScrollDone(); });
    // The metagame state is set first, then a full item set asks for the animation whose end leads
    // to AfterToolboxCreatedAnimation. Dirtied is raised last so that the redraw sees both.
    _signal->Subscribe<DmGiftInteractedSignal>(this, [this] {
        SetMetagameState(-1);
        if (_bingo->IsFullItemSetAvailable()) {
            _state.MetagameData->PlayAnim = true;
            _state.MetagameData->AfterPlayAnimCallback = [this] { AfterToolboxCreatedAnimation(); };
        }
        _state.MetagameData->Dirtied.Invoke();
    });
    // Bought tokens can raise the session maximum, so the bet buttons are worked out again before
    // the state is passed on.
    _signal->Subscribe<PurchaseSuccessClosed>(this, [this] {
        SetTokenAmount();
        SetGameState();
        SetState(_state);
    });
    _signal->Subscribe<TeamsTabChangedSignal>(this, &BingoEventController::OnTabChanged);
    _signal->Subscribe<ApplicationPausingSignal>(this, &BingoEventController::OnPausing);
    _signal->Subscribe<TeamTokensUpdatedSignal>(this, [this] { SetTokenAmount(); });
    _signal->Subscribe<UserPictureChangedSignal>(this, [this] {
        if (_state.LeaderData->Me)
            SetLeaderState();
    });
    _signal->Subscribe<UpdateDefaultTeamTokenBetSignal>(this, [this] { SetDefaultBetIndex(); });
    // Automatic calling, stopped by a full card, goes on once its reward's claim window has closed.
    _signal->Subscribe<ClaimControllerClosedSignal>(this, [this](const ClaimControllerClosedSignal& signal) {
        if ((signal.Type == UiBlueprintType::ToolboxClaim || signal.Type == UiBlueprintType::ChestClaim) &&
            _autoCallWasOnBeforeBoardComplete)
            SwitchAutocall(true);
    });
    _signal->Subscribe<BingoCollectionMessageSent>(this, [this] { HideTrade(); });

    auto& game = *_state.GameData;
    game.BoardCompletedAnimation->Disabled = true;
    game.TutorialPointer->Disabled = true;
    for (auto* panel : {_state.EarnedOfflineData.get(), _state.EarnedOnlineData.get()})
        panel->Disabled = true;
    // These names must match the ones bound above, or a press on either panel would reach no
    // handler.
    _state.EarnedOfflineData->ButtonData = {"COLLECT_OFFLINE"};
    _state.EarnedOnlineData->ButtonData = {"COLLECT_ONLINE"};
    _state.CompletedMicropopupData->Disabled = true;
    _state.ToolboxClaimMicropopupData->Disabled = true;
    _state.CollectibleTradeData->Disabled = true;
    _state.NeedsUpdateData->Disabled = true;
    _state.LeaderData->Loading = true;
    _state.MetagameData->PositionData->Disabled = true;
    SetState(_state);
}

// Opening.

void BingoEventController::OnOpen() {
    // The work falls into two parts. Animations and popups are reset in every case, while the
    // views are filled only for a team with members and an active event.
    auto& game = *_state.GameData;
    if (!_arrayStatesSet) {
        _arrayStatesSet = true;
        // The slots are made once, one for a hit and one for a miss per number of the largest bet.
        // The last entry is taken as the largest, so BetSizes must ascend: {1, 3, 5} makes five
        // slots of either kind. An empty list makes one, matching the fallback bet of 1.
        const int largest = _settings->BetSizes.empty() ? 1 : _settings->BetSizes.back();
        for (int i = 0; i < largest; ++i)
            for (auto* list : {&game.ItemSuccessAnimations, &game.ItemMissedAnimations}) {
                auto animation = std::make_shared<BingoEventAnimationViewData>();
                animation->Disabled = true;
                list->push_back(std::move(animation));
            }
        for (size_t i = 0; i < _settings->BetSizes.size(); ++i) {
            auto button = std::make_shared<StateButtonViewData>();
            button->Disabled = true;
            button->Index = static_cast<int>(i);
            game.BetButtonDatas.push_back(std::move(button));
        }
        SetDefaultBetIndex();
    }
    for (auto* list : {&game.ItemSuccessAnimations, &game.ItemMissedAnimations})
        for (const auto& animation : *list)
            animation->Disabled = true;
    _state.CollectibleTradeData->Disabled = true;
    TryToShowToolboxClaimPopup();
    _animationQueue.clear();
    // Stays off until the views are filled, so an early return below keeps the tutorial pointer
    // hidden and the end-of-event check in OnUpdate idle.
    _isOn = false;

    const auto team = _teams->GetMyTeamCache();
    if (!_teams->HasTeam() || !team || !team->Members || team->Members->empty())
        return;
    _state.MyTeamName = team->Name;
    _state.BadgeId = team->BadgeId;
    SetState(_state);
    _bingo->TryReset();
    // Without an active event there is no game to draw. The player is moved to the MyTeam tab,
    // except from the chat, which is left open.
    if (!_eventService->IsEventActive(TlEventType::Bingo)) {
        _bingo->TryRefreshProfileDataAndCheckEvent();
        if (_teamsController->SelectedTabType() != TeamsTabType::Chat)
            _teamsController->SwitchTab(TeamsTabType::MyTeam);
        return;
    }
    // The game must be generated before the refreshes below, since RefreshBoard and SetBoardVisual
    // read it from the cache.
    _bingo->TryGenerateGameAndPlayableSequence(false);
    RefreshBoard();
    PreparePanels();
    SetBoardVisual();
    SetTokenAmount();
    SetGameState();
    SetLeaderState();
    SetMemberInfoList();
    SetMetagameData();
    SetMetagameState(-1);
    _state.MetagameData->ResetAnim = true;
    SetState(_state);
    for (const auto& view : {std::static_pointer_cast<ObjectViewData>(_state.GameData),
                             std::static_pointer_cast<ObjectViewData>(_state.MetagameData)})
        view->Dirtied.Invoke();
    _hasBeenOpenOnce = _isOn = true;
    // If no state is found, the previous end time stays in force.
    if (const auto state = _eventService->GetEventState(TlEventType::Bingo))
        _endtime = state->EndsIn;
}

// Copies the cached game into the board's view data and redraws it. Without a cache the board
// keeps what it showed before.
void BingoEventController::RefreshBoard() {
    const auto cache = _bingo->Cache();
    if (!cache)
        return;
    auto& board = *_state.GameData->GameBoardData;
    board.Numbers = cache->GameBoardNumbers;
    board.NumberGifters = cache->GameBoardNumberGifters;
    board.NumbersHit = cache->NumbersHit;
    board.Dirtied.Invoke();
}

void BingoEventController::SetBoardVisual() {
    const auto cache = _bingo->Cache();
    BingoBoardVisual visual;
    std::vector<BingoItem> group;
    // A group of fewer than five items cannot give its cards, and a game longer than the spare numbers can fill is
    // cut short: only a newer game knows this event.
    const BingoEventAddOnData* addOn = _bingo->AddOn();
    // One failed test is enough to ask for an update and leave the board picture as it was.
    // Without add-on data the length limit is not tested.
    if (!cache || !_settings->GetBoardVisual(cache->BoardVisualId, visual) ||
        !_settings->GetItemGroupById(cache->ItemGroupId, group) || group.size() < 5 ||
        (addOn && addOn->MaxWin > BingoEventService::MAX_WIN_LIMIT))
        return SetNeedsUpdate();
    _state.GameData->BoardVisualData->BoardAddress = visual.Address;
    _state.GameData->BoardVisualData->Dirtied.Invoke();
}

// Besides showing the notice, the flag keeps the tutorial pointer away in OnUpdate.
void BingoEventController::SetNeedsUpdate() {
    _needsUpdate = true;
    _state.NeedsUpdateData->SetShown(true);
}

// The buttons exclude each other: a running game offers both ways to call, a finished one only the
// prize.
void BingoEventController::SetGameState() {
    const bool finished = _bingo->IsGameFinished();
    auto& game = *_state.GameData;
    game.CallButtonData.Disabled = finished;
    game.AutoCallButtonData.Disabled = finished;
    game.ClaimPrizeButtonData.Disabled = !finished;
    game.Dirtied.Invoke();
}

bool BingoEventController::OnTeamsSection() const {
    return _sections->PositionIndex == SectionIndex::Teams;
}

void BingoEventController::OnUpdate() {
    auto& game = *_state.GameData;
    // Its own flags first: while they say no, the records and the popups need not be asked.
    const bool pointer = _isOn && !_autoCallOn && !_needsUpdate && _state.EarnedOfflineData->Disabled &&
                         _state.EarnedOnlineData->Disabled && [this] {
                             const auto cache = _bingo->Cache();
                             return cache && cache->TotalTeamChipsCalled < TutorialPointerChips &&
                                    _currency->GetCount(CurrencyType::TeamToken) > 0 &&
                                    _orchestrator->IsScreenClear() && !_bingo->IsGameFinished();
                         }();
    // Disabled equal to pointer means that the view shows the opposite of what is wanted, so it is
    // touched only on a change. Disabled true with pointer true shows it; Disabled true with
    // pointer false does nothing.
    if (game.TutorialPointer->Disabled == pointer)
        game.TutorialPointer->SetShown(pointer);

    const DateTime now = ServerTime::Now();
    // A gap of a second or more between two frames, as after a pause, starts both waits anew, so
    // gifts and online earnings are not handled in the first frame back.
    if (now - _lastFrameDate >= TimeSpan::FromSeconds(1)) {
        _autoGiftTimeout = 1.5f;
        _earnedOnlineTimeout = 1;
    }
    _lastFrameDate = now;
    // The event has run out while the window is on, so everything is rebuilt. If the event is no
    // longer active, OnOpen leaves _isOn false and this branch is not taken again in the next
    // frame.
    if (_isOn && _endtime != DateTime() && _endtime < now) {
        OnOpen();
        return;
    }
    const float delta = Time::Delta();
    if (_earnedOnlineTimeout > 0) {
        _earnedOnlineTimeout -= delta;
        // Reached once per wait, in the frame that crosses zero: 0.01 left and a delta of 0.02
        // give -0.01, and the outer test then fails until the wait is set again.
        if (_earnedOnlineTimeout <= 0 && OnTeamsSection() && TrySetEarnedOnlineView())
            SetState(_state);
    }
    // With the wait over, gifting is tried frame after frame until something sets the timeout
    // again.
    if (_autoGiftTimeout > 0)
        _autoGiftTimeout -= delta;
    else
        TryGiftingOnlineNumbers();
    if (++_frames % 5 == 0 && _endtime != DateTime())
        UpdateTimer();
}

// The remaining time is cut to whole seconds and held at zero or above, so 59.9 seconds count as
// 59. The texts change only when that number does, and the player's rank is refreshed at the same
// pace.
void BingoEventController::UpdateTimer() {
    const int64_t seconds = std::max<int64_t>(0, static_cast<int64_t>((_endtime - ServerTime::Now()).TotalSeconds()));
    if (seconds == _totalSeconds)
        return;
    _totalSeconds = seconds;
    auto& metagame = *_state.MetagameData;
    metagame.TimerData->Text = DateTimeExtensions::ToPrettyTimeString(TimeSpan::FromSeconds(seconds));
    metagame.TimerData->Dirtied.Invoke();
    metagame.PositionData->Text = Localize("YourPosition", _teams->GetMyBingoRank());
    metagame.PositionData->SetShown(true);
}

// Calls.

void BingoEventController::CallButtonClicked(bool force) {
    // A click is dropped during automatic calling or while an earlier call holds the lock.
    // AutoCallRoutine passes force to get past both tests and does its own waiting.
    if (!force && (_autoCallOn || _mutex->IsLocked()))
        return;
    // The index is clamped to the last size: with {1, 3, 5} an index of 7 becomes 2 and bets 5.
    const int bet = _settings->BetSizes.empty()
                        ? 1
                        : _settings->BetSizes.at(std::min<size_t>(_betIndex, _settings->BetSizes.size() - 1));
    SetMemberStates();
    const auto result = _bingo->CallWithTokens(bet);
    const int count = static_cast<int>(result.Hits.size() + result.Misses.size());
    // A call that yields no number is treated as being out of tokens. The session maximum is
    // cleared before SetTokenAmount, which then raises it to the tokens in hand: a maximum of 60
    // with 3 left becomes 3.
    if (count < 1) {
        _orchestrator->Open(UiBlueprintType::BingoOutOfTokens);
        _maxTokensThisSession = 0;
        SetTokenAmount();
        return;
    }
    ShowCall(result, true);
    const auto cache = _bingo->Cache();
    // Automatic calls are only summed here, and SwitchAutocall reports the total in one event. A
    // manual call sends its own.
    if (_autoCallOn) {
        _autoCallChipsAmount += count;
    } else if (cache) {
        _events->Enqueue("bingo-event-item-called", Json::Object({{"EventId", cache->EventIdentifier},
                                                                  {"TeamId", _teams->GetMyTeamId()},
                                                                  {"Bet", count},
                                                                  {"Current", cache->NumNumbersHit},
                                                                  {"Board", 24},
                                                                  {"Valid", !result.Hits.empty()}}));
    }
    SetTokenAmount();
    _attribution->Log("teamchips");
}

// These calls pass own as false, so they queue no flying cards and take no lock, and ShowCall
// brings the views up to date at once.
void BingoEventController::CallANumber(int count, bool winningNumbersOnly, bool top5) {
    SetMemberStates();
    ShowCall(_bingo->CallNumbers(count, winningNumbersOnly, top5), false);
}

// Shows the outcome of a call. Hits are marked on the board whoever caused them, while misses show
// only for the player's own call.
void BingoEventController::ShowCall(const BingoEventService::CallResult& result, bool own) {
    auto& board = *_state.GameData->GameBoardData;
    for (const int number : result.Hits) {
        if (own) {
            QueueAnimation(BingoAnimationType::ItemCalledSuccess, number);
            _animationInProgress = true;
            // The lock holds back clicks on call and bet until AfterAnimationDone releases it.
            // MutexFallback is handed over with the time limit for the case that the animations
            // never report back.
            _mutex->Acquire("Bingo-call-number", MutexSeconds, [this] { MutexFallback(); });
        }
        if (!_bingo->IgnoreAnim())
            board.NumbersToAnimate.push_back(number);
    }
    if (own)
        for (const int number : result.Misses) {
            QueueAnimation(BingoAnimationType::ItemCalledMiss, number);
            _animationInProgress = true;
            _mutex->Acquire("Bingo-call-number-2", MutexSeconds, [this] { MutexFallback(); });
            _state.MembersData->PlayAnim = !_bingo->IgnoreAnim();
        }
    // RefreshBoard raises the board's Dirtied, so the numbers to animate have to be added before
    // it.
    RefreshBoard();
    // For an own call the rest is put off: AfterAnimationDone updates buttons and leaders and
    // shows a completed board when the queue has emptied.
    if (own)
        return;
    if (_bingo->IsGameFinished())
        PlayBoardCompleted();
    SetGameState();
    SetLeaderState();
    SetState(_state);
    // Cleared once the state has been passed on, so that a later SetState does not ask for the
    // members' animation again.
    _state.MembersData->PlayAnim = false;
}

// The place in the queue becomes the slot in the hit or miss list. Numbering is shared by both
// kinds: two hits and a miss get hit slots 0 and 1 and miss slot 2, which is why either list is as
// long as the largest bet. Only the first entry starts the routine, and the running loop picks up
// the others.
void BingoEventController::QueueAnimation(BingoAnimationType type, int number) {
    _animationQueue.push_back({type, {number, false}, {number, true}, false, static_cast<int>(_animationQueue.size())});
    if (_animationQueue.size() == 1)
        _queueRoutine = PlayQueuedAnimations();
}

Async<> BingoEventController::PlayQueuedAnimations() {
    for (;;) {
        // Started entries remain queued until their animation reports its end, so the search skips
        // them. It is made afresh after each delay, because the queue may have changed meanwhile
        // and an old iterator could be stale.
        const auto next = std::ranges::find(_animationQueue, false, &AnimationQueueItem::Started);
        if (next == _animationQueue.end())
            co_return;
        next->Started = true;
        auto& list = next->AnimationType == BingoAnimationType::ItemCalledSuccess
                         ? _state.GameData->ItemSuccessAnimations
                         : _state.GameData->ItemMissedAnimations;
        if (next->PropIndex < static_cast<int>(list.size())) {
            auto& animation = *list[next->PropIndex];
            animation.ItemCard->Free = false;
            animation.ItemCard->AddressEmpty = next->AddressEmpty;
            animation.ItemCard->AddressFilled = next->AddressFilled;
            animation.ItemCard->Hit = true;
            animation.ItemCard->Dirtied.Invoke();
            animation.AnimationSpeed = _currentAnimationSpeed;
            animation.SetShown(true);
        }
        SetState(_state);
        co_await Delay(AnimationStagger);
    }
}

// Only called numbers have queue entries. The end of a collectible's animation needs nothing here,
// and the board's completion only hides its own view.
void BingoEventController::OnBingoAnimationDone(const BingoAnimationType& type) {
    if (type == BingoAnimationType::CollectibleGotten)
        return;
    if (type == BingoAnimationType::BoardComplete) {
        _state.GameData->BoardCompletedAnimation->SetShown(false);
        return;
    }
    // The view reports a type but no number, so the earliest started entry of that type is taken
    // as the finished one. This fits because cards start in queue order.
    const auto item = std::ranges::find_if(_animationQueue, [&](const AnimationQueueItem& queued) {
        return queued.Started && queued.AnimationType == type;
    });
    if (item == _animationQueue.end())
        return;
    // Copied before the erase, which invalidates the iterator, as the slot index is still needed
    // to hide the card.
    const AnimationQueueItem done = *item;
    _animationQueue.erase(item);
    if (_animationQueue.empty())
        AfterAnimationDone(type);
    auto& list = type == BingoAnimationType::ItemCalledSuccess ? _state.GameData->ItemSuccessAnimations
                                                               : _state.GameData->ItemMissedAnimations;
    if (done.PropIndex < static_cast<int>(list.size()))
        list[done.PropIndex]->SetShown(false);
}

// Closes an own call after its last card. A finished game starts the completion animation first,
// then buttons, leaders, board and members are brought up to date.
void BingoEventController::AfterAnimationDone(BingoAnimationType type) {
    if (_bingo->IsGameFinished() && type != BingoAnimationType::BoardComplete)
        PlayBoardCompleted();
    if (type == BingoAnimationType::ItemCalledSuccess || type == BingoAnimationType::ItemCalledMiss) {
        _state.MembersData->PlayAnim = !_bingo->IgnoreAnim();
        for (auto& member : _state.MembersData->MembersData)
            member.Play = !_bingo->IgnoreAnim();
    }
    SetGameState();
    SetLeaderState();
    RefreshBoard();
    SetState(_state);
    _state.MembersData->Dirtied.Invoke();
    _state.MembersData->PlayAnim = false;
    // The flag and the lock are given back last, so that the next call starts from refreshed
    // views.
    _animationInProgress = false;
    _mutex->Release();
}

// Runs when the lock was not released in time. Automatic calling is stopped and the progress flag
// cleared, as AutoCallRoutine would otherwise wait on it forever once switched on again.
void BingoEventController::MutexFallback() {
    Log::Error("Mutex Fallback, Something wrong with Bingo Animation Flow");
    SwitchAutocall(false);
    _animationInProgress = false;
}

// The completion view borrows a number card and marks it as the free one. With animations ignored
// it is hidden rather than shown.
void BingoEventController::PlayBoardCompleted() {
    auto& completed = *_state.GameData->BoardCompletedAnimation;
    completed.ItemCard->Free = true;
    completed.AnimationSpeed = _currentAnimationSpeed;
    completed.SetShown(!_bingo->IgnoreAnim());
}

// Switching on resets the chip count and forgets that a full board had stopped the calls.
// Switching off leaves that memory alone, because the closing of the claim window needs it to
// resume.
void BingoEventController::SwitchAutocall(bool on) {
    _autoCallOn = on;
    _state.GameData->AutoCallOn = on;
    _state.GameData->Dirtied.Invoke();
    if (on) {
        _autoCallChipsAmount = 0;
        _events->Enqueue("bingo-event-auto-call-started");
        _autoCallWasOnBeforeBoardComplete = false;
        _currentAnimationSpeed = AutoCallAnimationCoef;
        // A routine that is still running is kept, so two loops never call side by side.
        if (!_autocallRoutine.IsRunning())
            _autocallRoutine = AutoCallRoutine();
        return;
    }
    const auto cache = _bingo->Cache();
    // The count is zeroed after the report, so switching off twice sends one event, and a run
    // without a call sends none.
    if (_autoCallChipsAmount > 0 && cache) {
        const int bet = _settings->BetSizes.empty()
                            ? 1
                            : _settings->BetSizes.at(std::min<size_t>(_betIndex, _settings->BetSizes.size() - 1));
        _events->Enqueue("bingo-event-auto-call-ended", Json::Object({{"EventId", cache->EventIdentifier},
                                                                      {"TeamId", _teams->GetMyTeamId()},
                                                                      {"ChipsCalled", _autoCallChipsAmount},
                                                                      {"BetSize", bet}}));
        _autoCallChipsAmount = 0;
    }
    _autocallRoutine.Cancel();
    // From the first switch of automatic calls, either way, the numbers fly at the quicker pace.
    _currentAnimationSpeed = AutoCallAnimationCoef;
}

// Looks once a frame whether a new call may start, and makes it only when the previous animations
// are done. It ends when the board is full or the tokens are gone; only the latter opens the
// out-of-tokens popup.
Async<> BingoEventController::AutoCallRoutine() {
    while (_currency->GetCount(CurrencyType::TeamToken) >= 1) {
        if (_bingo->IsGameFinished()) {
            // Set ahead of the switch, so that the closing of the reward's claim window finds it
            // and resumes calling.
            _autoCallWasOnBeforeBoardComplete = true;
            SwitchAutocall(false);
            co_return;
        }
        if (!_animationInProgress)
            CallButtonClicked(true);
        co_await NextFrame();
    }
    _orchestrator->Open(UiBlueprintType::BingoOutOfTokens);
    SwitchAutocall(false);
}

// The bet stays fixed while a call holds the lock. SetTokenAmount then moves the highlight to the
// new button.
void BingoEventController::BetButtonClicked(const std::shared_ptr<StateButtonViewData>& button) {
    if (_mutex->IsLocked() || !button)
        return;
    _betIndex = button->Index;
    SetTokenAmount();
}

void BingoEventController::SetTokenAmount() {
    const int64_t tokens = _currency->GetCount(CurrencyType::TeamToken);
    // Bets are unlocked by the most tokens seen this session, not by the present count. With
    // requirements {0, 10, 50}, a player who had 60 and now has 8 keeps all three bets; at 0
    // tokens the maximum drops to 0 and only the first requirement is met.
    _maxTokensThisSession = tokens == 0 ? 0 : std::max(_maxTokensThisSession, tokens);
    auto& game = *_state.GameData;
    game.TokenNumText = std::to_string(tokens);
    game.ShowTokenNum = tokens > 0;
    const bool finished = _bingo->IsGameFinished();
    int last = 0;
    for (const auto& button : game.BetButtonDatas) {
        const size_t index = static_cast<size_t>(button->Index);
        // A button without a requirement of its own counts as 0 and is therefore met.
        const int requirement = index < _settings->BetRequirements.size() ? _settings->BetRequirements[index] : 0;
        const bool met = _maxTokensThisSession >= requirement;
        button->Disabled = !met || finished;
        button->On = button->Index == _betIndex;
        if (met)
            last = button->Index;
    }
    // The smallest bet shows only beside the next one.
    if (game.BetButtonDatas.size() > 1)
        game.BetButtonDatas[0]->Disabled = game.BetButtonDatas[1]->Disabled;
    for (const auto& button : game.BetButtonDatas)
        button->Dirtied.Invoke();
    // A chosen bet that is no longer met falls back to the highest one that is, and the buttons
    // are worked out again to move the highlight. The second pass finds the index equal to last,
    // so the recursion ends there.
    if (_betIndex > last) {
        _betIndex = last;
        return SetTokenAmount();
    }
    game.Dirtied.Invoke();
}

// The default applies only when the tokens in hand reach the second requirement; below that the
// current choice stays. SetTokenAmount lowers the default if its own requirement is not met.
void BingoEventController::SetDefaultBetIndex() {
    if (_settings->BetRequirements.size() >= 2 &&
        _currency->GetCount(CurrencyType::TeamToken) >= _settings->BetRequirements[1]) {
        _betIndex = DefaultBetIndex;
        SetTokenAmount();
    }
}

// Automatic calling is remembered before it is switched off for the pause. On return it is
// restored only in the teams section, and after OnOpen, so that the calls go to a refreshed game.
void BingoEventController::OnPausing(const ApplicationPausingSignal& signal) {
    if (signal.Pausing) {
        _autoCallWasOnBeforePausing = _autoCallOn;
        SwitchAutocall(false);
    } else if (OnTeamsSection()) {
        OnOpen();
        SwitchAutocall(_autoCallWasOnBeforePausing);
    }
}

// Does nothing while the position is still the teams section. Otherwise the window is reset,
// automatic calling ends and gifting waits two seconds.
void BingoEventController::OnSectionScrollBegin() {
    if (OnTeamsSection())
        return;
    _autoGiftTimeout = 2;
    OnOpen();
    _state.GameData->BoardCompletedAnimation->SetShown(false);
    SwitchAutocall(false);
}

// Skipped during automatic calling, since OnOpen would clear the queue of a call in flight.
void BingoEventController::OnSectionScrollDone() {
    if (!OnTeamsSection() || _autoCallOn)
        return;
    _autoGiftTimeout = 2;
    OnOpen();
    _state.GameData->BoardCompletedAnimation->SetShown(false);
    SwitchAutocall(false);
    // Payout items waiting in the cache open their popup first, and the chest's announcement is
    // tried after it.
    if (const auto cache = _bingo->Cache(); cache && !cache->PayoutItems.empty())
        _orchestrator->Open<BingoPayoutController>();
    TryShowTeamChestHype();
}

// IsActive fills in the chest pointer, which is read only after that test has passed. Without a
// profile or an active chest nothing is opened and no history entry is made.
void BingoEventController::TryShowTeamChestHype() {
    TeamEventData* chest = nullptr;
    if (!_profile->Value() || !_teamEvents->IsActive(TlEventType::TeamChest, chest))
        return;
    // Once for each chest: the entry is made as it shows.
    if (_popupHistory->GetNewlyCreated(PopupHistoryTarget::TeamChestHype(chest->Identifier)).second)
        _orchestrator->Open<TeamChestHypeController>();
}

// A tab change hides the completion animation. Both earnings panels carry NoSorting on every tab
// but the bingo's own.
void BingoEventController::OnTabChanged(const TeamsTabChangedSignal& signal) {
    _state.GameData->BoardCompletedAnimation->SetShown(false);
    const bool noSorting = signal.ChangedTo != TeamsTabType::BingoEvent;
    _state.EarnedOfflineData->NoSorting = _state.EarnedOnlineData->NoSorting = noSorting;
}
