/*
 * Converts the classic tournaments' records to and from JSON and keeps the small rules that belong
 * to the data itself. Each `Map` serves both directions, so whatever is repaired or derived after
 * loading sits behind `IsReading`. Progress has two forms: the current one inside
 * `TournamentCacheData`, and a legacy one with other key names, which `OldTournamentData` reads so
 * that the service can carry old records over. Standings are ordered and ranked here as well, and
 * the saved records are registered as profile parts at the end.
 */
#include "competition/tournament/TournamentData.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/ProfileParts.h"
#include "engine/di/Service.h"
#include "engine/json/JsonFields.h"
#include "engine/json/JsonMapper.h"
#include "net/profile/AccountSwitchResets.h"

#include <algorithm>

REGISTER_SERVICE(TournamentIncreaseAnimation);

namespace {

/// The entry price as the server writes it: {"Type", "Amount"}.
struct CostSerializer {
    static void Serialize(const PlayerCurrency& cost, Json& json) {
        json = Json::Object({{"Type", static_cast<int>(cost.Type)}, {"Amount", cost.Count}});
    }
    // Only the type and the amount travel in this form, so any other member of the currency keeps
    // its default.
    static PlayerCurrency Deserialize(const Json& json) {
        return {static_cast<CurrencyType>(json["Type"].TryInt()), json["Amount"].TryInt()};
    }
};

} // namespace

// Reads or writes one announced row. `ID` is left out because the list hands it out when the row
// is added, so it must not be taken for something the server sent.
void TournamentInfo::Map(JsonMapper& m) {
    m("Identifier", Identifier);
    m("ValidUntil", ValidUntil);
    m("StartedAt", StartedAt);
    m.Declared("Type", Type);
    m.With("Cost", Cost, CostSerializer{});
    m("Theme", Theme);
    m("RewardList", RewardList);
    m("BonusRewardList", BonusRewardList);
    m("Setup", Setup);
    m("RewardListConfig", RewardListConfig);
    m("BonusRewardListConfig", BonusRewardListConfig);
    // An inline list without rows is dropped on reading, because `CheckTournamentRewardConfigs`
    // copies any list that is present over the cached one. An empty list kept here would replace
    // good cached rows with nothing.
    if (m.IsReading()) {
        if (RewardListConfig && RewardListConfig->Rewards.empty())
            RewardListConfig.reset();
        if (BonusRewardListConfig && BonusRewardListConfig->BonusRewards.empty())
            BonusRewardListConfig.reset();
    }
}

// Maps the current saved form, where the keys are the field names, so renaming a field changes the
// save format. `AfterClaimBadgeTime` is not mapped and starts at 0 again after a load.
void TournamentProgress::Map(JsonMapper& m) {
    MAP_FIELDS(m, Rank, Points, BonusPoints, LastPoints, SpinsAtUnlock, MagicItems, Unlocked, EnergyUsed, ExpectedRank,
               Claimed, BonusBarSeen, LeaderboardSeen, CurrentBonusBarTier, BonusRewardCollected, LastUpdate,
               FirstPlaceTier, NoDropping, TournamentEndsIn, TournamentStarted, Theme, RewardModuleId,
               BonusRewardModuleId, Identifier, Setup, Type);
    // The price goes through a local copy that holds just type, count and ID, and is copied back
    // only when reading. Unlike the announcement's price, it does not use the "Amount" form.
    PlayerCurrency cost{Cost.Type, Cost.Count, Cost.ID};
    m("Cost", cost);
    if (m.IsReading()) {
        Cost = {cost.Type, cost.Count, cost.ID};
        // The bar starts from the loaded points, so points earned before the load are not shown as
        // a fresh gain.
        BonusPointsDisplay = BonusPoints;
        JustFinished = false;
    }
}

Json TournamentProgress::LegacySerializer::Serialize(const TournamentProgress& p) {
    return Json::Object({{"EndsIn", p.TournamentEndsIn},
                         {"StartedIn", p.TournamentStarted},
                         {"Claimed", p.Claimed},
                         {"BonusBarSeen", p.BonusBarSeen},
                         {"LeaderboardSeen", p.LeaderboardSeen},
                         {"CurrentBonusBarTier", p.CurrentBonusBarTier},
                         {"Unlocked", p.Unlocked},
                         {"Items", p.MagicItems},
                         {"Points", p.Points},
                         {"Rank", p.Rank},
                         {"Theme", static_cast<int>(p.Theme)},
                         {"RewardList", p.RewardModuleId},
                         {"BonusRewardList", p.BonusRewardModuleId},
                         {"EnergyUsed", p.EnergyUsed},
                         {"BonusRewardCollected", p.BonusRewardCollected},
                         {"BonusPoints", p.BonusPoints},
                         {"Identifier", p.Identifier},
                         {"ExpectedRank", p.ExpectedRank},
                         {"LastUpdate", p.LastUpdate},
                         {"LastPoints", p.LastPoints},
                         {"SpinsAtUnlock", p.SpinsAtUnlock},
                         {"FirstPlaceTier", p.FirstPlaceTier},
                         {"NoDropping", p.NoDropping},
                         {"Setup", p.Setup}});
}

// Must mirror the keys of `Serialize`, several of which differ from the field names: "Items" is
// `MagicItems` and "RewardList" is `RewardModuleId`. `Type` and `Cost` have no key here;
// `MigrateTournamentData` takes them from the matching offered row.
TournamentProgress TournamentProgress::LegacySerializer::Deserialize(const Json& json) {
    TournamentProgress p;
    p.TournamentEndsIn = json["EndsIn"].TryLong();
    p.TournamentStarted = json["StartedIn"].TryLong();
    p.Claimed = json["Claimed"].TryBool();
    p.BonusBarSeen = json["BonusBarSeen"].TryBool();
    p.LeaderboardSeen = json["LeaderboardSeen"].TryBool();
    p.Unlocked = json["Unlocked"].TryBool();
    p.NoDropping = json["NoDropping"].TryBool();
    p.MagicItems = json["Items"].TryInt();
    p.Points = json["Points"].TryLong();
    p.Rank = json["Rank"].TryInt();
    p.CurrentBonusBarTier = json["CurrentBonusBarTier"].TryInt();
    p.Theme = static_cast<TournamentThemeType>(json["Theme"].TryInt());
    p.RewardModuleId = json["RewardList"].TryInt();
    p.BonusRewardModuleId = json["BonusRewardList"].TryInt();
    p.EnergyUsed = json["EnergyUsed"].TryInt();
    p.BonusRewardCollected = json["BonusRewardCollected"].TryInt();
    p.BonusPoints = p.BonusPointsDisplay = json["BonusPoints"].TryLong();
    p.Identifier = json["Identifier"].TryInt();
    p.ExpectedRank = json["ExpectedRank"].TryInt();
    p.LastUpdate = json["LastUpdate"].TryLong();
    p.LastPoints = json["LastPoints"].TryInt();
    p.SpinsAtUnlock = json["SpinsAtUnlock"].TryInt();
    p.FirstPlaceTier = json["FirstPlaceTier"].TryInt();
    // Records without "Setup" get 2, the same default as an announced row, which selects the
    // second first-place setting.
    p.Setup = json["Setup"].TryInt(2);
    return p;
}

// The end is exclusive: with an end of 1,000 the tournament runs at 999 and is over at 1,000. A
// null record is never in progress.
bool TournamentProgressExtensions::IsInProgress(const TournamentProgress* tournament) {
    return tournament && ServerTime::Initialized() &&
           ServerTime::Now().ToUnixTimestamp() < tournament->TournamentEndsIn;
}

bool TournamentProgressExtensions::HasGainedEntry(const TournamentProgress* tournament, int magicItemsRequired) {
    return tournament && tournament->MagicItems >= magicItemsRequired;
}

TournamentCacheData::TournamentCacheData() = default;

JSON_FIELDS(TournamentCacheData, PreSelectedTournamentId, ActiveTournament, InactiveTournaments, RealtimeTournaments)

Json OldTournamentData::ToJson() const {
    Json list = Json::Array();
    for (const TournamentProgress& tournament : Tournaments)
        list.Add(TournamentProgress::LegacySerializer::Serialize(tournament));
    return list;
}

// Anything but an array is refused before the present records are touched. Elements that are not
// objects are skipped, so one bad element does not cost the others.
bool OldTournamentData::ReadJson(const Json& json) {
    if (!json.IsArray())
        return false;
    Tournaments.clear();
    for (const Json& item : json.Items())
        if (item.IsObject())
            Tournaments.push_back(TournamentProgress::LegacySerializer::Deserialize(item));
    return true;
}

void TournamentUserData::Map(JsonMapper& m) {
    MAP_FIELDS(m, Id, TierId, Points, ProgresivePoints, Target, StartPoints, Me, OpponentTier, NextUpdate);
    UserData.MapCommon(m);
    // A time before 1970 is turned into `MinValue`, so later code has one value for "no time" to
    // compare with instead of many negative ones.
    if (m.IsReading() && NextUpdate.ToUnixTimestamp() < 0 && NextUpdate != DateTime::MinValue())
        NextUpdate = DateTime::MinValue();
}

// The result points into `Users`. Adding or removing entries invalidates it, and after
// `UpdateRank` the same address may hold another user, so finish writing through it before
// sorting.
TournamentUserData* TournamentUserListData::GetMyData(std::string_view userId) {
    const auto found = std::ranges::find_if(Users, [&](const TournamentUserData& user) {
        return userId.empty() ? user.Me : user.UserData.UserId() == userId;
    });
    return found == Users.end() ? nullptr : &*found;
}

void TournamentUserListData::UpdateRank() {
    // With the player at 50, one opponent at 50 and another at 70, the order is 70, the opponent
    // at 50, then the player, who gets rank 3. The stable sort keeps opponents with equal points
    // in their earlier order, so their ranks do not flicker between updates.
    std::ranges::stable_sort(Users, [](const TournamentUserData& a, const TournamentUserData& b) {
        if (a.Points != b.Points)
            return a.Points > b.Points;
        return !a.Me && b.Me;
    });
    for (size_t index = 0; index < Users.size(); ++index)
        Users[index].Rank = static_cast<int>(index) + 1;
}

bool TournamentBonusRewardData::ReadJson(const Json& json) {
    if (!json.IsObject())
        return false;
    ID = json["ID"].TryInt();
    Tier = json["Tier"].TryInt();
    Points = json["Points"].TryLong();
    Rewards.clear();
    if (const int64_t coins = json["Coins"].TryLong(); coins > 0)
        Rewards.emplace_back(CurrencyType::Coins, coins);
    if (const int energy = json["Energy"].TryInt(); energy > 0)
        Rewards.emplace_back(CurrencyType::Energy, energy);
    if (const int rolls = json["Rolls"].TryInt(); rolls > 0)
        Rewards.emplace_back(CurrencyType::Rolls, rolls);
    // The first chest key with a positive number ends the search, so a row yields at most one
    // chest. "Chest0" ends it without adding a reward: a row with "Chest0" and "Chest2" both at 1
    // gives no chest.
    for (int kind = 0; kind <= static_cast<int>(ChestType::FREE_CHEST); ++kind) {
        if (json["Chest" + std::to_string(kind)].TryInt() <= 0)
            continue;
        if (const auto chest = PlayerCurrency::Chest(static_cast<ChestType>(kind)); kind != 0 && chest)
            Rewards.push_back(*chest);
        break;
    }
    return true;
}

JSON_FIELDS(TournamentUserListData, Identifier, Users)
JSON_FIELDS(TournamentUsers, Data)
JSON_FIELDS(TournamentHistoryDataEntry, Rank, Tier, Rewards, Ended, TournamentSimpleType, TournamentThemeType)
JSON_FIELDS(TournamentHistoryData, History)

// Another account's standings came from another account's tournaments.
RUN_AT_STARTUP(AccountSwitchResets::Add([](Library& data) {
    if (const auto users = data.Get<TournamentUsers>())
        users->Data.clear();
}));

REGISTER_PROFILE_PART(310, ProfileParts::Record<TournamentCacheData>("TournamentCacheData"));
REGISTER_PROFILE_PART(320, ProfileParts::Record<TournamentHistoryData>("TournamentHistoryData"));
REGISTER_PROFILE_PART(330, ProfileParts::Record<OldTournamentData>("UnclaimedTournaments"));
