#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "ui/views/UIView.h"

class PopupOrchestrator;

/// The dimmer behind popups. Its image's alpha in the template is that of the fully shown dimmer.
class PopupBackgroundView final : public UIViewBase {
public:
    void OpenAnim(bool open);
    void CancelAnimation() { _fade.Cancel(); }

private:
    enum class AnimAction { Open, Close };

    void Render() override {}
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void CheckPopups(bool hasPopups);
    /// Right behind a popup that covers sub-popups, or else in its own layer under all popups.
    void Place();
    Async<> Fade(bool open);

    Inject<PopupOrchestrator> _popupOrchestrator;
    Child<Image> _image;
    AnimationCurve _showCurve{{0, 0}, {1, 1, Ease::OutQuad}};
    AnimationCurve _hideCurve{{0, 0}, {1, 1, Ease::OutQuad}};
    float _aniamtionLength = 0.15f;
    float _transparency = 0;
    AnimAction _lastAction = AnimAction::Close;
    Async<> _fade;
    /// Where the window stays while it is not among the popups.
    SceneObject* _layer = nullptr;
    int _layerIndex = 0;
    int _layerOrder = 0;
};
