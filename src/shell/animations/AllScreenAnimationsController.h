#pragma once

#include "economy/kinds/SpinResultType.h"
#include "shell/animations/AllScreenAnimationsWindow.h"
#include "ui/windows/WiredController.h"

#include <functional>
#include <vector>

class AsyncProcessor;
class AudioController;
class CurrenciesEvents;
class ICurrentSpin;
struct SwipeService;
class UiOrchestrator;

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
    /// The cover that shows while an enemy village loads; a raid's reads differently.
    void ShowAssetLoading(bool shown);
    void SetRaidLoading(bool shown);
    bool IsAssetLoading() const { return _assetLoading || _raidLoading; }

    static constexpr const char* EventTransition = "TRANSITION";
    /// Draws the curtain, with that art on it, and runs `covered` once the screen is hidden; nothing while a curtain
    /// is already down or coming down.
    void Cover(const ObjectStorageAddress& art, std::function<void()> covered);
    /// Lifts the curtain; the cover counts as in progress until the next frame.
    void Uncover();
    bool IsCovering() const { return _covering; }
    /// A win of the machine that took the main mechanic's place: `PyramidRegular`, `PyramidBigWin` or
    /// `PyramidJackpot`, with its clip and the reels of the spin; the spin's animation then counts as begun. Its end
    /// ends the spin's animation.
    void PlayMachineWin(CustomAnimationType type, int clip, std::vector<SpinResultType> reels, std::string amount = {});
    /// Stops every such win.
    void ResetMachineWins();

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::AllScreenAnimations; }
    void OnWindowBound() override;
    void UnbindWindow() override;

    void PlayBurst(GenericSpinAnimationViewData& burst, CustomAnimationType type, int64_t amount, bool addToCustom,
                   std::string_view sound);
    void ShowSpinResult(SpinResultType type, bool state);
    void ShowCoinShower(SpinResultType type, AnimatorState state);
    void ShowAttack(SpinResultType type, bool state);
    void HideAttackUnderItsTarget();
    void ResetSpinViews();
    void ShowLoadingCover();
    void OnAnimationDone(CustomAnimationType type);
    std::vector<CustomAnimationType> StopBursts();
    int EnergyMechanicType() const;

    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<AudioController> _audioController;
    Inject<AsyncProcessor> _async;
    Inject<SwipeService> _swipeService;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<ICurrentSpin> _dealer;
    Inject<UiOrchestrator> _orchestrator;
    AllScreenAnimationsViewData _state;
    SpinResultType _lastType = SpinResultType::None;
    bool _lastState = false;
    bool _raidAnimationInProgress = false;
    bool _assetLoading = false;
    bool _raidLoading = false;
    bool _attackAnimationInProgress = false;
    bool _covering = false;
    std::function<void()> _covered;
    std::vector<CustomAnimationType> _customAnimationTypes;
};
