/*
 * Tests when the village news open and what they list. NewsAfterLastPlay leaves a single entry in
 * the library at a chosen distance from the last play, and the controller either opens through the
 * orchestrator or decides for itself in ShowNews. That decision depends on the number of spins,
 * the age of the news and whether the cycle has been used up. While the window is open, its list
 * follows the library.
 */
#include "game/attack/news/VillageNewsController.h"

#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/records/UserData.h"
#include "data/records/VillageNewsData.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/layout/LayoutQueue.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogWatch.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class VillageNewsTest : public GameTest {
protected:
    void OpenNews() {
        Get<UiOrchestrator>().Open<VillageNewsController>();
        // A failed assertion in a helper leaves the helper and not the test, so the caller's later
        // checks still run.
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::VillageNews); }, 5));
        Frames(2);
    }
    /// The news hold one entry, that many seconds after the last play.
    void NewsAfterLastPlay(double seconds) {
        auto& library = Get<Library>();
        library.Clear<VillageNewsData>();
        auto entry = std::make_shared<VillageNewsData>();
        entry->User = std::make_shared<UserData>("N1", "Nadia", "", 0, 0);
        // Measured from the last play and not from now, so 0 puts the entry exactly at that
        // moment, which does not count as new.
        entry->Time = library.Get<GameStats>()->LastPlayTime + TimeSpan::FromSeconds(seconds);
        library.Add(entry);
    }

    VillageNewsController& News = Get<VillageNewsController>();
};

TEST_F(VillageNewsTest, OpeningIsLoggedWithTheFrame) {
    LogWatch log;
    OpenNews();
    EXPECT_NE(log.LastLines().find("OnOpen on VillageNewsController "), std::string::npos);
    EXPECT_TRUE(News.HasShown);
}

TEST_F(VillageNewsTest, TheForcedShowOpensOnceACycleForNewsSinceTheLastPlayAfterEnoughSpins) {
    struct Case {
        int Spins;
        double After;
        bool Opens;
    };
    const int least = Get<GameSettingsSettings>().AllowForceNewsAfterSpins;
    // The first case is one spin short, the second has news no later than the last play, and the
    // third meets both conditions with exactly the least number of spins.
    for (const Case& test : {Case{least - 1, 60, false}, Case{least, 0, false}, Case{least, 60, true}}) {
        SCOPED_TRACE(testing::Message() << test.Spins << " spins, news " << test.After << " s after the last play");
        Get<Library>().Get<GameStats>()->TotalSpins = test.Spins;
        NewsAfterLastPlay(test.After);
        // Starts a new cycle; without it HasShown would still be set from the previous case and
        // block this one.
        News.Reset();
        EXPECT_EQ(News.ShowNews(), test.Opens);
        // Set even when the window stays closed, so a refusal uses up the cycle as well.
        EXPECT_TRUE(News.HasShown);
        EXPECT_FALSE(News.ShowNews()) << "once a cycle";
        // Gives the window time to open, or to show that it does not.
        Frames(30);
        ASSERT_EQ(IsOpen(UiBlueprintType::VillageNews), test.Opens);
        if (!test.Opens)
            continue;
        // The forced window goes back to the popup check as it closes, and not to the menu.
        Tap("VillageNews/Close");
        ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::VillageNews); }, 5));
        Frames(30);
        EXPECT_FALSE(IsOpen(UiBlueprintType::MenuWindow));
    }
}

TEST_F(VillageNewsTest, OnlyTheNewsTabListsTheEntriesInItsContentsHeight) {
    NewsAfterLastPlay(60);
    OpenNews();
    EXPECT_EQ(News.Shown().EventListData.size(), 1u);
    // Disabled refers to the notice for an empty list, so it is true while there are entries.
    EXPECT_TRUE(News.Shown().NewsEmptyViewData.Disabled);
    // The content's height follows from its entries, so the waiting layout has to be worked out
    // before the size is read.
    Get<LayoutQueue>().Flush();
    EXPECT_FLOAT_EQ(Find("VillageNews/Content").Size().Y, 1054);

    Tap("NewsTab");
    Frames(2);
    EXPECT_EQ(News.Shown().EventListData.size(), 1u) << "the selected tab changes nothing";

    Get<Library>().Clear<VillageNewsData>();
    Frames(2);
    EXPECT_FALSE(News.Shown().NewsEmptyViewData.Disabled) << "the list follows the news while open";
}

} // namespace
