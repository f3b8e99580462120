/*
 * Fills the side column's tournament, realtime and ended-tournament badges from the two tournament
 * services. Signals, presses and the tick lead to the same few refills, in which a state function
 * fills the view data or returns false when there is nothing to show. The first two badges share
 * one bonus bubble, held by a timer and a flag that says whose it is. Rank and bar animations
 * start from the last shown values, so those values move on only after the animation has been
 * prepared. When a bar ends, or cannot play, the interaction lock is released or passed on.
 */
#include "competition/TournamentSideBadges.h"

#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/realtime/RealtimeTournamentSettings.h"
#include "competition/realtime/window/RealtimeTournamentWindows.h"
#include "competition/tournament/TournamentService.h"
#include "competition/tournament/TournamentSettings.h"
#include "competition/tournament/TournamentSignals.h"
#include "competition/tournament/window/TournamentController.h"
#include "competition/tournament/window/TournamentIncreaseAnimation.h"
#include "competition/tournament/window/TournamentPopups.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "economy/signals/SpinSignals.h"
#include "engine/async/Time.h"
#include "engine/di/SignalBus.h"
#include "net/telemetry/EventQueue.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/InfoMsngrService.h"
#include "shell/sidepanel/SidePanelController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(TournamentSideBadges);

void TournamentSideBadges::Initialize() {
    _badges->Add({.Name = "tournaments",
                  .Order = 40,
                  .Places = {{SideColumn::Right, 10,
                              [this](SideBadgeColumn& column) { column.Add("RealtimeTournamentBadge", _realtime); }},
                             {SideColumn::Right, 20,
                              [this](SideBadgeColumn& column) { column.Add("EndedRealtimeTournamentBadge", _ended); }},
                             {SideColumn::Right, 30,
                              [this](SideBadgeColumn& column) {
                                  column.AddEach<TournamentSpawnableView>(std::array{_tournament});
                              }}},
                  .Refresh =
                      [this] {
                          UpdateTournamentBadge();
                          UpdateRealtimeTournamentBadges();
                      },
                  .Bind = [this](UIEventDispatcher& events) { Bind(events); },
                  .Tick = [this] { UpdateBonusInfoTimer(); }});
    // These signals carry no state into the badge: the handler reads the services afresh, so it
    // does not matter which of them arrives first or whether several arrive together.
    _signal->Subscribe<TournamentSignal>(this, &TournamentSideBadges::UpdateTournamentBadge);
    _signal->Subscribe<RealtimeTournamentSignal>(this, &TournamentSideBadges::UpdateRealtimeTournamentBadges);
    // New standings show on the badge at once, not only after the next action.
    _signal->Subscribe<RealtimeTournamentDataUpdateSignal>(this, &TournamentSideBadges::UpdateRealtimeTournamentBadges);
    _signal->Subscribe<TournamentProgressedSignal>(this, &TournamentSideBadges::UpdateTournamentBadge);
    _signal->Subscribe<AnimateTournamentRankSignal>(this, &TournamentSideBadges::OnAnimateTournamentRank);
    _signal->Subscribe<AnimateTournamentBonusBarSignal>(this, &TournamentSideBadges::OnAnimateTournamentBonusBar);
    _signal->Subscribe<AfterSpinCheckDone>(this, &TournamentSideBadges::OnAfterSpinCheckDone);
    _signal->Subscribe<TournamentConfigLoadedSignal>(this, &TournamentSideBadges::UpdateTournamentBadge);
    _signal->Subscribe<AnimateRealTimeTournamentRankSignal>(this,
                                                            &TournamentSideBadges::OnAnimateRealtimeTournamentRank);
    _signal->Subscribe<PopupHistoryShowInfoChangedSignal>(
        this, [this](const PopupHistoryShowInfoChangedSignal& changed) {
            // Show info changes for many popups; only the tournament's start popup concerns this
            // badge. The signal may come without data.
            if (changed.Data && changed.Data->Target.Type == PopupHistoryType::TournamentStart)
                UpdateTournamentBadge();
        });
}

void TournamentSideBadges::Bind(UIEventDispatcher& events) {
    using namespace EventDispatcherExtensions;
    Subscribe<TournamentBadgeViewData>(events, this, TournamentBadgeView::EventButtonPressed,
                                       [this](const TournamentBadgeViewData& data) { OnTournamentBadgePressed(data); });
    Subscribe<RealtimeTournamentBadgeViewData>(
        events, this, RealtimeTournamentBadgeView::EventButtonPressed,
        [this](const RealtimeTournamentBadgeViewData& data) { OnRealtimeTournamentBadgePressed(data); });
    Subscribe<EndedTournamentBadgeViewData>(
        events, this, EndedTournamentBadgeView::EventPressed,
        [this](const EndedTournamentBadgeViewData& data) { OnEndedRealtimeTournamentBadgePressed(data); });
    Subscribe<RealtimeTournamentTierInfoNotificationViewData>(
        events, this, RealtimeTournamentTierInfoNotification::EventClosed,
        [this](const RealtimeTournamentTierInfoNotificationViewData& bubble) { OnTierInfoBubbleClosed(bubble); });
    // Only the timer is cleared here. The next refill then finds no running time and, as the turn
    // was used up when the bubble appeared, disables the bubble.
    Subscribe(events, this, "CLOSE BONUS INFO", [this] { _timeLeftForBonusPopup.reset(); });
}

bool TournamentSideBadges::InBoardGameGroup() const {
    return _configManifestService->InGroup(ConfigManifestService::BOARD_GAME);
}

// Counts the bubble's time down by the frame's length. The tick that takes the timer below zero
// still returns early: from 0.01 with a frame of 0.02 it goes to -0.01, and the following tick
// removes the bubble.
void TournamentSideBadges::UpdateBonusInfoTimer() {
    if (!_timeLeftForBonusPopup)
        return;
    if (*_timeLeftForBonusPopup >= 0) {
        *_timeLeftForBonusPopup -= Time::Delta();
        return;
    }
    // Either badge may carry the bubble; both are drawn again so that it goes from whichever shows it.
    _timeLeftForBonusPopup.reset();
    // The timer has to be empty before these refills, since ShowsBonusInfo keeps the bubble for as
    // long as it holds a value.
    UpdateTournamentBadge();
    FillBadge(_realtime, [this](RealtimeTournamentBadgeViewData& data) { return GetRealtimeTournamentState(data); });
}

void TournamentSideBadges::UpdateTournamentBadge() {
    FillBadge(_tournament, [this](TournamentBadgeViewData& data) { return GetTournamentState(data); });
}

// Decides whether a new bubble may start and, if so, spends the turn at once: it starts the timer,
// notes the owner, stamps the time and clears the request. A call that returns true therefore has
// lasting effects and must not be made merely to ask.
bool TournamentSideBadges::TakeBonusInfoTurn(bool unlocked, bool realtime) {
    const auto stats = _library->Get<GameStats>();
    const DateTime now = ServerTime::Now();
    // A reference, so that clearing it below withdraws the request of the right kind of tournament
    // in the messenger service itself.
    bool& wanted = realtime ? _infoMsngr->CanShowRealtimeTournamentInfo : _infoMsngr->CanShowTournamentInfo;
    // The time last seen is shared by both kinds, so a bubble on one badge also holds back the
    // other until the cooldown has passed. The comparison includes the exact end of the cooldown,
    // which is still too early.
    if (!unlocked || !stats || _mainMechanicService->IsAddOnInfoOn() ||
        _increaseAnimation->CurrentState != AnimatorState::None || !wanted ||
        now <= stats->LastTournamentInfoSeen.AddHours(BONUS_INFO_POPUP_COOLDOWN_HOURS))
        return false;
    _timeLeftForBonusPopup = BONUS_INFO_POPUP_TIME;
    _bonusInfoRealtime = realtime;
    stats->LastTournamentInfoSeen = now;
    wanted = false;
    return true;
}

bool TournamentSideBadges::ShowsBonusInfo(bool unlocked, bool realtime) {
    // The bubble stays while its five seconds run, through the refreshes in between.
    return TakeBonusInfoTurn(unlocked, realtime) || (_timeLeftForBonusPopup && _bonusInfoRealtime == realtime);
}

std::vector<EventPanelRewardViewData> TournamentSideBadges::GetRewardViews(const std::vector<PlayerCurrency>& rewards) {
    std::vector<EventPanelRewardViewData> views;
    for (const PlayerCurrency& reward : rewards)
        views.push_back({.Type = reward.Type, .Amount = Localization::Instance().GetShortLocalizedAmount(reward)});
    return views;
}

// The theme's point icon is put into the translated text as an inline sprite tag.
std::string TournamentSideBadges::BonusInfoSubTitle(TournamentThemeType theme) const {
    return Localize("TournamentBonusRewardTierInfo",
                    "<sprite name=\"" + _tournamentSettings->GetTheme(theme).PointIconName + "\">");
}

// Returns false without an active tournament or while its conditions are unmet. It is more than a
// read: it offers telemetry to the service and may start the bonus bubble through ShowsBonusInfo.
bool TournamentSideBadges::GetTournamentState(TournamentBadgeViewData& data) {
    TournamentProgress* tournament = _tournaments->GetActiveTournament(true);
    if (!tournament || !_tournaments->AreTournamentConditionsFulfilled())
        return false;
    const int need = _tournaments->GetTournamentUnlockAmount(tournament->RewardModuleId);
    _tournaments->TrySendTelemetry(*tournament);
    data.TournamentType = _tournamentSettings->GetSettings(tournament->RewardModuleId).TournamentType;
    int rank = _tournaments->GetTournamentRank(tournament);
    // Until a pending rank animation plays, the badge keeps the old rank, so the new one is not
    // given away early.
    if (_tournaments->TournamentWillAnimateRank())
        rank = _tournaments->LastTournamentRank;
    int moved = 0;
    // The move stays 0 unless the animation may run now, so an ordinary refill carries no
    // movement.
    if (_tournaments->CanAnimateTournamentRank())
        _tournaments->IsTournamentRankChanged(moved);
    data.AnimatePositionChange = moved != 0;
    data.PositionsMoved = moved;
    // A move starts from the old place. With a last rank of 12 and a present rank of 9, the badge
    // gets 12 together with the positions moved.
    data.PlaceInTournament = moved != 0 ? _tournaments->LastTournamentRank : rank;
    data.UnlockInfo = "Locked!";
    // Reaching the amount exactly unlocks: with 5 needed, 4 items leave the badge locked and 5 do
    // not.
    data.Locked = tournament->MagicItems < need;
    // A tournament that ended without being unlocked does not count as completed.
    data.Completed = tournament->Unlocked && !TournamentProgressExtensions::IsInProgress(tournament);
    data.CurrentAmount = tournament->MagicItems;
    data.NeedAmount = need;
    data.TypeVisualData.Type = tournament->Type;
    data.TimeEnd = DateTime::FromUnixTimestamp(tournament->TournamentEndsIn);
    data.Theme = tournament->Theme;
    if (!_tournaments->CheckIfAddOnActiveNew(tournament) || !TournamentProgressExtensions::IsInProgress(tournament))
        return true;
    // Asked only after the add-on and progress checks above, because asking can use up the
    // bubble's turn and start the cooldown.
    data.BonusInfoData.Disabled = !ShowsBonusInfo(tournament->Unlocked, false);
    std::vector<PlayerCurrency> best;
    _tournaments->GetBestBonusBarRewards(TournamentService::GetBonusRewardListId(tournament), tournament->Identifier,
                                         best);
    data.BonusInfoData.RewardDatas = GetRewardViews(best);
    data.BonusInfoData.SubTitle = BonusInfoSubTitle(tournament->Theme);
    return true;
}

// The refill comes first because it reads the last rank and the pending move, which the two calls
// after it settle. The other way round, the badge would have no old rank to start from.
void TournamentSideBadges::OnAnimateRealtimeTournamentRank() {
    UpdateRealtimeTournamentBadges();
    _realtimeTournaments->ResetTournamentRankAnimation();
    _realtimeTournaments->UpdateTournamentLastRank();
}

// Keeps the same order as the realtime handler: draw with the old rank, then settle it.
void TournamentSideBadges::OnAnimateTournamentRank() {
    UpdateTournamentBadge();
    _tournaments->ResetTournamentRankAnimation();
    _tournaments->UpdateTournamentLastRank();
}

void TournamentSideBadges::OnAnimateTournamentBonusBar(const AnimateTournamentBonusBarSignal& signal) {
    if (signal.Realtime)
        OnAnimateRealtimeTournamentBonusBarNew();
    else
        OnAnimateTournamentBonusBarNew();
}

// Turns the points gained since the last showing into a chain of bar segments, one for each tier
// crossed, and leaves the playing to the view. The tournament's displayed points are the starting
// mark and are brought up to date once the segments exist.
void TournamentSideBadges::OnAnimateTournamentBonusBarNew() {
    TournamentProgress* tournament = _tournaments->GetActiveTournament(false);
    std::vector<ConfigWrapper::TournamentBonusData> all;
    if (!tournament || !_tournaments->CheckIfAddOnActiveNew(tournament) ||
        !_tournaments->TryGetTournamentBonusRewards(TournamentService::GetBonusRewardListId(tournament),
                                                    tournament->Identifier, all) ||
        !_tournament) {
        // No bar will play: what waited for it goes on now, not when the service's lock runs out.
        OnTournamentBonusBarAnimationDoneNew(false);
        UpdateTournamentBadge();
        return;
    }
    // This is the bar object inside the badge's own view data, so it is refilled in place and old
    // segments have to be cleared.
    ProgressTweenViewData& bar = *_tournament->ViewData.NewProgressBar;
    const float width = _panel->PartWidth("TournamentBadge/BonusBar/BarRect");
    bar.TierAnims.clear();
    // Each step looks one reward entry past those already collected. With 5 entries and 3
    // collected, the steps ask for entries 3 and 4 and then stop. The first step always runs, even
    // when everything is collected.
    for (size_t n = 0; n < all.size(); ++n) {
        std::vector<ConfigWrapper::TournamentBonusData> gifts;
        // Past the bar's last entry there is no segment to show.
        if (n > 0 && tournament->BonusRewardCollected + static_cast<int>(n) >= std::ssize(all))
            break;
        const int tier =
            TournamentService::GetCurrentTierGifts(static_cast<int>(n) + tournament->BonusRewardCollected, all, gifts);
        // The segment spans the points from the previous tier's top to its own; the first tier
        // starts at 0. With tops of 100 and 250, tier 1 runs from 100 to 250.
        const int64_t hi = TournamentService::GetTierMaxPoints(tier, all);
        const int64_t lo = tier > 0 ? TournamentService::GetTierMaxPoints(tier - 1, all) : 0;
        // Only the first segment starts at the points shown before; later ones start at their own
        // lower end, as the bar has just filled up to there.
        ProgressTweenViewData::TierAnim anim{
            .AnimateFrom = BonusBarFraction(static_cast<double>(n == 0 ? tournament->BonusPointsDisplay : lo),
                                            static_cast<double>(lo), static_cast<double>(hi)),
            .AnimateTo = BonusBarFraction(static_cast<double>(tournament->BonusPoints), static_cast<double>(lo),
                                          static_cast<double>(hi))};
        // Gifts are marked against the points shown before, not the new ones. With 130 shown and
        // 170 owned, a gift at 150 starts as not reached, though the bar is about to pass it.
        for (const ConfigWrapper::TournamentBonusData& gift : gifts)
            anim.RewardItems.push_back(
                {.TargetReached = tournament->BonusPointsDisplay >= gift.Points,
                 .Position = width * BonusBarFraction(static_cast<double>(gift.Points), static_cast<double>(lo),
                                                      static_cast<double>(hi)),
                 .PrizeId = gift.PrizeId});
        // Steps go by entry, not by tier, so a tier with several gifts can come up more than once.
        // Two segments count as the same when they end at the same fraction and list the same
        // prizes in the same order; a segment without gifts needs only the same end.
        const auto sameGifts = [&](const ProgressTweenViewData::TierAnim& other) {
            return other.AnimateTo == anim.AnimateTo &&
                   (anim.RewardItems.empty() || std::ranges::equal(other.RewardItems, anim.RewardItems, {},
                                                                   &TournamentBonusBarGiftItemViewData::PrizeId,
                                                                   &TournamentBonusBarGiftItemViewData::PrizeId));
        };
        // The search has to finish before the move, since the comparison reads the segment's own
        // gifts.
        if (std::ranges::none_of(bar.TierAnims, sameGifts))
            bar.TierAnims.push_back(std::move(anim));
        // The tier that holds the present points is the last to show. With tops of 100 and 250 and
        // 180 points, the loop ends at 250.
        if (hi >= tournament->BonusPoints)
            break;
    }
    // Only now may the shown points catch up: the start of the first segment and the gift marks
    // above were worked out from the old value.
    tournament->BonusPointsDisplay = tournament->BonusPoints;
    bar.Realtime = false;
    // The view calls back when the bar is done, and that is what frees the interaction lock;
    // without it the player would wait for the lock to run out.
    bar.Callback = [this](bool realtime) { OnTournamentBonusBarAnimationDoneNew(realtime); };
    // The bar was changed in place, so its listeners have to be told.
    bar.Dirtied.Invoke();
    UpdateTournamentBadge();
}

// Both kinds of bar end here, and the argument makes no difference. In the normal state the lock
// is released, if one is held; otherwise it is taken again under the name that the check filled
// in, so that input stays held for what comes next.
void TournamentSideBadges::OnTournamentBonusBarAnimationDoneNew(bool) {
    std::string name;
    if (_mainMechanicService->CheckPopupsAndTryAutoSpin(name) == AutospinCondition::NormalState) {
        if (_interactionMutex->IsLocked())
            _interactionMutex->Release();
    } else {
        _interactionMutex->Acquire(name, 30);
    }
}

void TournamentSideBadges::OnTournamentBadgePressed(const TournamentBadgeViewData& data) {
    // Looked up again on the press, so a badge whose tournament has gone in the meantime does
    // nothing.
    const TournamentProgress* tournament = _tournaments->GetActiveTournament(true);
    if (!tournament)
        return;
    // After its end a tournament can still be opened until the badge's time is up: with that time
    // at 1000, a press at 1000 goes through and one at 1001 is ignored.
    if (!TournamentProgressExtensions::IsInProgress(tournament) &&
        tournament->AfterClaimBadgeTime < ServerTime::Now().ToUnixTimestamp())
        return;
    const UiBlueprintType window = data.Locked ? UiBlueprintType::TournamentLocked : UiBlueprintType::Tournament;
    const std::any parameter = data.Locked ? std::any(true) : std::any();
    // None means that the mechanic did not take the popup over, so it is opened and reported here.
    // In the other cases opening it as well would show it twice.
    if (_mainMechanicService->TryAddPopupFromBadge(window, parameter) == BadgeOpenType::None) {
        if (data.Locked)
            _orchestrator->Open<TournamentLockedController>();
        else
            _orchestrator->Open<TournamentController>();
        _eventQueue->Enqueue("tournament-badge-click", Json::Object({{"Locked", data.Locked}}));
    }
    UpdateTournamentBadge();
}

// The realtime tournament's badges.

void TournamentSideBadges::UpdateRealtimeTournamentBadges() {
    // The two are refilled together, because a tournament that ends leaves one badge and may
    // appear on the other.
    FillBadge(_realtime, [this](RealtimeTournamentBadgeViewData& data) { return GetRealtimeTournamentState(data); });
    FillBadge(_ended, [this](EndedTournamentBadgeViewData& data) { return GetEndedRealtimeTournamentState(data); });
}

// Returns false for the board game's group and without an active tournament. The first successful
// call after a start also sends the points, and a call may start the bonus bubble.
bool TournamentSideBadges::GetRealtimeTournamentState(RealtimeTournamentBadgeViewData& data) {
    const RealtimeTournamentData* tournament =
        InBoardGameGroup() ? nullptr : _realtimeTournaments->GetActiveTournament();
    if (!tournament)
        return false;
    // The points of a run before reach the server once after each start.
    if (!std::exchange(_onceForRTT, true))
        _realtimeTournaments->SetUpdatedPoints(tournament->Identifier, tournament->Points);
    data.TierInfoBubbleData = GetTierInfoBubble(*tournament);
    int moved = 0;
    if (_realtimeTournaments->CanAnimateTournamentRank())
        _realtimeTournaments->IsTournamentRankChanged(moved);
    // As on the tournament badge, the old rank stays until its animation has played.
    data.Rank =
        _realtimeTournaments->TournamentWillAnimateRank() ? _realtimeTournaments->LastTournamentRank : tournament->Rank;
    data.AnimatePositionChange = moved != 0;
    data.PositionsMoved = moved;
    data.TimeEnd = DateTime::FromUnixTimestamp(tournament->ValidUntil);
    data.Unlocked = tournament->Unlocked;
    data.Theme = tournament->Theme;
    // A tournament that needs no points shows a full bar, which also avoids dividing by zero. With
    // 30 of 120 points the bar stands at 0.25.
    data.FillAmount = tournament->UnlockPoints > 0
                          ? static_cast<float>(tournament->Points) / static_cast<float>(tournament->UnlockPoints)
                          : 1.f;
    data.LockedProgressText = Format("{}/{}", tournament->Points, tournament->UnlockPoints);
    if (!_realtimeTournaments->CheckIfAddOnActiveNew(tournament)) {
        data.BonusInfoData.Disabled = true;
        return true;
    }
    // Comes after the add-on check, so that a tournament without a bonus does not spend the
    // bubble's turn.
    data.BonusInfoData.Disabled = !ShowsBonusInfo(tournament->Unlocked, true);
    std::vector<PlayerCurrency> best;
    _realtimeTournaments->GetBestBonusBarRewards(best);
    data.BonusInfoData.RewardDatas = GetRewardViews(best);
    data.BonusInfoData.SubTitle = BonusInfoSubTitle(tournament->Theme);
    return true;
}

// Describes the next tier up and what it takes to get there. The early returns hand back a bubble
// that holds nothing but its identifier; Disabled is set to false only at the end, once everything
// has been filled in.
RealtimeTournamentTierInfoNotificationViewData
TournamentSideBadges::GetTierInfoBubble(const RealtimeTournamentData& tournament) {
    RealtimeTournamentTierInfoNotificationViewData bubble{
        .Identifier = PopupHistoryTarget::RealtimeTournamentTierInfo(tournament.Identifier)};
    const RealtimeTournamentTiers tier = _realtimeTournaments->GetMyTier(&tournament);
    // The Top10 tier has no higher one to advertise.
    if (tier == RealtimeTournamentTiers::Top10)
        return bubble;
    const RealtimeTournamentTiers next = RealtimeTournamentService::GetNextTier(tier);
    const RealtimeTournamentTierData* row = _realtimeTournaments->GetTournamentTierData(next);
    // Creates the history entry if there is none, so the later decision to hide the bubble has
    // something to be stored on.
    const bool show = _popupHistory->GetOrCreate(bubble.Identifier)->Information.CanShow();
    if (!row || !show)
        return bubble;
    bubble.BadgeIcon = _realtimeTournamentSettings->GetTierVisual(next);
    bubble.Rewards = _realtimeTournaments->CreateRewardList(
        _realtimeTournaments->GetTournamentReward(&tournament, next, RealtimeTournamentService::TopRanks), true);
    // The points are measured for the next tier, not for the one the player is in.
    const int64_t points = RealtimeTournamentService::GetPointsToReachForTier(
        &tournament, _realtimeTournaments->GetTournamentTierInfo(&tournament, next));
    bubble.PointsNeeded = Localize("PtsNeed", NumberExtensions::PrettyString(points, 1000));
    bubble.TierTitle = Localize("BadgeTierInfoSubtitle", Localize(row->Title));
    bubble.Disabled = false;
    return bubble;
}

void TournamentSideBadges::OnTierInfoBubbleClosed(const RealtimeTournamentTierInfoNotificationViewData& bubble) {
    // The entry is looked up without creating it, so closing a bubble that the history does not
    // know changes nothing there.
    if (_popupHistory->TryGet(bubble.Identifier))
        _popupHistory->ChangeShowInfo(bubble.Identifier, PopupShowInfo::Hide);
    UpdateTournamentBadge();
}

// After a spin's checks the badges are drawn again, and a raised notification flag makes the tier
// bubble go. The flag is lowered first, so the hiding happens once per raise.
void TournamentSideBadges::OnAfterSpinCheckDone() {
    UpdateTournamentBadge();
    const RealtimeTournamentData* running = _realtimeTournaments->GetActiveTournament();
    if (running && _realtimeTournaments->GetTournamentTierInfoNotifState()) {
        _realtimeTournaments->SetTournamentTierInfoNotifState(false);
        const PopupHistoryTarget target = PopupHistoryTarget::RealtimeTournamentTierInfo(running->Identifier);
        // Makes sure that the entry exists before its show info is changed.
        _popupHistory->GetOrCreate(target);
        _popupHistory->ChangeShowInfo(target, PopupShowInfo::Hide);
    }
    // The board game's badge hears this check too, and refreshes while a realtime tournament runs.
    UpdateRealtimeTournamentBadges();
}

// Shows a finished tournament for as long as the service offers one after its claim; the board
// game's group sees none.
bool TournamentSideBadges::GetEndedRealtimeTournamentState(EndedTournamentBadgeViewData& data) {
    const RealtimeTournamentData* tournament =
        InBoardGameGroup() ? nullptr : _realtimeTournaments->GetAfterClaimTournament();
    if (!tournament)
        return false;
    data.Rank = tournament->Rank;
    // The press handler finds the tournament again by this identifier, as a finished one is no
    // longer the active one.
    data.Identifier = tournament->Identifier;
    data.Theme = tournament->Theme;
    return true;
}

void TournamentSideBadges::OnRealtimeTournamentBadgePressed(const RealtimeTournamentBadgeViewData& data) {
    // The active tournament is checked again, since it may have ended after the badge was drawn.
    if (!_realtimeTournaments->GetActiveTournament())
        return;
    // The window follows the state that the badge showed when it was pressed.
    const UiBlueprintType window =
        data.Unlocked ? UiBlueprintType::RealtimeTournament : UiBlueprintType::RealtimeTournamentLocked;
    if (_mainMechanicService->TryAddPopupFromBadge(window, std::any()) == BadgeOpenType::None) {
        if (data.Unlocked)
            _orchestrator->Open<RealtimeTournamentController>();
        else
            _orchestrator->Open<RealtimeTournamentLockedController>();
        _eventQueue->Enqueue("rtt-badge-click", Format("Unlocked:{}", data.Unlocked ? "True" : "False"));
    }
    UpdateRealtimeTournamentBadges();
}

void TournamentSideBadges::OnEndedRealtimeTournamentBadgePressed(const EndedTournamentBadgeViewData& data) {
    // Looked up by identifier rather than as the active tournament, and handed to the window,
    // which would otherwise not be told which one to show.
    const RealtimeTournamentData* tournament = _realtimeTournaments->GetTournamentById(data.Identifier);
    if (!tournament)
        return;
    if (_mainMechanicService->TryAddPopupFromBadge(UiBlueprintType::RealtimeTournament, std::any()) ==
        BadgeOpenType::None)
        _orchestrator->Open<RealtimeTournamentController>(*tournament);
    UpdateRealtimeTournamentBadges();
}

// The realtime counterpart of OnAnimateTournamentBonusBarNew: the same walk over reward entries
// from the first uncollected one, on the realtime service's data and badge.
void TournamentSideBadges::OnAnimateRealtimeTournamentBonusBarNew() {
    RealtimeTournamentData* tournament = _realtimeTournaments->GetActiveTournament();
    std::vector<ConfigWrapper::TournamentBonusData> all;
    if (!tournament || !_realtimeTournaments->CheckIfAddOnActiveNew(tournament) ||
        !_realtimeTournaments->GetBonusRewardConfig(tournament->Identifier, all) || !_realtime) {
        // Without a bar there will be no callback, so the lock is dealt with right away.
        OnTournamentBonusBarAnimationDoneNew(true);
        UpdateRealtimeTournamentBadges();
        return;
    }
    ProgressTweenViewData& bar = *_realtime->ViewData.NewProgressBar;
    const float width = _panel->PartWidth("RealtimeTournamentBadge/BonusBar/BarRect");
    bar.TierAnims.clear();
    for (size_t n = 0; n < all.size(); ++n) {
        // Filled anew for each step with the gifts of the tier found below.
        std::vector<ConfigWrapper::TournamentBonusData> gifts;
        // Past the bar's last entry there is no segment to show.
        if (n > 0 && tournament->BonusRewardCollected + static_cast<int>(n) >= std::ssize(all))
            break;
        const int tier = RealtimeTournamentService::GetCurrentTierGifts(
            static_cast<int>(n) + tournament->BonusRewardCollected, all, gifts);
        const auto hi = static_cast<double>(RealtimeTournamentService::GetTierMaxPoints(tier, all));
        const auto lo = static_cast<double>(RealtimeTournamentService::GetTierMaxPoints(tier - 1, all));
        ProgressTweenViewData::TierAnim anim{
            .AnimateFrom = BonusBarFraction(static_cast<double>(n == 0 ? tournament->BonusPointsDisplay : 0), lo, hi),
            .AnimateTo = BonusBarFraction(static_cast<double>(tournament->BonusPoints), lo, hi)};
        // Reached marks again follow the points shown before, so gifts that the bar passes during
        // this run start unmarked.
        for (const ConfigWrapper::TournamentBonusData& gift : gifts)
            anim.RewardItems.push_back({.TargetReached = tournament->BonusPointsDisplay >= gift.Points,
                                        .Position = width * BonusBarFraction(static_cast<double>(gift.Points), lo, hi),
                                        .PrizeId = gift.PrizeId});
        bar.TierAnims.push_back(std::move(anim));
        // The tier whose top covers the present points closes the chain; higher tiers have nothing
        // to show yet.
        if (hi >= static_cast<double>(tournament->BonusPoints))
            break;
    }
    // Moved up after the loop, which still needed the old value; the next run starts from here.
    tournament->BonusPointsDisplay = tournament->BonusPoints;
    bar.Realtime = true;
    // Ends in the same handler as the other bar, which releases the lock or passes it on.
    bar.Callback = [this](bool realtime) { OnTournamentBonusBarAnimationDoneNew(realtime); };
    bar.Dirtied.Invoke();
    UpdateRealtimeTournamentBadges();
}
