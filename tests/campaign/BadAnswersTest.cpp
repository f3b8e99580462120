#include "data/ProfileData.h"
#include "data/pipelines/ISaveLoadPipeline.h"
#include "data/profile/ProfileSerializer.h"
#include "data/repositories/Box.h"
#include "engine/base/Format.h"
#include "game/altbuilding/fame/FameData.h"
#include "game/altbuilding/fame/FameService.h"
#include "net/config/ConfigService.h"
#include "net/profile/DataLoader.h"
#include "net/requests/CheckNetworkStateService.h"
#include "net/telemetry/EventQueue.h"
#include "social/friends/provider/TlFriendProvider.h"
#include "social/teams/TeamsService.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "tools/support/SupportService.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <numeric>

// Every request that the game sends meets answers that are cut short, of the wrong type, or huge. Whatever the game
// held before must stay as it was, and afterwards it must still save, upload and sync.

namespace {

using Damage = TestServer::Damage;

struct Held {
    Json Profile;
    std::map<std::string, Json> Caches;
    std::string Leaderboard;
};

/// The paths at which two values differ.
void Differences(const Json& before, const Json& after, const std::string& path, std::vector<std::string>& found) {
    if (before.IsObject() && after.IsObject()) {
        for (const JsonMember& member : before.Members())
            Differences(member.Value, after[member.Key], path + "." + member.Key, found);
        for (const JsonMember& member : after.Members())
            if (!before.Has(member.Key))
                found.push_back(path + "." + member.Key + " is new");
    } else if (before != after) {
        found.push_back(Format("{}: {} -> {}", path, before.ToText().substr(0, 80), after.ToText().substr(0, 80)));
    }
}

class BadAnswersTest : public GameTest {
public:
    BadAnswersTest() { Seconds(1); }

    TestServer& TheServer() { return Device().Server(); }
    DataLoader& Loader() const { return Get<DataLoader>(); }

    int Batches = 0;
    std::shared_ptr<SupportService> Support;
    std::vector<bool> Replies;

    Held Hold() {
        Held held;
        Json profile = ProfileSerializer::Serialize(*Get<Box<ProfileData>>().Value());
        // Every save stamps these, and the clock moves the refill clocks of lives and rolls.
        profile.Remove("SerializedAt");
        Json stats = profile["GameStats"];
        stats.Remove("LastPlayTime");
        profile.Set("GameStats", std::move(stats));
        Json currencies = profile["Currencies"];
        currencies.Remove("LastUpdate");
        currencies.Remove("RollsLastUpdate");
        profile.Set("Currencies", std::move(currencies));
        held.Profile = std::move(profile);
        for (const auto& cache : Services().ResolveAll<ICachingPipeline>()) {
            Json json = cache->GetJson();
            if (cache->BackupKey() == "wallet" && json.IsObject())
                json.Remove("RollsLastUpdate");
            held.Caches[cache->BackupKey()] = std::move(json);
        }
        for (const FameOpponent& entry : Get<FameService>().FameLeaderboard())
            held.Leaderboard += Format("{}:{} ", entry.Name, entry.Fame);
        return held;
    }

    /// What changed, but for what the answer may change and, after an answer of the right shape, what is held
    /// beside the wallet. Such an answer is read as any answer is: where a value is of the wrong kind, a record keeps
    /// its initialiser.
    static std::vector<std::string> Changes(const Held& before, const Held& after, bool rightShape,
                                            std::string_view allowed) {
        std::vector<std::string> found;
        if (rightShape) {
            Differences(before.Profile["Currencies"], after.Profile["Currencies"], "wallet", found);
        } else {
            Differences(before.Profile, after.Profile, "profile", found);
            for (const auto& [key, value] : before.Caches)
                Differences(value, after.Caches.at(key), "cache " + key, found);
            if (before.Leaderboard != after.Leaderboard)
                found.push_back(Format("leaderboard: {}-> {}", before.Leaderboard, after.Leaderboard));
        }
        std::erase_if(found,
                      [allowed](const std::string& change) { return !allowed.empty() && change.starts_with(allowed); });
        return found;
    }

    /// Lets every request be sent again as often as it will be, and its last failure be heard.
    void AwaitRetries() {
        for (int step = 0; step < 6; ++step) {
            Device().Clock().Advance(TimeSpan::FromSeconds(5));
            Frames(3);
        }
    }

    /// The game still saves, uploads and loads what it uploaded.
    void ExpectTheGameGoesOn(const std::string& what) {
        Give(CurrencyType::Coins, 1);
        const int64_t coins = Balance(CurrencyType::Coins);
        Loader().SaveAndSyncGame();
        Seconds(3);
        EXPECT_TRUE(IsLoaded()) << what;
        EXPECT_EQ(TheServer().StoredProfile()["Currencies"]["Coins"].TryLong(), coins) << what;
        EXPECT_EQ(Balance(CurrencyType::Coins), coins) << what;
    }
};

struct Request {
    const char* Name;
    const char* Path;
    std::function<void(BadAnswersTest&)> Send;
    /// What must change before there is anything to send.
    std::function<void(BadAnswersTest&)> Prepare = [](BadAnswersTest&) {};
    /// What a delivered request changes, whatever its answer says.
    const char* Allowed = "";
    /// What else must hold once the server is well again.
    std::function<void(BadAnswersTest&, Damage, const std::string&)> Check = [](BadAnswersTest&, Damage,
                                                                                const std::string&) {};
};

TEST_F(BadAnswersTest, TheGameKeepsWhatItHadWhateverTheAnswer) {
    const Request requests[] = {
        {"full sync", "/api/profiles/", [](BadAnswersTest& test) { test.Loader().Sync(SyncType::Full, true); }},
        {"small sync", "/api/profiles/", [](BadAnswersTest& test) { test.Loader().Sync(SyncType::Small, true); }},
        {"time", "/api/time/", [](BadAnswersTest& test) { test.Loader().Sync(SyncType::TimeOnly, true); }},
        {"upload", "/api/profiles/", [](BadAnswersTest& test) { test.Loader().Save(true); }},
        {"config", "/api/config/",
         [](BadAnswersTest& test) { test.Get<ConfigService>().FetchFromServer({"default"}, "-1"); }},
        {"telemetry", "/api/telemetry/",
         [](BadAnswersTest& test) {
             test.Get<EventQueue>().Enqueue("bad-answers", ++test.Batches);
             test.Get<EventQueue>().SendAll();
         },
         [](BadAnswersTest&) {}, "",
         // A batch that was stored is not sent again, and one that was not is. One whose answer never came may
         // have been stored, and is sent again all the same.
         [](BadAnswersTest& test, Damage damage, const std::string& what) {
             test.Get<EventQueue>().SendAll();
             test.Frames(5);
             std::vector<int> stored;
             for (const Json& event : test.TheServer().Telemetry("bad-answers"))
                 stored.push_back(event["Data"].TryInt());
             if (damage == Damage::Oversized)
                 stored.erase(std::unique(stored.begin(), stored.end()), stored.end());
             std::vector<int> expected(test.Batches);
             std::iota(expected.begin(), expected.end(), 1);
             EXPECT_EQ(stored, expected) << what;
         }},
        {"network check", "/live.txt", [](BadAnswersTest& test) { test.Get<CheckNetworkStateService>().RecheckNow(); }},
        {"fame", "/input", [](BadAnswersTest& test) { test.Get<FameService>().TrySendFameToServer(); },
         [](BadAnswersTest& test) { test.Give(CurrencyType::Fame, 1); }, "profile.UserData.LastFameAmountSentToServer"},
        {"support message", "/proc/support_submit",
         [](BadAnswersTest& test) {
             const SupportData message{.Email = "player@example.com", .Message = "The tiles look odd to me."};
             test.Replies.clear();
             test.Support = test.Services().ResolveNew<SupportService>();
             test.Support->SendMessage(message, [&test](bool accepted) { test.Replies.push_back(accepted); });
         },
         [](BadAnswersTest&) {}, "",
         // The player hears once. An answer that never came is no success, though the message may have arrived.
         [](BadAnswersTest& test, Damage damage, const std::string& what) {
             EXPECT_EQ(test.Replies, std::vector<bool>{damage != Damage::Oversized}) << what;
         }},
        {"fame leaderboard", "/top", [](BadAnswersTest& test) { test.Get<FameService>().GetFameLeaderboardData(); },
         // The list is asked for again once it is older than its refresh time.
         [](BadAnswersTest& test) {
             test.Device().Clock().Advance(TimeSpan::FromHours(1));
             test.Frames(3);
         }},
        // The teams' and friends' answers: whatever comes, what the game keeps of them stays as it was.
        {"teams browse", "/api/teams/browse",
         [](BadAnswersTest& test) { test.Get<TeamsService>().GetTeams(TeamsFilterType::Activity, {}); }},
        {"team search", "/api/teams/search",
         [](BadAnswersTest& test) { test.Get<TeamsService>().GetSearchTeam("Tile", {}); }},
        {"team", "/api/teams/get", [](BadAnswersTest& test) { test.Get<TeamsService>().GetTeamData(101, {}); }},
        {"team history", "/api/teams/history",
         [](BadAnswersTest& test) { test.Get<TeamsService>().GetTeamHistoryLog(101); }},
        {"friends", "/api/friends/all/",
         [](BadAnswersTest& test) { test.Get<TlFriendProvider>().UpdateFriendsListFromServer(); }},
    };
    const std::tuple<Damage, const char*, bool> damages[] = {
        {Damage::Truncated, "truncated", false},    {Damage::WrongShape, "wrong shape", false},
        {Damage::WrongTypes, "wrong types", false}, {Damage::WrongLeaves, "wrong leaves", true},
        {Damage::HugeValues, "huge values", true},  {Damage::Oversized, "oversized", false},
    };

    // The leaderboard has a good answer to keep.
    Give(CurrencyType::Fame, 100);
    Get<FameService>().TrySendFameToServer();
    Frames(5);
    Get<FameService>().GetFameLeaderboardData();
    Frames(5);
    ASSERT_NE(Hold().Leaderboard, "");
    for (const Request& request : requests) {
        for (const auto& [damage, name, rightShape] : damages) {
            const std::string what = Format("{}, {}", request.Name, name);
            request.Prepare(*this);
            const Held before = Hold();
            TheServer().Spoil(damage, request.Path);
            const size_t sent = TheServer().Exchanges().size();
            request.Send(*this);
            AwaitRetries();
            EXPECT_TRUE(std::any_of(TheServer().Exchanges().begin() + static_cast<std::ptrdiff_t>(sent),
                                    TheServer().Exchanges().end(),
                                    [&](const TestServer::Exchange& exchange) {
                                        return exchange.Request.Path.find(request.Path) != std::string::npos;
                                    }))
                << what << ": nothing was sent there";
            EXPECT_THAT(Changes(before, Hold(), rightShape, request.Allowed), testing::IsEmpty()) << what;
            TheServer().Recover();
            ExpectTheGameGoesOn(what);
            request.Check(*this, damage, what);
        }
    }
}

} // namespace
