#include "competition/achievements/AchievementService.h"
#include "competition/achievements/window/AchievementNotificationPopupView.h"
#include "data/kinds/AchievementType.h"
#include "game/playroom/PlayroomController.h"
#include "tests/support/Scenario.h"
#include "ui/localization/Localization.h"

#include <algorithm>

// The achievements' counters, as the debug panel sets them, and the count that the playroom shows.

namespace {

AchievementType KindOf(const std::string& name) {
    const std::optional<AchievementType> kind = ParseEnum<AchievementType>(name);
    if (!kind)
        Fail("no achievement is called {}", name);
    return *kind;
}

} // namespace

SCENARIO_COMMAND("set-achievement KIND AMOUNT") {
    scenario.Get<AchievementService>().DebugSetAchievements(KindOf(line.Text(0)), line.Integer(1));
}

SCENARIO_COMMAND("expect-achievement KIND STAGE AMOUNT") {
    const AchievementType kind = KindOf(line.Text(0));
    const auto& achievements = scenario.Get<AchievementService>();
    if (achievements.CurrentStage(kind) != line.Integer(1) || achievements.CurrentAmount(kind) != line.Integer(2))
        Fail("{} is at stage {} with {}", line.Text(0), achievements.CurrentStage(kind),
             achievements.CurrentAmount(kind));
}

/// The badge of the playroom's achievements room: the stages that can be claimed, hidden at 0.
SCENARIO_COMMAND("expect-playroom-achievements COUNT") {
    const auto& rooms = scenario.Get<PlayroomController>().State().Playrooms;
    const auto room = std::ranges::find(rooms, PlayroomRoom::Achievements,
                                        [](const PlayroomItemViewData& entry) { return entry.ClickableData.Room; });
    if (room == rooms.end())
        Fail("the playroom lists no achievements room");
    const auto& badge = room->ClickableData.NotificationData;
    const std::string shown = badge.Disabled ? "hidden" : badge.Text;
    if (shown != (line.Integer(0) < 1 ? "hidden" : std::to_string(line.Integer(0))))
        Fail("the achievements room shows {}", shown);
}

/// Fills the banners of Blueprints/Windows/AchievementNoticePreview for a kind, as the notification window will: only
/// while a stage can be claimed, which it marks as announced. The second banner shows the fourth stage.
SCENARIO_COMMAND("show-achievement-banner KIND") {
    const AchievementType kind = KindOf(line.Text(0));
    auto& achievements = scenario.Get<AchievementService>();
    if (!achievements.CanClaim(kind))
        Fail("{} has no stage to announce", line.Text(0));
    const int stage = achievements.CurrentStage(kind);
    achievements.SetSeenPopup(kind);
    AchievementNotificationPopupViewData banner{
        .ShowNotification = true,
        .Title = Localize("Achievements" + line.Text(0)),
        .SubTitle = Localize("AchievementCompleted"),
        .ObjectOnClick = static_cast<int>(kind),
        .Stage = stage + 1,
    };
    scenario.Find<AchievementNotificationPopupView>("FirstStage").SetState(banner);
    banner.Stage = 4;
    scenario.Find<AchievementNotificationPopupView>("FourthStage").SetState(banner);
    scenario.Frames();
}
