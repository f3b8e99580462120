/*
 * Declares the popup for tournament bonus rewards as a controller, a window and the view data that
 * passes between them. The controller owns the rewards, the timer and the state, and the window
 * draws whatever state it is given. The box has two looks, closed and open, and the controller
 * moves from one to the other by sending the same state again with one flag changed.
 */
#pragma once

#include "competition/tournament/TournamentData.h"
#include "events/core/rewards/EventRewardRowData.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

#include <optional>

class AchievementService;
class CurrencyTweens;
class EventPanelRewardGroup;
class EventQueue;
class Image;
class MainMechanicService;
class PlayerCurrencyService;
class TournamentService;
class UiOrchestrator;

struct TournamentBonusRewardWindowViewData {
    std::vector<EventPanelRewardViewData> RegularRewardData;
    TournamentThemeType Theme = TournamentThemeType::Regular;
    /// The box opens.
    bool Claim = false;
    /// The gift box of the last tier passed.
    int RewardId = 1;
};

// Keeps no data of its own: each SetState sets the prize, both panels and the reward rows anew.
class TournamentBonusRewardWindow final
    : public WiredWindow<class TournamentBonusRewardController, TournamentBonusRewardWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<Image> _prize{"Prize"};
    Child<SceneObject> _closedState{"Closed"};
    Child<SceneObject> _openState{"Opened"};
    Child<EventPanelRewardGroup> _rewards{"BonusRewards"};
};

/// The bonus rewards of the tiers passed, paid as the window opens, under a gift box that opens by itself after two
/// seconds or when tapped.
class TournamentBonusRewardController final : public WiredController<TournamentBonusRewardWindowViewData> {
public:
    // In seconds, counted down by the frame time in OnUpdate.
    static constexpr float AUTO_OPEN_DELAY = 2;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BonusBarReward; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override;
    // A reference to the live state, so its `Claim` turns true when the box opens.
    const TournamentBonusRewardWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void Pay();
    void OpenPrize();

    Inject<UiOrchestrator> _orchestrator;
    Inject<TournamentService> _tournaments;
    Inject<class RealtimeTournamentService> _realtimeTournaments;
    Inject<PlayerCurrencyService> _currency;
    Inject<AchievementService> _achievements;
    Inject<EventQueue> _eventQueue;
    Inject<MainMechanicService> _mainMechanic;
    Inject<CurrencyTweens> _tweens;

    // Empty when the window was opened with anything other than BonusRewardData.
    std::optional<BonusRewardData> _rewardData;
    float _autoOpenTimer = 0;
    // Lets the timer and the tap share OpenPrize without opening the box twice.
    bool _openedOnce = false;
    TournamentBonusRewardWindowViewData _state;
};
