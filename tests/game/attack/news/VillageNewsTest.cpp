#include "game/attack/news/VillageNewsController.h"

#include "data/Library.h"
#include "data/records/UserData.h"
#include "data/records/VillageNewsData.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogWatch.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class VillageNewsTest : public GameTest {
protected:
    void OpenNews() {
        Get<UiOrchestrator>().Open<VillageNewsController>();
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::VillageNews); }, 5));
        Frames(2);
    }

    VillageNewsController& News = Get<VillageNewsController>();
};

TEST_F(VillageNewsTest, OpeningIsLoggedWithTheFrame) {
    LogWatch log;
    OpenNews();
    EXPECT_NE(log.LastLines().find("OnOpen on VillageNewsController "), std::string::npos);
    EXPECT_TRUE(News.HasShown);
}

} // namespace
