/*
 * Finds each team news view by its name in the scene and gives it a fixed sample state, then lets
 * frames run so that the views can show it. The scene must hold every name used here, with a view
 * of the fitting type.
 */
#include "shell/footer/FooterViews.h"
#include "social/teams/views/TeamRewardViews.h"
#include "tests/support/Scenario.h"

// The small views of team news, filled as the windows that embed them will fill them.

SCENARIO_COMMAND("fill-team-news") {
    scenario.Find<TeamsNotificationPopupView>("NewsNotice")
        .SetState({.ShowNotification = true, .SubTitle = "Hugo has joined the team!", .HideLong = true});
    scenario.Find<TeamsNotificationPopupView>("NewsQuote")
        .SetState({.ShowNotification = true,
                   .SubTitle = "Lottie: <b>thanks</b> for the lives!",
                   .NormalText = true,
                   .HideLong = true});
    scenario.Find<GenericRewardView>("NewsCoins").SetState({.Reward = {"icons", "coin"}, .Amount = "10,000"});
    scenario.Find<GenericRewardView>("NewsLives").SetState({.Reward = {"icons", "heart"}, .Amount = "20"});
    // No amount is given, so the view gets the default one, unlike the coins and lives above.
    scenario.Find<GenericRewardView>("NewsGift").SetState({.Reward = {"icons", "gift"}});
    scenario.Find<ChestNotificationView>("NewsBubble").SetState({"3", false});
    scenario.Find<TeamFreeGiftBadgeView>("NewsFreeGift").SetState({});
    // This view takes its state through a shared pointer and not by value as those above.
    auto token = std::make_shared<TeamTokenNotificationAnimationViewData>();
    token->AnimateTeamsToken = true;
    scenario.Find<TeamTokenNotificationAnimation>("NewsToken").SetState(token);
    scenario.Frames();
}
