/*
 * Turns pointer events into a pressed state, a sound and a call to Activate. SetPressed and
 * SetInteractable compare through std::exchange, which hands back the old value, so they touch the
 * animator and the face only on a change. OnPointerClick asks CanBeUsed itself, because taps
 * arrive even while the button is disabled.
 */
#include "engine/widgets/Button.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/widgets/IControlSounds.h"

REGISTER_COMPONENT(Button);

void Button::Configure(const Markup& markup) {
    markup.Read("sound", Sound);
    markup.Read("interactable", _interactable);
}

void Button::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable)
        GreyFace(!interactable);
}

bool Button::CanBeUsed() const {
    return IsEnabled() && _interactable && CanvasGroup::AllowsInteraction(Object());
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!CanBeUsed())
        return;
    PlaySound();
    Activate();
}

void Button::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed)
        ShowState();
}

void Button::ShowState() {
    if (auto* animator = Object().GetComponent<Animator>())
        animator->SetBool("Pressed", _pressed);
    // This only adds the grey: Configure sets the flag without touching the face, so OnEnable
    // catches up through here, while SetInteractable takes the grey away again.
    if (!_interactable)
        GreyFace(true);
}

void Button::GreyFace(bool grey) const {
    if (const SceneObject* face = Object().Find("Face"))
        if (auto* image = face->GetComponent<Image>())
            image->SetGrey(grey);
}

// The mixer owns the voice, because a click often closes the window that the button is in.
void Button::PlaySound() {
    if (Sound.empty())
        return;
    if (_sounds)
        _sounds->PlayControlSound(Sound);
    else if (auto clip = _mixer->Load(Format("sounds/{}", Sound)))
        _mixer->Play(_mixer.Get(), std::move(clip), 1);
}
