/*
 * Declares the five windows of team tournaments: the standings, the claim, hype and locked popups,
 * and the info popup. Each has a record of view data, a window whose SetState takes that record,
 * and a controller. Except for the info popup, the controller keeps the record in _state and lets
 * others read it through Shown. Those four also hold an optional tournament, which is empty until
 * something is put in it.
 */
#pragma once

#include "economy/rewards/TournamentReward.h"
#include "economy/rewards/TournamentRewardItem.h"
#include "social/teams/edit/TeamBadgeView.h"
#include "social/teams/tournament/TeamTournamentData.h"
#include "social/tournaments/TournamentPlaceViews.h"
#include "ui/layout/SizingViews.h"
#include "ui/lists/UIPooledGroupViewBase.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

#include <memory>
#include <optional>

// These types are only named here, so a source file that uses their members has to include their
// own headers.
class CurrenciesEvents;
class IChapterProgress;
class Image;
class Label;
class Library;
class MainMechanicService;
class TeamTournamentService;
class TeamsService;
class UiOrchestrator;
struct TeamTournamentSettings;

// The standings.

struct TeamTournamentEntryViewData : ObjectViewData {
    TeamBadgeViewData BadgeData;
    std::string TeamName;
    int Position = 0;
    // Already text, so the number is formatted before the row gets it.
    std::string Points;
    bool MyTeam = false;
    std::vector<TournamentRewardItemViewData> Rewards;
};

/// A team's row: its place with a medal for the first three, its name, points and the reward of its place.
class TeamTournamentEntry final : public ObjectUIView<TeamTournamentEntryViewData> {
public:
    void SetState(const std::shared_ptr<TeamTournamentEntryViewData>& state) override;

private:
    void Render() override;

    Child<TeamBadgeView> _teamBadge{"TeamBadge"};
    Child<Label> _teamName{"TeamName"};
    Child<Label> _position{"Position"};
    Child<Label> _points{"Points"};
    Child<SceneObject> _activeBackground{"Active"};
    Child<Image> _medal{"Medal"};
    Child<TournamentRewardGroup> _rewards{"Rewards"};
    // A template may lack this object, so it has to be tested before use, unlike the plain
    // children above.
    OptionalChild<Image> _background{"Background"};
};

// Unlike the list's rows, which are shared pointers, this record is a plain value compared field
// by field. A field added here joins the comparison by itself, provided its type can be compared;
// otherwise the defaulted operator is deleted.
struct TeamTournamentStickyEntryViewData {
    TeamBadgeViewData BadgeData;
    std::string TeamName;
    int Position = 0;
    std::string Points;
    std::vector<TournamentRewardItemViewData> Rewards;
    // Starts disabled, as StickyRectData does in the window's record.
    bool Disabled = true;

    bool operator==(const TeamTournamentStickyEntryViewData&) const = default;
};

/// The player's team's row, pinned above or below the list while its own row is out of sight.
class TeamTournamentStickyEntry final : public UIView<TeamTournamentStickyEntryViewData> {
    void Render() override;

    Child<TeamBadgeView> _teamBadge{"TeamBadge"};
    Child<Label> _teamName{"TeamName"};
    Child<Label> _position{"Position"};
    Child<Label> _points{"Points"};
    Child<Image> _medal{"Medal"};
    Child<TournamentRewardGroup> _rewards{"Rewards"};
};

// Adds nothing to the pooled list but its row type. Rows travel as shared pointers, the same type
// as in DataEntries and in IsUserVisible, so these can refer to one record without copying it.
class TeamTournamentEntryGroup final : public UISimpleGroupPooled<std::shared_ptr<TeamTournamentEntryViewData>> {};

struct TeamTournamentWindowViewData {
    SimpleUiButtonViewData ButtonData{.EventId = "TOURNAMENT_INFO"};
    SimpleUiTextViewData DestinationData;
    // Copying the window's record copies this pointer, not the time data: both copies then show a
    // change made through either. The same holds for StickyRectData and for the rows in
    // DataEntries.
    std::shared_ptr<TournamentTimeViewData> TimeData = std::make_shared<TournamentTimeViewData>();
    std::vector<std::shared_ptr<TeamTournamentEntryViewData>> DataEntries;
    TeamTournamentStickyEntryViewData StickyData;
    // The lambda runs for each record that is made from defaults, so each gets its own
    // StickyViewData, already disabled.
    std::shared_ptr<StickyViewData> StickyRectData = [] {
        auto rect = std::make_shared<StickyViewData>();
        rect->Disabled = true;
        return rect;
    }();
};

// Writing "class" before the controller's name declares it on the spot, as its definition comes
// further down. The other windows here do the same.
class TeamTournamentWindow final : public WiredWindow<class TeamTournamentController, TeamTournamentWindowViewData> {
public:
    void SetState(const ViewData& state) override;
    bool IsUserVisible(const std::shared_ptr<TeamTournamentEntryViewData>& row) const;
    std::shared_ptr<TeamTournamentEntryViewData> FirstVisible(bool fromBottom) const;

private:
    Child<SimpleUiButton> _infoButton{"Info"};
    Child<TournamentTimeView> _timeView{"Timer"};
    Child<TeamTournamentEntryGroup> _entryList;
    Child<TeamTournamentStickyEntry> _stickyView{"Sticky"};
    Child<StickyView> _stickRect{"StickyRect"};
    Child<SimpleUiText> _destinationTitle{"Destination"};
};

/// The standings of a team tournament: the running one, or the one it was opened with, which then shows no info
/// button. It gives way to the claim popup when the tournament ends while it is open.
class TeamTournamentController final : public WiredController<TeamTournamentWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamTournament; }
    // std::any matches by exact type. What a caller packs must be the very type that Open unpacks;
    // a derived or merely convertible type does not match.
    void Open(const std::any& parameters) override;
    void OnUpdate() override;
    // Returns a reference into the controller, not a snapshot: it follows later changes and must
    // not outlive the controller.
    const TeamTournamentWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    // The pointer is not owned by the caller. Since a load replaces the saved state, ask again
    // after one instead of keeping the result.
    TeamTournamentData* Tournament() const;
    void UpdateTime();
    void BuildRows();
    void PlaceSticky();

    Inject<UiOrchestrator> _orchestrator;
    Inject<TeamTournamentService> _service;
    Inject<MainMechanicService> _mainMechanic;
    Inject<IChapterProgress> _chapters;
    Inject<Library> _library;

    /// A copy: the saved state is looked up again by its id and dates, as a load replaces it.
    std::optional<TeamTournamentData> _tournament;
    // Has the type of the list's rows, while _state.StickyData is a separate value of another
    // type. A change to one does not show in the other.
    std::shared_ptr<TeamTournamentEntryViewData> _stickyData;
    bool _justClaimed = false;
    bool _checkPopups = false;
    TeamTournamentWindowViewData _state;
};

// The claim popup.

NAMED_ENUM(TeamTournamentClaim, Empty = 0, Single = 1, Multi = 2);

struct TeamTournamentClaimWindowViewData {
    TournamentTopWinnerViewData TopWinnerData;
    // A fresh record stands for a place without a reward until the type is set.
    TeamTournamentClaim Type = TeamTournamentClaim::Empty;
    // Several rewards and a single one have separate fields, matching the separate children
    // _rewardGroup and _singleReward in the window.
    std::vector<TournamentRewardItemViewData> RewardData;
    TournamentRewardItemViewData SingleRewardData;
    // The three buttons get no event id here, unlike ButtonData in the standings and hype records,
    // so it has to come from the code that fills the record.
    SimpleUiButtonViewData CollectButton;
    SimpleUiButtonViewData OkButton;
    SimpleUiButtonViewData ResultsButton;
    TeamBadgeViewData TeamBadge;
};

class TeamTournamentClaimWindow final
    : public WiredWindow<class TeamTournamentClaimController, TeamTournamentClaimWindowViewData> {
    // Private here, yet a virtual call through the base still reaches it, as access is checked on
    // the type that the call is made through.
    void SetState(const ViewData& state) override;

    Child<TournamentTopWinnerView> _winnerView{"Winner"};
    Child<TournamentRewardGroup> _rewardGroup{"Rewards"};
    Child<TournamentRewardItem> _singleReward{"SingleReward"};
    Child<SimpleUiButton> _collectButton{"Collect"};
    Child<SimpleUiButton> _resultsButton{"Results"};
    Child<SimpleUiButton> _okButton{"Ok"};
    Child<TeamBadgeView> _teamBadgeView{"TeamBadge"};
    // Four state objects stand against the three values of TeamTournamentClaim, so they do not map
    // one to one.
    Child<SceneObject> _emptyState{"EmptyState"};
    Child<SceneObject> _normalState{"NormalState"};
    Child<SceneObject> _singleState{"SingleState"};
    Child<SceneObject> _multiState{"MultiState"};
};

/// The team's place at a tournament's end and its reward, which is paid when the popup closes, however it closes.
class TeamTournamentClaimController final : public WiredController<TeamTournamentClaimWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamTournamentClaim; }
    void Open(const std::any& parameters) override;
    const TeamTournamentClaimWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void SeeResults();

    Inject<UiOrchestrator> _orchestrator;
    Inject<TeamTournamentService> _service;
    Inject<MainMechanicService> _mainMechanic;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<Library> _library;

    // Must hold a value before it is dereferenced; reading an empty optional through * or -> is
    // undefined.
    std::optional<TeamTournamentData> _tournament;
    // Kept as a member so that the reward worked out for the popup is still at hand when it
    // closes, whichever way that happens.
    TournamentReward _rewards;
    bool _checkPopups = false;
    TeamTournamentClaimWindowViewData _state;
};

// The hype popup.

struct TeamTournamentHypeWindowViewData {
    SimpleUiButtonViewData ButtonData{.EventId = "OK PRESSED"};
    SimpleUiTextViewData AmountData;
    std::shared_ptr<TournamentTimeViewData> TimeViewData = std::make_shared<TournamentTimeViewData>();
    // Starts true, so the locked case has to be set explicitly; the window has an icon for that
    // case alone.
    bool Unlocked = true;
};

class TeamTournamentHypeWindow final
    : public WiredWindow<class TeamTournamentHypeController, TeamTournamentHypeWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiButton> _button{"Ok"};
    Child<SimpleUiText> _amountText{"Amount"};
    Child<SceneObject> _lockedIcon{"Locked"};
    Child<TournamentTimeView> _timeView{"Timer"};
};

/// Tells of a team tournament that has begun, and of the team tokens the player must spend in it.
class TeamTournamentHypeController final : public WiredController<TeamTournamentHypeWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamTournamentHype; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override;
    const TeamTournamentHypeWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void UpdateTime();
    void OkPressed();

    Inject<UiOrchestrator> _orchestrator;
    Inject<TeamTournamentService> _service;
    Inject<TeamsService> _teams;
    Inject<MainMechanicService> _mainMechanic;
    // May be absent, so test it before use. The standings and claim controllers do without a slot
    // machine.
    InjectOptional<class ISlotMachine> _slotMachine;
    Inject<TeamTournamentSettings> _settings;

    std::optional<TeamTournamentData> _tournament;
    bool _checkPopups = false;
    TeamTournamentHypeWindowViewData _state;
};

// The locked popup.

struct TeamTournamentLockedWindowViewData {
    std::vector<TournamentRewardItemViewData> RewardData;
    std::shared_ptr<TournamentTimeViewData> TimeViewData = std::make_shared<TournamentTimeViewData>();
    // The designated initialiser sets the event id and leaves the button's other fields at their
    // defaults. The id is matched as text, so a listener has to use the same words, spaces
    // included.
    SimpleUiButtonViewData JoinTeamButtonData{.EventId = "MOVE TO TEAMS"};
};

class TeamTournamentLockedWindow final
    : public WiredWindow<class TeamTournamentLockedController, TeamTournamentLockedWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<TournamentRewardGroup> _rewardGroup{"Rewards"};
    Child<TournamentTimeView> _timeView{"Timer"};
    Child<SimpleUiButton> _joinButton{"Join"};
};

/// The first place's reward of the running tournament, for a player who is to join a team for it.
class TeamTournamentLockedController final : public WiredController<TeamTournamentLockedWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamTournamentLocked; }
    // Open is not overridden here, unlike in the standings, claim and hype controllers, so this
    // class reads no opening parameters of its own.
    void OnUpdate() override;
    const TeamTournamentLockedWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void UpdateTime();
    void MoveToTeams();

    Inject<UiOrchestrator> _orchestrator;
    Inject<TeamTournamentService> _service;
    InjectOptional<class ISlotMachine> _slotMachine;

    std::optional<TeamTournamentData> _tournament;
    bool _checkPopups = false;
    TeamTournamentLockedWindowViewData _state;
};

// The info popup.

struct TeamTournamentInfoWindowViewData {};

class TeamTournamentInfoWindow final
    : public WiredWindow<class TeamTournamentInfoController, TeamTournamentInfoWindowViewData> {
    // The record has no fields, so there is nothing to pass on. A field added to it would show
    // nothing until this body hands it to a child.
    void SetState(const ViewData&) override {}
};

/// How team tournaments work; its content is the template's.
class TeamTournamentInfoController final : public WiredController<TeamTournamentInfoWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamTournamentInfo; }

private:
    // The one hook this controller overrides: it keeps no state, tournament or timer that opening,
    // updating or closing would have to tend.
    void OnWindowBound() override;
};
