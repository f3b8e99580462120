/*
 * Declares the gift's window and the state its controller fills. The controller sends the same
 * structure twice, first with the prizes and the burst off, then with the burst on as it closes.
 */
#pragma once

#include "economy/rewards/TournamentRewardItem.h"
#include "ui/windows/WiredWindow.h"

class ParticleSystem;

struct SpecialGiftViewData {
    std::vector<TournamentRewardItemViewData> RewardData;
    /// The burst that sees the window off.
    bool ShowAnimation = false;
};

/// The gift's prizes, already paid.
class SpecialGiftWindow final : public WiredWindow<class SpecialGiftController, SpecialGiftViewData> {
    void SetState(const ViewData& state) override;
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

    Child<TournamentRewardGroup> _rewardGroup{"Rewards"};
    Child<ParticleSystem> _animation{"Animation"};
    Child<SceneObject> _close{"Collect"};
};
