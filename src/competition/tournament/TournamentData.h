#pragma once

#include "competition/realtime/RealtimeTournamentData.h"
#include "data/configs/TournamentConfigs.h"
#include "data/currency/PlayerCurrency.h"
#include "data/records/UserData.h"
#include "economy/rewards/TournamentReward.h"
#include "engine/json/Json.h"
#include "engine/system/DateTime.h"
#include "shell/kinds/TournamentEnums.h"
#include "ui/anim/AnimationSignals.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class JsonMapper;

/// The server's announcement of one classic tournament, a row of "TournamentInfos" in the profile answer.
struct TournamentInfo {
    /// Given by the list when the row is added: 1 for the first.
    int ID = 0;
    int Identifier = 0;
    DateTime ValidUntil;
    DateTime StartedAt;
    TournamentSimpleType Type = TournamentSimpleType::Classic;
    /// None is a free entry.
    PlayerCurrency Cost;
    TournamentThemeType Theme = TournamentThemeType::Regular;
    /// -1: none.
    int RewardList = 0;
    int BonusRewardList = 0;
    /// 1 chooses the first of the first place's settings, anything else the second.
    int Setup = 2;
    /// Only with at least one row.
    std::optional<ConfigWrapper::TournamentRewardInfo> RewardListConfig;
    std::optional<ConfigWrapper::TournamentBonusRewardInfo> BonusRewardListConfig;

    bool ValidStartAndEnd() const { return StartedAt != DateTime::MinValue() && ValidUntil != DateTime::MinValue(); }
    void Map(JsonMapper& m);
};

/// The player's state in one classic tournament, active or kept for its claim. Times are Unix seconds.
struct TournamentProgress {
    int Rank = 0;
    int64_t Points = 0;
    int64_t BonusPoints = 0;
    int64_t LastPoints = 0;
    int SpinsAtUnlock = 0;
    /// Entry items gathered towards the module's `MagicItemsRequired`.
    int MagicItems = 0;
    bool Unlocked = false;
    int EnergyUsed = 0;
    int ExpectedRank = 0;
    bool Claimed = false;
    bool BonusBarSeen = false;
    bool LeaderboardSeen = false;
    int CurrentBonusBarTier = 0;
    /// Also the index of the next bonus entry to collect.
    int BonusRewardCollected = 0;
    int64_t LastUpdate = 0;
    int FirstPlaceTier = 0;
    /// The final recalculation leaves the ranks alone.
    bool NoDropping = false;
    int64_t TournamentEndsIn = 0;
    int64_t TournamentStarted = 0;
    TournamentThemeType Theme = TournamentThemeType::Regular;
    int RewardModuleId = 0;
    int BonusRewardModuleId = 0;
    int Identifier = 0;
    int Setup = 0;
    TournamentSimpleType Type = TournamentSimpleType::Classic;
    PlayerCurrency Cost;
    int64_t AfterClaimBadgeTime = 0;
    /// The bonus points that the bar last showed. Not saved.
    int64_t BonusPointsDisplay = 0;
    /// Its end was noticed in this run. Not saved.
    bool JustFinished = false;

    bool IsValid() const { return TournamentEndsIn != 0 && TournamentStarted != 0; }
    void Invalidate() { TournamentEndsIn = TournamentStarted = 0; }
    void Map(JsonMapper& m);

    /// The form that older versions kept in the profile's "UnclaimedTournaments".
    struct LegacySerializer {
        static Json Serialize(const TournamentProgress& progress);
        static TournamentProgress Deserialize(const Json& json);
    };
};

namespace TournamentProgressExtensions {
/// False before the game clock has heard the server.
bool IsInProgress(const TournamentProgress* tournament);
bool HasGainedEntry(const TournamentProgress* tournament, int magicItemsRequired);
} // namespace TournamentProgressExtensions

/// The profile's tournament section ("TournamentCacheData").
struct TournamentCacheData {
    /// A row `ID` chosen before its entry is bought; -1 for none.
    int PreSelectedTournamentId = -1;
    TournamentProgress ActiveTournament;
    /// Ended or replaced tournaments that may still be claimed.
    std::vector<TournamentProgress> InactiveTournaments;
    std::vector<RealtimeTournamentData> RealtimeTournaments;

    TournamentCacheData();
    void Map(JsonMapper& m);
};

/// The unclaimed tournaments of older versions ("UnclaimedTournaments"), a bare array in the legacy form.
struct OldTournamentData {
    std::vector<TournamentProgress> Tournaments;

    Json ToJson() const;
    bool ReadJson(const Json& json);
};

/// One entry of a tournament's standings: an opponent or the player.
struct TournamentUserData {
    /// Its place in the server's answer.
    int Id = 0;
    /// Its place inside its kind's group.
    int TierId = 0;
    int64_t StartPoints = 0;
    int64_t Points = 0;
    /// Kept and saved only.
    int64_t ProgresivePoints = 0;
    /// Where the simulation moves its points.
    int64_t Target = 0;
    ::UserData UserData;
    bool Me = false;
    /// 1 first, after the last ordering. Not saved.
    int Rank = 0;
    DateTime NextUpdate;
    TournamentUserType OpponentTier = TournamentUserType::FirstPlace;

    void Map(JsonMapper& m);
};

/// The standings of one tournament, by its `Identifier`.
struct TournamentUserListData {
    int Identifier = 0;
    // Only while older saves are carried over; not saved.
    int64_t EndTime = 0;
    int RewardListId = 0;
    TournamentThemeType Theme = TournamentThemeType::Regular;
    std::vector<TournamentUserData> Users;

    /// With an empty id, the player's own entry.
    TournamentUserData* GetMyData(std::string_view userId = {});
    /// Highest points first, an opponent before the player at equal points, then ranks 1, 2, ...
    void UpdateRank();
    void Map(JsonMapper& m);
};

/// Every classic tournament's standings, in "Tournaments.json" on the device.
struct TournamentUsers {
    std::vector<TournamentUserListData> Data;

    void Map(JsonMapper& m);
};

/// One finished realtime tournament.
struct TournamentHistoryDataEntry {
    int64_t Rank = 0;
    int Tier = 0;
    TournamentReward Rewards;
    int64_t Ended = 0;
    ::TournamentSimpleType TournamentSimpleType = TournamentSimpleType::Classic;
    ::TournamentThemeType TournamentThemeType = TournamentThemeType::Regular;

    void Map(JsonMapper& m);
};

struct TournamentHistoryData {
    std::vector<TournamentHistoryDataEntry> History;

    void Map(JsonMapper& m);
};

/// A bonus row in the form of a table, which no table of the game uses: its rewards are read from "Coins", "Energy",
/// "Rolls" and the first of "Chest0" to "Chest4" that holds a number above 0. Never written.
struct TournamentBonusRewardData {
    int ID = 0;
    int Tier = 0;
    int64_t Points = 0;
    std::vector<PlayerCurrency> Rewards;

    bool ReadJson(const Json& json);
    Json ToJson() const { return Json::Object(); }
};

/// The state of the points-increase animation beside the main screen, shared by its views.
struct TournamentIncreaseAnimation {
    AnimatorState CurrentState = AnimatorState::None;
    ::TournamentType CurrentTournamentType = TournamentType::None;
};

/// One bonus entry that is due.
struct TournamentBonusBarData {
    TournamentThemeType Type = TournamentThemeType::Regular;
    std::vector<PlayerCurrency> Rewards;
    int TierId = 0;
};

/// What the bonus reward popup shows and pays.
struct BonusRewardData {
    TournamentThemeType Type = TournamentThemeType::Regular;
    std::vector<PlayerCurrency> BonusRewards;
    bool Realtime = false;
    std::vector<int> TierIds;
};
