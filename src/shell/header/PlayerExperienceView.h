/*
 * Declares the state of the experience bar and the view that draws it. The numbers arrive in the
 * view data, while the two flags are the view's own and come from signals, so a new state does not
 * reset them.
 */
#pragma once

#include "ui/views/RefreshUIView.h"

class AllScreenAnimationsController;
class Animator;
class CurrencyTweens;
class Image;
class Label;
class MainMechanicService;
class PlayerExperienceService;
class SignalBus;
class UiOrchestrator;

struct PlayerExperienceViewData : ObjectViewData {
    int64_t CurrentExperience = 0;
    // Zero or less draws the bar full.
    int64_t MaxExperience = 0;
    int64_t CurrentLevel = 0;
};

/// The experience bar. A moment after it has grown, it asks for the level-up popup if the screen is calm.
class PlayerExperienceView : public RefreshUIView<PlayerExperienceViewData> {
    void Start() override;
    void Update() override;
    void Render() override;
    Async<> AnimateBar();

    Inject<SignalBus> _signal;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<PlayerExperienceService> _experience;
    Inject<UiOrchestrator> _orchestrator;
    Inject<AllScreenAnimationsController> _animations;
    Inject<MainMechanicService> _mainMechanic;
    Child<Animator> _animator;
    Child<Label> _mainText{"Value"};
    Child<Label> _levelText{"Level"};
    Child<Image> _progress{"Fill"};
    // Either flag alone keeps the animator off.
    bool _tutorialGrayout = false;
    bool _uiHidden = false;
};
