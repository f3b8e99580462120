#pragma once

#include "events/pyramid/PyramidPrizes.h"
#include "events/pyramid/PyramidViews.h"
#include "ui/windows/WiredController.h"

#include <string>
#include <vector>

class AlertService;
class EventQueue;
class EventService;
class IChests;
class ToolboxService;
class InteractionMutex;
class Label;
class Library;
class PlayerCurrencyService;
class PyramidService;
class PyramidSpinProvider;
class PyramidTransition;
class SignalBus;
class UiOrchestrator;
struct BonusWheelChange;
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

struct PyramidWindowViewData {
    std::string Coins;
    std::string Timer;
    std::string Reward;
    PyramidPrizeButtonViewData MissionInfoData;
    PyramidMissionProgressViewData ProgressData;
    PyramidReelsViewData ReelSpinData;
    PyramidWheelViewData BonusWheelData;
    PyramidBetBubbleViewData SpinBetAvailableBubble;
    std::string BetTitle;
    std::string MaxBetTitle;
    bool CanLowerBet = false;
    bool CanRaiseBet = false;
    bool CanSpin = false;
    bool AutoSpinEnabled = true;
    bool HelpEnabled = false;

    bool operator==(const PyramidWindowViewData&) const = default;
};

/// The pyramid machine's screen, in the main mechanic's place.
///
///     views "Reels", "Wheel", "Prize", "Progress"; labels "Coins", "Timer", "Reward", "BetTitle", "MaxBet",
///     "BubbleTitle"; objects "Bubble", "AutoSpinHint", "Minus", "Plus"
class PyramidWindow final : public WiredWindow<class PyramidController, PyramidWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<PyramidReelsView> _reels{"Reels"};
    Child<PyramidWheelView> _wheel{"Wheel"};
    Child<PyramidPrizeButtonView> _prize{"Prize"};
    Child<PyramidMissionProgressView> _progress{"Progress"};
    Child<Label> _coins{"Coins"};
    Child<Label> _timer{"Timer"};
    Child<Label> _reward{"Reward"};
    Child<Label> _betTitle{"BetTitle"};
    Child<Label> _maxBet{"MaxBet"};
    Child<Label> _bubbleTitle{"BubbleTitle"};
    Child<SceneObject> _bubble{"Bubble"};
    Child<SceneObject> _autoSpinHint{"AutoSpinHint"};
    Child<SceneObject> _minus{"Minus"};
    Child<SceneObject> _plus{"Plus"};
};

/// The pyramid machine: each spin costs the mission's bet in coins and deals the next result that the server made
/// for the mission. A win pays after its full-screen animation, three wheels turn the bonus wheel, every spin feeds
/// the mission, and between spins the quest's windows come first.
class PyramidController final : public WiredController<PyramidWindowViewData> {
public:
    static constexpr const char* SpinLock = "Spin-base-do-spin";
    static constexpr const char* WheelLock = "Pyramid-bonus-wheel-animation";
    static constexpr const char* NewMissionLock = "Pyramid-new-mission";
    static constexpr float LockSeconds = 30;
    static constexpr double AutoSpinDelay = .3;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PyramidEvent; }
    const PyramidWindowViewData& State() const { return _state; }
    bool AutoSpin() const { return _autoSpin; }
    bool SpinsPaused() const { return _spinsPaused; }
    const PyramidPrizeSpin& CurrentSpin() const { return _spin; }

    /// The reward window has claimed the mission: the next one's box arrives.
    void SetNewMission();
    void PressedSpin();
    void SetAutoSpin(bool on);

private:
    enum class Waiting { Nothing, Reels, Animation, Wheel, Progress };

    void OnWindowBound() override;
    void UnbindWindow() override;
    void OnOpen() override;
    void OnClose() override;
    void OnUpdate() override;

    void Spin();
    Async<> AwaitSpin();
    void DoSpin(const PyramidPrizeSpin& spin);
    void OnReelState(ReelSpinState state);
    void AfterSpinFinished();
    void OnSpinAnimation(const SpinAnimationSignal& signal);
    void Continue(PyramidPrizes::Outcome outcome);
    void StartBonusWheel();
    void OnWheelState(int state);
    void AfterAllIsDone();
    Async<> DelayedSpin();
    bool CheckPopupsAndTryAutoSpin(bool baseCheck);
    bool CheckForOutOfCoinsPopup();
    bool CheckIfEventOver();
    bool CanPay() const;
    void CheckIfShouldShowBetBubble();
    void ShowBetInfoBubble();
    void ChangeBet(int step);
    void SetMissionViews();
    void OnNewMissionSet();
    bool Locked() const;

    Inject<PyramidService> _pyramid;
    Inject<PyramidSpinProvider> _provider;
    Inject<PyramidPrizes> _prizes;
    Inject<PyramidTransition> _transition;
    Inject<PlayerCurrencyService> _currency;
    Inject<EventService> _eventService;
    Inject<InteractionMutex> _mutex;
    Inject<UiOrchestrator> _orchestrator;
    Inject<AlertService> _alerts;
    Inject<IChests> _chests;
    Inject<ToolboxService> _toolboxes;
    Inject<Library> _library;

    PyramidWindowViewData _state;
    PyramidPrizeSpin _spin;
    bool _hasSpin = false;
    bool _autoSpin = false;
    bool _spinsPaused = false;
    bool _awaitingDeal = false;
    Waiting _waiting = Waiting::Nothing;
    Async<> _awaiting;
    Async<> _delayed;
};
