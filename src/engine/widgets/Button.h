#pragma once

#include "engine/base/Event.h"
#include "engine/input/PointerHandlers.h"

#include <string>

class AudioMixer;
class IControlSounds;

/// Something to tap: `<Button sound="DefaultClick" interactable="false">`. It needs an image on or below it to be hit.
///
/// An `Animator` on the same object gets the bool "Pressed", and a child image "Face" is grey while the button is not
/// interactable. A button that cannot be used still swallows its taps.
/// A subclass may replace any of the three handlers; they are called even while it is disabled.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IHandlesWhileDisabled {
public:
    Event<> Clicked;
    /// Played on a click; empty for none.
    std::string Sound = "DefaultClick";

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Enabled, interactable, and in no group that forbids interaction.
    bool CanBeUsed() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEvent& event) override { SetPressed(CanBeUsed()); }
    void OnPointerUp(const PointerEvent& event) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Configure(const Markup& markup) override;
    void OnEnable() override { ShowState(); }
    void OnDisable() override { SetPressed(false); }

    /// What a click does.
    virtual void Activate() { Clicked.Invoke(); }
    /// Hands the button's state to its animator.
    virtual void ShowState();
    void SetPressed(bool pressed);
    void PlaySound();

private:
    void GreyFace(bool grey) const;

    Inject<AudioMixer> _mixer;
    InjectOptional<IControlSounds> _sounds;
    bool _interactable = true;
    bool _pressed = false;
};
