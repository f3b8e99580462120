#pragma once

#include "economy/rewards/TournamentRewardItem.h"
#include "engine/async/Async.h"
#include "ui/windows/WiredController.h"

class InviteFriendsService;
class Library;
class MainMechanicService;
class PlayerCurrencyService;
class UiOrchestrator;
struct PlayerCurrency;

struct InviteBonusViewData {
    std::string InfoText;
    bool Disabled = false;

    bool operator==(const InviteBonusViewData&) const = default;
};

/// The body of the bonus popup: its text, and the button that collects.
class InviteBonusView final : public UIView<InviteBonusViewData> {
public:
    static constexpr const char* EventCollect = "MSNGR COLLECT BONUS";

private:
    void Render() override;

    Child<Label> _info{"Info"};
};

struct InvitesAcceptedBonusWindowViewData {
    InviteBonusViewData BonusData;
    std::vector<TournamentRewardItemViewData> RewardData;
};

class InvitesAcceptedBonusWindow final
    : public WiredWindow<class InvitesAcceptedBonusController, InvitesAcceptedBonusWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<InviteBonusView> _bonus;
    Child<TournamentRewardGroup> _rewards;
};

/// Pays the bonus for each of the player's first two friends, once; both in a row when both are due.
class InvitesAcceptedBonusController final : public WiredController<InvitesAcceptedBonusWindowViewData> {
public:
    NESTED_ENUM(OpenType, None = 0, FirstFriend, SecondFriend, BothFriends);

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::InvitesAcceptedBonus; }
    void Open(const std::any& parameters) override;
    /// At most once a run, when a bonus is due; true when it opened.
    bool ShowInvitesAcceptedBonus();

    /// Set once it has opened in this run.
    bool HasShown = false;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void ShowBonus(int forFriend);
    std::vector<PlayerCurrency> RewardsOf(int forFriend) const;
    void Collect();
    /// Runs while the next bonus comes up, and the collect button waits.
    Async<> ShowNext();

    static constexpr double SecondsToSeeTheNext = 0.6;

    Inject<InviteFriendsService> _invites;
    Inject<Library> _library;
    Inject<PlayerCurrencyService> _currency;
    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mainMechanic;
    OpenType _openType = OpenType::None;
    int _forFriend = 0;
    bool _multi = false;
    bool _hasCollected = false;
    Async<> _showingNext;
    InvitesAcceptedBonusWindowViewData _state;
};
