#pragma once

#include "engine/base/Math.h"
#include "shell/kinds/TournamentEnums.h"
#include "ui/anim/AnimationSignals.h"
#include "ui/views/UIView.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

class Animator;
class Image;
class KilnStoreView;
class Label;
class ParticleListener;
class ParticleSystem;
class InteractionMutex;
class MainMechanicService;
class TournamentService;
struct TournamentIncreaseAnimation;

/// "+amount" over the main screen while tournament points or entry items come in.
struct TournamentIncreaseAnimationViewData {
    int64_t Amount = 0;
    /// The amount is entry items, not points.
    bool TournamentLocked = false;
    /// Takes the taps meant for what lies behind.
    bool BlockingMask = false;
    int Index = 0;
    TournamentThemeType Theme = TournamentThemeType::Regular;
    AnimatorState AnimationState = AnimatorState::None;

    bool operator==(const TournamentIncreaseAnimationViewData&) const = default;
};

/// Its animator has the triggers "Play" and "Ending", and its clips end in the event "OnAnimationDone"; then the
/// parts "Effect" hide and the window hears "ANIMATION_DONE".
class TournamentIncreaseAnimationView final : public UIView<TournamentIncreaseAnimationViewData> {
public:
    void SetState(const ViewData& state) override;
    void OnAnimationDone();
    void OnAnimationForceStop();
    /// "+1,250".
    static std::string AmountText(int64_t amount);

private:
    void OnCreated() override;
    void Render() override;
    KilnStoreView& ParticleArt() const;

    Child<Label> _amount{"Amount"};
    Child<Image> _icon{"Icon"};
    Child<SceneObject> _blockingBackground{"BlockingBackground"};
    Child<Animator> _animator;
    Child<KilnStoreView> _particleKey{"ParticleKey"};
    Child<KilnStoreView> _particlePoints{"ParticlePoints"};
    std::vector<ParticleListener*> _particles;
    std::vector<SceneObject*> _hideOnEnd;
};

/// Pulls its particle system's particles toward `Target`, so that each one dies as it gets there.
class TournamentParticleManipulator final : public Component {
public:
    float force = 10;
    bool IsSetUp = false;
    Vec3 Target;

    void SetTarget(Vec3 point) { Target = point; }
    /// The share of its start lifetime that a particle at `distance` from the target still has, when the system
    /// itself stands `systemDistance` away.
    static float LifetimeShare(float distance, float systemDistance);

private:
    void Configure(const Markup& markup) override;
    void Start() override;
    void LateUpdate() override;
    void CheckSetup();

    ParticleSystem* PS = nullptr;
};

struct TournamentIncreaseAnimationWindowViewData {
    TournamentIncreaseAnimationViewData TournamentData;
    /// Where the particles fly, on the screen.
    Vec3 Target;
};

class TournamentIncreaseAnimationWindow final
    : public WiredWindow<class TournamentIncreaseAnimationController, TournamentIncreaseAnimationWindowViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    Child<TournamentIncreaseAnimationView> _view{"IncreaseView"};
    Child<TournamentParticleManipulator> _particles;
};

/// The points-increase overlay. It lives with the main screen, so it has no blueprint type. The game never plays it:
/// it only ever stops, and its end releases the taps and lets the popup chain go on.
class TournamentIncreaseAnimationController final : public WiredController<TournamentIncreaseAnimationWindowViewData> {
public:
    static constexpr const char* EventAnimationDone = "ANIMATION_DONE";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::None; }
    void OnUpdate() override;
    void OnAnimationDone();
    void StopAnimation();
    /// Shows the overlay; for trying it out, since nothing in the game asks for it.
    void Play(const TournamentIncreaseAnimationViewData& data, Vec3 target);
    AnimatorState State() const { return _state.TournamentData.AnimationState; }
    const TournamentIncreaseAnimationWindowViewData& WindowState() const { return _state; }
    int64_t RememberedBonusPoints() const { return _tempTournamantBonusPoints; }

    Vec3 Target;

private:
    void InitializeTournamentState();
    void AnimationFinished();

    Inject<TournamentService> _tournaments;
    Inject<InteractionMutex> _mutex;
    Inject<MainMechanicService> _mainMechanic;
    Inject<TournamentIncreaseAnimation> _shared;

    TournamentIncreaseAnimationWindowViewData _state;
    bool _initialized = false;
    int64_t _tempTournamantRank = 0;
    int64_t _tempTournamantBonusPoints = 0;
    int _index = 0;
};
