/*
 * Checks the window about wanted players, which shows one of two views depending on the parameter
 * it is opened with. Without a player it explains itself and leads on to the village news when
 * closed; with a player it shows that player's name and picture id and simply closes.
 */
#include "game/attack/wanted/WantedInfoController.h"

#include "game/attack/news/VillageNewsController.h"

#include "data/records/UserData.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class WantedInfoTest : public GameTest {
protected:
    // The parameter is a std::any, so a value of any type compiles and the controller has to find
    // out whether it holds a player.
    void OpenWanted(std::any parameter) {
        Get<UiOrchestrator>().Open<WantedInfoController>(std::move(parameter));
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::WantedInfo); }, 5));
        Frames(2);
    }

    const WantedInfoViewData& Shown() { return Get<WantedInfoController>().Shown().InfoData; }
};

TEST_F(WantedInfoTest, TheExplanationLeadsToTheNewsAndAMarkedPlayerOnlyCloses) {
    OpenWanted(42);
    EXPECT_FALSE(Shown().DefaultViewData.Disabled) << "a parameter of another kind is no player";
    EXPECT_TRUE(Shown().PlayerMarkedViewData.Disabled);
    Tap("Close");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::VillageNews); }, 5));
    EXPECT_FALSE(IsOpen(UiBlueprintType::WantedInfo));
    Get<UiOrchestrator>().Close<VillageNewsController>();
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::VillageNews); }, 5));

    OpenWanted(std::make_shared<UserData>("W1", "Wanda", "fb-wanda"));
    EXPECT_TRUE(Shown().DefaultViewData.Disabled);
    EXPECT_EQ(Shown().PlayerMarkedViewData, (WantedInfoPlayerMarkedViewData{"Wanda", "fb-wanda", false}));
    Tap("Close");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::WantedInfo); }, 5));
    // Time for the news to open after all, since it must not follow a marked player.
    Seconds(1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::VillageNews));
}

} // namespace
