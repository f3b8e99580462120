#pragma once

#include "assets/game/ObjectStorageAddress.h"
#include "economy/kinds/SpinResultType.h"
#include "ui/anim/AnimationSignals.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIView.h"
#include "ui/widgets/TouchViews.h"

#include <vector>

class Animator;
class Label;
class MainMechanicService;
class ParticleSystem;

struct AllScreenAnimationViewData {
    CustomAnimationType AnimationType = CustomAnimationType::Puzzle;
    int AnimationIndex = 0;
    AnimatorState AnimationState = AnimatorState::None;
    int MechanicType = 0;
    Event<> Dirtied;

    void Show(AnimatorState state) {
        AnimationState = state;
        Dirtied.Invoke();
    }
};

/// The workings of a full-screen animation. Its animator has the triggers "Play" and "Ending", and its clips end in
/// the event "OnAnimationDone". The part "Effect" is what it shows meanwhile.
class AllScreenAnimationPlayer {
public:
    Animator& TheAnimator() const { return *_animator; }
    void Render(const AllScreenAnimationViewData& data) const;
    void Finish() const;

private:
    Child<Animator> _animator;
    Child<SceneObject> _effect{"Effect"};
};

template <class T>
class AllScreenAnimationView : public ObjectUIView<T> {
protected:
    void OnCreated() override;
    void Render() override { Player.Render(*this->State); }
    virtual void OnAnimationDone();

    AllScreenAnimationPlayer Player;
};

struct GenericSpinAnimationViewData : AllScreenAnimationViewData {
    std::string Amount;
    /// The reels of the spin that a machine's win shows; empty for the other bursts.
    std::vector<SpinResultType> CurrentSpinData;
};

/// A burst with an amount. Its part "MechanicOnly" shows only over the main mechanic's screen.
class GenericSpinAnimationView : public AllScreenAnimationView<GenericSpinAnimationViewData> {
protected:
    void Render() override;

private:
    Inject<MainMechanicService> _mainMechanic;
    Child<Label> _amount{"Amount"};
    OptionalChild<SceneObject> _mechanicObjects{"MechanicOnly"};
};

struct SpinAttackAnimationViewData : AllScreenAnimationViewData {
    /// Runs on unseen: the window that chooses the attack's target lies under it.
    bool Hidden = false;
};

/// Loops, reporting "ANIMATION_DONE" at the event "OnAttackLoop", until it is told to end.
class SpinAttackAnimationView : public AllScreenAnimationView<SpinAttackAnimationViewData> {
    void OnCreated() override;
    void Render() override;
    void OnAnimationDone() override;

    bool _hidden = false;
};

struct MrMaxActivationViewData : AllScreenAnimationViewData {
    std::string FormattedTime;
    int Index = 0;
};

class MrMaxActivationView : public AllScreenAnimationView<MrMaxActivationViewData> {
    void Render() override;
    Child<Label> _timeText{"Amount"};
};

struct SwipeAnimationViewData : AllScreenAnimationViewData {
    SwipeDirection Direction = SwipeDirection::Up;
    bool WasChanged = false;
};

class SwipeAnimationView : public AllScreenAnimationView<SwipeAnimationViewData> {
    void Render() override;
};

struct SpinCoinsAnimationViewData {
    /// Coins a second.
    int Emission = 0;
    AnimatorState State = AnimatorState::None;
    Event<> Dirtied;
};

/// A shower of coins, which counts as done after `allow-spin-delay` seconds.
class SpinCoinsAnimationView : public ObjectUIView<SpinCoinsAnimationViewData> {
    void Configure(const Markup& markup) override;
    void Render() override;
    Async<> ReportDone();

    Child<ParticleSystem> _mainParticle;
    float _allowSpinDelay = 0;
    Async<> _completion;
};

NAMED_ENUM(TransitionStatus, Unused = 0, Open, Close);

/// A curtain that hides the screen while the main mechanic's screen is swapped for another, with that screen's art.
struct ScreenCoverViewData {
    TransitionStatus Status = TransitionStatus::Unused;
    ObjectStorageAddress Art;
    Event<> Dirtied;
};

/// Its animator has the triggers "Close" and "Open"; the close clip ends in the event "OnCoverClosed", at which it
/// sends "TRANSITION" with its data, and the open clip in "OnCoverOpened". Its part "Curtain" shows from the one to
/// the other, and its part "Art" is a `KilnStoreView`.
class ScreenCoverView final : public ObjectUIView<ScreenCoverViewData> {
    void OnCreated() override;
    void Render() override;

    Child<Animator> _animator;
    Child<SceneObject> _curtain{"Curtain"};
    Child<class KilnStoreView> _art{"Art"};
};

/// Covers the screen while the village of an attacked or raided player loads.
struct EnemyLoadingViewData {
    bool Disabled = true;
    bool Raid = false;

    bool operator==(const EnemyLoadingViewData&) const = default;
};

class EnemyLoadingView final : public UIView<EnemyLoadingViewData> {
    void Render() override;

    Child<Label> _text{"Text"};
};
