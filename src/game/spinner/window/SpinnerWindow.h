#pragma once

#include "engine/async/Async.h"
#include "engine/input/PointerHandlers.h"
#include "events/festival/FestivalViewData.h"
#include "game/attack/target/VictimView.h"
#include "game/spinner/reels/ReelSpinView.h"
#include "game/spinner/reels/SpinnerVisuals.h"
#include "game/spinner/views/SpinnerEventPanelViews.h"
#include "game/spinner/views/SpinnerSideViews.h"
#include "game/spinner/window/SpinBetViews.h"
#include "game/tutorial/scripted/window/AutoSpinTipView.h"
#include "shell/players/AvatarBadgeView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/IIsFocused.h"
#include "ui/windows/WiredWindow.h"

#include <memory>
#include <string>

class AdButtonView;
class Animator;
class AsyncProcessor;
class AudioController;
class Button;
class FestivalExtraRewardPanelView;
class Label;
class MainMechanicService;
class SignalBus;
class SpinnerController;
class Templates;
class UserData;
struct LoggedInGameSignal;
struct OnSectionScrollDoneSignal;

/// The spins held against the spins at which the counter is full, and what the last spin brought.
struct SpinnerViewData {
    bool Disabled = false;
    int Spins = 0;
    int MaxSpins = 0;
    /// A coin amount as digits, or a word.
    std::string Reward;

    bool operator==(const SpinnerViewData&) const = default;
};

/// Hands the counter to its energy view and the reward to its label.
class SpinnerView : public UIView<SpinnerViewData> {
    void Render() override;

    Child<SpinnerEnergyView> _spinsRemaining;
    Child<SpinnerRewardView> _spinReward;
};

struct SpinnerButtonViewData {
    /// Presses are ignored.
    bool Blocked = false;
    bool AutoSpinEnabled = false;
    /// Carried: the button does not draw it.
    bool CanSpin = false;
    /// Drawn above the other layers.
    bool Highlight = false;
    bool IsSet = false;

    SpinnerButtonViewData() = default;
    SpinnerButtonViewData(bool blocked, bool autoSpinEnabled, bool canSpin, bool highlight)
        : Blocked(blocked), AutoSpinEnabled(autoSpinEnabled), CanSpin(canSpin), Highlight(highlight), IsSet(true) {}

    bool operator==(const SpinnerButtonViewData&) const = default;
};

/// The spin button. A tap sends "PressedEvent"; a hold of `HoldToSpin` seconds sends "EnableAutoSpin" each frame until
/// automatic spinning is on; a tap while it is on sends "DisableAutoSpin" as well.
class SpinnerButtonView : public UIView<SpinnerButtonViewData>, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr const char* EventPress = "PressedEvent";
    static constexpr const char* EventDisableAutoSpin = "DisableAutoSpin";
    static constexpr const char* EventEnableAutoSpin = "EnableAutoSpin";
    static constexpr const char* AnimEventHold = "Hold";
    static constexpr const char* AnimEventPress = "Pressed";
    /// The counted hold after which the button shows that it is held.
    static constexpr float HoldShows = 0.15f;
    /// A hold this long that did not switch automatic spinning on starts over.
    static constexpr float HoldResets = 1.0f;
    /// A tap while spinning automatically counts no longer than this.
    static constexpr float TapCounts = 0.01f;

    float HoldToSpin = 0.5f;

    bool Holding() const { return _holding; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Render() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Dispatch(const char* subtype);
    void SetHolding(bool holding);

    Inject<AudioController> _audioController;
    OptionalChild<Animator> _animator;
    OptionalChild<SceneObject> _spinTextObject{"SpinText"};
    OptionalChild<SceneObject> _stopTextObject{"StopText"};
    float _holdTime = 0;
    bool _pressed = false;
    bool _holding = false;
    bool _blocked = false;
};

struct SpinButtonPointerViewData {
    bool Disabled = false;
    bool Highlight = false;
    bool Forced = false;
    bool IsSet = false;

    SpinButtonPointerViewData() = default;
    SpinButtonPointerViewData(bool highlight, bool forced, bool disabled)
        : Disabled(disabled), Highlight(highlight), Forced(forced), IsSet(true) {}

    bool operator==(const SpinButtonPointerViewData&) const = default;
};

/// The hand over the spin button: it shows after `Time` idle seconds on the slot machine's screen, hides at
/// "EVENT SPINNER READY" false and waits again at true, and shows at once while forced.
class SpinButtonPointer : public UIView<SpinButtonPointerViewData> {
public:
    static constexpr const char* EventSpinnerReady = "EVENT SPINNER READY";

    float Time = 4.0f;

    bool PointerShown() const;

private:
    void DoSetUp(IUIWindow& window) override;
    void OnEnable() override;
    void OnDisable() override;
    void Render() override;
    void OnSpinnerReady(bool ready);
    void CheckScreen();
    void Schedule();
    void ShowPointer();
    void HidePointer();

    Child<SceneObject> _pointerImage{"Hand"};
    Inject<AsyncProcessor> _async;
    Inject<SignalBus> _signal;
    Inject<MainMechanicService> _mainMechanicService;
};

/// The slot machine's screen, as its controller fills it every frame.
struct SpinnerWindowViewData {
    SpinnerViewData SpinnerData;
    ReelSpinViewData ReelSpinData{ReelSpinState::Idle, {}, false, 0};
    SpinBetGroupViewData SpinBetData;
    SimpleUiButtonViewData MoreEnergyData;
    SpinnerButtonViewData SpinButtonData;
    FestivalExtraRewardPanelViewData FestivalExtraRewardData{.Disabled = true};
    SpinButtonPointerViewData ButtonPointer;
    TimeTillNextEnergyViewData TimeTillNextEnergyData;
    SpinnerVisualHolderViewData Visuals;
    VictimViewData VictimData{.Disabled = true};
    std::shared_ptr<SpinnerBetChangeNotificationViewData> SpinBetChangeNotification =
        std::make_shared<SpinnerBetChangeNotificationViewData>();
    SpinningWinViewData WinBetData;
    std::shared_ptr<SpinnerBetAvailableBubbleViewData> SpinBetAvailableBubble =
        std::make_shared<SpinnerBetAvailableBubbleViewData>();
    /// The hint that holding the button spins on by itself.
    bool AutoSpinEnabled = false;
    std::shared_ptr<AvatarBadgeViewData> SelectedBadge = AvatarBadgeViewData::None();
    AutoSpinTipViewData AutoSpinTipViewData;
    SpinnerSimpleEventPanelViewData SpinnerSimpleEventData;
    SpinnerTieredEventPanelViewData SpinnerTieredEventData{.TieredEventData =
                                                               std::make_shared<TieredEventPanelAnimationViewData>()};
};

class SpinnerWindow final : public WiredWindow<SpinnerController, SpinnerWindowViewData>, public IIsFocused {
public:
    /// The length of the tiered event bar, along which its rewards stand; 0 until the bar is first shown.
    float EventProgressWidth() const { return _eventPanels.ProgressWidth(); }
    AdButtonView* GetAdView() const { return _adButton.Get(); }
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

private:
    void SetState(const ViewData& state) override;

    Child<SpinnerView> _spinnerView{"Spins"};
    Child<ReelSpinView> _reelSpin;
    Child<SpinBetGroupView> _spinBetView{"Bets"};
    OptionalChild<SimpleUiButton> _moveEnergyButton{"MoreEnergy"};
    Child<SpinnerButtonView> _spinButton{"SpinButton"};
    Child<SpinButtonPointer> _buttonPointer{"Pointer"};
    Child<TimeTillNextEnergyView> _energyView;
    Child<SpinnerVisualHolder> _visualsHolder;
    OptionalChild<VictimView> _victimView{"Victim"};
    Child<SpinnerBetChangeNotification> _spinnerBetChangeNotification;
    Child<SpinningWinView> _spinningWinView;
    Child<SpinnerBetAvailableBubble> _spinnerBetAvailableBubble;
    Child<SceneObject> _autoSpinHolder{"AutoSpinHint"};
    OptionalChild<AdButtonView> _adButton{"AdButton"};
    OptionalChild<AvatarBadgeView> _selectedBadge;
    Child<AutoSpinTipView> _autoSpinTipView;

    Child<SceneObject> _simpleEventSlot{"SimpleEventSlot"};
    Child<SceneObject> _tieredEventSlot{"TieredEventSlot"};
    Child<SceneObject> _festivalExtraRewardsSlot{"FestivalExtraRewardsSlot"};
    MechanicEventPanels _eventPanels;
    Inject<Templates> _templates;
};
