#pragma once

#include "events/pyramid/PyramidPrizes.h"
#include "events/pyramid/PyramidViews.h"
#include "game/spinner/controller/SpinnerControllerBase.h"
#include "shell/header/CounterViews.h"
#include "ui/views/SharedViewData.h"

#include <string>
#include <vector>

class CurrencyTweens;
class EventService;
class IChests;
class ToolboxService;
class Label;
class Library;
class PlayerCurrencyService;
class PyramidSpinProvider;
class PyramidTransition;
class SpinBetGroupView;
class SpinnerButtonView;
class UiOrchestrator;
struct CustomAnimationDoneSignal;
struct ShowNewBetsAvailableInfoSignal;
struct SpinAnimationSignal;

/// The bonus wheel's turn begins.
struct BonusWheelChange {
    int SpinState = 0;
};

/// Why the pyramid's out-of-coins window opens: the coin button, or a spin that could not be paid.
struct PyramidOutOfCoinsReason {
    bool CoinButton = false;
};

struct PyramidBetBubbleViewData {
    std::string Title;
    bool SpecialCase = false;
    bool Shown = false;

    bool operator==(const PyramidBetBubbleViewData&) const = default;
};

struct PyramidWindowViewData : SpinnerBaseViewData {
    /// The coins as the player sees them count, not the wallet.
    SharedViewData<CoinsViewData> CoinData;
    std::string Timer;
    PyramidPrizeButtonViewData MissionInfoData;
    PyramidMissionProgressViewData ProgressData;
    PyramidReelsViewData Reels;
    PyramidWheelViewData BonusWheelData;
    PyramidBetBubbleViewData SpinBetAvailableBubble;
    bool AutoSpinEnabled = true;
    bool HelpEnabled = false;
};

/// The pyramid machine's screen, in the main mechanic's place.
///
///     views "Reels", "Wheel", "Prize", "Progress", "Bets", "SpinButton", "Coins"; labels "Timer", "Reward",
///     "BubbleTitle"; objects "Bubble", "AutoSpinHint"
class PyramidWindow final : public WiredWindow<class PyramidController, PyramidWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<PyramidReelsView> _reels{"Reels"};
    Child<PyramidWheelView> _wheel{"Wheel"};
    Child<PyramidPrizeButtonView> _prize{"Prize"};
    Child<PyramidMissionProgressView> _progress{"Progress"};
    Child<SpinBetGroupView> _bets{"Bets"};
    Child<SpinnerButtonView> _spinButton{"SpinButton"};
    Child<CoinsView> _coins{"Coins"};
    Child<Label> _timer{"Timer"};
    Child<Label> _reward{"Reward"};
    Child<Label> _bubbleTitle{"BubbleTitle"};
    Child<SceneObject> _bubble{"Bubble"};
    Child<SceneObject> _autoSpinHint{"AutoSpinHint"};
};

/// The pyramid machine: the spinner's screen, paid in coins at the mission's bet, dealing the results that the server
/// made for the mission. A win pays after its full-screen animation, three wheels turn the bonus wheel, every spin
/// feeds the mission, and between spins the quest's windows come first.
class PyramidController final : public SpinnerControllerBase<PyramidWindowViewData> {
public:
    static constexpr const char* WheelLock = "Pyramid-bonus-wheel-animation";
    static constexpr const char* NewMissionLock = "Pyramid-new-mission";
    static constexpr float LockSeconds = 30;
    /// How long the stopped bonus wheel stays over the reels, before the reels show its coins.
    static constexpr double WheelShownSeconds = 1.2;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PyramidEvent; }
    SpinnerType GetSpinnerType() const override { return SpinnerType::Pyramid; }
    const PyramidWindowViewData& State() const { return _view; }
    bool IsAutoSpin() const { return AutoSpin; }
    bool AreSpinsPaused() const { return SpinsPaused; }
    /// The spin that the reels last turned to.
    PyramidPrizeSpin CurrentSpin() const;

    /// The reward window has claimed the mission: the next one's box arrives.
    void SetNewMission();
    void OnUpdate() override;

private:
    enum class Waiting { Nothing, Animation, Wheel, Progress };

    void OnWindowBound() override;
    void UnbindWindow() override;
    void OnOpen() override;

    bool CanGivePrize() override { return true; }
    bool CanSpinnerAutoSpin() override { return true; }
    bool CheckIfSpinnerCantSpin() override { return CheckForOutOfCoinsPopup(); }
    bool CheckIfSpinnerCantContinueSpin() override;
    void RanOutOfSpinningResource() override { CheckForOutOfCoinsPopup(); }
    void SetState(const SpinnerBaseViewData& state) override;
    void CoinsEarned(const SpinnerCoinsEarned& coins) override;
    void SpinSuccessful() override;
    void InitializeSpinner() override;
    void UninitializeSpinner() override;
    void AfterSpinBetUpdated(int currentIndex, int changedIndex) override;
    std::string GetBetPanelTitle() override;
    std::string GetBetPanelBaseTitle(int currentIndex, int maxIndex) override;

    void OnSpinAnimation(const SpinAnimationSignal& signal);
    void Continue(PyramidPrizes::Outcome outcome);
    void StartBonusWheel();
    void OnWheelState(int state);
    void HideBonusWheel();
    bool CheckPopupsAndTryAutoSpin(bool baseCheck);
    bool CheckForOutOfCoinsPopup();
    bool CheckIfEventOver();
    void CheckIfShouldShowBetBubble();
    void ShowBetInfoBubble();
    void SetMissionViews();
    void RenderCoins();
    void OnNewMissionSet();
    void Show();
    bool Locked() const;

    Inject<PyramidSpinProvider> _provider;
    Inject<PyramidPrizes> _prizes;
    Inject<PyramidTransition> _transition;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<EventService> _eventService;
    Inject<UiOrchestrator> _orchestrator;
    Inject<IChests> _chests;
    Inject<ToolboxService> _toolboxes;
    Inject<Library> _library;

    PyramidWindowViewData _view;
    Waiting _waiting = Waiting::Nothing;
    /// A newly built window's counter has not drawn the coins yet.
    bool _coinsDrawn = false;
};
