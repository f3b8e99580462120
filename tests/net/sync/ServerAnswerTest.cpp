/*
 * Checks how the game takes in a server's answer: which of two profiles is kept, how the JSON is
 * mapped, and what reaches the profile, the library and the reported events. The merge and mapping
 * tests call functions directly on small inputs. The applier tests pass parsed JSON to
 * ServerDataApplier and read the results back from the game's shared services. One test has no
 * answer at all, but a section whose loading throws while the game starts.
 */
#include "commerce/offers/SpecialOfferData.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/SmallRefreshData.h"
#include "data/pipelines/ISaveLoadPipeline.h"
#include "data/profile/AltPlayerData.h"
#include "data/profile/ProfileSerializer.h"
#include "engine/di/Container.h"
#include "engine/json/JsonMapper.h"
#include "events/core/EventData.h"
#include "net/sync/ProfileDataJson.h"
#include "net/sync/ProfileMerge.h"
#include "net/sync/ServerDataApplier.h"
#include "social/teams/TeamCacheData.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Describes one side of a merge by the figures that the table varies. As an aggregate it can be
// given just its leading values: {2000, 0, 3, 5} is a stamp of 2000, no purchases, and chapter 3
// with five done tasks.
struct MergeSide {
    double Stamp = 1000;
    int Purchases = 0;
    int ChapterId = 0;
    int DoneTasks = 0;

    std::shared_ptr<ProfileData> Profile() const {
        auto profile = ProfileSerializer::Deserialize(Json::Object());
        profile->DataTimestamp = DateTime::UnixEpoch().AddSeconds(Stamp);
        profile->GameStats->TotalRegularPurchases = Purchases;
        // An id of 0 stands for a profile without any chapter, and then DoneTasks has no effect.
        if (ChapterId > 0) {
            const auto done = std::make_shared<AltTaskData>(AltTaskData{.Status = TaskStatus::Done});
            auto chapter = std::make_shared<Chapter>(Chapter{ChapterId, AltTaskList(DoneTasks, done)});
            // One more task with the default status follows the done ones, so that even a chapter
            // with DoneTasks at 0 is not empty.
            chapter->Tasks.push_back(std::make_shared<AltTaskData>());
            profile->AltBuildingData->Chapters.Add(chapter);
        }
        return profile;
    }
};

TEST(ProfileMergeTest, TheDeviceWinsUnlessTheServerIsAheadInAnything) {
    // Stamps count in whole seconds: 1000.9 is no newer than 1000, but 1001 is, whatever the
    // purchases. A device with the newer stamp still loses to more purchases, to more done tasks
    // in the same chapter, or to a later chapter. Tasks of different chapters are not weighed
    // against each other, so chapter 4 with none done beats chapter 3 with nine. A device without
    // a chapter does not lose for that.
    const struct {
        const char* Why;
        MergeSide Local, Server;
        bool KeepsLocal;
    } cases[] = {
        {"the same second", {1000}, {1000.9}, true},
        {"a newer server", {1000, 5}, {1001}, false},
        {"fewer purchases", {2000, 1}, {1000, 2}, false},
        {"fewer tasks", {2000, 0, 3, 5}, {1000, 0, 3, 6}, false},
        {"an earlier chapter", {2000, 0, 2, 9}, {1000, 0, 3, 0}, false},
        {"a later chapter, just begun", {2000, 0, 4, 0}, {1000, 0, 3, 9}, true},
        {"no chapter on the device", {2000}, {1000, 0, 3, 9}, true},
    };
    for (const auto& [why, local, server, keepsLocal] : cases)
        EXPECT_EQ(ProfileMerge::KeepsLocal(*local.Profile(), *server.Profile()), keepsLocal) << why;
}

TEST(ProfileDataJsonTest, TheKeyAloneSaysThatThereIsNoProfile) {
    // The value 0 would read as false, but the presence of the key is what counts. The groups come
    // as one string with commas here and as a list in the applier test below; both forms have to
    // map.
    const auto answer = FromJson<ProfileDataJson>(Json::Parse(R"({"no_data":0,"AbTestGroups":"a,b"})"));
    EXPECT_TRUE(answer.NoData);
    // The answer names no puzzle group, so this is the default.
    EXPECT_EQ(answer.PuzzleGroup, 1);
    EXPECT_THAT(answer.AbGroups, ElementsAre("a", "b"));
    EXPECT_THROW(FromJson<ProfileDataJson>(Json::Parse("[]")), JsonError);
}

using ServerDataApplierTest = GameTest;

TEST_F(ServerDataApplierTest, AServerCopyWithoutAWalletGetsOneBeforeItIsEdited) {
    const Json answer = Json::Parse(R"({
        "UserId": "u1", "AbTestGroups": ["keyboard", "card_dealer"], "ProfileData": {"SerializedAt": 4000000000},
        "DataEdits": {"Currencies": [{"Time": 4000000000, "Type": 1, "Amount": 7000}]}})");
    // The edit needs a wallet to act on, and the answer's profile has none. Its 7000 thousandths
    // are 7 coins, so the balance of 1007 shows that the new wallet began with 1000.
    ASSERT_TRUE(Get<ServerDataApplier>().InitializeFull(FromJson<ProfileDataJson>(answer), true));

    // Without a "DynamicConfig", coins still count in thousandths.
    EXPECT_EQ(Balance(CurrencyType::Coins), 1007);
    // The third group is not in the answer; it is added to the two that are.
    EXPECT_THAT(Get<Box<ProfileData>>().Value()->GameStats->TestGroups,
                ElementsAre("keyboard", "card_dealer", "board_game"));
}

TEST_F(ServerDataApplierTest, TheFeaturesTakeTheirPartsOfEachAnswer) {
    const Json answer = Json::Parse(R"({
        "UserId": "u1", "ProfileData": {"SerializedAt": 4000000000},
        "TeamsInfo": {"Team": {"TeamId": 7, "Name": "Tilers"},
                      "Invites": [{"Id": 3, "Team": {"TeamId": 9, "Name": "Others"}, "Inviter": {"UserId": "u2"}}],
                      "TeamTournaments": [{"Id": 4}],
                      "TeamEvents": [{"Type": 35, "Id": 5}, {"Type": 7, "Id": 6}]},
        "SpecialOffers": [{"Identifier": 1, "DisplayType": 6}, {"Identifier": 2, "DisplayType": 8}, {"Identifier": 3, "DisplayType": 6}]})");
    // Starting the game may already have reported some, so the test counts from here and expects
    // exactly one more.
    const size_t reported = Events("shop_overrides").size();
    ASSERT_TRUE(Get<ServerDataApplier>().InitializeFull(FromJson<ProfileDataJson>(answer), true));

    const auto& teams = *Get<Box<ProfileData>>().Value()->Part<TeamCacheData>();
    EXPECT_EQ(teams.MyTeamData->TeamId, 7);
    ASSERT_THAT(teams.OfflineTeamInvites, testing::SizeIs(1));
    EXPECT_EQ(teams.OfflineTeamInvites[0].Inviter.UserId, "u2");
    ASSERT_THAT(teams.TournamentInfos, testing::SizeIs(1));
    EXPECT_EQ(teams.TournamentInfos[0].Id, 4);
    const auto events = Get<Library>().GetAll<EventData>();
    // Of the two team events, the one of type 35 becomes an event in the library, and the one of
    // type 7 does not.
    EXPECT_EQ(std::ranges::count_if(events, [](const auto& event) { return event->Identifier == 5; }), 1);
    EXPECT_EQ(std::ranges::count_if(events, [](const auto& event) { return event->Identifier == 6; }), 0);
    const auto overrides = Events("shop_overrides");
    ASSERT_EQ(overrides.size(), reported + 1);
    // Offers 1 and 3 share display type 6 and make the 2; offer 2, of type 8, makes the 1.
    EXPECT_EQ(overrides.back().ToText(), R"({"GemShopOverridesGotten":2,"TeamTokenShopOverridesGotten":1})");

    // A small answer brings the offers again, and leaves the event list that a full one made.
    Get<ServerDataApplier>().ApplySmall(
        FromJson<SmallRefreshData>(Json::Parse(R"({"SpecialOffers": [{"Identifier": 1, "DisplayType": 8}]})")));
    // The three offers of the full answer are replaced by the single new one, not joined by it.
    EXPECT_THAT(Get<Library>().GetAll<SpecialOfferData>(), testing::SizeIs(1));
    EXPECT_TRUE(std::ranges::any_of(Get<Library>().GetAll<EventData>(),
                                    [](const auto& event) { return event->Identifier == 5; }));
}

// The fixture is itself the broken pipeline: it is bound in the container as an ICachingPipeline,
// and its loading throws as a section of the wrong kind would.
class MalformedSectionTest : public UnstartedGameTest, public ICachingPipeline {
protected:
    const std::string& BackupKey() const override { return _key; }
    bool Write() const override { return false; }
    void LoadFromJsonData(const Json&) override { throw JsonError("is no list"); }
    Json GetJson() const override { return {}; }

private:
    std::string _key = "Broken";
};

TEST_F(MalformedSectionTest, IsReportedAndDoesNotHoldUpLoading) {
    // The override has to be set before Start, as the loading under test takes place in there.
    Options.Overrides = [this](Container& services) { services.BindExisting<ICachingPipeline>(*this); };
    Start();
    // The report joins the section's key and the error's text: "Broken" and "is no list".
    EXPECT_THAT(Events("server-json-error"), testing::Contains(Json("Broken is no list")));
}

} // namespace

// The features' blocks each give their own figure to the report of a loaded config, in the order of their names.
TEST_F(ServerDataApplierTest, ALoadedConfigIsReportedWithTheFiguresOfItsBlocks) {
    // The task costs add up to 2 + 3 = 5 and the spinner values to 1 + 2 = 3. The raid values are
    // 1 + 2 + 3 + 4 = 10 and then the largest 64-bit integer plus 1, so their total has to stop at
    // that largest value and not wrap round to a negative one.
    const Json answer = Json::Parse(R"({"UserId": "u1", "ProfileData": {"SerializedAt": 4000000000},
        "DynamicConfig": {"AltTaskCosts": [{"Cost": {"Type": 45, "Count": 2}}, {"Cost": {"Type": 45, "Count": 3}}],
                          "AttackRaidValues": [{"AttackVictory": 1, "AttackShielded": 2, "RaidMax": 3, "RaidMin": 4},
                                               {"RaidMax": 9223372036854775807, "RaidMin": 1}],
                          "SpinnerValues": [{"LC1": 1, "SC3": 2}]}})");
    ASSERT_TRUE(Get<ServerDataApplier>().InitializeFull(FromJson<ProfileDataJson>(answer), true));

    // Asserted first, because back() on an empty list would be undefined.
    ASSERT_FALSE(Events("dynamic-config-loaded").empty());
    EXPECT_EQ(Events("dynamic-config-loaded").back().ToText(),
              R"({"AltTasksCostSum":5,"AttackRaidValuesTotal":9223372036854775807,"SpinnerValuesTotal":3})");
}
