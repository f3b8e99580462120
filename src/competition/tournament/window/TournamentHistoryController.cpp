/*
 * Shows the results of past realtime tournaments and, if there is one, the running tournament. On
 * opening, the controller turns the saved history and the running tournament into the same kind of
 * entry, sorts the past ones and decides which sections are visible. The window hands the entries
 * to its lists and switches the sections, and each entry then fills its own badge, rewards, times
 * and next tier.
 */
#include "competition/tournament/window/TournamentHistoryController.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/trophies/TrophyService.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "economy/rewards/TournamentRewardRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/Countdown.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(TournamentHistoryController);
REGISTER_WINDOW_KIND(TournamentHistory, {.PopupRank = 113});
REGISTER_COMPONENT(TournamentHistoryEntry);
REGISTER_COMPONENT(TournamentHistoryGroup);
REGISTER_COMPONENT(TournamentHistoryWindow);

namespace {

/// The names of the realtime tournaments' tiers, from Top10 (0) to None (7).
constexpr const char* TierNames[] = {"Top10", "GrandMaster", "Master", "Gold", "Silver", "Bronze", "Wood", "None"};

std::string TierKey(int tier) {
    // Tiers outside the table are pulled to its ends: 9 reads as 7 and gives "RTTTierNone", and -1
    // gives "RTTTierTop10".
    return std::string("RTTTier") + TierNames[std::clamp(tier, 0, 7)];
}

std::string Short(int64_t amount) {
    return amount < 1000 ? std::to_string(amount)
                         : NumberExtensions::ShortForm(amount, NumberExtensions::Suffixes::Localized());
}

} // namespace

std::vector<TournamentRewardItemViewData> TournamentHistoryEntry::RewardItems(const TournamentReward& reward) {
    using enum TournamentRewardKind;
    namespace Texts = TournamentRewardTexts;
    constexpr auto count = [](int64_t amount) { return std::to_string(amount); };
    constexpr auto timesGrouped = [](int64_t amount) { return "x" + NumberExtensions::PrettyString(amount); };
    // The rows keep this fixed order. A kind that the reward lacks stays in the list as a hidden
    // row, which SetState relies on to tell whether anything was won.
    return TournamentRewardRows(reward, {.Rows = {{Coins, Short},
                                                  {Energy, count},
                                                  {Chest, Texts::ChestNameOrNone},
                                                  {Experience, Short},
                                                  {Toolbox, timesGrouped},
                                                  {TeamToken, timesGrouped}},
                                         .Missing = TournamentRewardLayout::Unpaid::HiddenRow});
}

std::string TournamentHistoryEntry::BadgeText(int tier, int64_t rank) {
    // Rank 3 with tier 3 shows the text for "RTTTierGold". Ranks below 1 get no text either, like
    // places 1 and 2.
    return rank >= 3 ? Localize(TierKey(tier)) : "";
}

void TournamentHistoryEntry::SetState(const std::shared_ptr<TournamentHistoryEntryViewData>& state) {
    if (state && !state->Disabled) {
        const TournamentHistoryDataEntry& data = state->Data;
        TrophyType trophy = TrophyType::None;
        SpriteSheetAddress address;
        // The checks run from left to right: the sprite's address is asked for only once a trophy
        // type is found, and the sheet is loaded only with an address.
        if (TrophyService::GetTrophyType(data.Tier, data.Rank, trophy) && _trophies->GetTrophySprite(trophy, address))
            if (const auto sprite = _sprites->GetOrLoadSync(address))
                _badgeImage->SetSprite(sprite->Sprite);
        _badgeImage->Object().SetActive(true);
        _badgeText->Object().SetActive(true);
        _badgeText->SetText(BadgeText(data.Tier, data.Rank));
        const auto items = RewardItems(data.Rewards);
        _rewards->SetState(items);
        // The label for no rewards shows only when every row is disabled. A single paid kind hides
        // it.
        _rewardsLabelNone->SetActive(std::ranges::all_of(items, &TournamentRewardItemViewData::Disabled));
        _endedLabel->SetText(Localize(state->Ended ? "Ended" : "EndingIn"));
        const DateTime end = DateTime::FromUnixTimestamp(data.Ended);
        // A finished tournament shows the time since its end, a running one the time still left.
        _endedText->SetText(state->Ended ? DateTimeExtensions::ToPrettyTimeString(ServerTime::Now() - end, true)
                                         : DateTimeExtensions::ToPrettyTimeString(Countdown::Left(end)));
        // Past entries keep the default of 0 points needed, and a running one with nothing left to
        // reach also hides the box.
        const bool next = !state->Ended && state->NextRttTierPointsNeeded > 0;
        _nextRankBox->SetActive(next);
        if (next) {
            _nextRankLabel->SetText(Localize("PointsToReachXTier", Localize(TierKey(state->NextRttTier))));
            _nextRankText->SetText(NumberExtensions::PrettyString(state->NextRttTierPointsNeeded));
        }
        _rankText->SetText(data.Rank < 1 ? "-" : std::to_string(data.Rank));
    }
    // Reached for a null or disabled state too, which skips all the filling above and is left to
    // the base class.
    ObjectUIView::SetState(state);
}

void TournamentHistoryWindow::SetState(const ViewData& state) {
    // The entry is filled only when there is data. Without it the object is just switched off and
    // keeps its old content unseen.
    if (state.CurrentTournamentData)
        _currentTournament->SetState(state.CurrentTournamentData);
    _currentTournament->Object().SetActive(state.CurrentTournamentData != nullptr);
    // Both lists get the same entries, and the sections below decide which one is seen: the short
    // one under a running tournament, the tall one when the past stands alone.
    _historyGroupShort->SetState(state.TournamentHistoryEntries);
    _historyGroupTall->SetState(state.TournamentHistoryEntries);
    _sectionCurrent->SetActive(state.ShowCurrent);
    _sectionPastShort->SetActive(state.ShowPast && state.ShowCurrent);
    _sectionPastTall->SetActive(state.ShowPast && !state.ShowCurrent);
    _sectionNone->SetActive(state.ShowNone);
    _pastTitle->SetActive(state.ShowCurrent && state.ShowPast);
}

void TournamentHistoryController::OnWindowBound() {
    On("CLOSE_HISTORY", [this] { _orchestrator->Close<TournamentHistoryController>(); });
    On("CLOSE", [this] { _orchestrator->Close<TournamentHistoryController>(); });
}

void TournamentHistoryController::OnOpen() {
    // Starts from an empty state, as the history is appended below and would otherwise pile up
    // with each opening.
    _state = {};
    if (const auto history = _library->Get<TournamentHistoryData>())
        for (const TournamentHistoryDataEntry& entry : history->History) {
            auto row = std::make_shared<TournamentHistoryEntryViewData>();
            row->Data = entry;
            row->Ended = true;
            _state.TournamentHistoryEntries.push_back(std::move(row));
        }
    if (const RealtimeTournamentData* running = _realtimeTournaments->GetActiveTournament()) {
        // The tier reached decides the reward shown, and the tier after it decides the points
        // still needed.
        const RealtimeTournamentTiers tier = _realtimeTournaments->GetMyTier(running);
        const RealtimeTournamentTiers next = RealtimeTournamentService::GetNextTier(tier);
        auto current = std::make_shared<TournamentHistoryEntryViewData>();
        current->Data = {.Rank = running->Rank,
                         .Tier = static_cast<int>(tier),
                         .Rewards = _realtimeTournaments->GetTournamentReward(running, tier, running->Rank),
                         .Ended = running->ValidUntil,
                         .TournamentThemeType = running->Theme};
        current->NextRttTier = static_cast<int>(next);
        current->NextRttTierPointsNeeded = RealtimeTournamentService::GetPointsToReachForTier(
            running, _realtimeTournaments->GetTournamentTierInfo(running, next));
        _state.CurrentTournamentData = std::move(current);
    }
    // Sorts by end time, latest first. Entries that ended at the same moment keep the order they
    // had in the history.
    std::ranges::stable_sort(_state.TournamentHistoryEntries, std::greater<>(),
                             [](const auto& row) { return row->Data.Ended; });
    _state.ShowCurrent = _state.CurrentTournamentData != nullptr;
    _state.ShowPast = !_state.TournamentHistoryEntries.empty();
    // Depends on the past entries alone, so with a running tournament and an empty history both
    // that section and the current one are shown.
    _state.ShowNone = !_state.ShowPast;
    SetState(_state);
}
