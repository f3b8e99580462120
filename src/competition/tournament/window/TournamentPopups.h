/*
 * Declares the tournament popups, each as a set of three: a view data struct, a window that
 * spreads it over its children, and a controller that owns it as `_state` and fills it. Data runs
 * from the controller to the window through SetState, and button presses come back as events. The
 * event ids set as defaults in the view data must therefore equal the names the controller listens
 * to in OnWindowBound. The three info popups share one base controller and one window template and
 * differ only in their texts and in what counts as locked. The states are members of the
 * controllers and last from one opening to the next, so OnOpen has to renew what it shows.
 */
#pragma once

#include "competition/TournamentViews.h"
#include "competition/tournament/TournamentData.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

#include <optional>

class CurrenciesEvents;
class CurrencyTweens;
class InfoMsngrService;
class Library;
class MainMechanicService;
class TournamentService;
class UiOrchestrator;
class UserFrames;
struct TournamentSettings;

/// The time left of a tournament that ends at `endsIn` (Unix seconds), as "26:03:04"; zero once it is past.
std::string TournamentTimeLeft(int64_t endsIn);

// The claim.

struct TournamentClaimWindowViewData {
    TournamentTopWinnerViewData UserData;
    SimpleUiTextViewData RankBracketData;
    // One row for each reward kind, unpaid ones included but disabled, so positions are fixed:
    // coins at 0, chest at 3, team tokens at 6.
    std::vector<TournamentRewardItemViewData> RewardData;
    SimpleUiButtonViewData CollectButton{.EventId = "TOURNAMENT_CLAIM_REWARDS"};
    SimpleUiButtonViewData ResultsButton{.EventId = "TOURNAMENT_SEE_RESULTS"};
    // Position in RewardData of the only paid kind, or -1 to show the whole group.
    int SingleRewardIndex = -1;
    TournamentThemeType ThemeData = TournamentThemeType::Regular;
    // True when the reward has none of the counted kinds; the window then swaps its regular part
    // for the empty one.
    bool EmptyState = false;
    // Shares its event with CollectButton, as both do no more than close the window.
    SimpleUiButtonViewData OkButton{.EventId = "TOURNAMENT_CLAIM_REWARDS"};
};

class TournamentClaimWindow final : public WiredWindow<class TournamentClaimController, TournamentClaimWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<TournamentTopWinnerView> _winnerView{"Winner"};
    Child<SimpleUiText> _rankBracket{"RankBracket"};
    Child<TournamentRewardGroup> _rewardGroup{"Rewards"};
    Child<SimpleUiButton> _collectButton{"Collect"};
    Child<SimpleUiButton> _resultsButton{"Results"};
    // Takes the place of the reward group when exactly one kind is paid.
    Child<TournamentRewardItem> _singleReward{"SingleReward"};
    Child<TournamentThemeSetter> _themeSetter{"Theme"};
    Child<SceneObject> _regularState{"RegularState"};
    Child<SceneObject> _emptyState{"EmptyState"};
    Child<SimpleUiButton> _okButton{"Ok"};
};

/// Closes an ended classic tournament: its final place, the bracket reached and the reward, which is paid as the
/// window opens; a tournament that is already claimed pays nothing again.
class TournamentClaimController final : public WiredController<TournamentClaimWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TournamentClaim; }
    // Expects a TournamentProgress in `parameters`; with anything else the popup is closed instead
    // of opened.
    void Open(const std::any& parameters) override;
    const TournamentClaimWindowViewData& Shown() const { return _state; }
    /// 3, 5, 10 or 25: the best places that the rank is among; none past 25.
    static std::optional<int> GetBracket(int rank);
    /// The seven kinds in their fixed order, each disabled when the reward has none of it.
    static std::vector<TournamentRewardItemViewData> RewardItems(const TournamentReward& reward);
    // The number of different kinds in the reward, 0 to 7, whatever their amounts. 0 selects the
    // empty state and 1 the single item.
    static int GetCount(const TournamentReward& reward);

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    // Needs `_tournamentProgress` to be set, since it takes the theme from there.
    void SetViewData(int rank, const TournamentReward& reward);
    void OpenResults();

    Inject<Library> _library;
    Inject<UiOrchestrator> _orchestrator;
    Inject<TournamentService> _tournaments;
    Inject<CurrencyTweens> _tweens;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<UserFrames> _frames;
    Inject<MainMechanicService> _mainMechanic;

    // Empty until Open stores the progress it was given. OnOpen then replaces it with the claimed
    // progress, which OpenResults hands to the standings.
    std::optional<TournamentProgress> _tournamentProgress;
    /// Paid by this opening; nothing flies for a claim that was refused.
    TournamentReward _rewards;
    TournamentClaimWindowViewData _state;
};

// The locked tournament.

struct TournamentLockedWindowViewData {
    // OnOpen fills one of the two and clears the other: fewer than three rewards go to the first,
    // the rest to the second.
    std::optional<std::vector<TournamentRewardItemViewData>> RewardData2, RewardData3;
    // Shared, so a copy of this state still points to the same time object, and an update made by
    // the controller reaches whoever holds it.
    std::shared_ptr<TournamentTimeViewData> TimeViewData = std::make_shared<TournamentTimeViewData>();
    TournamentThemeSetterViewData ThemeData;
    SimpleUiTextViewData ProgressData;
};

class TournamentLockedWindow final
    : public WiredWindow<class TournamentLockedController, TournamentLockedWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<TournamentRewardGroup> _rewardGroup2{"Rewards2"};
    Child<TournamentRewardGroup> _rewardGroup3{"Rewards3"};
    Child<TournamentTimeView> _timeView{"Timer"};
    Child<TournamentThemeSetter> _themeSetter{"Theme"};
    Child<SimpleUiText> _progress{"Progress"};
};

/// A tournament that has begun while the player still gathers its entry items: the time left and the first prize.
class TournamentLockedController final : public WiredController<TournamentLockedWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TournamentLocked; }
    void OnUpdate() override;
    // Read access to what was last built; it stays filled after the window closes.
    const TournamentLockedWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    Inject<UiOrchestrator> _orchestrator;
    Inject<TournamentService> _tournaments;
    Inject<TournamentSettings> _settings;
    Inject<MainMechanicService> _mainMechanic;
    Inject<class SignalBus> _signals;

    // The end in Unix seconds, as TournamentTimeLeft takes it. Empty when no tournament was found
    // at opening, which keeps OnUpdate idle.
    std::optional<int64_t> _endsIn;
    TournamentLockedWindowViewData _state;
};

// The info windows.

struct TournamentInfoWindowViewData {
    // Disabled by every info kind declared here.
    SimpleUiTextViewData TournamentTitle;
    SimpleUiTextViewData ClimbInfoData;
    SimpleUiTextViewData BetInfoData;
    std::vector<TournamentInfoItemViewData> InfoItemData;
    // Rewritten at each update while an end time is known, which sends the whole state to the
    // window again.
    SimpleUiTextViewData TimeLeftData;
    TournamentThemeType Theme = TournamentThemeType::Regular;
};

/// The info windows' common look; each kind is bound to its own controller.
template <class TController>
class TournamentInfoWindowOf : public WiredWindow<TController, TournamentInfoWindowViewData> {
    void SetState(const TournamentInfoWindowViewData& state) override {
        // The optional children are tested because a layout may leave them out. The item group and
        // the theme setter are used without a test, so every info layout needs both.
        if (_tournamentTitle)
            _tournamentTitle->SetState(state.TournamentTitle);
        if (_climbInfo)
            _climbInfo->SetState(state.ClimbInfoData);
        if (_betInfo)
            _betInfo->SetState(state.BetInfoData);
        _infoGroup->SetState(state.InfoItemData);
        if (_timeLeft)
            _timeLeft->SetState(state.TimeLeftData);
        _themeSetter->SetState({.Type = state.Theme, .IsSet = true});
    }

    OptionalChild<SimpleUiText> _tournamentTitle{"InfoTitle"};
    OptionalChild<SimpleUiText> _climbInfo{"ClimbInfo"};
    OptionalChild<SimpleUiText> _betInfo{"BetInfo"};
    Child<TournamentInfoGroup> _infoGroup{"InfoItems"};
    OptionalChild<SimpleUiText> _timeLeft{"TimeLeft"};
    Child<TournamentThemeSetter> _themeSetter{"Theme"};
};

// Declared ahead because the window types name their controllers, while the controllers are
// defined further down.
class TournamentLockedInfoController;
class TournamentUnlockedInfoController;
class TournamentSubInfoController;
class TournamentLockedInfoWindow final : public TournamentInfoWindowOf<TournamentLockedInfoController> {};
class TournamentUnlockedInfoWindow final : public TournamentInfoWindowOf<TournamentUnlockedInfoController> {};
class TournamentSubInfoWindow final : public TournamentInfoWindowOf<TournamentSubInfoController> {};

/// How the running tournament is entered or climbed: what each action earns, and the time left. The locked kind
/// counts entry items, the others points.
class TournamentInfoControllerBase : public WiredController<TournamentInfoWindowViewData> {
public:
    void OnUpdate() override;
    const TournamentInfoWindowViewData& Shown() const { return _state; }

protected:
    // Chooses between entry items and points for the info items. The default, points, serves the
    // unlocked kind.
    virtual bool Locked() const { return false; }
    // Called by OnOpen after the shared fields are filled and before the state is shown. An
    // implementation writes its texts into `_state` and does not call SetState itself.
    virtual void Fill(const TournamentProgress& tournament, const TournamentVisuals& visuals,
                      const TournamentDataSettings& settings) = 0;
    void OnWindowBound() override;
    void OnOpen() override;
    // The common way out for the buttons and for an opening without a tournament: dismisses the
    // window, then checks for further popups.
    void Finish();

    Inject<UiOrchestrator> _orchestrator;
    Inject<TournamentService> _tournaments;
    Inject<TournamentSettings> _settings;
    Inject<InfoMsngrService> _infoMsngr;

    // Set in OnOpen and read by OnUpdate; it is not read again from the service while the window
    // is open.
    std::optional<int64_t> _endsIn;
    TournamentInfoWindowViewData _state;
};

class TournamentLockedInfoController final : public TournamentInfoControllerBase {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TournamentLockedInfo; }

private:
    // Fixed for this kind, whatever the tournament's own lock says.
    bool Locked() const override { return true; }
    void Fill(const TournamentProgress& tournament, const TournamentVisuals& visuals,
              const TournamentDataSettings& settings) override;
};

class TournamentUnlockedInfoController final : public TournamentInfoControllerBase {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TournamentUnlockedInfo; }

private:
    void Fill(const TournamentProgress& tournament, const TournamentVisuals& visuals,
              const TournamentDataSettings& settings) override;
};

/// The info of the standings' button: the points of each action, or the entry items while locked.
class TournamentSubInfoController final : public TournamentInfoControllerBase {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TournamentSubInfo; }

private:
    // Follows the running tournament, so the same window explains entry items before the unlock
    // and points after it.
    bool Locked() const override;
    void Fill(const TournamentProgress& tournament, const TournamentVisuals& visuals,
              const TournamentDataSettings& settings) override;
};

// The hype.

struct TournamentHypeWindowViewData {
    SimpleUiTextViewData MainText;
    SimpleUiTextViewData ButtonText;
    // The event name contains a space and must be written the same way in the controller.
    SimpleUiButtonViewData ButtonData{.EventId = "TOURNAMENT START"};
    TournamentThemeSetterViewData ThemeData;
};

class TournamentHypeWindow final : public WiredWindow<class TournamentHypeController, TournamentHypeWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiText> _mainText{"MainText"};
    Child<SimpleUiText> _buttonText{"ButtonText"};
    Child<SimpleUiButton> _button{"Start"};
    Child<TournamentThemeSetter> _themeSetter{"Theme"};
};

class TournamentHypeController final : public WiredController<TournamentHypeWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TournamentHype; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    // Serves both the start button and closing; it starts no tournament itself, but dismisses and
    // checks for further popups.
    void StartPressed();

    Inject<UiOrchestrator> _orchestrator;
    Inject<TournamentService> _tournaments;
    Inject<InfoMsngrService> _infoMsngr;
    Inject<TournamentSettings> _settings;
    TournamentHypeWindowViewData _state;
};

// The selection.

struct TournamentTypeEntryViewData {
    // The id of the offer, which Choose passes to the service as the player's selection.
    int Id = 0;
    // Type None marks a free entry: no gem is shown and nothing is withdrawn.
    PlayerCurrency Cost;
    std::string Title;
    // Ready-made text for Cost: the upper-case word for free, or the formatted count.
    std::string Price;
    std::vector<TournamentRewardItemViewData> RewardData;
    bool Disabled = false;

    bool operator==(const TournamentTypeEntryViewData&) const = default;
};

/// An offered tournament with its first prize; its button sends "BUY_TOURNAMENT".
class TournamentTypeEntry final : public UIView<TournamentTypeEntryViewData> {
    void Render() override;

    Child<Label> _title{"EntryTitle"};
    Child<Label> _price{"Price"};
    Child<SceneObject> _gem{"Gem"};
    Child<TournamentRewardGroup> _rewards{"Rewards"};
};

// Adds nothing to the group view; it gives the list of entries a type of its own to register.
class TournamentTypeEntryGroup final : public UIGroupView<TournamentTypeEntryViewData> {};

struct TournamentSelectWindowViewData {
    SimpleUiTextViewData TitleData;
    SimpleUiTextViewData SubTitle;
    // Shared for the same reason as in the locked window: the countdown changes it in place
    // without setting the entries again.
    std::shared_ptr<TournamentTimeViewData> TimeViewData = std::make_shared<TournamentTimeViewData>();
    std::vector<TournamentTypeEntryViewData> EntryDatas;
    TournamentThemeSetterViewData ThemeData;
};

class TournamentSelectWindow final
    : public WiredWindow<class TournamentSelectController, TournamentSelectWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiText> _title{"SelectTitle"};
    Child<SimpleUiText> _subTitle{"SubTitle"};
    Child<TournamentTimeView> _timeView{"Timer"};
    Child<TournamentTypeEntryGroup> _entries{"Entries"};
    Child<TournamentThemeSetter> _themeSetter{"Theme"};
};

/// The offered tournaments, of which the player picks one and pays its entry.
class TournamentSelectController final : public WiredController<TournamentSelectWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TournamentSelect; }
    void OnUpdate() override;
    const TournamentSelectWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    // Requires at least one row in `_offered`, which OnOpen makes sure of, and `_popupOpen` set,
    // so that the time is filled in.
    void BuildState();
    // A free entry is taken at once, a paid one only after the withdrawal succeeds. When payment
    // is not possible the window stays open.
    void Choose(const TournamentTypeEntryViewData& entry);
    // When the earliest offer ends, or nothing if there are no offers; OnUpdate uses it as the end
    // of the whole window.
    std::optional<DateTime> FirstEnd() const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<TournamentService> _tournaments;
    Inject<class PlayerCurrencyService> _currency;
    Inject<MainMechanicService> _mainMechanic;

    // True from OnOpen to OnClose. OnUpdate tests it because the offers are kept after closing.
    bool _popupOpen = false;
    // Read once per opening, so the entries on show do not change while the window is open.
    std::vector<TournamentInfo> _offered;
    TournamentSelectWindowViewData _state;
};
