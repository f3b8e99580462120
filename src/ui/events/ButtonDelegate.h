#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

class Animator;
class InteractionMutex;
class Label;
class Lifecycle;

/// The game's button: `<ButtonDelegate event="CLOSE" trigger="OnPress" wait-for-animation="true">`.
///
/// With `event` it needs no code: it sends that subtype to its window, along with the state of the nearest view on or
/// above it. It acts even while the interaction lock is held, but then shows only half a press.
class ButtonDelegate : public Button {
public:
    NESTED_ENUM(TriggerType, OnClick, OnPress, OnRelease, OnUpAndDown);

    TriggerType Trigger = TriggerType::OnClick;
    /// Acts when the press animation has ended, not on the pointer event.
    bool WaitForAnimation = false;
    /// Only for `OnUpAndDown`; every other trigger invokes `Clicked`.
    Event<> OnUp;
    Event<> OnDown;

    ButtonDelegate();

    std::string Text() const;
    void TrySetText(std::string_view text);
    /// True while it is at rest and can be used.
    bool IsReady() const;

    void Execute();
    void AnimationHalfPress();
    void AnimationPressDown();
    void AnimationPressUp();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void OnDisable() override;
    void ShowState() override;

private:
    void ActOn(TriggerType trigger);
    bool HasLabel() const;

    InjectOptional<InteractionMutex> _mutex;
    Inject<Lifecycle> _lifecycle;
    OptionalChild<Label> _text;
    Ref<Animator> _animator;
    std::string _event;
};
