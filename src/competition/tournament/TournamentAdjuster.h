#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"

#include <cstdint>
#include <vector>

struct AvatarBadgeSettings;
struct OpponentTierClass;
class Library;
class PlayerCurrencyService;
class Random;
class TournamentService;
class VipExperienceService;
struct TournamentDataSettings;
struct TournamentProgress;
struct TournamentSettings;
struct TournamentUserData;
struct TournamentUserListData;

/// Invents the opponents' points of a classic tournament: their start around the player, their moves towards targets
/// drawn from the reward list over the tournament's life, no two neighbours on one score, and at the end, unless the
/// last minutes have begun, a group that passes the player so that the rank lands where the spending earned it.
class TournamentAdjuster final : public Owner {
public:
    struct VipLevelRange {
        int Min = 0;
        int Max = 0;

        bool operator==(const VipLevelRange&) const = default;
    };

    /// When a list has just come for the tournament, and when the player enters it.
    void CreateUsersPoints(TournamentProgress& tournament);
    /// At most every `MinimumRecalculateTimeSec`.
    void NewUpdateOpponentPoints(TournamentProgress& tournament);
    void FinalRecalculation(TournamentProgress& tournament);

    static VipLevelRange GetVipLevelRange(int index);
    /// Whether two scores look equal, and the step that sets them apart.
    static bool CheckHowMuchPointsToAdd(int64_t opponentPoints, int64_t nextOpponentPoints, bool coinTheme,
                                        int64_t& needToAdd);

private:
    struct PointUpdate;

    void NewPointUpdate(TournamentProgress& tournament, TournamentUserListData& list, int64_t myPoints,
                        int64_t updateTime, int64_t timePassed);
    PointUpdate StartPointUpdate(const TournamentProgress& tournament, int64_t myPoints, int64_t updateTime);
    /// Moves a regular opponent whose update is due towards its goal.
    void UpdateOpponent(TournamentProgress& tournament, TournamentUserData& user, const OpponentTierClass& row,
                        PointUpdate& update, int64_t myPoints, int64_t timePassed);
    /// The points that an opponent heads for now: its share of its target so far, kept near the first place, and
    /// varied by its place in its tier while more than an hour is left.
    int64_t OpponentGoal(const TournamentUserData& user, const OpponentTierClass& row, PointUpdate& update);
    void UpdateFirstPlace(TournamentProgress& tournament, TournamentUserData& user, const TournamentDataSettings& data,
                          int64_t myPoints, int64_t timePassed, int rewardList);
    void AdjustsSamePointUsers(TournamentUserListData& list, const TournamentDataSettings& settings);
    int DrawExpectedRank(const TournamentProgress& tournament);

    Inject<TournamentService> _service;
    Inject<TournamentSettings> _settings;
    Inject<PlayerCurrencyService> _currency;
    Inject<VipExperienceService> _vip;
    Inject<AvatarBadgeSettings> _badges;
    Inject<Library> _library;
    Inject<Random> _random;

    int64_t _pointsRemaining = 0;
    int64_t _pointsToRemove = 0;
    double _idlePoints = 0;
};

/// Tags the opponents of a new list with their kinds, places and first update.
namespace TournamentManipulator {
void AddOpponentExtraData(std::vector<TournamentUserData>& users, const TournamentDataSettings& settings);
}
