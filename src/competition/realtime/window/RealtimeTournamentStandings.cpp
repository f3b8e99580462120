/*
 * Runs the realtime tournament's standings window: the top list, the player's own tier around
 * them, the tier-reached panel and the bonus bar. The controller keeps a copy of the tournament
 * but looks up the service's live record by identifier for each step. Opening shows a loading
 * state first and fills in the data on the next frame; later data signals rebuild the lists. Much
 * of the view data is shared with the views, so it is changed in place and announced through
 * Dirtied. While the bonus bar animates, the close and info buttons do nothing.
 */
#include "commerce/vip/VipExperienceService.h"
#include "commerce/vip/VipRecords.h"
#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/realtime/RealtimeTournamentSettings.h"
#include "competition/realtime/window/RealtimeTournamentWindows.h"
#include "competition/trophies/TrophyService.h"
#include "core/Saturating.h"
#include "core/extensions/NumberExtensions.h"
#include "core/threading/AsyncProcessor.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "data/records/UserDisplayInfoData.h"
#include "economy/IChapterProgress.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/mechanic/MainMechanicService.h"
#include "social/friends/badges/AvatarBadgeService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(RealtimeTournamentController);
// With the back action and outside taps off, the player closes the window through its "CLOSE"
// event, which OnWindowBound holds back during the bar's animation.
REGISTER_WINDOW_KIND(RealtimeTournament, {.PopupRank = 28, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(RealtimeTournamentCombinedEntryView);
REGISTER_COMPONENT(RealtimeTournamentCombinedEntryGroup);
REGISTER_COMPONENT(RealtimeTournamentEntryGroup);
REGISTER_COMPONENT(RealtimeTournamentTierView);
REGISTER_COMPONENT(RealtimeTournamentTierReachedView);
REGISTER_COMPONENT(RealtimeTournamentMainView);
REGISTER_COMPONENT(RealtimeTournamentWindow);

namespace {

std::string Separated(int64_t amount) {
    return NumberExtensions::PrettyString(amount, 1000);
}

// An icon without a sprite name leaves the image unchanged.
void ShowBadge(Image& image, const SpriteSheetAddress& icon) {
    if (!icon.SpriteName.empty())
        image.SetSpriteNamed(RealtimeSpriteName(icon));
}

/// Highest points first, the player before others at equal points.
void OrderStandings(std::vector<UserPointsInfo>& users, const std::string& myId) {
    // The sort is stable, so other users with equal points keep the order they came in. If the
    // player is listed third among three users at 300 points, the player moves to the front and
    // the other two stay as they were.
    std::ranges::stable_sort(users, [&](const UserPointsInfo& a, const UserPointsInfo& b) {
        if (a.Points != b.Points)
            return a.Points > b.Points;
        return a.UserId == myId && b.UserId != myId;
    });
}

// The standings may be older than the player's own record, so the current points overwrite the
// listed ones, or a new row goes to the end. The list is no longer in order after this and has to
// be sorted again.
void MergePlayer(std::vector<UserPointsInfo>& users, const std::string& myId, int64_t points) {
    if (const auto mine = std::ranges::find(users, myId, &UserPointsInfo::UserId); mine != users.end())
        mine->Points = points;
    else
        users.push_back({myId, points});
}

/// Each user once, and in the tier list none that the top list holds.
std::vector<UserPointsInfo> GetUserList(const RealtimeUsers& standings, bool topList) {
    std::vector<UserPointsInfo> list;
    for (const UserPointsInfo& user : topList ? standings.TopUsers : standings.TierUsers) {
        // The first occurrence of a user wins; later ones are dropped even if their points differ.
        if (std::ranges::find(list, user.UserId, &UserPointsInfo::UserId) != list.end())
            continue;
        if (!topList &&
            std::ranges::find(standings.TopUsers, user.UserId, &UserPointsInfo::UserId) != standings.TopUsers.end())
            continue;
        list.push_back(user);
    }
    return list;
}

} // namespace

// Views.

void RealtimeTournamentCombinedEntryView::Render() {
    // A row holds both looks and shows one, so a reused row has to switch both objects and not
    // just turn one on.
    _topEntry->Object().SetActive(State->TopUser);
    _regularEntry->Object().SetActive(!State->TopUser);
    (State->TopUser ? _topEntry : _regularEntry)->SetState(State->Entry);
}

// The view can be disabled before it has a state, hence the null checks. Both looks are cleaned,
// since the row may have shown either of them.
void RealtimeTournamentCombinedEntryView::OnDisable() {
    // The player's own row keeps its picture while it scrolls out of sight.
    if (State && State->Entry && !State->Entry->Me)
        for (TournamentEntry* entry : {_topEntry.Get(), _regularEntry.Get()})
            entry->CleanPicture();
    ObjectUIView::OnDisable();
}

void RealtimeTournamentTierView::SetState(const ViewData& state) {
    _rewards->SetState(state.Rewards);
    UIView::SetState(state);
}

void RealtimeTournamentTierView::Render() {
    _title->SetText(State.Title);
    _subtitle->SetText(State.Subtitle);
    _pointsNeeded->SetText(State.PointsNeeded);
    _currentTier->SetText(State.CurrentTier);
    ShowBadge(*_badge, State.BadgeIcon);
}

// A null state is passed on to the base class but must not be read here.
void RealtimeTournamentTierReachedView::SetState(const std::shared_ptr<RealtimeTournamentTierReachedViewData>& state) {
    if (state)
        _rewards->SetState(state->Rewards);
    ObjectUIView::SetState(state);
}

void RealtimeTournamentTierReachedView::Render() {
    _title->SetText(State->Title);
    // Set here as well as in SetState, because the controller alters the shared view data in place
    // and announces it through Dirtied, without handing over a new state.
    _rewards->SetState(State->Rewards);
    ShowBadge(*_badge, State->BadgeIcon);
}

void RealtimeTournamentMainView::Render() {
    _tierView->SetState(State->TierViewData);
    _tierPanel->SetActive(State->CurrentTierActive);
    _topList->SetState(State->TopEntries);
    _tierListPanel->SetActive(State->CurrentTierActive);
    _tierList->SetState(State->TierEntries);
    _tierReached->SetState(State->TierReachedData);
    // Focus comes after the list has its entries, since the index counts within them.
    if (State->CurrentTierActive)
        _tierList->Focus(State->FocusInTier);
}

void RealtimeTournamentWindow::SetState(const ViewData& state) {
    _loading->SetState(state.LoadingViewData);
    _mainView->SetState(state.MainViewData);
    _time->SetState(state.FooterData.TimeViewData);
    _infoButton->SetState(state.FooterData.InfoButtonData);
    _destination->SetText(state.DestinationString);
    // The placeholder state leaves the bonus bar alone; the bar's data arrives with the first full
    // state.
    if (!state.DefaultState)
        _bonusBar->SetState(state.BonusRewardInfoData);
}

void RealtimeTournamentWindow::FocusTierRow(int index) {
    _tierList->Focus(index);
}

float RealtimeTournamentWindow::BonusBarWidth() const {
    return _bonusEventContainer->Size().X;
}

// Controller.

void RealtimeTournamentController::Open(const std::any& parameters) {
    // The parameter picks the mode. A tournament record means it was just claimed and its final
    // standings are wanted; a bool says whether to show the tier-reached panel; with anything
    // else, as with the bool, OnOpen takes the active tournament. The flags are reset first, so
    // nothing carries over from the last opening.
    _needShowTierReached = _justClaimed = _tournamentEndCheck = false;
    _tournament.reset();
    if (const auto* tournament = std::any_cast<RealtimeTournamentData>(&parameters)) {
        _tournament = *tournament;
        _justClaimed = true;
    } else if (const auto* tierReached = std::any_cast<bool>(&parameters)) {
        _needShowTierReached = *tierReached;
    }
    WiredController::Open(parameters);
}

void RealtimeTournamentController::OnWindowBound() {
    On("REALTIME_TOURNAMENT_INFO", [this] {
        if (!_bonusBarAnimating)
            _orchestrator->Open<RealtimeTournamentInfoController>();
    });
    On("CLOSE", [this] {
        if (!_bonusBarAnimating)
            Dismiss();
    });
    On("TOURNAMENT_USER_CLICKED", [] {});
    On("TIER_INFO_CLOSED", [this] {
        // The panel's data is shared, so marking it disabled and signalling it closes the panel
        // without rebuilding the window.
        _state.MainViewData->TierReachedData->Disabled = true;
        _state.MainViewData->TierReachedData->Dirtied.Invoke();
    });
    _signalBus->Subscribe<RealtimeTournamentDataUpdateSignal>(this, [this] { DataUpdated(); });
}

// Finds the service's own record, so changes made through the pointer reach the service's data. It
// is null once the service no longer has that tournament, and callers that can run at that moment
// check for it.
RealtimeTournamentData* RealtimeTournamentController::Tournament() const {
    return _tournament ? _realtimeTournamentService->GetTournamentById(_tournament->Identifier) : nullptr;
}

RealtimeTournamentWindow* RealtimeTournamentController::BoundWindow() const {
    return Window ? dynamic_cast<RealtimeTournamentWindow*>(Window.Get()) : nullptr;
}

void RealtimeTournamentController::OnOpen() {
    _open = true;
    if (!_tournament)
        if (const RealtimeTournamentData* active = _realtimeTournamentService->GetActiveTournament())
            _tournament = *active;
    // Having a stored copy isn't enough: the service must still know the tournament, because the
    // steps below read the live record.
    if (!Tournament()) {
        _tournament.reset();
        return Dismiss();
    }
    // The placeholder and the bonus bar's data are prepared now, and the lists follow on the next
    // frame. The record is looked up again there, as it may have gone in between, and only then is
    // the leaderboard marked as seen.
    DefaultViewData();
    SetBonusEventStates();
    _async->DelayToNextFrame(this, [this] {
        if (RealtimeTournamentData* tournament = Tournament()) {
            tournament->LeaderboardSeen = true;
            InitializeViewData();
        }
    });
}

// Needs a live record, which OnOpen has just checked. DefaultState is raised for this one SetState
// only; left on, it would keep the bonus bar's data from the window in later calls.
void RealtimeTournamentController::DefaultViewData() {
    _state.ThemeType = Tournament()->Theme;
    _state.FooterData.InfoButtonData.Disabled = _justClaimed;
    _state.LoadingViewData->Disabled = false;
    _state.MainViewData->Disabled = true;
    _state.DefaultState = true;
    SetState(_state);
    _state.DefaultState = false;
}

void RealtimeTournamentController::ShowLoading() {
    // An empty top list is the sign that the standings haven't arrived. Both flags are set before
    // either view is signalled, so the two panels swap together.
    const bool loading = _state.MainViewData->TopEntries.empty();
    _state.LoadingViewData->Disabled = !loading;
    _state.MainViewData->Disabled = loading;
    _state.MainViewData->Dirtied.Invoke();
    _state.LoadingViewData->Dirtied.Invoke();
}

// Needs a live record. The main view has to be updated before ShowLoading, which decides by the
// top entries that update produces.
void RealtimeTournamentController::InitializeViewData() {
    _state.ThemeType = Tournament()->Theme;
    _state.FooterData.InfoButtonData.Disabled = _justClaimed;
    UpdateTournamentTierReachedView();
    UpdateTournamentMainView();
    UpdateTournamentTime();
    ShowLoading();
    _state.MainViewData->TierReachedData->Dirtied.Invoke();
    _state.DestinationString =
        Localize("TournamentDestination", _chapterService->GetLatestUnlockedChapterId().value_or(0));
    SetState(_state);
}

void RealtimeTournamentController::OnUpdate() {
    RealtimeTournamentData* tournament = Tournament();
    if (!tournament)
        return;
    UpdateTournamentTime();
    // Applies to an unlocked, unclaimed tournament whose end time has passed. The check flag lets
    // it dismiss the window once per opening, although the update keeps running and the condition
    // stays true; Open clears the flag again.
    if (!_tournamentEndCheck && tournament->Unlocked && tournament->ValidUntil < ServerTime::Now().ToUnixTimestamp() &&
        !tournament->Claimed) {
        _justClaimed = _tournamentEndCheck = true;
        _bonusBarAnimating = false;
        Dismiss();
    }
    // A gift popup opened over the window by another check may have paid some of the bar.
    if (!_bonusBarAnimating && tournament->BonusRewardCollected != _barCollected)
        SetBonusEventStates();
}

void RealtimeTournamentController::UpdateTournamentTime() {
    const RealtimeTournamentData* tournament = Tournament();
    // A time left of zero or less switches to the ended text, so no negative time is formatted.
    _state.FooterData.TimeViewData->Time =
        _realtimeTournamentService->GetTournamentTimeLeft(tournament) <= TimeSpan()
            ? Localize("TournamentHasEnded")
            : Localize("TimeLeftFormat", _realtimeTournamentService->GetTournamentTimeLeftFormated(tournament));
    _state.FooterData.TimeViewData->Dirtied.Invoke();
}

void RealtimeTournamentController::DataUpdated() {
    // The signal can come while the window is closed or after its tournament has gone; there is
    // then nothing to rebuild.
    if (!_open || !IsOpen() || !Tournament())
        return;
    UpdateTournamentMainView();
    ShowLoading();
}

void RealtimeTournamentController::OnClose() {
    // Lowered first, so a data signal during the rest of the closing is ignored.
    _open = false;
    // The player has now seen this rank, so it becomes the reference for later moves. A claimed
    // tournament leaves the reference alone.
    if (const RealtimeTournamentData* tournament = Tournament(); tournament && !tournament->Claimed)
        _realtimeTournamentService->LastTournamentRank = _realtimeTournamentService->GetTournamentRank();
    _mainMechanicService->CheckPopupsAndTryAutoSpin();
}

// Builds one row for either list. It reads the tournament's theme without a check, so a live
// record is required. The player's own details come from the local profile and currency count,
// others' from the service's display data. A user without such data gets an empty name, no
// experience and badge id 0, but still a row with rank, points and reward.
std::shared_ptr<RealtimeTournamentCombinedEntryViewData>
RealtimeTournamentController::CreateTournamentEntry(const UserPointsInfo& user, RealtimeTournamentTiers tier, int rank,
                                                    bool topUser) const {
    const RealtimeTournamentData* tournament = Tournament();
    const auto me = _data->Get<MeUserData>();
    const bool isMe = me && user.UserId == me->UserId();
    std::string name;
    std::string fbId;
    int64_t experience = 0;
    int badgeId = 0;
    if (isMe) {
        name = me->GetName();
        fbId = me->FbId;
        experience = _playerCurrencyService->GetCount(CurrencyType::VipExperience);
        badgeId = me->AvatarBadgeId;
    } else if (const UserDisplayInfoData* display = _realtimeTournamentService->GetUserAdditionalData(user.UserId)) {
        name = display->Name;
        fbId = display->FbId;
        experience = display->Experience;
        badgeId = display->AvatarId;
    }
    auto row = std::make_shared<RealtimeTournamentCombinedEntryViewData>();
    TournamentEntryViewData& entry = *row->Entry;
    entry.User = std::make_shared<UserData>(user.UserId, name, fbId);
    entry.UserFrameData = std::make_shared<UserFrameViewData>();
    entry.UserFrameData->User = entry.User;
    // Level and frame both follow from the experience; if no level data is found, they keep their
    // defaults.
    if (const auto vip = _vipExperienceService->GetVipExperienceData(experience)) {
        entry.UserFrameData->Level = vip->Level;
        entry.UserFrameData->FrameId = vip->VisualFrame;
    }
    if (AvatarBadgeInfo badge; _avatarBadgeService->GetAvatarBadgeInfoByID(badgeId, badge)) {
        entry.UserFrameData->AvatarBadgeData = std::make_shared<AvatarBadgeViewData>();
        entry.UserFrameData->AvatarBadgeData->AvatarBadgePath = badge.AvatarBadgePath;
    }
    entry.UserFrameData->DontClearOnDisable = isMe;
    entry.Position = rank;
    entry.Points = Separated(user.Points);
    entry.Me = isMe;
    // The reward depends on the tier and rank passed in, so the caller must settle both before
    // building the row.
    const TournamentReward reward = _realtimeTournamentService->GetTournamentReward(tournament, tier, rank);
    entry.Rewards = _realtimeTournamentService->CreateRewardList(reward, true);
    entry.Theme = tournament->Theme;
    TrophyType trophy = TrophyType::None;
    TrophyService::GetTrophyType(static_cast<int>(tier), rank, trophy);
    SpriteSheetAddress icon;
    const bool hasTrophy = _trophyService->GetTrophySprite(trophy, icon);
    entry.Trophy = {.Icon = hasTrophy ? RealtimeSpriteName(icon) : "", .Disabled = !hasTrophy};
    row->TopUser = topUser;
    row->LayoutData.AlternativeScaling = RealtimeTournamentService::UseAlternativeRewardScaling(reward);
    return row;
}

void RealtimeTournamentController::UpdateTournamentMainView() {
    RealtimeTournamentMainViewData& main = *_state.MainViewData;
    // The lists are emptied before the early return below, so missing standings leave the top list
    // empty and ShowLoading puts the loading panel back.
    main.TopEntries.clear();
    main.TierEntries.clear();
    main.FocusInTier = 0;
    const RealtimeTournamentData* tournament = Tournament();
    const auto me = _data->Get<MeUserData>();
    const RealtimeUsers* standings =
        tournament ? _realtimeTournamentService->GetTournamentUsers(tournament->Identifier) : nullptr;
    if (!me || !standings)
        return;
    const std::string myId = me->UserId();
    using enum RealtimeTournamentTiers;
    RealtimeTournamentTiers tier = _realtimeTournamentService->GetMyTier(tournament);
    std::vector<UserPointsInfo> top = GetUserList(*standings, true);
    // Matching the last listed top user is enough to count as a top player, whatever tier the
    // service reported: with 900 points at the end of the list, a player at 900 is moved up.
    // Taking the last entry as the lowest relies on the top users arriving in descending order.
    if (!top.empty() && tournament->Points >= top.back().Points)
        tier = Top10;
    // Takes the users by value, since it sorts and shortens them. Ranks are simply the positions
    // after sorting, starting at 1, and the podium look goes to the first three when it is asked
    // for.
    const auto topRows = [&](std::vector<UserPointsInfo> users, bool podium) {
        OrderStandings(users, myId);
        if (users.size() > RealtimeTournamentService::TopRanks)
            users.resize(RealtimeTournamentService::TopRanks);
        for (size_t index = 0; index < users.size(); ++index) {
            const int rank = static_cast<int>(index) + 1;
            auto row = CreateTournamentEntry(users[index], Top10, rank, podium && rank <= 3);
            row->Entry->UserFrameData->DontClearOnDisable = true;
            main.TopEntries.push_back(std::move(row));
        }
    };
    // A top player is merged into the top list, which is then sorted and cut again, so the
    // player's arrival can push the last user out. The tier list stays empty and its panels are
    // switched off.
    if (tier == Top10) {
        main.CurrentTierActive = false;
        MergePlayer(top, myId, tournament->Points);
        topRows(std::move(top), true);
        return;
    }
    main.CurrentTierActive = true;
    // Below the top tier the list is shown without podium rows and without the player merged in,
    // as the player appears in the tier list instead.
    topRows(top, false);
    const RealtimeTournamentTiers next = RealtimeTournamentService::GetNextTier(tier);
    const std::optional<TierInfo> info = _realtimeTournamentService->GetTournamentTierInfo(tournament, next);
    const int64_t toReach = info ? Saturating::Subtract(info->MinPoints, tournament->Points) : 0;
    const int64_t nextMinimum = info ? info->MinPoints : 0;
    const RealtimeTournamentTierData* currentRow = _realtimeTournamentService->GetTournamentTierData(tier);
    const RealtimeTournamentTierData* nextRow = _realtimeTournamentService->GetTournamentTierData(next);
    // Both the current and the next tier need their data; if one is missing, the tier panel keeps
    // its previous contents.
    if (currentRow && nextRow) {
        main.TierViewData = {
            .Title = Localize(nextRow->Title),
            .Subtitle = Localize(nextRow->Subtitle),
            .PointsNeeded = Localize("RealtimeTournamentTierPointsToReach", Separated(toReach)),
            .CurrentTier = Localize(currentRow->Title),
            .Rewards = _realtimeTournamentService->CreateRewardList(
                _realtimeTournamentService->GetTournamentReward(tournament, next, RealtimeTournamentService::TopRanks),
                true),
            .BadgeIcon = _realtimeTournamentSettings->GetTierVisual(next)};
    }
    std::vector<UserPointsInfo> around = GetUserList(*standings, false);
    // Merging comes before sorting, so that the player's position is measured with the current
    // points.
    MergePlayer(around, myId, tournament->Points);
    OrderStandings(around, myId);
    const auto mine = std::ranges::find(around, myId, &UserPointsInfo::UserId);
    // The position is taken in the full sorted list, before rows are skipped, because the rank
    // calculation below counts from it.
    const int myPosition = mine != around.end() ? static_cast<int>(mine - around.begin()) : 0;
    for (size_t index = 0; index < around.size(); ++index) {
        const UserPointsInfo& user = around[index];
        const bool isMe = user.UserId == myId;
        // Those who already have the next tier's minimum wait there; their ranks stay counted.
        if (!isMe && user.Points >= nextMinimum)
            continue;
        // The number of rows added so far is the index the player's row is about to get, so the
        // focus stays right even when users above were skipped.
        if (isMe)
            main.FocusInTier = static_cast<int>(main.TierEntries.size());
        // Ranks are counted outward from the player's known rank. With the player at rank 120 and
        // position 4, index 0 becomes rank 116 and index 6 rank 122.
        const int rank = tournament->Rank + static_cast<int>(index) - myPosition;
        main.TierEntries.push_back(CreateTournamentEntry(user, tier, rank, false));
    }
}

// Prepares the panel's texts and rewards only when it was asked for and the player has a tier;
// otherwise it only disables the panel. Nothing here resets the request, so a later call in the
// same opening would enable the panel again.
void RealtimeTournamentController::UpdateTournamentTierReachedView() {
    RealtimeTournamentTierReachedViewData& reached = *_state.MainViewData->TierReachedData;
    const RealtimeTournamentData* tournament = Tournament();
    const RealtimeTournamentTiers tier = _realtimeTournamentService->GetMyTier(tournament);
    if (_needShowTierReached && tier != RealtimeTournamentTiers::None) {
        // The tier's name is localized first and then put into the sentence, which is itself
        // localized.
        reached.Title = Localize("XRTTTierReached", Localize(Format("RTTTier{}", ToString(tier))));
        reached.Rewards = _realtimeTournamentService->CreateRewardList(
            _realtimeTournamentService->GetTournamentReward(tournament, tier, RealtimeTournamentService::TopRanks),
            true);
        reached.BadgeIcon = _realtimeTournamentSettings->GetTierVisual(tier);
    }
    reached.Disabled = !_needShowTierReached || tier == RealtimeTournamentTiers::None;
    reached.Dirtied.Invoke();
}

// Rebuilds the bonus bar from the live record, as a series of segments from the points last
// displayed up to the points now held. It runs on opening, after the bar's animation, and when
// OnUpdate sees that the collected count has changed.
void RealtimeTournamentController::SetBonusEventStates() {
    TournamentBonusRewardInfoViewData& bar = *_state.BonusRewardInfoData;
    const RealtimeTournamentData* tournament = Tournament();
    // Noted before the early return below. If it weren't, a changed count with no active bonus
    // would make OnUpdate call this again on each frame.
    if (tournament)
        _barCollected = tournament->BonusRewardCollected;
    std::vector<ConfigWrapper::TournamentBonusData> list;
    if (!_realtimeTournamentService->CheckIfAddOnActiveNew(tournament) ||
        !_realtimeTournamentService->GetBonusRewardConfig(tournament->Identifier, list)) {
        // Without an active bonus or its configuration the bar is switched off. The animating flag
        // has to be cleared too, or the close and info buttons would stay blocked.
        bar.Disabled = true;
        _bonusBarAnimating = false;
        bar.Dirtied.Invoke();
        return;
    }
    bar.TierAnims.clear();
    bar.TierAmount =
        Localize("TournamentBonusRewardsCollected", Format("{}/{}", tournament->BonusRewardCollected, list.size()));
    // The realtime theme's point icon, which the rows show too.
    const RealtimeTournamentThemeVisuals* visuals = _realtimeTournamentSettings->GetThemeVisual(tournament->Theme);
    bar.TierDetails = Localize("TournamentBonusRewardTierInfo",
                               Format("<sprite name=\"{}\">", visuals ? visuals->PointIconText : "star"));
    bar.ThemeType = tournament->Theme;
    const RealtimeTournamentWindow* window = BoundWindow();
    // Without a bound window the width and offset are 0, and the gift positions computed from them
    // come out as 0 as well.
    _barWidth = window ? window->BonusBarWidth() : 0;
    _barOffset = window ? window->BonusBarTargetOffset : 0;
    // Makes one segment per pass, beginning at the first uncollected step, until a segment reaches
    // the player's points or the list runs out.
    for (size_t step = 0; step < list.size(); ++step) {
        std::vector<ConfigWrapper::TournamentBonusData> gifts;
        // Past the bar's last entry there is no segment to show.
        if (step > 0 && tournament->BonusRewardCollected + static_cast<int>(step) >= std::ssize(list))
            break;
        // The number of gifts already collected shifts the start, so segments that were paid out
        // aren't shown again.
        const int barTier = RealtimeTournamentService::GetCurrentTierGifts(
            static_cast<int>(step) + tournament->BonusRewardCollected, list, gifts);
        // The previous tier's maximum is this segment's minimum. Take a display at 150, points at
        // 450, and segments 100 to 300 and 300 to 600: the first runs from 150 to 300, the second
        // from 300 to 450, and the loop ends there because 600 covers the 450.
        const int64_t max = RealtimeTournamentService::GetTierMaxPoints(barTier, list);
        const int64_t min = RealtimeTournamentService::GetTierMaxPoints(barTier - 1, list);
        const int64_t from = std::max(min, step == 0 ? tournament->BonusPointsDisplay : min);
        const int64_t to = std::min(tournament->BonusPoints, max);
        TournamentBonusRewardInfoViewData::TierAnim anim{.AnimateFrom = from, .AnimateTo = to, .Min = min, .Max = max};
        for (const ConfigWrapper::TournamentBonusData& gift : gifts) {
            TournamentBonusRewardItemViewData& item = anim.RewardItems.emplace_back();
            // A gift at or below the points last displayed was already passed by the bar, so its
            // target starts out disabled.
            item.DisableTarget = gift.Points <= tournament->BonusPointsDisplay;
            item.ThemeType = tournament->Theme;
            // Places the gift along the usable width, which is the bar less the offset. With a
            // width of 500, an offset of 50 and a fraction of 0.5, it sits at 225.
            item.Position =
                (_barWidth - _barOffset) *
                BonusBarFraction(static_cast<double>(gift.Points), static_cast<double>(min), static_cast<double>(max));
            for (const PlayerCurrency& reward : RealtimeTournamentService::SimpleRewardToPlayerCurrency(gift.Rewards))
                item.RewardData.push_back(
                    {.Type = reward.Type, .Amount = Localization::Instance().GetShortLocalizedAmount(reward)});
            item.RewardGoalAmount = gift.Points;
            item.PrizeId = gift.PrizeId;
        }
        bar.TierAnims.push_back(std::move(anim));
        // Tested after the segment is added, so the one that contains the current points is still
        // part of the bar.
        if (max >= tournament->BonusPoints)
            break;
    }
    // The bar animates only when the display lags behind the points. The same value blocks closing
    // and the info button until the callback clears it.
    bar.Animate = _bonusBarAnimating = tournament->BonusPointsDisplay < tournament->BonusPoints;
    bar.Callback = [this] { OnTournamentBonusBarAnimationDone(); };
    bar.Disabled = false;
    bar.Dirtied.Invoke();
}

// The block on the buttons is lifted before the null check, so the window can still be closed if
// the tournament has gone.
void RealtimeTournamentController::OnTournamentBonusBarAnimationDone() {
    RealtimeTournamentData* tournament = Tournament();
    _bonusBarAnimating = false;
    if (!tournament)
        return;
    // The display must catch up before the bar is rebuilt below; otherwise SetBonusEventStates
    // would find it lagging and start the same animation again.
    tournament->BonusPointsDisplay = tournament->BonusPoints;
    tournament->BonusBarSeen = true;
    // The popup's controller is looked for first, so the rewards are claimed only if there is a
    // popup to show them. The claim also has to succeed before it opens.
    if (BonusRewardData data; _orchestrator->FindController(UiBlueprintType::BonusBarReward) &&
                              _realtimeTournamentService->GetAndClaimTournamentBonusRewards(data))
        _orchestrator->Open(UiBlueprintType::BonusBarReward, data);
    // The bar is rebuilt after the claim, so it starts from the updated collected count.
    SetBonusEventStates();
    SetState(_state);
}
