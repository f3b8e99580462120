/*
 * Defines the state of the claim window and the child views that show it. ChestClaimController
 * fills one ChestClaimViewData and the window splits it among its children by name.
 */
#pragma once

#include "game/collectibles/chests/claim/ChestClaimViews.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredWindow.h"

struct ChestClaimViewData {
    // This text must match ChestClaimController::PressedEvent, or a tap would not reach Pressed.
    SimpleUiButtonViewData ScreenButtonData{"PRESSED_BIG"};
    // The reveal starts hidden until the controller reaches a single-card stage.
    ChestCardRevealViewData ChestCardRevealData{.Disabled = true};
    // Merged cards, so there may be fewer of them than ChestRewardsData.RewardCount.
    std::vector<ChestRewardsCardViewData> RewardsData;
    ChestRewardsViewData ChestRewardsData;
    ChestRewardsChestViewData ChestData;
    ChestClaimAnimationViewData ChestAnimationData;
};

/// An opened chest and what it gave. The rewards were paid before it opened; a tap anywhere closes it.
class ChestClaimWindow final : public WiredWindow<class ChestClaimController, ChestClaimViewData> {
public:
    void Close() override;

private:
    void SetState(const ViewData& state) override;
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

    Child<SimpleUiButton> _screenButton{"Screen"};
    Child<ChestCardRevealView> _chestCardReveal{"Reveal"};
    Child<ChestRewardsGroup> _rewardsGroup{"Scroll"};
    Child<ChestRewardsView> _chestRewards{"Summary"};
    Child<ChestRewardsChestView> _chestRewardsChest{"Chest"};
    Child<ChestClaimAnimationView> _chestAnimation{"ChestAnimation"};
};
