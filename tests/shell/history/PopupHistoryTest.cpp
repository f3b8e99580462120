/*
 * Checks which popup history entries outlive a restart, how older saves are read, and how the
 * history bubble closes and reports it.
 */
#include "data/kinds/TlEventType.h"
#include "engine/json/JsonMapper.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/history/PopupHistroyInfoBubbleView.h"
#include "tests/support/GameTest.h"
#include "ui/events/EventDispatcherExtensions.h"
#include "ui/windows/BaseWindowSimple.h"

namespace {

using Target = PopupHistoryTarget;
using PopupHistoryTest = GameTest;

TEST_F(PopupHistoryTest, EntriesAreMadeOnceAndOnlyLastingOnesSurviveARestart) {
    // The flag says whether the entry must still be there after the restart. The type alone does
    // not settle it: RealtimeTournamentTierInfo is dropped with the number 987654 but kept with
    // "spring".
    const std::pair<Target, bool> cases[] = {
        {Target::InviteFriends(), true},
        {Target::TeamTournamentHype(1700000000), true},
        {Target::MegaReward(), true},
        {Target::NewsInformed(), false},
        {Target::TeamReminder(), false},
        {Target::TlEventActive(TlEventType::Raid), false},
        {Target::TournamentStart(7), false},
        {Target{static_cast<PopupHistoryType>(9)}, false},
        {Target::RealtimeTournamentTierInfo(987654), false},
        {Target{PopupHistoryType::RealtimeTournamentTierInfo, "spring"}, true},
    };
    for (const auto& [target, lasts] : cases) {
        // The first call creates the entry, so TryAdd must then refuse it. Setting Show makes
        // CanShow true for every survivor, which the check after the restart needs.
        EXPECT_TRUE(Get<PopupHistoryService>().GetNewlyCreated(target).second);
        EXPECT_FALSE(Get<PopupHistoryService>().TryAdd(target));
        EXPECT_TRUE(Get<PopupHistoryService>().ChangeShowInfo(target, PopupShowInfo::Show));
    }
    Restart();
    for (const auto& [target, lasts] : cases) {
        const auto entry = Get<PopupHistoryService>().TryGet(target);
        EXPECT_EQ(entry && entry->Information.CanShow(), lasts) << ToString(target.Type);
    }
}

TEST(PopupHistoryFormTest, OlderSavesSayWhetherTheBubbleWasShown) {
    // The old flag meant "already shown", so it turns around: true becomes Hide and false becomes
    // Show. A number is taken as the enum's value, and a missing field gives NonExisting.
    const auto history =
        FromJson<PopupHistory>(Json::Parse(R"([{"ShowInfo": true}, {"ShowInfo": false}, {"ShowInfo": 4}, {}])"));
    std::vector<PopupShowInfo> read;
    for (const auto& entry : history.HistoryDatas)
        read.push_back(entry->Information.ShowInfo);
    using enum PopupShowInfo;
    EXPECT_EQ(read, (std::vector{Hide, Show, ShowAsNotification, NonExisting}));
}

TEST_F(PopupHistoryTest, ABubbleClosesByItselfOrOnATapAndTellsItsWindow) {
    SceneObject& root = Build(R"(<Canvas order="2000"><HistoryBubble id="Hint" delay="1"/></Canvas>)");
    int closes = 0;
    // The bubble reports to the window above it, so the root needs a window component for the
    // event to arrive at.
    EventDispatcherExtensions::Subscribe(root.AddComponent<BaseWindowSimple>().EventDispatcher(), this, "BUBBLE CLOSED",
                                         [&] { ++closes; });
    const auto data = std::make_shared<PopupHistroyInfoBubbleViewData>();
    data->Title = "A new event!";
    Find<PopupHistroyInfoBubbleView>("Hint").SetState(data);
    // Dirtied tells the view to take up the data. The 1.5 seconds after it outlast the bubble's
    // delay of 1.
    data->Dirtied.Invoke();
    Seconds(1.5f);
    EXPECT_EQ(closes, 1);

    // The same data shows the bubble again, now without a time limit: the count stays at 1 past
    // the delay, until the tap makes it 2.
    data->ForeverBubble = true;
    data->Dirtied.Invoke();
    Seconds(1.5f);
    EXPECT_EQ(closes, 1);
    Tap("Hint");
    Seconds(0.5f);
    EXPECT_EQ(closes, 2);
}

} // namespace
