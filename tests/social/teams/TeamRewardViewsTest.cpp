/*
 * Builds small pieces of markup in a test window and checks how the team views react to the state
 * handed to them. InWindow makes the window and records in Heard the events that reach it, while
 * Follow records in Entered the states of one animator. Both lists grow until a test clears them,
 * so the order of calls decides what an expectation sees. A test sets a state, lets frames or
 * seconds pass, then compares labels, activity or the lists.
 */
#include "social/teams/views/TeamRewardViews.h"

#include "core/threading/AsyncProcessor.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "shell/footer/FooterViews.h"
#include "tests/support/EngineTest.h"
#include "ui/windows/BaseWindowSimple.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

struct NewsWindow : BaseWindowSimple {};
REGISTER_COMPONENT(NewsWindow);

class TeamRewardViewsTest : public EngineTest {
protected:
    void SetUp() override {
        Services().BindType<AsyncProcessor>();
        Services().Initialize();
    }

    // Has to run before any Find, which looks for what is built here. Events are kept by their
    // subtype alone, so a test cannot tell from Heard which view sent one.
    void InWindow(std::string_view content) {
        auto& window =
            Build(Format(R"(<NewsWindow anchor="fill">{}</NewsWindow>)", content)).RequireComponent<NewsWindow>();
        window.EventDispatcher().AddListener(this,
                                             [this](const UIEventArgs& event) { Heard.push_back(event.EventSubtype); });
    }
    /// The states that an animator enters from now on.
    void Follow(std::string_view id) {
        Find<Animator>(id).StateEntered.Add(this,
                                            [this](const AnimatorStateInfo& state) { Entered.push_back(state.Name); });
    }

    std::vector<std::string> Heard;
    std::vector<std::string> Entered;
};

TEST_F(TeamRewardViewsTest, ATeamNoticeHidesAfterItsTimeOnceAndAnEarlierHideCancelsThatTime) {
    InWindow(R"(<Image id="Notice" size="800 200" view="TeamsNotificationPopupView" with="ButtonDelegate Animator"
                       machine="TeamNotification" hide-after="3" hide-after-long="6">
                  <Label id="SubTitle" literal=""/><Label id="SubTitlePlain" literal=""/></Image>)");
    auto& notice = Find<TeamsNotificationPopupView>("Notice");
    Frames();
    // Followed after the first frames, so the state in which the animator starts stays out of
    // Entered.
    Follow("Notice");
    notice.SetState({.ShowNotification = true, .SubTitle = "Ann has joined", .HideLong = true});
    Frames();
    notice.SetState({.ShowNotification = true, .SubTitle = "Ann and Bo have joined", .HideLong = true});
    // Five seconds lie between hide-after (3) and hide-after-long (6), so silence here shows that
    // HideLong picked the longer time. The second SetState changes the text without entering
    // Arriving again.
    Seconds(5);
    EXPECT_THAT(Entered, ElementsAre("Arriving", "Shown")) << "shown once";
    EXPECT_EQ(Find<Label>("SubTitle").Text(), "Ann and Bo have joined");
    EXPECT_TRUE(Heard.empty());
    // 5 + 1.5 = 6.5 seconds passes the 6 of hide-after-long. EventHide does not end the notice:
    // EventHidingDone follows once a state with ShowNotification false is set.
    Seconds(1.5f);
    EXPECT_THAT(Heard, ElementsAre(TeamsNotificationPopupView::EventHide));

    Heard.clear();
    notice.SetState({.ShowNotification = false, .SubTitle = "Ann and Bo have joined", .HideLong = true});
    Seconds(1);
    EXPECT_THAT(Heard, ElementsAre(TeamsNotificationPopupView::EventHidingDone));

    Heard.clear();
    // Without HideLong the time is 3 seconds. One second shown and four after the hide make 5, so
    // a timer left running would have added EventHide to Heard.
    notice.SetState({.ShowNotification = true, .SubTitle = "Cy has joined", .NormalText = true});
    Seconds(1);
    notice.SetState({.ShowNotification = false, .SubTitle = "Cy has joined", .NormalText = true});
    Seconds(4);
    EXPECT_THAT(Heard, ElementsAre(TeamsNotificationPopupView::EventHidingDone)) << "the hide was cancelled";
    EXPECT_TRUE(Find<Label>("SubTitlePlain").Object().IsActiveSelf());
    EXPECT_FALSE(Find<Label>("SubTitle").Object().IsActiveSelf());
}

TEST_F(TeamRewardViewsTest, TheTeamTokenStartsAndStopsOnlyWhenItsFlagChanges) {
    InWindow(R"(<Object id="Token" size="80" view="TeamTokenNotificationAnimation" with="Animator" machine="TeamToken">
                  <Image id="TeamToken" size="80" active="false"/></Object>)");
    auto data = std::make_shared<TeamTokenNotificationAnimationViewData>();
    Find<TeamTokenNotificationAnimation>("Token").SetState(data);
    Frames();
    Follow("Token");
    // The view holds the same data object, so a change is announced through Dirtied and not by a
    // new SetState. The second true changes nothing and must not enter Glow again.
    for (const bool on : {true, true, false}) {
        data->AnimateTeamsToken = on;
        data->Dirtied.Invoke();
        Frames(3);
    }
    EXPECT_THAT(Entered, ElementsAre("Glow", "Rest"));
}

TEST_F(TeamRewardViewsTest, ARewardTileWithoutAnAmountShowsOnlyItsIconAndACountBubbleItsText) {
    InWindow(R"(<Row><Object id="Reward" size="120" view="GenericRewardView"><Image id="Icon" size="100"/>
                <Label id="Amount" literal=""/></Object>
                <Object id="Bubble" size="60" view="ChestNotificationView"><Label id="Count" literal=""/></Object></Row>)");
    auto& reward = Find<GenericRewardView>("Reward");
    reward.SetState({.Reward = {"icons", "gift"}, .Amount = "x3"});
    Frames();
    EXPECT_TRUE(Find<Label>("Amount").Object().IsActiveSelf());
    reward.SetState({.Reward = {"icons", "gift"}, .Amount = ""});
    Frames();
    EXPECT_FALSE(Find<Label>("Amount").Object().IsActiveSelf());
    // The amount has to take part in the hash, or two rewards that differ in nothing else would
    // look the same to code that compares hashes.
    EXPECT_NE(GenericRewardViewData{.Amount = "1"}.GetHashCode(), GenericRewardViewData{.Amount = "2"}.GetHashCode());

    auto& bubble = Find<ChestNotificationView>("Bubble");
    bubble.SetState({"4", false});
    Frames();
    EXPECT_EQ(Find<Label>("Bubble/Count").Text(), "4");
    // The second field hides the whole bubble, even with a count of 4. No frame passes before the
    // check, so SetState has to do this at once.
    bubble.SetState({"4", true});
    EXPECT_FALSE(bubble.Object().IsActiveSelf());
}

} // namespace
