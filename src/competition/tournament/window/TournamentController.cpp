/*
 * Fills and refreshes the classic tournament window: the rows, the pinned own row, the footer time
 * and the bonus bar share one view state that is changed in place. Opening finds the tournament
 * and lays out the bar. The first update after that builds the rows, and later updates refresh the
 * time, the pinned row and the end check. Parts with a Dirtied signal are announced through it,
 * while the whole state goes out through SetState. While the bar animates, closing, info and row
 * clicks are ignored until its callback settles the points and claims the gifts.
 */
#include "competition/tournament/window/TournamentController.h"

#include "competition/tournament/TournamentService.h"
#include "competition/tournament/TournamentSettings.h"
#include "competition/tournament/TournamentSignals.h"
#include "competition/tournament/window/TournamentBonusRewardController.h"
#include "competition/tournament/window/TournamentPopups.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "net/Countdown.h"
#include "shell/mechanic/MainMechanicService.h"
#include "social/friends/profile/UserInfoController.h"
#include "social/friends/views/UserFrames.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(TournamentController);
// Back and taps outside do not close this window, so they cannot get past the CLOSE handler, which
// waits for the bonus bar.
REGISTER_WINDOW_KIND(Tournament, {.PopupRank = 62, .BackCloses = false, .TapOutsideCloses = false});

std::string TournamentController::PointsText(int64_t points, bool coinTournament) {
    if (!coinTournament)
        return NumberExtensions::PrettyString(points);
    // A coin tournament shows 999 in full and shortens from 1000 on, with the K suffix in lower
    // case, unlike B and M.
    if (points < 1000)
        return std::to_string(points);
    return NumberExtensions::ShortForm(points,
                                       {Localize("B"), Localize("M"), StringExtensions::ToLower(Localize("K"))});
}

// Clears what the previous opening left before the base class takes over. The end check in
// particular may run once more for the new opening.
void TournamentController::Open(const std::any& parameters) {
    _justClaimed = false;
    _tournament.reset();
    _tournamentEndCheck = false;
    _initialized = false;
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
    // of another type. OnOpen then picks the active tournament.
    if (const auto* claimed = std::any_cast<TournamentProgress>(&parameters)) {
        _tournament = claimed->Identifier;
        _justClaimed = true;
    }
    WiredController::Open(parameters);
}

void TournamentController::OnWindowBound() {
    On("CLOSE", [this] {
        // Leaving has to wait for the bar, because its callback is what claims the bonus gifts and
        // marks the points as shown.
        if (!_bonusBarAnimating)
            Dismiss();
    });
    On(EventInfo, [this] {
        if (!_bonusBarAnimating)
            _orchestrator->Open<TournamentSubInfoController>();
    });
    On<std::shared_ptr<TournamentEntryViewData>>(
        EventUserClicked, [this](const std::shared_ptr<TournamentEntryViewData>& row) { OnUserClicked(row); });
}

// Searches by identifier on each call, so do not keep the pointer between updates. If the list
// lacks the record, the result of GetActiveTournament(true) is accepted, but only with the same
// identifier, so the window never jumps to another tournament. Callers must handle null.
TournamentProgress* TournamentController::Tournament() const {
    if (!_tournament)
        return nullptr;
    for (TournamentProgress* record : _tournaments->GetAllTournaments())
        if (record->Identifier == *_tournament)
            return record;
    if (TournamentProgress* afterClaim = _tournaments->GetActiveTournament(true);
        afterClaim && afterClaim->Identifier == *_tournament)
        return afterClaim;
    return nullptr;
}

TournamentWindow* TournamentController::BoundWindow() const {
    return Window ? dynamic_cast<TournamentWindow*>(Window.Get()) : nullptr;
}

void TournamentController::OnOpen() {
    // An identifier is already set here only when a claimed tournament was passed in. In that case
    // the last rank is not updated.
    if (!_tournament) {
        if (const TournamentProgress* active = _tournaments->GetActiveTournament(true))
            _tournament = active->Identifier;
        _tournaments->UpdateTournamentLastRank();
    }
    TournamentProgress* tournament = Tournament();
    if (!tournament) {
        Dismiss();
        return;
    }
    // The mark is set before the update call, so the record passed on already carries it.
    tournament->LeaderboardSeen = true;
    _tournaments->UpdateTournamentData(*tournament);
    UpdateVisualThemeView();
    SetState(_state);
    SetBonusEventStates();
    // The rows are left to the next OnUpdate. Until then _initialized stays false and the regular
    // refresh does not run.
    _pendingInitialize = true;
}

void TournamentController::OnUpdate() {
    // Reads and clears the flag in one step, so the full build runs once per opening. The regular
    // refresh starts with the update after it.
    if (std::exchange(_pendingInitialize, false)) {
        _initialized = true;
        UpdateAllViewData();
        return;
    }
    if (!_initialized || !Tournament())
        return;
    UpdateTournamentTime();
    UpdateStickyUserPosition();
    IsTournamentEnded();
    // A gift popup opened over the window by another check may have paid some of the bar.
    if (!_bonusBarAnimating && Tournament()->BonusRewardCollected != _barCollected)
        SetBonusEventStates();
}

// Only writes the theme and type into the state. Both callers follow it with SetState, which hands
// them to the window.
void TournamentController::UpdateVisualThemeView() {
    const TournamentProgress* tournament = Tournament();
    if (!tournament)
        return;
    _state.ThemeType = tournament->Theme;
    _state.TypeVisualData.Type = tournament->Type;
    _state.StickyUserData.Theme = tournament->Theme;
    _state.BonusRewardInfoData->ThemeType = tournament->Theme;
}

void TournamentController::UpdateTournamentTime() {
    const TournamentProgress* tournament = Tournament();
    if (!tournament)
        return;
    const TimeSpan left = DateTime::FromUnixTimestamp(tournament->TournamentEndsIn) - ServerTime::Now();
    // With exactly zero time left the footer already says that the tournament has ended.
    _state.FooterData->TimeViewData.Text =
        left <= TimeSpan() ? Localize("TournamentHasEnded")
                           : Localize("TimeLeftFormat", DateTimeExtensions::ToShortTimeString(Countdown::Left(left)));
    _state.FooterData->Dirtied.Invoke();
}

void TournamentController::UpdateAllViewData() {
    UpdateVisualThemeView();
    _state.FooterData->InfoButtonData.Disabled = _justClaimed;
    UpdateTournamentTime();
    // The rows come before the pinned row's position, which reads the _stickyData that this call
    // sets.
    UpdateTournamentEntries();
    UpdateStickyUserPosition();
    // The full state goes out with the pinned row disabled. SetStickyUser builds an enabled one on
    // a later update, if the player's row is out of sight by then.
    if (_stickyData)
        _state.StickyUserData.Disabled = true;
    SetState(_state);
}

void TournamentController::UpdateTournamentEntries() {
    const TournamentProgress* tournament = Tournament();
    if (!tournament)
        return;
    // Cleared before the list is looked up, so a missing or empty list leaves no rows and nothing
    // to pin.
    _state.DataEntries.clear();
    _stickyData.reset();
    TournamentUserListData* list = _tournaments->GetTournamentUserData(tournament);
    if (!list || list->Users.empty())
        return;
    const bool coins = _settings->GetSettings(tournament->RewardModuleId).TournamentType == TournamentType::Coin;
    const auto me = _library->Get<MeUserData>();
    for (const TournamentUserData& user : list->Users) {
        const std::optional<TournamentReward> reward =
            _tournaments->CurrentReward(tournament->RewardModuleId, tournament->Identifier, user);
        std::shared_ptr<UserData> shown;
        // The player's own row is built from MeUserData, with both experience counts filled in
        // before the frame and level are worked out from it. Without that data the row uses the
        // list's user data, as the other rows do.
        if (user.Me && me) {
            me->VipExperience = _currency->GetCount(CurrencyType::VipExperience);
            me->PlayerExperience = _currency->GetCount(CurrencyType::PlayerExperience);
            shown = me;
        } else {
            shown = std::make_shared<UserData>(user.UserData);
        }
        auto entry = std::make_shared<TournamentEntryViewData>();
        entry->User = shown;
        entry->UserFrameData = _frames->Of(shown);
        entry->UserFrameData->DontClearOnDisable = true;
        entry->PlayerLevel = _frames->PlayerLevel(*shown);
        entry->Points = PointsText(user.Points, coins);
        entry->Position = user.Rank;
        entry->Me = user.Me;
        entry->Rewards = _tournaments->CreateRewardList(reward, true, true);
        entry->Theme = tournament->Theme;
        auto row = std::make_shared<TournamentCombinedEntryViewData>();
        row->Entry = entry;
        row->TopUser = entry->Position == 1;
        row->LayoutData.AlternativeScaling = reward && TournamentService::UseAlternativeRewardScaling(*reward);
        // Must come before the move below, which empties row. Both pointers share one object, so
        // IsUserVisible is asked about the very row that is in the list.
        if (user.Me)
            _stickyData = row;
        _state.DataEntries.push_back(std::move(row));
    }
}

// Needs a set _stickyData, which the caller checks.
void TournamentController::SetStickyUser() {
    const TournamentEntryViewData& entry = *_stickyData->Entry;
    TournamentStickyEntryViewData sticky{.Name = TournamentEntry::ShortName(entry.User ? entry.User->Name() : ""),
                                         .UserFrameData = entry.UserFrameData,
                                         .Position = entry.Position,
                                         .Points = entry.Points,
                                         .Rewards = entry.Rewards,
                                         .Theme = entry.Theme,
                                         .PlayerLevel = entry.PlayerLevel,
                                         .Trophy = entry.Trophy,
                                         .LayoutData = _stickyData->LayoutData,
                                         .Disabled = false};
    // The window's state is handed over only at full updates, so the pinned row gets its changes directly.
    if (sticky == _state.StickyUserData)
        return;
    _state.StickyUserData = std::move(sticky);
    if (TournamentWindow* window = BoundWindow())
        window->SetSticky(_state.StickyUserData);
}

void TournamentController::UpdateStickyUserPosition() {
    StickyViewData& rect = *_state.StickyRectData;
    TournamentWindow* window = BoundWindow();
    if (window && _stickyData && !window->IsUserVisible(_stickyData)) {
        SetStickyUser();
        const auto first = window->FirstVisible(false);
        const int firstPosition = first && first->Entry ? first->Entry->Position : 0;
        // Ranks grow downwards. If the first visible row is 10, a player ranked 25 is pinned at
        // the bottom and one ranked 3 at the top. Without a visible row the 0 stands below any
        // rank from 1 up, so the row goes to the bottom.
        rect.StickTo =
            firstPosition < _stickyData->Entry->Position ? StickyViewData::Edge::Bottom : StickyViewData::Edge::Top;
        rect.Disabled = false;
    } else {
        rect.Disabled = true;
    }
    rect.Dirtied.Invoke();
}

// Runs its body at most once per opening, when an unlocked, unclaimed tournament is no longer in
// progress.
void TournamentController::IsTournamentEnded() {
    TournamentProgress* tournament = Tournament();
    if (_tournamentEndCheck || !tournament || !tournament->Unlocked ||
        TournamentProgressExtensions::IsInProgress(tournament) || tournament->Claimed)
        return;
    // From here the window acts as for a claimed tournament: UpdateAllViewData disables the info
    // button.
    _justClaimed = true;
    // OnUpdate calls this method again and again, so without the flag the final calculation and
    // the rebuild of the rows would be repeated while the tournament stays unclaimed.
    _tournamentEndCheck = true;
    _tournaments->UpdateTournamentData(*tournament);
    _tournaments->TryFinalCalculation(*tournament);
    // As the tournament is no longer in progress, this hides the bar and lifts the block on
    // closing. The rows are rebuilt after the calculation so that they are read from its outcome.
    SetBonusEventStates();
    UpdateAllViewData();
}

// Lays the bar out as a chain of segments, one per tier, leading from the points last shown to the
// points now held. Each call builds the chain anew and decides whether it has to animate.
void TournamentController::SetBonusEventStates() {
    TournamentBonusRewardInfoViewData& bar = *_state.BonusRewardInfoData;
    TournamentProgress* tournament = Tournament();
    // Noted before the early return below. Otherwise a hidden bar would keep differing from the
    // record, and OnUpdate would call this method every time.
    if (tournament)
        _barCollected = tournament->BonusRewardCollected;
    std::vector<ConfigWrapper::TournamentBonusData> all;
    if (!tournament || !TournamentProgressExtensions::IsInProgress(tournament) ||
        !_tournaments->CheckIfAddOnActiveNew(tournament) ||
        !_tournaments->TryGetTournamentBonusRewards(tournament->BonusRewardModuleId, tournament->Identifier, all)) {
        bar.Disabled = true;
        // A hidden bar plays nothing and so calls nothing back. Left set, the flag would keep the
        // window from closing.
        _bonusBarAnimating = false;
        bar.Dirtied.Invoke();
        return;
    }
    bar.TierAnims.clear();
    bar.TierAmount = Localize("TournamentBonusRewardsCollected",
                              std::to_string(tournament->BonusRewardCollected) + "/" + std::to_string(all.size()));
    bar.TierDetails = Localize("TournamentBonusRewardTierInfo",
                               "<sprite name=\"" + _settings->GetTheme(tournament->Theme).PointIconName + "\">");
    bar.ThemeType = tournament->Theme;
    const TournamentWindow* window = BoundWindow();
    _barWidth = window ? window->BonusBarWidth() : 0;
    _barOffset = window ? window->BonusBarTargetOffset : 0;
    // Steps one gift at a time from the collected count. With 6 gifts and 4 collected, i takes 0
    // and 1 and stops at 2, since 4 + 2 >= 6. The first step is exempt from that test, so a fully
    // collected bar still gets a segment.
    for (size_t i = 0; i < all.size(); ++i) {
        std::vector<ConfigWrapper::TournamentBonusData> gifts;
        // Past the bar's last entry there is no segment to show.
        if (i > 0 && tournament->BonusRewardCollected + static_cast<int>(i) >= std::ssize(all))
            break;
        const int tier =
            TournamentService::GetCurrentTierGifts(tournament->BonusRewardCollected + static_cast<int>(i), all, gifts);
        const int64_t max = TournamentService::GetTierMaxPoints(tier, all);
        const int64_t min = tier > 0 ? TournamentService::GetTierMaxPoints(tier - 1, all) : 0;
        // With tiers ending at 50 and 150, 30 points shown and 120 held, the first segment runs
        // from 30 to 50 and the second from 50 to 120. Only the first step starts from the points
        // shown, and never below its tier's lower end.
        TournamentBonusRewardInfoViewData::TierAnim anim{
            .AnimateFrom = std::max(i == 0 ? tournament->BonusPointsDisplay : min, min),
            .AnimateTo = std::min(tournament->BonusPoints, max),
            .Min = min,
            .Max = max};
        for (const ConfigWrapper::TournamentBonusData& gift : gifts) {
            std::vector<EventPanelRewardViewData> rewards;
            for (const ConfigWrapper::SimpleReward& reward : gift.Rewards)
                rewards.push_back(
                    {.Type = reward.Type,
                     .Amount = Localization::Instance().GetShortLocalizedAmount({reward.Type, reward.Amount})});
            // A gift whose goal the shown points have already reached, equality included, is
            // marked at once.
            anim.RewardItems.push_back(
                {.DisableTarget = tournament->BonusPointsDisplay >= gift.Points,
                 .ThemeType = tournament->Theme,
                 .Position =
                     (_barWidth - _barOffset) * BonusBarFraction(static_cast<double>(gift.Points),
                                                                 static_cast<double>(min), static_cast<double>(max)),
                 .RewardData = std::move(rewards),
                 .RewardGoalAmount = gift.Points,
                 .PrizeId = gift.PrizeId});
        }
        // Several steps can land in the same tier. The first is kept, as it alone may start from
        // the points last shown.
        if (std::ranges::none_of(bar.TierAnims,
                                 [&](const auto& other) { return other.Min == anim.Min && other.Max == anim.Max; })) {
            Log::Info("Tournament bonus bar: {} to {} between {} and {}", anim.AnimateFrom, anim.AnimateTo, anim.Min,
                      anim.Max);
            bar.TierAnims.push_back(std::move(anim));
        }
        // This segment already holds all the points, so later ones would have nothing to fill.
        // Points exactly on a tier's end stop here too.
        if (max >= tournament->BonusPoints)
            break;
    }
    bar.Animate = tournament->BonusPointsDisplay < tournament->BonusPoints;
    _bonusBarAnimating = bar.Animate;
    bar.Callback = [this] { OnTournamentBonusBarAnimationDone(); };
    bar.Disabled = false;
    bar.Dirtied.Invoke();
}

void TournamentController::OnTournamentBonusBarAnimationDone() {
    TournamentProgress* tournament = Tournament();
    if (!tournament)
        return;
    // Raised before the bar is laid out again below. Otherwise that layout would find points still
    // to show and animate once more.
    tournament->BonusPointsDisplay = tournament->BonusPoints;
    _bonusBarAnimating = false;
    tournament->BonusBarSeen = true;
    // Claiming comes before the new layout, which starts from the collected count. The popup opens
    // only if the claim succeeds.
    if (BonusRewardData rewards; _tournaments->GetAndClaimTournamentBonusRewards(rewards))
        _orchestrator->Open<TournamentBonusRewardController>(rewards);
    SetBonusEventStates();
    SetState(_state);
}

void TournamentController::OnUserClicked(const std::shared_ptr<TournamentEntryViewData>& row) {
    // The player's own row does not react, as the window opened here is for strangers.
    if (_bonusBarAnimating || !row || row->Me)
        return;
    _orchestrator->Open<UserInfoController>(UserDataOfAStranger{row->User});
}

void TournamentController::OnClose() {
    _signals->Fire(TournamentSignal{AnimatorState::None});
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}
