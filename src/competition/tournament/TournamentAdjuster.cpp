/*
 * Makes up the scores of a tournament's opponents and moves them around the player's own score.
 * CreateUsersPoints spreads a list above and below the player; NewUpdateOpponentPoints then turns
 * elapsed time into movement, with one set of rules for first place and another for the tier
 * opponents, and parts equal neighbours. FinalRecalculation can lift opponents past the player
 * when a worse rank is drawn. Steps that work by position need the list in score order, so they
 * follow UpdateRank. The pace of first place is held in the adjuster itself, while targets and due
 * times are held on the users.
 */
#include "competition/tournament/TournamentAdjuster.h"

#include "commerce/vip/VipExperienceService.h"
#include "commerce/vip/VipRecords.h"
#include "competition/tournament/TournamentData.h"
#include "competition/tournament/TournamentService.h"
#include "competition/tournament/TournamentSettings.h"
#include "core/math/Rounding.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/Service.h"
#include "engine/system/Random.h"
#include "social/friends/badges/AvatarBadgeService.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

REGISTER_SERVICE(TournamentAdjuster);

namespace {

constexpr int StartUsingCurrentEnergyPoints = 50;
constexpr int64_t UseVariantCurveIfAbove = 3600;
constexpr int MinIncrease = 3;
constexpr int MaxIncrease = 7;

// Each row pairs a score threshold with the share of the player's points that sizes the gap
// between neighbours.
constexpr std::array<std::pair<int64_t, float>, 6> CreateUserPointAbove = {
    {{0, 0.15f}, {51, 0.05f}, {101, 0.05f}, {501, 0.04f}, {1501, 0.04f}, {3001, 0.03f}}};
constexpr std::array<std::pair<int64_t, float>, 6> CreateUserPointBelow = {
    {{0, 0.10f}, {51, 0.06f}, {101, 0.05f}, {501, 0.04f}, {1501, 0.02f}, {3001, 0.02f}}};

/// The ratio of the last threshold below the points; that of threshold 0 when none is.
float RatioFor(const std::array<std::pair<int64_t, float>, 6>& table, int64_t myPoints) {
    float ratio = table.front().second;
    // The comparison is strict, so a score equal to a threshold still takes the row before it:
    // above the player, 51 points give 0.15 and 52 give 0.05. The last match wins, so the rows
    // must stay in rising order.
    for (const auto& [threshold, value] : table)
        if (threshold < myPoints)
            ratio = value;
    return ratio;
}

int64_t AdjusterNow() {
    return ServerTime::Now().ToUnixTimestamp();
}

int64_t FloorOf(float value) {
    return static_cast<int64_t>(std::floor(value));
}

int64_t CeilOf(float value) {
    return static_cast<int64_t>(std::ceil(value));
}

} // namespace

TournamentAdjuster::VipLevelRange TournamentAdjuster::GetVipLevelRange(int index) {
    constexpr std::array<std::pair<int, VipLevelRange>, 4> table = {
        {{5, {-2, 9}}, {15, {-7, 6}}, {40, {-10, 3}}, {100, {-15, 0}}}};
    // The first bound above the index wins: 0 to 4 get -2 to 9, 5 to 14 get -7 to 6, 15 to 39 get
    // -10 to 3, and from 100 on the offset is 0.
    for (const auto& [bound, range] : table)
        if (bound > index)
            return range;
    return {0, 0};
}

// Large coin scores are compared by their leading digits: 1,234 and 1,239 both give 123 when
// divided by 10, so they count as equal and need a step of 10. Both scores must reach a bracket
// for it to apply. The step is written even when the result is false.
bool TournamentAdjuster::CheckHowMuchPointsToAdd(int64_t p, int64_t q, bool coinTheme, int64_t& needToAdd) {
    if (coinTheme && p >= 1'000'001 && q >= 1'000'001) {
        needToAdd = 10'000;
        return p / 10'000 == q / 10'000;
    }
    if (coinTheme && p >= 1'001 && q >= 1'001) {
        needToAdd = 10;
        return p / 10 == q / 10;
    }
    needToAdd = 1;
    return p == q;
}

// Each call draws afresh from the range given for the energy spent so far, so two calls in a row
// can differ.
int TournamentAdjuster::DrawExpectedRank(const TournamentProgress& tournament) {
    const TournamentDataSettings::MinMax range = _service->GetTournamentExpectedPosition(
        _service->GetRewardListId(&tournament), tournament.Identifier, tournament.EnergyUsed);
    return _random->Range(range.Min, range.Max);
}

void TournamentAdjuster::CreateUsersPoints(TournamentProgress& tournament) {
    TournamentUserListData* list = _service->GetTournamentUserData(&tournament);
    if (!list)
        return;
    TournamentUserData* me = list->GetMyData();
    if (!me)
        return;
    const TournamentDataSettings& settings = _settings->GetSettings(tournament.RewardModuleId);
    const int64_t myPoints = me->Points = tournament.Points;

    int k = _random->Range(31, 44);
    if (tournament.EnergyUsed > 20)
        k = DrawExpectedRank(tournament);
    const float above = RatioFor(CreateUserPointAbove, myPoints);
    const float below = RatioFor(CreateUserPointBelow, myPoints);
    // The minimum of 4 keeps the gaps above zero for a player with few points. With 410 points the
    // ratio is 0.05, so the step is 20 and the smallest gap 10.
    const int64_t upperStep = std::max<int64_t>(FloorOf(above * static_cast<float>(myPoints)), 4);
    const int64_t upperMin = FloorOf(static_cast<float>(upperStep) * 0.5f);
    const int64_t lowerStep = std::max<int64_t>(FloorOf(below * static_cast<float>(myPoints)), 3);
    const int64_t lowerMin = FloorOf(static_cast<float>(lowerStep) * 0.5f);

    auto& users = list->Users;
    const auto count = std::ssize(users);
    int64_t sum = 0;
    // Walks upwards from just above the drawn rank, adding each gap to the sum, so index 0 ends
    // with the highest score. For k = 35 this covers indices 33 down to 0.
    for (auto i = std::min<int64_t>(k - 2, count - 1); i >= 0; --i) {
        if (users[i].Me)
            continue;
        sum += _random->Range(upperMin, upperStep);
        users[i].StartPoints = users[i].Points = myPoints + sum;
    }
    int64_t total = 0;
    // The rest fall away below the player in the same way, but not under MagicItemsRequired. The
    // max keeps the index valid if the drawn rank is 0.
    for (auto i = std::max(k - 1, 0); i < count; ++i) {
        if (users[i].Me)
            continue;
        total += _random->Range(lowerMin, lowerStep);
        users[i].StartPoints = users[i].Points = std::max<int64_t>(myPoints - total, settings.MagicItemsRequired);
    }
    list->UpdateRank();
    tournament.ExpectedRank = k;
    tournament.LastPoints = myPoints;
    // The player is looked up again because `me` points at an element of the list and would show
    // another entry if ranking reordered it.
    tournament.Rank = list->GetMyData()->Rank;

    const auto vipRow = _vip->GetVipExperienceData(_currency->GetCount(CurrencyType::VipExperience));
    const int myLevel = vipRow ? vipRow->Level : 0;
    // At least 1, because std::clamp below needs an upper bound that is not under its lower one.
    const int maxLevel = std::max(_vip->GetMaxVipLevel(), 1);
    int opponent = 0;
    for (TournamentUserData& user : users) {
        if (user.Me)
            continue;
        // The counter skips the player, so the ranges follow the order of the opponents alone.
        const VipLevelRange range = GetVipLevelRange(opponent++);
        const int level = std::clamp(myLevel + _random->Range(range.Min, range.Max), 1, maxLevel);
        const auto row = _vip->GetVipExperienceDataByLevel(level);
        user.UserData.VipExperience = row ? row->Experience : 0;
    }
    const auto& badges = _badges->AvatarBadgeInfos;
    const int badgeCount = static_cast<int>(badges.size());
    for (TournamentUserData& user : users) {
        // With 100 users, draws of 0 to 14 pass, which gives a badge to about 15 in 100; in a list
        // of 15 or fewer each opponent gets one. An empty badge table must be skipped before it is
        // indexed.
        if (user.Me || _random->Range(0, static_cast<int>(users.size())) > 14 || badgeCount == 0)
            continue;
        // Taking the smaller of two draws favours the front of the table: with 10 badges, index 0
        // comes up about 19 times in 100 and index 9 about once.
        const int first = _random->Range(0, badgeCount);
        const int second = _random->Range(0, badgeCount);
        user.UserData.AvatarBadgeId = badges[std::min(first, second)].ID;
    }
}

void TournamentAdjuster::NewUpdateOpponentPoints(TournamentProgress& tournament) {
    const int64_t now = AdjusterNow();
    if (tournament.LastUpdate == 0)
        tournament.LastUpdate = now;
    // Time outside the tournament does not count. With an end at 1500, a last update at 1000 and
    // now at 1600, 500 seconds have passed; the next call finds 0.
    const int64_t updateTime = std::max(std::min(now, tournament.TournamentEndsIn), tournament.TournamentStarted);
    // If the clock now reads earlier than the stored update, the stored time is ignored.
    const int64_t last = now < tournament.LastUpdate ? now : tournament.LastUpdate;
    const int64_t timePassed = updateTime - last;
    if (timePassed < _settings->MinimumRecalculateTimeSec)
        return;
    TournamentUserListData* list = _service->GetTournamentUserData(&tournament);
    if (!list || !list->GetMyData())
        return;
    // While the tournament is locked only the clock moves on, so the locked time is not paid out
    // as movement after the unlock.
    if (!tournament.Unlocked) {
        tournament.LastUpdate = updateTime;
        return;
    }
    tournament.ExpectedRank = DrawExpectedRank(tournament);
    NewPointUpdate(tournament, *list, list->GetMyData()->Points, updateTime, timePassed);
    // Needs the order that NewPointUpdate leaves behind, as it compares each user with the next.
    AdjustsSamePointUsers(*list, _settings->GetSettings(tournament.RewardModuleId));
    const TournamentUserData* me = list->GetMyData();
    tournament.LastPoints = me->Points;
    tournament.LastUpdate = updateTime;
    tournament.Rank = me->Rank;
}

// Until the energy required for place 0 is spent, the target follows the tier of the player's
// points; after that it creeps up by idle points. The second half then walks the score towards the
// target in timed steps, using the pace kept in the adjuster's fields.
void TournamentAdjuster::UpdateFirstPlace(TournamentProgress& tournament, TournamentUserData& user,
                                          const TournamentDataSettings& data, int64_t myPoints, int64_t timePassed,
                                          int rewardList) {
    const FirstPlaceSettings& first = data.GetFirstPlaceSettings(tournament.Setup);
    const DateTime now = ServerTime::Now();
    if (tournament.EnergyUsed < _service->GetRequiredEnergy(rewardList, tournament.Identifier, 0)) {
        int points = 0;
        // A target is drawn only when the tier changes; otherwise every update would roll a new
        // one.
        if (const int tier = TournamentDataSettings::GetFirstPlacePoints(first, myPoints, points);
            tier != tournament.FirstPlaceTier) {
            tournament.FirstPlaceTier = tier;
            const int64_t target = _random->Range(CeilOf(first.MinPointRandom * static_cast<float>(points)),
                                                  CeilOf(first.MaxPointRandom * static_cast<float>(points)));
            // The target is only ever raised here, and the first step towards it waits for
            // UpdateDelay.
            if (user.Target < target) {
                user.NextUpdate = now.AddSeconds(first.UpdateDelay);
                user.Target = target;
                _pointsRemaining = target - user.Points;
                // Splits the way into equal steps: 600 seconds at an interval of 60 make 10 steps,
                // so 5,000 points go in steps of 500. An interval of 0 gives no steps, and the
                // score then jumps to the target below.
                const int steps = first.UpdateInterval != 0 ? first.UpdateToTargetInSeconds / first.UpdateInterval : 0;
                _pointsToRemove = steps != 0 ? _pointsRemaining / steps : 0;
            }
        }
    } else {
        _idlePoints += static_cast<double>(static_cast<float>(first.FirstPlaceIdlePoints) / 3600.0f *
                                           static_cast<float>(timePassed));
        // Idle growth is taken only while it leaves the target below the player's points, so this
        // step does not lift the target level with the player.
        if (const int64_t idle = RoundToLong(_idlePoints); _idlePoints > 1.0 && user.Target + idle < myPoints) {
            user.Target += idle;
            _pointsRemaining = user.Target - user.Points;
            _pointsToRemove = std::max<int64_t>(_pointsToRemove, 500);
        }
    }
    // No pace is set when the way is shorter than the number of steps, or when the adjuster is new
    // and its fields are still 0. The score then goes straight to the target without waiting for
    // NextUpdate.
    if (_pointsToRemove == 0 && user.Points < user.Target) {
        user.Points = user.Target;
        return;
    }
    if (now <= user.NextUpdate)
        return;
    user.NextUpdate = now.AddSeconds(first.UpdateInterval);
    // A full step is taken only if at least 1 point remains afterwards; otherwise the branch below
    // pays out the rest and ends the walk exactly on the target.
    if (_pointsRemaining - _pointsToRemove >= 1) {
        _pointsRemaining -= _pointsToRemove;
        user.Points += _pointsToRemove;
        const float step = static_cast<float>(_pointsToRemove);
        // Varies the next step around the present one: 0.1 turns 500 into about 450 to 550.
        _pointsToRemove = _random->Range(CeilOf((1 - first.AddVariationPercentage) * step),
                                         CeilOf((1 + first.AddVariationPercentage) * step));
    } else if (_pointsRemaining >= 1) {
        user.Points += _pointsRemaining;
        _pointsRemaining = _pointsToRemove = 0;
    }
}

/// What the opponents of one update share. The cap starts at the first place's points and grows by a little each
/// time an opponent's goal would pass it.
struct TournamentAdjuster::PointUpdate {
    const TournamentDataSettings& Data;
    DateTime Now;
    int64_t SecondsLeft = 0;
    // The share of the tournament that has passed, from 0 to 1; the curves are read at this value.
    float Progress = 0;
    int RewardList = 0;
    int64_t Cap = 0;
    float Factor = 1.0f;
    float PointsPerEnergy = 0;
};

void TournamentAdjuster::NewPointUpdate(TournamentProgress& tournament, TournamentUserListData& list, int64_t myPoints,
                                        int64_t updateTime, int64_t timePassed) {
    PointUpdate update = StartPointUpdate(tournament, myPoints, updateTime);
    for (TournamentUserData& user : list.Users) {
        if (user.Me)
            continue;
        TournamentUserType kind = user.OpponentTier;
        // A tier value outside the enum is treated as a middle opponent, so that a tier row can
        // still be looked up.
        if (!IsDefined(kind))
            kind = TournamentUserType::RegularMiddle;
        // Handled before the due-time check below, because UpdateFirstPlace must look at tier
        // changes and idle time even between its steps.
        if (kind == TournamentUserType::FirstPlace) {
            UpdateFirstPlace(tournament, user, update.Data, myPoints, timePassed, update.RewardList);
            continue;
        }
        if (user.NextUpdate > update.Now)
            continue;
        const OpponentTierClass row = update.Data.GetOpponentTier(kind);
        UpdateOpponent(tournament, user, row, update, myPoints, timePassed);
    }
    list.UpdateRank();
}

TournamentAdjuster::PointUpdate TournamentAdjuster::StartPointUpdate(const TournamentProgress& tournament,
                                                                     int64_t myPoints, int64_t updateTime) {
    PointUpdate update{.Data = _settings->GetSettings(tournament.RewardModuleId), .Now = ServerTime::Now()};
    update.SecondsLeft = std::max<int64_t>(tournament.TournamentEndsIn - update.Now.ToUnixTimestamp(), 0);
    const int64_t length = tournament.TournamentEndsIn - tournament.TournamentStarted;
    // A tournament without a positive length counts as finished, which also avoids dividing by
    // zero. One of 7,200 seconds that began 1,800 seconds ago gives 0.25.
    update.Progress =
        length > 0
            ? std::clamp(static_cast<float>(updateTime - tournament.TournamentStarted) / static_cast<float>(length),
                         0.0f, 1.0f)
            : 1.0f;
    update.RewardList = _service->GetRewardListId(&tournament);
    int capPoints = 0;
    TournamentDataSettings::GetFirstPlacePoints(update.Data.GetFirstPlaceSettings(tournament.Setup), myPoints,
                                                capPoints);
    update.Cap = capPoints;
    const auto stats = _library->Get<GameStats>();
    // Without stats the count is not positive for a normal unlock value, so the curve supplies the
    // rate.
    const int spinsSinceEntry = (stats ? stats->TotalSpins : 0) - tournament.SpinsAtUnlock;
    // The player's own rate counts once there are enough spins to tell it; before, and without energy, the curve's.
    update.PointsPerEnergy = spinsSinceEntry > StartUsingCurrentEnergyPoints && tournament.EnergyUsed > 0
                                 ? static_cast<float>(myPoints) / static_cast<float>(tournament.EnergyUsed)
                                 : update.Data.PointsByEnergyRatio.Evaluate(update.Progress);
    return update;
}

void TournamentAdjuster::UpdateOpponent(TournamentProgress& tournament, TournamentUserData& user,
                                        const OpponentTierClass& row, PointUpdate& update, int64_t myPoints,
                                        int64_t timePassed) {
    const DateTime now = update.Now;
    // NextUpdate was set UpdateTime after the previous update, so adding UpdateTime gives the time
    // since then: due at 60 with an interval of 60, an update at 90 counts 90 seconds. A user not
    // yet updated counts 0. This must be read before NextUpdate is overwritten.
    const int64_t elapsed = user.NextUpdate != DateTime::MinValue()
                                ? (now - user.NextUpdate).Ticks() / TimeSpan::TicksPerSecond + row.UpdateTime
                                : 0;
    user.NextUpdate = now.AddSeconds(row.UpdateTime);
    // The target is worked out anew each time from the energy that the user's place requires: 40
    // points per energy and 250 energy give 10,000.
    user.Target =
        CeilOf(update.PointsPerEnergy *
               static_cast<float>(_service->GetRequiredEnergy(update.RewardList, tournament.Identifier, user.Id)));
    // Idle points are added only if the target stays below the player: 1,800 an hour over 60
    // seconds add 30.
    if (const int64_t grown =
            user.Target + FloorOf(static_cast<float>(row.IdlePointsHour) / 3600.0f * static_cast<float>(timePassed));
        grown < myPoints)
        user.Target = grown;
    int64_t h = OpponentGoal(user, row, update);
    bool endTargetReached = false;
    // Once the tier member's end time has passed, the goal is the full target, without the cap or
    // the variation.
    if (double endTime = 0; row.GetEndTargetTime(user.TierId, endTime) && endTime < update.Progress) {
        h = static_cast<int32_t>(user.Target);
        endTargetReached = true;
    }
    // During a timeout the score stands still, unless the end time has passed; then it is set to
    // the target at once.
    if (row.HasTimeout(user.TierId, update.Progress)) {
        if (endTargetReached)
            user.Points = h;
        return;
    }
    if (user.Points >= h)
        return;
    const int64_t secondsLeft = update.SecondsLeft;
    // With no time left the score jumps to its goal. This also keeps the division below from
    // dividing by zero.
    if (secondsLeft < 1) {
        user.Points = h;
        return;
    }
    // The curve's rate is raised where needed to arrive in time: 9,000 missing points and 3,600
    // seconds give 2, as the division is between integers.
    const float rate =
        std::max(row.PointsPerSecond.Evaluate(update.Progress), static_cast<float>((h - user.Points) / secondsLeft));
    // Limited to the missing points, so the goal is not overshot.
    user.Points += std::min<int64_t>(h - user.Points,
                                     static_cast<int32_t>(rate * static_cast<float>(std::min(secondsLeft, elapsed))));
}

int64_t TournamentAdjuster::OpponentGoal(const TournamentUserData& user, const OpponentTierClass& row,
                                         PointUpdate& update) {
    const int64_t target = user.Target;
    int64_t h = CeilOf(row.TargetValue.Evaluate(update.Progress) * static_cast<float>(target));
    // The cap and factor are shared by the whole update, so later opponents get more room. From a
    // cap of 1,010, draws of 5 and 3 give 1,060 and then 1,144.
    if (h > update.Cap) {
        update.Factor += static_cast<float>(_random->Range(MinIncrease, MaxIncrease + 1)) / 100.0f;
        update.Cap = FloorOf(update.Factor * static_cast<float>(update.Cap));
        h = std::min(update.Cap, h);
    }
    // Spreads the members of a tier along a curve: TierId 3 of 12 reads it at 0.25. It comes after
    // the cap, so a curve value above 1 can lead past it.
    if (update.SecondsLeft > UseVariantCurveIfAbove && row.OpponentCount > 0)
        h = FloorOf(
            row.UserVariation.Evaluate(static_cast<float>(user.TierId) / static_cast<float>(row.OpponentCount)) *
            static_cast<float>(h));
    return h;
}

// Works outwards from the player, whose own score stays as it is.
void TournamentAdjuster::AdjustsSamePointUsers(TournamentUserListData& list, const TournamentDataSettings& settings) {
    auto& users = list.Users;
    const auto me = std::ranges::find_if(users, &TournamentUserData::Me);
    if (me == users.end()) {
        list.UpdateRank();
        return;
    }
    const auto p = me - users.begin();
    int64_t sum = 0;
    for (auto i = p; i >= 1; --i) {
        TournamentUserData& upper = users[i - 1];
        const TournamentUserData& lower = users[i];
        // Raises made lower down are carried along to keep the order: with the player at 100,
        // scores of 100, 100 and 105 above become 101, 102 and 107.
        upper.Points += sum;
        if (int64_t step = 0; CheckHowMuchPointsToAdd(lower.Points, upper.Points, true, step)) {
            upper.Points += step;
            sum += step;
        }
    }
    const bool coinTheme = settings.TournamentType == TournamentType::Coin;
    int64_t total = 0;
    for (auto i = p; i + 1 < std::ssize(users); ++i) {
        const TournamentUserData& upper = users[i];
        TournamentUserData& lower = users[i + 1];
        // The same downwards, with earlier cuts carried along; MagicItemsRequired is the floor, so
        // the last users can gather there.
        lower.Points = std::max<int64_t>(settings.MagicItemsRequired, lower.Points - total);
        if (int64_t step = 0; CheckHowMuchPointsToAdd(upper.Points, lower.Points, coinTheme, step)) {
            lower.Points = std::max<int64_t>(settings.MagicItemsRequired, lower.Points - step);
            total += step;
        }
    }
    list.UpdateRank();
}

// Can only worsen the player's rank: a drawn rank equal to or better than the present one changes
// nothing.
void TournamentAdjuster::FinalRecalculation(TournamentProgress& tournament) {
    TournamentUserListData* list = _service->GetTournamentUserData(&tournament);
    if (!list || !list->GetMyData() || tournament.NoDropping)
        return;
    const int rank = list->GetMyData()->Rank;
    const int64_t myPoints = list->GetMyData()->Points;
    int expected = DrawExpectedRank(tournament);
    if (expected <= rank)
        return;
    expected = std::min(expected, static_cast<int>(list->Users.size()));
    std::vector<int64_t> gaps;
    // Ranks start at 1, so index `rank` is the user just below the player. From rank 3 to 6,
    // indices 3, 4 and 5 are lifted. Each gap mirrors the user's deficit: 100 points behind
    // becomes about 102 to 105 ahead.
    for (int i = rank; i < expected; ++i)
        gaps.push_back(CeilOf(_random->Range(1.02f, 1.05f) * static_cast<float>(myPoints - list->Users[i].Points)));
    for (int i = rank; i < expected; ++i) {
        int64_t gap = 1;
        if (!gaps.empty()) {
            // Each gap is used once but handed out at random, so the lifted users do not simply
            // mirror their old order.
            const int pick = _random->Range(0, static_cast<int>(gaps.size()));
            gap = gaps[pick];
            gaps.erase(gaps.begin() + pick);
        }
        list->Users[i].Points = myPoints + gap;
    }
    list->UpdateRank();
    AdjustsSamePointUsers(*list, _settings->GetSettings(tournament.RewardModuleId));
    tournament.Rank = list->GetMyData()->Rank;
}

void TournamentManipulator::AddOpponentExtraData(std::vector<TournamentUserData>& users,
                                                 const TournamentDataSettings& settings) {
    const auto& tiers = settings.OpponentTiers;
    if (tiers.empty())
        return;
    size_t tier = 0;
    int inTier = 0;
    for (size_t index = 0; index < users.size(); ++index) {
        // Fills the tiers in order, and the last one takes whoever is left. With counts 1, 5 and
        // 10, index 0 is in the first, 1 to 5 in the second, and the rest in the third. The loop
        // also steps over tiers with a count of 0.
        while (tier + 1 < tiers.size() && inTier >= tiers[tier].OpponentCount) {
            ++tier;
            inTier = 0;
        }
        TournamentUserData& user = users[index];
        user.Id = static_cast<int>(index);
        user.OpponentTier = tiers[tier].UserType;
        user.TierId = inTier++;
        // Marks the user as not yet updated: due at once, with no elapsed time to pay out.
        user.NextUpdate = DateTime::MinValue();
    }
}
