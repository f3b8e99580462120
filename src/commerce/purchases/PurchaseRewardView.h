#pragma once

#include "ui/views/UIView.h"

class Label;

struct PurchaseRewardViewData {
    std::string RewardText;
    /// The amount without the multiplier.
    std::string BaseReward;
    bool MultiplierActive = false;

    bool operator==(const PurchaseRewardViewData&) const = default;
};

/// What a pack pays, and what it would without a multiplier; for the piece <PurchaseReward>.
class PurchaseRewardView final : public UIView<PurchaseRewardViewData> {
    void Render() override;

    Child<Label> _finalPrice{"FinalPrice"};
    Child<Label> _multiplication{"Multiplication"};
    Child<SceneObject> _multiplier{"Multiplier"};
};
