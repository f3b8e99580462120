/*
 * Checks the banners for team news, finished missions and reached achievement stages, and the
 * record of what was already announced. The controller is asked to show or look for something, and
 * its view state tells what is on screen. A banner hides after a few seconds, and its hiding makes
 * the controller look for the next one. Missions carry their own seen mark, while announced stages
 * are kept in the profile, which can take them over once from the device.
 */
#include "competition/achievements/AchievementService.h"
#include "competition/achievements/NotificationPopupCache.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/profile/AchievementsCache.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/json/JsonMapper.h"
#include "game/engagement/banners/NotificationPopupController.h"
#include "game/engagement/missions/DailyMissionsCache.h"
#include "tests/support/GameTest.h"

namespace {

// Both saved forms, a list and a text with commas, are filled up with zeros to 19 entries, so
// "4,5" becomes 4, 5 and 17 zeros. An absent key gives zeros throughout, and indexing by
// achievement type stays within the list.
TEST(NotificationPopupCacheTest, HasAnEntryForEveryAchievementType) {
    EXPECT_EQ(NotificationPopupCache::Initial().Achievements, std::vector<int>(19, 0));
    const struct {
        const char* Json;
        std::vector<int> Start;
    } cases[] = {
        {R"({"Achievements":[1,2,3]})", {1, 2, 3}},
        {R"({"Achievements":"4,5"})", {4, 5}},
        {R"({})", {}},
    };
    for (const auto& [json, start] : cases) {
        std::vector<int> expected = start;
        expected.resize(19, 0);
        EXPECT_EQ(FromJson<NotificationPopupCache>(Json::Parse(json)).Achievements, expected) << json;
    }
}

class NotificationBannersTest : public GameTest {
protected:
    NotificationPopupController& Banners() { return Get<NotificationPopupController>(); }
    // A reference into the live state, so each call shows the banner as it is at that moment.
    const TeamsNotificationPopupViewData& Team() { return Banners().State().TeamsNotificationData; }

    /// Lets the banner hide by itself, and its hiding play.
    void LetItGo() { Seconds(8); }
};

TEST_F(NotificationBannersTest, TeamNewsWaitsForTheFirstMinuteButALoginDoesNot) {
    ASSERT_TRUE(Banners().IsOpen());
    Banners().ShowTeamMemberJoined("Hugo");
    EXPECT_FALSE(Team().ShowNotification);
    Banners().ShowTeamLogin("Hugo");
    EXPECT_TRUE(Team().ShowNotification);
    EXPECT_EQ(Team().SubTitle, "Hugo is online");
    LetItGo();
    EXPECT_TRUE(Team().Disabled);

    // A second login within the timeout has no banner.
    Banners().ShowTeamLogin("Hugo");
    EXPECT_FALSE(Team().ShowNotification);
    // The wait ends the login timeout for Hugo and also takes the game past its first minute, so
    // the news of a new member is shown this time.
    Seconds(static_cast<float>(Get<GameSettingsSettings>().OnlineUserTimoutInSeconds));
    Banners().ShowTeamMemberJoined("Lottie");
    EXPECT_EQ(Team().SubTitle, "Lottie joined the team");
    // A new one replaces the text of one that still shows.
    Banners().ShowTeamLogin("Hugo");
    EXPECT_TRUE(Team().ShowNotification);
    EXPECT_EQ(Team().SubTitle, "Hugo is online");
}

TEST_F(NotificationBannersTest, AMissionBannerNeedsMoreThanFiveSpinsAndShowsEachMissionOnce) {
    const auto cache = Get<Library>().Get<DailyMissionsCache>();
    const auto mission = cache->InProgress.front();
    // The mission is finished by hand and no completion is signalled, so the banner can come only
    // from the explicit check below.
    mission->Progress = mission->Target;
    mission->Finished = true;
    const auto stats = Get<Library>().Get<GameStats>();

    stats->TotalSpins = 5;
    Banners().CheckAdditionalDailyMissions();
    EXPECT_FALSE(Banners().State().MissionData.ShowNotification);
    // A banner that is held back must not use up the mission's one announcement, or it would stay
    // silent after the sixth spin.
    EXPECT_FALSE(mission->NotificationSeen);

    stats->TotalSpins = 6;
    Banners().CheckAdditionalDailyMissions();
    const MissionNotificationPopupViewData& banner = Banners().State().MissionData;
    EXPECT_TRUE(banner.ShowNotification);
    EXPECT_EQ(banner.Title, "Complete 2 tasks");
    EXPECT_EQ(banner.SubTitle, "Mission complete!");
    EXPECT_TRUE(mission->NotificationSeen);
    // Once it has hidden, the next finished mission would follow; there is none.
    LetItGo();
    EXPECT_TRUE(Banners().State().MissionData.Disabled);
    EXPECT_FALSE(Banners().State().MissionData.ShowNotification);
}

TEST_F(NotificationBannersTest, AchievementBannersAnnounceEachReachedStageOnceAndFollowOneAnother) {
    const auto achievements = Get<Library>().Get<AchievementsCache>();
    ASSERT_TRUE(achievements);
    // Starts from nothing announced, so both stages reached below are still to be shown.
    achievements->Seen.assign(19, 0);
    AchievementService& service = Get<AchievementService>();
    service.DebugSetAchievements(AchievementType::Build, 1'000'000);
    service.DebugSetAchievements(AchievementType::Destination, 1'000'000);
    ASSERT_TRUE(service.CanClaim(AchievementType::Build) && service.CanClaim(AchievementType::Destination));

    const AchievementNotificationPopupViewData& banner = Banners().State().AchievementData;
    Banners().CheckForAdditionalPopups();
    EXPECT_TRUE(banner.ShowNotification);
    EXPECT_FALSE(banner.Disabled);
    // Kept as a copy, because the banner is a reference that will show the other achievement later
    // on.
    const int first = banner.ObjectOnClick;
    // Stages count from zero in the service and from one on the banner.
    EXPECT_EQ(banner.Stage, service.CurrentStage(static_cast<AchievementType>(first)) + 1);
    EXPECT_EQ(banner.SubTitle, "Stage complete!");
    EXPECT_TRUE(service.HasSeenPopup(static_cast<AchievementType>(first)));
    // Its hiding brings the other one, and then nothing: each stage is announced once.
    LetItGo();
    EXPECT_TRUE(banner.ShowNotification);
    EXPECT_NE(banner.ObjectOnClick, first);
    LetItGo();
    EXPECT_FALSE(banner.ShowNotification);
    EXPECT_TRUE(banner.Disabled);
    // Asking again finds both stages marked as seen, so the banner stays away.
    Banners().CheckForAdditionalPopups();
    EXPECT_FALSE(banner.ShowNotification);
}

TEST_F(NotificationBannersTest, AchievementsTakeTheAnnouncedStagesKeptOnTheDeviceUntilAnAccountSwitch) {
    const auto popups = Get<Library>().Get<NotificationPopupCache>();
    const auto achievements = Get<Library>().Get<AchievementsCache>();
    ASSERT_TRUE(popups && achievements);
    popups->Achievements = {2, 1, 0};
    // A list of zeros counts as the profile having no stages of its own, and this is what lets the
    // device's values in.
    achievements->Seen.assign(19, 0);
    Get<AchievementService>().GetCache();
    // The device's list replaces the profile's as a whole, its length included.
    EXPECT_EQ(achievements->Seen, (std::vector<int>{2, 1, 0}));
    // Once the profile has its own, the device's are not taken again.
    popups->Achievements = {5, 5, 5};
    Get<AchievementService>().GetCache();
    EXPECT_EQ(achievements->Seen, (std::vector<int>{2, 1, 0}));

    Get<AchievementService>().OnAccountSwitch();
    // Emptied on the switch, so that the next account does not inherit the stages announced to
    // this one.
    EXPECT_TRUE(popups->Achievements.empty());
}

} // namespace
