#include "server/Feature.h"
#include "server/Players.h"
#include "server/Users.h"

#include <algorithm>

namespace server {
namespace {

constexpr int64_t Day = 24 * 60 * 60;
/// The game keeps the first 49 of the answer; the rest stand in for a player who is among them.
constexpr size_t OpponentCount = 60;

Json Settings(Backend& backend) {
    return backend.Data.Get("Tournaments");
}

/// A listed tournament recurs: it runs for "Duration" days of every "Period" days, counted from the Unix epoch shifted
/// by "Offset" days, and each run has an identifier of its own.
Json Occurrence(const Json& listed, int64_t now) {
    const int64_t period = std::max<int64_t>(listed["Period"].TryLong(7), 1) * Day;
    const int64_t offset = listed["Offset"].TryLong(0) * Day;
    const int64_t cycle = (now - offset) / period - (now < offset);
    const int64_t start = offset + cycle * period;
    Json row = listed;
    for (const char* key : {"Period", "Offset", "Duration"})
        row.Remove(key);
    row.Set("Identifier", listed["Identifier"].TryLong(1) + cycle);
    row.Set("StartedAt", start);
    row.Set("ValidUntil", start + std::clamp<int64_t>(listed["Duration"].TryLong(7) * Day, 1, period));
    return row;
}

/// The rows of the tournaments that run now, each with its reward lists.
Json TournamentInfosOf(Backend& backend, const Player&) {
    const Json settings = Settings(backend);
    Json rows = Json::Array();
    for (const Json& listed : settings["Tournaments"].Items()) {
        Json row = Occurrence(listed, backend.Now);
        if (row["ValidUntil"].TryLong() <= backend.Now)
            continue;
        const std::string rewards = std::to_string(row["RewardList"].TryInt());
        const std::string bonus = std::to_string(row["BonusRewardList"].TryInt());
        if (settings["RewardLists"].Has(rewards))
            row.Set("RewardListConfig",
                    Json::Object({{"RewardList", row["RewardList"]}, {"Rewards", settings["RewardLists"][rewards]}}));
        if (settings["BonusRewardLists"].Has(bonus))
            row.Set("BonusRewardListConfig", Json::Object({{"BonusRewardList", row["BonusRewardList"]},
                                                           {"BonusRewards", settings["BonusRewardLists"][bonus]}}));
        rows.Add(std::move(row));
    }
    return rows;
}

/// Other players for one tournament, a bare array in the game's user form, in a new order each time.
Answer Opponents(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    std::vector<std::string> ids;
    for (const Json& row : backend.Store.Query(
             "SELECT user_id FROM people UNION SELECT user_id FROM players WHERE user_id <> ? ORDER BY user_id",
             {player.UserId}))
        if (const std::string& id = row["user_id"].TryString(); id != player.UserId && !id.empty())
            ids.push_back(id);
    backend.Dice.Shuffle(ids);
    ids.resize(std::min(ids.size(), OpponentCount));
    Json users = Json::Array();
    for (const std::string& id : ids)
        if (Json user = Users::Record(backend, id); !user.IsNull())
            users.Add(std::move(user));
    return Answer::Of(users);
}

/// The reward lists asked for, each as it is configured; a list that is not configured is left out.
Answer Configs(Backend& backend, const Request& request) {
    Players::Require(backend, request);
    const Json body = request.BodyObject();
    const Json settings = Settings(backend);
    Json rewards = Json::Array();
    Json bonus = Json::Array();
    for (const Json& list : body["RewardLists"].Items())
        if (const std::string key = std::to_string(list.TryInt()); settings["RewardLists"].Has(key))
            rewards.Add(Json::Object({{"RewardList", list.TryInt()}, {"Rewards", settings["RewardLists"][key]}}));
    for (const Json& list : body["BonusRewardLists"].Items())
        if (const std::string key = std::to_string(list.TryInt()); settings["BonusRewardLists"].Has(key))
            bonus.Add(Json::Object(
                {{"BonusRewardList", list.TryInt()}, {"BonusRewards", settings["BonusRewardLists"][key]}}));
    return Answer::Success(Json::Object({{"Rewards", std::move(rewards)}, {"BonusRewards", std::move(bonus)}}));
}

} // namespace

REGISTER_SERVER_FEATURE(.Routes = {{"GET", "/proc/tournament_opp/", Opponents},
                                   {"PUT", "/api/tournament/configs/", Configs}},
                        .Sections = {{.Key = "TournamentInfos", .Read = TournamentInfosOf, .InSmallAnswer = true}});

} // namespace server
