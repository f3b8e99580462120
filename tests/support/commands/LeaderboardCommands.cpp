#include "competition/leaderboards/window/LeaderboardController.h"
#include "data/records/UserData.h"
#include "tests/support/Scenario.h"

// The rows of the leaderboard's friends list, as its window was last given them.

namespace {

const std::vector<std::shared_ptr<LeaderboardEntryViewData>>& FriendRows(Scenario& scenario) {
    auto& leaderboard = scenario.Get<LeaderboardController>();
    if (!leaderboard.IsOpen())
        Fail("the leaderboard is not open");
    return leaderboard.Shown().FriendData->EntryDatas;
}

} // namespace

/// The invite row counts too.
SCENARIO_COMMAND("expect-leaderboard-rows COUNT") {
    if (const auto count = FriendRows(scenario).size(); static_cast<int64_t>(count) != line.Integer(0))
        Fail("the friends' leaderboard has {} rows", count);
}

/// `me` is the player's own row.
SCENARIO_COMMAND("expect-leaderboard-row NAME POSITION") {
    const std::string name = line.Text(0);
    for (const auto& row : FriendRows(scenario)) {
        const bool matches = name == "me" ? row->Me : row->User && row->User->GetName() == name;
        if (!matches)
            continue;
        if (row->Position != line.Integer(1))
            Fail("{} is at {}", name, row->Position);
        return;
    }
    Fail("the friends' leaderboard does not list {}", name);
}

/// Where the player's own row is pinned on the friends' list: `none`, `top` or `bottom`.
SCENARIO_COMMAND("expect-leaderboard-pinned EDGE") {
    FriendRows(scenario);
    const StickyViewData& sticky = *scenario.Get<LeaderboardController>().Shown().FriendData->StickyViewData;
    const std::string shown = sticky.Disabled                                  ? "none"
                              : sticky.StickTo == StickyViewData::Edge::Top    ? "top"
                              : sticky.StickTo == StickyViewData::Edge::Bottom ? "bottom"
                                                                               : "none";
    if (shown != line.Text(0))
        Fail("the player's row is pinned to {}", shown);
}
