/*
 * Runs two target displays from small scenes written as markup: a completed target with its
 * fraction, and a panel whose goal receives a flying object. Each test builds its scene, feeds it
 * state and steps time until pictures and numbers can be read.
 */
#include "game/match/targets/TargetViews.h"

#include "game/match/targets/MatchTargetView.h"
#include "tests/support/GameTest.h"

namespace {

using TargetViewsTest = GameTest;

TEST_F(TargetViewsTest, ACompletedTargetIsAFullFraction) {
    Build(R"(<Row id="Done" with="CompletedTargetGroup">
               <Row view="MatchCompletedTargetView"><Icon id="Picture"/><Number id="Amount"/></Row>
             </Row>)");
    // Max fills both sides of the fraction, so 7 reads as "7/7".
    Find<CompletedTargetGroup>("Done").SetState({{.Visual = 3, .Max = 7}});
    EXPECT_TRUE(RunUntil([&] { return Find<Image>("Done/Picture").GetSprite() != nullptr; }));
    EXPECT_EQ(Find<Label>("Done/Amount").Text(), "7/7");
}

TEST_F(TargetViewsTest, ThePlainPanelCountsDownAfterItsAnimation) {
    Build(R"(<Object>
               <Object id="HandRow" pos="0 -600"/>
               <Object id="Plain" view="MatchTargetView">
                 <Number id="LevelNumber"/>
                 <Object id="Goal" with="MatchTargetSlot AnimationPlayer">
                   <Add type="Animator"><State name="Idle"/><State name="Add" trigger="Add" clip="Punch"/></Add>
                   <Icon id="Picture"/><Number id="Amount"/><Icon id="CheckMark"/>
                   <Animator id="Flying" machine="FlyingTarget"><Icon id="FlyingCard"/><Icon id="FlyingPicture"/></Animator>
                 </Object>
               </Object>
             </Object>)");
    auto& panel = Find<MatchTargetView>("Plain");
    const auto& slot = Find<MatchTargetSlot>("Plain/Goal");
    ItemStorageEntry entry{{MatchItem::Card(3), 5}};
    panel.InitializeTargets({entry});

    panel.GoToTarget(entry, 0);
    Seconds(0.5f);
    // The hand row lies at -600, so -300 is half of that height; the margin of 25 leaves room for
    // frame timing.
    EXPECT_NEAR(slot.FlyingObject->AnchoredPosition().Y, -300, 25);

    entry.CurrentCount = 2;
    panel.AddToTarget(entry);
    // The label holds the old count while the animation plays: 5 after 0.1 s, then 5 - 2 = 3 once
    // 0.7 s have passed.
    Seconds(0.1f);
    EXPECT_EQ(slot.TargetText->Text(), "5");
    Seconds(0.6f);
    EXPECT_EQ(slot.TargetText->Text(), "3");
    EXPECT_FALSE(slot.FlyingObject->IsActiveSelf());
}

} // namespace
