/*
 * Declares the claim popup's data and its window, which takes the whole state from its controller
 * and keeps no copy of its own.
 */
#pragma once

#include "economy/rewards/TournamentRewardItem.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredWindow.h"

struct TeamChestClaimViewData {
    SimpleUiTextViewData TitleData;
    std::vector<TournamentRewardItemViewData> RewardData;

    bool operator==(const TeamChestClaimViewData&) const = default;
};

/// The opened team chest, already paid.
class TeamChestClaimWindow final : public WiredWindow<class TeamChestClaimController, TeamChestClaimViewData> {
    void SetState(const ViewData& state) override;
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

    Child<SimpleUiText> _title{"Title"};
    Child<TournamentRewardGroup> _rewards{"Rewards"};
    // Used here only as the object that GetAction presses.
    Child<SceneObject> _collect{"Collect"};
};
