#pragma once

#include "treeoflife/DeliveryReward.h"
#include "treeoflife/TolResourceProgress.h"
#include "treeoflife/rewards/TolRewardWindows.h"
#include "ui/windows/WiredController.h"

#include <optional>

class Library;
class MainMechanicService;
class SocialService;
class TolCollectorService;
class TolService;
class UiOrchestrator;

/// Hands out the full fields one at a time, the goods taken from other trees first, and closes when none is left.
class TolShowRewardController final : public WiredController<TolShowRewardWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TolShowRewards; }
    const TolShowRewardWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void SetViewDatas();
    void OnCollect();

    Inject<Library> _data;
    Inject<UiOrchestrator> _orchestrator;
    Inject<TolService> _tolService;
    Inject<SocialService> _socialService;
    Inject<TolCollectorService> _tolCollectorService;

    /// The field shown: one of the player's, by its index, or goods taken from another tree.
    std::optional<int> _ownIndex;
    std::optional<TolResourceProgress> _stolen;
    bool _wasStealing = false;
    TolShowRewardWindowViewData _state;
};

/// Shows a gift of goods that has already been paid.
class TolDeliveryRewardController final : public WiredController<TolDeliveryRewardWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TolDeliveryReward; }
    /// Opens only with a `DeliveryReward`.
    void Open(const std::any& parameters) override;
    const TolDeliveryRewardWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    Inject<UiOrchestrator> _orchestrator;
    Inject<TolService> _tolService;
    Inject<MainMechanicService> _mainMechanicService;

    std::optional<DeliveryReward> _deliveryReward;
    TolDeliveryRewardWindowViewData _state;
};
