/*
 * Fills the tournament popups from the tournament service and answers their buttons. In each
 * controller OnWindowBound ties event names to actions, OnOpen builds `_state`, and SetState
 * passes it to the window, which deals the parts out to its children. The windows with a timer
 * renew it in OnUpdate. A controller that leads on to other popups does so as it ends: claim,
 * locked and selection through the main mechanic in OnClose, the info windows and the hype through
 * the messenger service after Dismiss.
 */
#include "competition/tournament/window/TournamentPopups.h"

#include "competition/tournament/TournamentService.h"
#include "competition/tournament/TournamentSettings.h"
#include "competition/tournament/TournamentSignals.h"
#include "competition/tournament/window/TournamentController.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencySignals.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/rewards/TournamentRewardRows.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "net/Countdown.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/InfoMsngrService.h"
#include "social/friends/views/UserFrames.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

// A declaration is enough, as the type serves only as a template argument in Choose.
class OutOfGemsController;

REGISTER_SERVICE(TournamentClaimController);
// Back and a tap outside are turned off here and for the selection, so the player leaves through
// the events that the controller listens to.
REGISTER_WINDOW_KIND(TournamentClaim, {.PopupRank = 27, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_SERVICE(TournamentLockedController);
REGISTER_WINDOW_KIND(TournamentLocked, {.PopupRank = 63});
REGISTER_SERVICE(TournamentLockedInfoController);
REGISTER_WINDOW_KIND(TournamentLockedInfo, {.PopupRank = 65});
REGISTER_SERVICE(TournamentUnlockedInfoController);
REGISTER_WINDOW_KIND(TournamentUnlockedInfo, {.PopupRank = 66});
REGISTER_SERVICE(TournamentSubInfoController);
REGISTER_WINDOW_KIND(TournamentSubInfo, {.SubPopup = true});
REGISTER_SERVICE(TournamentHypeController);
REGISTER_WINDOW_KIND(TournamentHype, {.PopupRank = 64});
REGISTER_SERVICE(TournamentSelectController);
REGISTER_WINDOW_KIND(TournamentSelect, {.PopupRank = 36, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(TournamentClaimWindow);
REGISTER_COMPONENT(TournamentLockedWindow);
REGISTER_COMPONENT(TournamentLockedInfoWindow);
REGISTER_COMPONENT(TournamentUnlockedInfoWindow);
REGISTER_COMPONENT(TournamentSubInfoWindow);
REGISTER_COMPONENT(TournamentHypeWindow);
REGISTER_COMPONENT(TournamentTypeEntry);
REGISTER_COMPONENT(TournamentTypeEntryGroup);
REGISTER_COMPONENT(TournamentSelectWindow);

std::string TournamentTimeLeft(int64_t endsIn) {
    return DateTimeExtensions::ToShortTimeString(Countdown::Left(DateTime::FromUnixTimestamp(endsIn)));
}

// The claim.

std::optional<int> TournamentClaimController::GetBracket(int rank) {
    // No place, as when the standings never came, is in no bracket.
    if (rank < 1)
        return std::nullopt;
    // The brackets must stay in ascending order, because the first one that holds the rank wins: 4
    // fails 3 and gives 5, 10 gives 10, and 26 passes them all and gives none.
    for (const int bracket : {3, 5, 10, 25})
        if (rank <= bracket)
            return bracket;
    return std::nullopt;
}

std::vector<TournamentRewardItemViewData> TournamentClaimController::RewardItems(const TournamentReward& reward) {
    using enum TournamentRewardKind;
    namespace Texts = TournamentRewardTexts;
    constexpr auto rolls = [](int64_t amount) { return std::to_string(amount) + " " + Localize("Rolls"); };
    // SetViewData relies on unpaid kinds keeping their rows: the index it works out is a position
    // in this list, with the hidden rows counted.
    return TournamentRewardRows(reward, {.Rows = {{Coins, Texts::Grouped},
                                                  {Energy, Texts::Spins},
                                                  {Rolls, rolls},
                                                  {Chest, Texts::ChestNameOrNone},
                                                  {Experience, Texts::Grouped},
                                                  {Toolbox, Texts::Toolboxes},
                                                  {TeamToken, Texts::ShortTeamTokens}},
                                         .Missing = TournamentRewardLayout::Unpaid::HiddenRow});
}

int TournamentClaimController::GetCount(const TournamentReward& reward) {
    // Each comparison adds 0 or 1, so 500 coins and 20 energy count as 2. The kinds must match
    // those in RewardItems; one listed only there would not be counted, and a reward of that kind
    // alone would show the empty state.
    return (reward.Coins > 0) + (reward.Energy > 0) + (reward.Rolls > 0) + (reward.Chest != ChestType::NONE) +
           (reward.Experience > 0) + (reward.Toolbox > 0) + (reward.TeamToken > 0);
}

void TournamentClaimWindow::SetState(const ViewData& state) {
    _winnerView->SetState(state.UserData);
    _rankBracket->SetState(state.RankBracketData);
    _rewardGroup->SetState(state.RewardData);
    _collectButton->SetState(state.CollectButton);
    _resultsButton->SetState(state.ResultsButton);
    _themeSetter->SetState({.Type = state.ThemeData, .IsSet = true});
    // -1 stands for the whole list; any other value swaps the group for the single item.
    const bool single = state.SingleRewardIndex != -1;
    _rewardGroup->SetActive(!single);
    _singleReward->Object().SetActive(single);
    if (single && !state.RewardData.empty()) {
        // An index past the end falls back to row 0, and with no rows at all the single item is
        // left as it was.
        const size_t index = static_cast<size_t>(state.SingleRewardIndex);
        _singleReward->SetState(state.RewardData[index < state.RewardData.size() ? index : 0]);
    }
    _regularState->SetActive(!state.EmptyState);
    _emptyState->SetActive(state.EmptyState);
    _okButton->SetState(state.OkButton);
}

void TournamentClaimController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null instead of throwing, so a call without a
    // TournamentProgress ends in a close and never reaches the base class.
    const auto* progress = std::any_cast<TournamentProgress>(&parameters);
    if (!progress) {
        _orchestrator->Close<TournamentClaimController>();
        return;
    }
    // Stored before the base class opens the window, because OnOpen and SetViewData read it
    // without a test.
    _tournamentProgress = *progress;
    WiredController::Open(parameters);
}

void TournamentClaimController::OnWindowBound() {
    // Collecting only closes the window, since OnOpen has already made the claim. The Ok button of
    // the empty state sends this event too.
    On("TOURNAMENT_CLAIM_REWARDS", [this] { _orchestrator->Close<TournamentClaimController>(); });
    On("TOURNAMENT_OK_PRESSED", [this] { _orchestrator->Close<TournamentClaimController>(); });
    On("TOURNAMENT_SEE_RESULTS", &TournamentClaimController::OpenResults);
}

void TournamentClaimController::OnOpen() {
    // The coins are frozen before the claim pays and released in OnClose, right before their
    // animation is played.
    _tweens->FreezeCoins(true);
    const TournamentWindowClaim claim = _tournaments->ClaimFinishedTournament(*_tournamentProgress);
    // The window shows the claim's Reward, while OnClose animates only what is in Paid. The two
    // are kept apart so that a claim that pays nothing can still show its reward.
    SetViewData(claim.Rank, claim.Reward);
    _rewards = claim.Paid;
    // Replaced only after SetViewData, which takes the theme from the progress the window was
    // opened with. OpenResults then passes on the progress as the claim left it.
    _tournamentProgress = claim.Progress;
}

void TournamentClaimController::SetViewData(int rank, const TournamentReward& reward) {
    const std::optional<int> bracket = GetBracket(rank);
    // A rank without a bracket gives an empty text that is also disabled; rank 7 gives the text
    // for 10.
    _state.RankBracketData = {.Text = bracket ? Localize("TournamentRankBracket", *bracket) : "", .Disabled = !bracket};
    _state.RewardData = RewardItems(reward);
    const int count = GetCount(reward);
    const auto me = _library->Get<MeUserData>();
    _state.UserData = {.Position = rank, .UserFrameViewData = me ? _frames->Of(me) : nullptr};
    _state.EmptyState = count < 1;
    // Finds the first row that is not disabled. With only a chest paid, the rows for coins, energy
    // and rolls are disabled, so the index is 3. With two or more kinds, or none, it stays -1.
    const auto first = std::ranges::find(_state.RewardData, false, &TournamentRewardItemViewData::Disabled);
    _state.SingleRewardIndex =
        count == 1 && first != _state.RewardData.end() ? static_cast<int>(first - _state.RewardData.begin()) : -1;
    _state.ThemeData = _tournamentProgress->Theme;
    SetState(_state);
}

void TournamentClaimController::OpenResults() {
    _orchestrator->OpenAndClose<TournamentController, TournamentClaimController>(*_tournamentProgress);
}

void TournamentClaimController::OnClose() {
    // The release comes before the animations, so that they play with the coins no longer frozen.
    // Only coins and energy have one; the other kinds are shown in the window alone.
    _tweens->FreezeCoins(false);
    if (_rewards.Coins > 0)
        _currenciesEvents->PlayClaimAnimation({CurrencyType::Coins, _rewards.Coins}, true);
    if (_rewards.Energy > 0)
        _currenciesEvents->PlayClaimAnimation({CurrencyType::Energy, _rewards.Energy}, true);
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}

// The locked tournament.

void TournamentLockedWindow::SetState(const ViewData& state) {
    // Both groups are set each time, an absent one to an empty list, so that rows from an earlier
    // opening do not stay beside the new ones.
    _rewardGroup2->SetState(state.RewardData2.value_or(std::vector<TournamentRewardItemViewData>{}));
    _rewardGroup3->SetState(state.RewardData3.value_or(std::vector<TournamentRewardItemViewData>{}));
    _timeView->SetState(state.TimeViewData);
    _themeSetter->SetState(state.ThemeData);
    _progress->SetState(state.ProgressData);
}

void TournamentLockedController::OnWindowBound() {
    On("CLOSE", [this] { Dismiss(); });
}

void TournamentLockedController::OnOpen() {
    const TournamentProgress* tournament = _tournaments->GetActiveTournament(false);
    if (!tournament) {
        // Cleared so that OnUpdate stops counting toward the end of an earlier tournament.
        _endsIn.reset();
        Dismiss();
        return;
    }
    _endsIn = tournament->TournamentEndsIn;
    _state.TimeViewData->Time = Localize("EndsIn", TournamentTimeLeft(*_endsIn));
    const int listId = TournamentService::GetRewardListId(tournament);
    std::vector<TournamentRewardItemViewData> items = _tournaments->CreateRewardList(
        _tournaments->GetTournamentFirstPlaceReward(listId, tournament->Identifier), false, false);
    // The state outlives an opening, so both lists are emptied before one is filled. Up to two
    // items go to RewardData2 and three or more to RewardData3, each with its own group in the
    // window.
    _state.RewardData2.reset();
    _state.RewardData3.reset();
    (items.size() < 3 ? _state.RewardData2 : _state.RewardData3) = std::move(items);
    _state.ThemeData.Type = tournament->Theme;
    const int need = _tournaments->GetTournamentUnlockAmount(tournament->RewardModuleId);
    // The text gets the items held, the items needed and an inline sprite tag for the theme's item
    // icon.
    _state.ProgressData.Text =
        Localize("TournamentLockedProgress", tournament->MagicItems, need,
                 "<sprite name=\"" + _settings->GetTheme(tournament->Theme).MagicItemIconName + "\">");
    SetState(_state);
}

void TournamentLockedController::OnUpdate() {
    if (!_endsIn)
        return;
    // Only the shared time object changes, and Dirtied announces it, so the rest of the window is
    // not set again on each update.
    _state.TimeViewData->Time = Localize("EndsIn", TournamentTimeLeft(*_endsIn));
    _state.TimeViewData->Dirtied.Invoke();
}

void TournamentLockedController::OnClose() {
    // The badge beside the main screen may have been filled before the tournament was offered.
    _signals->Fire(TournamentSignal{AnimatorState::None});
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}

// The info windows.

void TournamentInfoControllerBase::OnWindowBound() {
    // All three events end in Finish and not in a bare Dismiss, so that the check for further
    // popups runs whichever button is used.
    On("CLOSE", &TournamentInfoControllerBase::Finish);
    On("Play Now!", &TournamentInfoControllerBase::Finish);
    On("PLAY NOW", &TournamentInfoControllerBase::Finish);
}

void TournamentInfoControllerBase::Finish() {
    // Dismissed first, so that the check starts after this window has been told to go.
    Dismiss();
    _infoMsngr->CheckAdditionalPopups();
}

void TournamentInfoControllerBase::OnOpen() {
    const TournamentProgress* tournament = _tournaments->GetActiveTournament(false);
    if (!tournament) {
        // Cleared before Finish for the same reason as in the locked window: without an end time
        // OnUpdate does nothing.
        _endsIn.reset();
        Finish();
        return;
    }
    _endsIn = tournament->TournamentEndsIn;
    const TournamentVisuals& visuals = _settings->GetTheme(tournament->Theme);
    const TournamentDataSettings& settings = _settings->GetSettings(tournament->RewardModuleId);
    // Locked() decides whether the items are made for entry items or for points. It is virtual, so
    // this shared code serves all the info kinds.
    _state.InfoItemData = TournamentService::CreateInfoItemViews(settings, visuals, Locked());
    _state.Theme = tournament->Theme;
    _state.TimeLeftData.Text = Localize("TimeLeftFormat", TournamentTimeLeft(*_endsIn));
    // The derived class adds its own texts here. SetState has to follow, or the window would get
    // the texts of the last opening.
    Fill(*tournament, visuals, settings);
    SetState(_state);
}

void TournamentInfoControllerBase::OnUpdate() {
    if (!_endsIn)
        return;
    _state.TimeLeftData.Text = Localize("TimeLeftFormat", TournamentTimeLeft(*_endsIn));
    // The time is a plain text inside the state, not a shared object as in the locked window, so
    // the whole state is passed on again.
    SetState(_state);
}

void TournamentLockedInfoController::Fill(const TournamentProgress&, const TournamentVisuals& visuals,
                                          const TournamentDataSettings& settings) {
    const std::string key = "<sprite name=\"" + visuals.MagicItemIconName + "\">";
    _state.BetInfoData.Text = Localize("TournamentInfoBet", key);
    // The hint names the required number of items from the settings, not how many the player
    // holds.
    _state.ClimbInfoData.Text = Localize("TournamentLockedHint", settings.MagicItemsRequired, key);
    _state.TournamentTitle.Disabled = true;
}

void TournamentUnlockedInfoController::Fill(const TournamentProgress&, const TournamentVisuals& visuals,
                                            const TournamentDataSettings&) {
    // Differs from the locked kind in its icon, points instead of entry items, and in a climb text
    // that needs no number.
    const std::string point = "<sprite name=\"" + visuals.PointIconName + "\">";
    _state.BetInfoData.Text = Localize("TournamentInfoBet", point);
    _state.ClimbInfoData.Text = Localize("TournamentInfoClimb", point);
    _state.TournamentTitle.Disabled = true;
}

bool TournamentSubInfoController::Locked() const {
    const TournamentProgress* tournament = _tournaments->GetActiveTournament(false);
    // Asked of the service at each call, so it follows the tournament's present state; with no
    // tournament it is false and the points are shown.
    return tournament && !tournament->Unlocked;
}

void TournamentSubInfoController::Fill(const TournamentProgress&, const TournamentVisuals& visuals,
                                       const TournamentDataSettings&) {
    const std::string icon = Locked() ? visuals.MagicItemIconName : visuals.PointIconName;
    _state.BetInfoData.Text = Localize("TournamentInfoBet", "<sprite name=\"" + icon + "\">");
    // This kind has no climb line, only the bet line with the icon that fits the lock.
    _state.ClimbInfoData.Disabled = true;
    _state.TournamentTitle.Disabled = true;
}

// The hype.

void TournamentHypeWindow::SetState(const ViewData& state) {
    _mainText->SetState(state.MainText);
    _buttonText->SetState(state.ButtonText);
    _button->SetState(state.ButtonData);
    _themeSetter->SetState(state.ThemeData);
}

void TournamentHypeController::OnWindowBound() {
    On("TOURNAMENT START", &TournamentHypeController::StartPressed);
    // Closing does the same as starting, so the popup check runs either way.
    On("CLOSE", &TournamentHypeController::StartPressed);
}

void TournamentHypeController::OnOpen() {
    // Unlike the info windows, this one stays open without a tournament and falls back to the
    // Regular theme.
    const TournamentProgress* tournament = _tournaments->GetActiveTournament(false);
    // Left unformatted, the line would show its placeholder to the player.
    const TournamentThemeType theme = tournament ? tournament->Theme : TournamentThemeType::Regular;
    const std::string point = "<sprite name=\"" + _settings->GetTheme(theme).PointIconName + "\">";
    _state.MainText = {.Text = Localize("TournamentInfoClimb", point)};
    _state.ButtonText = {.Text = Localize("Ok")};
    _state.ThemeData = {.Type = theme, .IsSet = true};
    SetState(_state);
}

void TournamentHypeController::StartPressed() {
    Dismiss();
    _infoMsngr->CheckAdditionalPopups();
}

// The selection.

void TournamentTypeEntry::Render() {
    _title->SetText(State.Title);
    _price->SetText(State.Price);
    // The gem appears only beside a price that is paid; a free entry has the cost type None.
    _gem->SetActive(State.Cost.Type != CurrencyType::None);
    _rewards->SetState(State.RewardData);
}

void TournamentSelectWindow::SetState(const ViewData& state) {
    _title->SetState(state.TitleData);
    _subTitle->SetState(state.SubTitle);
    _timeView->SetState(state.TimeViewData);
    _entries->SetState(state.EntryDatas);
    _themeSetter->SetState(state.ThemeData);
}

void TournamentSelectController::OnWindowBound() {
    On("CLOSE", [this] { Dismiss(); });
    // The event carries the pressed entry's own data, so Choose needs no lookup in the offered
    // list.
    On<TournamentTypeEntryViewData>("BUY_TOURNAMENT",
                                    [this](const TournamentTypeEntryViewData& entry) { Choose(entry); });
}

void TournamentSelectController::OnOpen() {
    // Set before BuildState, which calls OnUpdate; with the flag still false the time would not be
    // filled in.
    _popupOpen = true;
    _offered.clear();
    _tournaments->GetTournamentSelectionList(_offered);
    // BuildState reads the earliest offer without a test, so an empty list has to stop here.
    if (_offered.empty()) {
        Dismiss();
        return;
    }
    BuildState();
}

std::optional<DateTime> TournamentSelectController::FirstEnd() const {
    // The earliest end among the offers; for an empty list min_element returns the end, which
    // becomes an empty result.
    const auto first = std::ranges::min_element(_offered, {}, &TournamentInfo::ValidUntil);
    return first == _offered.end() ? std::nullopt : std::optional(first->ValidUntil);
}

void TournamentSelectController::BuildState() {
    _state.EntryDatas.clear();
    for (const TournamentInfo& row : _offered) {
        // Each entry advertises the prize of first place. Its chest is taken off this local value,
        // so the entry shows the other rewards only.
        std::optional<TournamentReward> reward = _tournaments->GetTournamentReward(row.RewardList, row.Identifier, 1);
        if (reward)
            reward->Chest = ChestType::NONE;
        const bool free = row.Cost.Type == CurrencyType::None;
        _state.EntryDatas.push_back({.Id = row.ID,
                                     .Cost = row.Cost,
                                     .Title = TournamentService::GetTournamentTitle(row.Type),
                                     .Price = free ? StringExtensions::ToUpper(Localize("Free"))
                                                   : NumberExtensions::PrettyString(row.Cost.Count),
                                     .RewardData = _tournaments->CreateRewardList(reward, false, false)});
    }
    _state.TitleData.Text = Localize("ChooseTournament");
    _state.SubTitle.Text = Localize("ChooseTournamentDescription");
    const auto first = std::ranges::min_element(_offered, {}, &TournamentInfo::ValidUntil);
    // The theme comes from the offer that ends first, the same one whose time is counted down.
    _state.ThemeData = {.Type = first->Theme, .IsSet = true};
    // Run once by hand so that the time text is ready when the window first gets the state, not
    // only at the next update.
    OnUpdate();
    SetState(_state);
}

void TournamentSelectController::OnUpdate() {
    const std::optional<DateTime> end = FirstEnd();
    if (!_popupOpen || !end)
        return;
    const TimeSpan left = *end - ServerTime::Now();
    // Exactly zero already counts as ended. The earliest offer decides for the whole window: with
    // ends at 10:00 and 12:00 it goes at 10:00.
    if (left <= TimeSpan()) {
        Dismiss();
        return;
    }
    _state.TimeViewData->Time = Localize("EndsIn", DateTimeExtensions::ToShortTimeString(Countdown::Left(*end)));
    _state.TimeViewData->Dirtied.Invoke();
}

void TournamentSelectController::Choose(const TournamentTypeEntryViewData& entry) {
    // TournamentEntryBought takes no id, so the service must be told the choice before it is
    // called.
    _tournaments->PreselectTournamentId(entry.Id);
    if (entry.Cost.Type == CurrencyType::None) {
        _tournaments->TournamentEntryBought();
        Dismiss();
        return;
    }
    if (!_currency->CanWithdraw(entry.Cost)) {
        // This window is not dismissed here, so the player can choose again after the other popup.
        _orchestrator->Open<OutOfGemsController>();
        return;
    }
    // The withdrawal can still fail after the check above. The entry is reported only once it has
    // succeeded; otherwise nothing is bought and the window stays.
    if (_currency->TryWithdraw({CurrencyOperationContext::TournamentBuyIn(), entry.Cost})) {
        _tournaments->TournamentEntryBought();
        Dismiss();
    }
}

void TournamentSelectController::OnClose() {
    // Stops OnUpdate from counting down and dismissing a window that is already closed, since
    // `_offered` keeps its rows.
    _popupOpen = false;
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}
