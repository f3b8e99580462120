#pragma once

#include "economy/kinds/SpinResultType.h"
#include "shell/animations/AllScreenAnimationsWindow.h"
#include "ui/windows/WiredController.h"

class AsyncProcessor;
class AudioController;
class CurrenciesEvents;
class ICurrentSpin;
struct SwipeService;

/// The animation of a spin's result has begun, or ended.
struct SpinAnimationSignal {
    bool Started = false;
};

struct SpinAnimationAttackSplashDone {};

/// Plays the large animations that follow a claimed reward or a spin, over everything else.
class AllScreenAnimationsController final : public WiredController<AllScreenAnimationsViewData> {
public:
    static constexpr const char* EventAnimationDone = "ANIMATION_DONE";
    static constexpr const char* EventAnimationAttackSplashDone = "ANIMATION_ATTACK_SPLASH_DONE";

    /// With `addToCustom` a burst counts as in progress, and ends in `CustomAnimationDoneSignal`.
    void PlayPuzzleAnimation(int amount, bool addToCustom);
    void PlayRubyAnimation(int64_t amount, bool addToCustom);
    void PlayGemAnimation(int64_t amount, bool addToCustom);
    void PlayEnergyAnimation(int64_t amount, bool addToCustom);
    void PlayTeamTokenAnimation(int64_t amount, bool addToCustom);

    /// Shows or ends the animation of a spin's result.
    void SetAnimation(SpinResultType type, bool state);
    bool IsAnimationInProgress() const;
    // TODO(attack): ShowAssetLoading and SetRaidLoading
    // TODO(timedevents): TogglePyramid, and the animations of a pyramid spin

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::AllScreenAnimations; }
    void OnWindowBound() override;
    void UnbindWindow() override;

    void PlayBurst(GenericSpinAnimationViewData& burst, CustomAnimationType type, int64_t amount, bool addToCustom,
                   std::string_view sound);
    void ShowSpinResult(SpinResultType type, bool state);
    void ShowCoinShower(SpinResultType type, AnimatorState state);
    void ShowAttack(SpinResultType type, bool state);
    void ResetSpinViews();
    void OnAnimationDone(CustomAnimationType type);
    std::vector<CustomAnimationType> StopBursts();
    int EnergyMechanicType() const;

    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<AudioController> _audioController;
    Inject<AsyncProcessor> _async;
    Inject<SwipeService> _swipeService;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<ICurrentSpin> _dealer;
    AllScreenAnimationsViewData _state;
    SpinResultType _lastType = SpinResultType::None;
    bool _lastState = false;
    bool _raidAnimationInProgress = false;
    bool _attackAnimationInProgress = false;
    std::vector<CustomAnimationType> _customAnimationTypes;
};
