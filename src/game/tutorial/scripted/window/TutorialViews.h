#pragma once

// The parts of the scripted tutorial's overlay. Each is hidden while its record is `Disabled`.

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/mechanic/IMainMechanic.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/layout/ObjectPosition.h"
#include "ui/views/UIView.h"

#include <optional>

class SignalBus;

/// A view that the script places. Its template has one `ObjectPositioner` with a `ScaleToAspect`.
template <class T>
class TutorialPlacedView : public UIView<T> {
protected:
    void Place() { _unitPositioner->UpdateRect(*_scaler, this->State.Position); }

    Child<ObjectPositioner> _unitPositioner;
    Child<ScaleToAspect> _scaler;
};

/// A dialog: its button reports the script's callback.
template <class T>
class TutorialView : public UIView<T> {
public:
    static constexpr const char* Callback = "TUTORIAL CALLBACK";

    /// For an animation's event at the dialog's end.
    void FinishedCallback() { UIViewExtensions::Send(*this, Callback, {}, ""); }
};

struct TutorialPopupViewData {
    bool Disabled = true;
    std::string Title;
    bool IconActive = true;
    bool HasPosition = false;
    ObjectPosition Position;
    bool Button = false;
    std::string Callback;

    bool operator==(const TutorialPopupViewData&) const = default;
};

/// A line of guidance, with a button when the script names a callback; without one it lets every touch through.
class TutorialPopupView final : public TutorialView<TutorialPopupViewData> {
public:
    Child<ButtonDelegate> Button{"Ok"};

private:
    void Render() override;

    Child<Label> _text{"Text"};
    Child<Image> _background{"Background"};
    Child<SceneObject> _maxIconObject{"MaxIcon"};
    Child<SceneObject> _popup{"Popup"};
    Child<ObjectPositioner> _unitPositioner{"Popup"};
    Child<ScaleToAspect> _scaler{"Popup"};
};

struct TutorialTolPopupViewData {
    bool Disabled = true;
    std::string Text;
    /// Canvas units from the bottom edge, for a popup that must leave the top free (the script's "bottom");
    /// without it the popup hangs from the top.
    std::optional<float> Bottom;
    /// Off for a popup that waits for the player to act ("button": false): its "Got it!" would move the step on
    /// before the act, and leave the script without a popup for where the tree stands.
    bool Button = true;

    bool operator==(const TutorialTolPopupViewData&) const = default;
};

class TutorialTolPopupView final : public TutorialView<TutorialTolPopupViewData> {
public:
    Child<ButtonDelegate> Button{"Next"};

private:
    void Render() override;

    Child<Label> _text{"Text"};
    std::optional<Vec2> _top;
};

struct TutorialWelcomeViewData {
    bool Disabled = true;
    std::string Title;
    std::string SubTitle;

    bool operator==(const TutorialWelcomeViewData&) const = default;
};

class TutorialWelcomeView final : public TutorialView<TutorialWelcomeViewData> {
    void Render() override;

    Child<Label> _text{"Title"};
    Child<Label> _subText{"SubTitle"};
};

struct TutorialAutospinViewData {
    bool Disabled = true;
    std::string Title;
    std::string SubTitle;
    bool Button = false;
    std::string Callback;
    ::MechanicType MechanicType = ::MechanicType::PlayScreen;

    bool operator==(const TutorialAutospinViewData&) const = default;
};

class TutorialAutospinView final : public TutorialView<TutorialAutospinViewData> {
public:
    Child<ButtonDelegate> Button{"Ok"};

private:
    void Render() override;

    Child<Label> _text{"Title"};
    Child<Label> _subtext{"SubTitle"};
    Child<Image> _background{"Background"};
    Child<SceneObject> _spinnerAutospin{"Spinner"};
    Child<SceneObject> _dealerAutodeal{"Dealer"};
};

struct TutorialGrayViewData {
    bool Disabled = true;
    int Order = 0;
    bool InputBlock = false;
    bool OverrideSorting = false;
    bool HighlightSpinner = false;

    bool operator==(const TutorialGrayViewData&) const = default;
};

/// A shade over one of the main mechanics, which may take the touches that fall on it.
class TutorialGrayView final : public UIView<TutorialGrayViewData> {
    void Render() override;

    Child<Canvas> _canvas;
    Child<SceneObject> _spinner{"Spinner"};
    Child<SceneObject> _blockInput{"BlockInput"};
};

struct TutorialPointerViewData {
    bool Disabled = true;
    ObjectPosition Position;
    int Order = 0;
    bool OverrideSorting = false;
    bool Button = false;
    std::string ButtonCallback;
    float Time = 0;
    std::string Animation;

    bool operator==(const TutorialPointerViewData&) const = default;
};

/// The pointing hand. With "time" it comes that long after it is asked for, or after each spin.
class TutorialPointerView final : public TutorialPlacedView<TutorialPointerViewData> {
    void Render() override;
    void OnDisable() override;
    void Spin();
    Async<> ShowPointerAfter(float seconds);
    void ShowPointer();
    void HidePointer();

    Child<SceneObject> _pointer{"Hand"};
    Child<Image> _pointerImage{"Finger"};
    Child<Canvas> _canvas;
    Child<Animator> _animator{"Finger"};
    Inject<SignalBus> _signal;
    Async<> _pendingShow;
    bool _hearsSpins = false;
};

struct TutorialHighlightViewData {
    bool Disabled = true;
    ObjectPosition Position;
    int Order = 0;
    bool OverrideSorting = false;

    bool operator==(const TutorialHighlightViewData&) const = default;
};

class TutorialHighlightView final : public TutorialPlacedView<TutorialHighlightViewData> {
    void Render() override;

    Child<Canvas> _canvas;
};

using TutorialArrowViewData = TutorialHighlightViewData;

class TutorialArrowView final : public TutorialPlacedView<TutorialArrowViewData> {
    void Render() override;

    Child<SceneObject> _pointer{"Arrow"};
    Child<Canvas> _canvas;
};
