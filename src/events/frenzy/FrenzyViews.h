#pragma once

#include "data/kinds/TlEventType.h"
#include "engine/base/Log.h"
#include "engine/di/Inject.h"
#include "engine/scene/Templates.h"
#include "events/frenzy/FrenzyViewData.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIView.h"
#include "ui/views/WindowElements.h"

#include <functional>
#include <string>

class Animator;
class Button;
class CurrencyIconView;
class Image;
class Label;
class ParticleSystem;
struct AnimatorStateInfo;

/// Where an item is along its path, and what its tap paid. `horizontal` items cross the screen from left to right,
/// the others rise from its bottom; `span` is the length of the path, which starts and ends off the screen.
class FrenzyItemView : public ObjectUIView<FrenzyItemViewViewData> {
    void Configure(const Markup& markup) override;
    void Render() override;

    Child<SceneObject> _frenzyRect{"Flyer"};
    Child<SceneObject> _popRect{"Pop"};
    Child<Label> _amountText{"Amount"};
    OptionalChild<CurrencyIconView> _icon;
    OptionalChild<SceneObject> _diceParticles{"Dice"};
    OptionalChild<SceneObject> _energyParticles{"Energy"};
    bool _horizontal = true;
    float _span = 1400;
    /// The flyer's scale whenever the item is shown.
    float _frenzyScale = 1;

    void OnEnable() override;
};

/// The item's flight clip: off while it is free or waits for its warning; "Fly" while it flies, "Hit" once tapped.
class FrenzyAnimationView : public UIView<FrenzyAnimationViewData> {
    void OnEnable() override;
    void Render() override;
    void Apply();

    Child<Animator> _animator{"Body"};
};

/// The burst where an item was tapped. It plays while the item is pressed, and runs `Completed` when its clip
/// reaches "Done".
class FrenzyPopAnimationView : public UIView<FrenzyPopAnimationViewData> {
public:
    std::function<void()> Completed;

protected:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void Render() override;

private:
    void Apply();
    void PlayAll();
    void StopAll();
    void OnStateEntered(const AnimatorStateInfo& state);

    Child<Animator> _animation;
    OptionalChild<ParticleSystem> _mainParticles{"Burst"};
};

/// The two parts of a balloon.
class FrenzyVisualView : public UIView<FrenzyVisualViewData> {
    void Render() override;

    Child<Image> _balloonTop{"Top"};
    Child<Image> _balloonBottom{"Bottom"};
};

/// One flying item: it sends "PRESSED FRENZY" when tapped and "REWARD DONE" when its burst has ended.
class FrenzyItem : public ObjectUIView<FrenzyItemViewData> {
public:
    static constexpr const char* EventButtonPressed = "PRESSED FRENZY";
    static constexpr const char* EventRewardDone = "REWARD DONE";

protected:
    void OnCreated() override;
    void OnEnable() override;
    void Render() override;

private:
    void RewardDone();

    Child<FrenzyItemView> _itemView;
    Child<FrenzyAnimationView> _animationView;
    Child<Button> _button{"Flyer"};
    Child<FrenzyPopAnimationView> _popAnimationView;
    OptionalChild<FrenzyVisualView> _visualView;
};

/// A list of views that makes the views it lacks from a template, whose path the window gives it.
template <class T>
class SpawningGroupView : public Component, public IUIView, public IWindowElement {
public:
    void UpdateType(std::string path) { _path = std::move(path); }

    void SetState(const std::vector<T>& items) {
        while (_views.size() < items.size() && Spawn()) {
        }
        for (size_t i = 0; i < _views.size(); ++i) {
            if (i < items.size())
                _views[i]->SetState(items[i]);
            else
                dynamic_cast<Component&>(*_views[i]).Object().SetActive(false);
        }
    }

    bool IsActive() const final { return Object().IsActiveSelf(); }
    void SetActive(bool state) final { Object().SetActive(state); }
    void SetUp(IUIWindow& window) final { _window = &window; }
    void UpdateElement() final {}
    void Unload(IUIWindow& window) final {}

private:
    bool Spawn() {
        if (_path.empty()) {
            Log::Error("Need more element space, but blueprint path isn't set, think you're missing something");
            return false;
        }
        SceneObject& object = _templates->Instantiate(_path, Object());
        if (_window)
            SetUpElements(object, *_window);
        _views.push_back(object.GetComponent<ISetState<T>>());
        return _views.back() != nullptr || (_views.pop_back(), false);
    }

    Inject<Templates> _templates;
    std::vector<ISetState<T>*> _views;
    std::string _path;
    IUIWindow* _window = nullptr;
};

class FrenzyItemViewGroup final : public SpawningGroupView<std::shared_ptr<FrenzyItemViewData>> {};

/// Runs `Exit` when its state machine leaves a state named "Exit".
class AirplanesEventAnimationBehaviour {
public:
    std::function<void()> Exit;

    void Attach(Animator& animator, Owner& owner);
};

/// The warning before an airplane flies in at its height. Leaving the clip's state "Exit", or being hidden, sends
/// "WARNING DONE".
class AirplanesEventWarningView : public UIView<AirplanesEventWarningViewData> {
public:
    static constexpr const char* EventWarningDone = "WARNING DONE";

protected:
    void OnCreated() override;
    void OnDisable() override;
    void Render() override;

private:
    void AnimationExit();

    Child<Animator> _animator;
    Child<SceneObject> _target{"Target"};
    AirplanesEventAnimationBehaviour _behaviour;
};

class AirplanesEventWarningViewGroup final : public SpawningGroupView<AirplanesEventWarningViewData> {};

struct AirplanesClickItemViewData {
    bool Disabled = true;
    /// Where the touch began, on the screen.
    Vec2 ClickPosition;
    bool Hit = false;

    bool operator==(const AirplanesClickItemViewData&) const = default;
};

/// Shows at a touch whether it hit an airplane.
class AirplanesClickItemView : public UIView<AirplanesClickItemViewData> {
    void Render() override;

    Child<SceneObject> _clickObject{"Click"};
    Child<SceneObject> _success{"Success"};
    Child<SceneObject> _fail{"Fail"};
    Child<SceneObject> _ripple{"Ripple"};
};

struct FrenzyBadgeViewData {
    bool Disabled = false;
    TlEventType Type = TlEventType::None;
    std::string TimeLeft;
    std::string Title;

    bool operator==(const FrenzyBadgeViewData&) const = default;
};

/// A frenzy's badge: its title and time left. Its button sends "SHOW FRENZY".
class FrenzyBadgeView : public UIView<FrenzyBadgeViewData> {
    void OnCreated() override;
    void Render() override;

    Child<Label> _timer{"Timer"};
    Child<Label> _title{"Title"};
    Child<Button> _button;
};
