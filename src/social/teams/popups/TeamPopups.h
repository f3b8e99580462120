/*
 * Pairs each popup's view data with a window that draws it and a controller that fills it and
 * handles its events. The button ids in the view data are the strings that the controllers
 * register in OnWindowBound, and this is the only link between a button and its handler. Choices
 * are kept as flags or copies in the controller, because the work they lead to is done later, in
 * OnClose or on a further press. A flag that outlives one showing is therefore cleared when the
 * popup opens again.
 */
#pragma once

#include "economy/rewards/TournamentRewardItem.h"
#include "events/core/rewards/EventRewardRows.h"
#include "shell/players/UserFrameView.h"
#include "social/teams/TeamsData.h"
#include "social/teams/views/TeamRewardViews.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"

#include <optional>

class CurrencyTweens;
class EventSettings;
class IClock;
class InteractionMutex;
class PopupHistoryService;
class Library;
class MainMechanicService;
class ParticleSystem;
class TeamsService;
class UiOrchestrator;
class UserFrames;
class UserData;

// The small popups that lead a player into a team and pay its rewards.

struct TeamIntroPopupViewData {
    std::shared_ptr<UserFrameViewData> UserFrameViewData;
    std::string PlayerName;
    std::string TeamDescription;
    SimpleUiButtonViewData PlayerInfoButtonData{.EventId = "OPEN_USER_INFO"};

    // The frame is compared by pointer, so two states with equal texts but separately made frames
    // count as different.
    bool operator==(const TeamIntroPopupViewData&) const = default;
};

/// The leader's welcome to a new member.
class TeamIntroPopupWindow final : public WiredWindow<class TeamIntroPopupController, TeamIntroPopupViewData> {
    void SetState(const ViewData& state) override;

    Child<UserFrameView> _frame;
    Child<SimpleUiTextAlt> _name{"LeaderName"};
    Child<SimpleUiTextAlt> _description{"Description"};
    Child<SimpleUiButton> _info{"LeaderInfo"};
};

// Prepares its state in Open, which may refuse to show the window at all; OnOpen then only passes
// the finished state on.
class TeamIntroPopupController final : public WiredController<TeamIntroPopupViewData> {
public:
    void Open(const std::any& parameters) override;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamIntro; }
    void OnWindowBound() override {
        On("CLOSE", &TeamIntroPopupController::ClosePopup);
        On("OPEN_USER_INFO", &TeamIntroPopupController::OnClickOpenUserInfo);
    }
    void OnOpen() override { SetState(_state); }
    void ClosePopup() { Dismiss(); }
    void OnClickOpenUserInfo();

    Inject<Library> _library;
    Inject<UserFrames> _userFrames;
    Inject<UiOrchestrator> _orchestrator;

    // Kept from Open for the press on the info button, which carries no user itself. An Open that
    // finds no suitable owner leaves the earlier value in place.
    std::shared_ptr<UserData> _lastLeader;
    TeamIntroPopupViewData _state;
};

// Holds nothing but the two buttons, so a default-made value is the complete state.
struct TeamInviteConfirmViewData {
    SimpleUiButtonViewData SendButtonData{.EventId = "SEND"};
    SimpleUiButtonViewData CancelButtonData{.EventId = "CANCEL"};

    bool operator==(const TeamInviteConfirmViewData&) const = default;
};

/// Asks before a request to join a closed team goes out.
class TeamInviteConfirmWindow final : public WiredWindow<class TeamInviteConfirmController, TeamInviteConfirmViewData> {
    void SetState(const ViewData& state) override {
        _send->SetState(state.SendButtonData);
        _cancel->SetState(state.CancelButtonData);
    }

    Child<SimpleUiButton> _send{"Send"};
    Child<SimpleUiButton> _cancel{"Cancel"};
};

// Holds the team between opening and answer: Open stores it, SEND passes it to the teams
// controller, and CANCEL and CLOSE drop the question without a request.
class TeamInviteConfirmController final : public WiredController<TeamInviteConfirmViewData> {
public:
    /// The team, as a `TeamsData` or a shared one.
    void Open(const std::any& parameters) override;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamInviteConfirm; }
    void OnWindowBound() override {
        On("CLOSE", &TeamInviteConfirmController::ClosePopup);
        On("CANCEL", &TeamInviteConfirmController::ClosePopup);
        On("SEND", &TeamInviteConfirmController::SendPressed);
    }
    void OnOpen() override { SetState({}); }
    void SendPressed();
    void ClosePopup() { Dismiss(); }

    Inject<class TeamsController> _teamsController;

    // A copy even when a shared team is passed in, so a change to the shared record while the
    // question is open does not reach the request. Empty when Open got no usable team.
    std::optional<TeamsData> _team;
};

struct TeamGiftClaimViewData {
    std::vector<TournamentRewardItemViewData> RewardData;
    bool ShowAnimation = false;

    // Compares the rewards as well as the flag, so the state with the animation on differs from
    // the one first shown, though the rewards are the same.
    bool operator==(const TeamGiftClaimViewData&) const = default;
};

/// The team's free gift, paid as it opens.
class TeamGiftClaimWindow final : public WiredWindow<class TeamGiftClaimController, TeamGiftClaimViewData> {
    void SetState(const ViewData& state) override;

    Child<TournamentRewardGroup> _rewards{"Rewards"};
    Child<ParticleSystem> _animation{"Animation"};
};

// Claims the gift while opening, so closing decides only when the coins are released and the burst
// plays, not whether the gift is paid.
class TeamGiftClaimController final : public WiredController<TeamGiftClaimViewData> {
public:
    // The wait between the start of the burst and the dismissal; a shorter one would cut the
    // animation off.
    static constexpr double CloseDelay = 0.75;
    void Open(const std::any& parameters) override;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamGiftClaim; }
    void OnWindowBound() override { On("CLOSE", &TeamGiftClaimController::ClosePopup); }
    void OnOpen() override;
    void OnClose() override;
    /// Once; a second press while the burst plays is ignored.
    Async<> ClosePopup();

    Inject<TeamsService> _teams;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<MainMechanicService> _mainMechanic;

    // True from the first close press until the next Open.
    bool _animating = false;
    TeamGiftClaimViewData _state;
};

struct TeamsBonusClaimViewData {
    std::vector<EventPanelRewardViewData> RewardData;

    bool operator==(const TeamsBonusClaimViewData&) const = default;
};

/// The reward for joining a team, which the teams service has paid already.
class TeamsBonusClaimWindow final : public WiredWindow<class TeamsBonusClaimController, TeamsBonusClaimViewData> {
    void SetState(const ViewData& state) override;

    Child<EventPanelRewardGroup> _rewards{"Rewards"};
};

// Keeps no state between openings: the list is asked for and built anew each time.
class TeamsBonusClaimController final : public WiredController<TeamsBonusClaimViewData> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamsBonusClaim; }
    void OnWindowBound() override { On("CLOSE", &TeamsBonusClaimController::ClosePopup); }
    void OnOpen() override;
    void ClosePopup() { Dismiss(); }

    Inject<TeamsService> _teams;
};

struct TeamsHypeViewData {
    SimpleUiButtonViewData TeamUpButtonData{.EventId = "TEAM_UP_PRESSED"};
    // The reward slots start disabled, and OnOpen enables those for which joining pays something.
    // A slot that is not touched stays hidden without further code.
    GenericRewardViewData CoinsReward{.Disabled = true};
    GenericRewardViewData EnergyReward{.Disabled = true};
    GenericRewardViewData TeamTokenReward{.Disabled = true};
    GenericRewardViewData RollsReward{.Disabled = true};
    // Chooses between the two layouts: true for exactly one reward, false for several and also for
    // none.
    bool SingleReward = false;

    bool operator==(const TeamsHypeViewData&) const = default;
};

/// Invites a player without a team to join one, and shows what joining pays.
class TeamsHypeWindow final : public WiredWindow<class TeamsHypeController, TeamsHypeViewData> {
    // Shows one of the two layouts and fills only that one, which is why coins and energy have a
    // view in each.
    void SetState(const ViewData& state) override;

    Child<SimpleUiButton> _teamUp{"TeamUp"};
    Child<SceneObject> _single{"Single"};
    Child<SceneObject> _multi{"Multi"};
    Child<GenericRewardView> _singleCoins{"SingleCoins"};
    Child<GenericRewardView> _singleEnergy{"SingleEnergy"};
    Child<GenericRewardView> _coins{"Coins"};
    Child<GenericRewardView> _energy{"Energy"};
    Child<GenericRewardView> _chips{"Chips"};
    Child<GenericRewardView> _rolls{"Rolls"};
};

/// Asked only by the slot machine's out-of-spins flow, which the shipped game never runs.
class TeamsHypeController final : public WiredController<TeamsHypeViewData> {
public:
    // The least number of total spins, itself included, before the popup may appear.
    static constexpr int TeamHypeSpinsNeeded = 115;
    // The least number of tickets for a player without a regular purchase; the constant below
    // applies from the first purchase on.
    static constexpr int TeamHypeTicketsNonBuyer = 115;
    static constexpr int TeamHypeTicketsNeeded = 130;

    /// At most once a day.
    bool TryShowTeamsHype();

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamsHype; }
    void OnWindowBound() override {
        On("CLOSE", &TeamsHypeController::ClosePopup);
        On("TEAM_UP_PRESSED", &TeamsHypeController::OnTeamUp);
    }
    void OnOpen() override;
    void OnClose() override;
    // The flag has to be set before Dismiss, since OnClose reads it to tell this press from a
    // plain close.
    void OnTeamUp() {
        _teamUp = true;
        Dismiss();
    }
    void ClosePopup() { Dismiss(); }

    Inject<class BuildingEventService> _buildingEvent;
    Inject<Library> _library;
    Inject<TeamsService> _teams;
    Inject<PopupHistoryService> _history;
    Inject<InteractionMutex> _mutex;
    Inject<EventSettings> _eventSettings;
    Inject<UiOrchestrator> _orchestrator;
    // May be empty, so OnClose tests the pointer before each use.
    InjectOptional<class ISlotMachine> _slotMachine;

    // Cleared in OnOpen; a value left from an earlier showing would send a player who just closes
    // the popup to the team section.
    bool _teamUp = false;
    TeamsHypeViewData _state;
};

struct TeamsReminderViewData {
    SimpleUiButtonViewData GoToTeam{.EventId = "GO_TO_TEAM"};

    bool operator==(const TeamsReminderViewData&) const = default;
};

/// Sends a member with unspent team tokens back to the team.
class TeamsReminderWindow final : public WiredWindow<class TeamsReminderController, TeamsReminderViewData> {
    void SetState(const ViewData& state) override { _goToTeam->SetState(state.GoToTeam); }

    Child<SimpleUiButton> _goToTeam{"GoToTeam"};
};

/// Nothing in the game asks for it yet.
class TeamsReminderController final : public WiredController<TeamsReminderViewData> {
public:
    // Despite the shared name, the opposite of the hype's test: it requires a team, and also
    // unspent team tokens. Returns true only if the window was opened.
    bool TryShowTeamsHype();

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamsReminder; }
    void OnWindowBound() override {
        On("CLOSE", &TeamsReminderController::ClosePopup);
        On("GO_TO_TEAM", &TeamsReminderController::OnGoToTeam);
    }
    // Clears the choice of an earlier opening before the button is shown, so a plain close is not
    // taken for a press.
    void OnOpen() override {
        _goToTeam = false;
        SetState({});
    }
    void OnClose() override;
    // Only notes the choice and closes; the change of section waits for OnClose, which needs the
    // flag to be set by then.
    void OnGoToTeam() {
        _goToTeam = true;
        Dismiss();
    }
    void ClosePopup() { Dismiss(); }

    Inject<Library> _library;
    Inject<TeamsService> _teams;
    Inject<PopupHistoryService> _history;
    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mainMechanic;

    bool _goToTeam = false;
};
