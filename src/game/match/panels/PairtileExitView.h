#pragma once

#include "engine/scene/Child.h"

class Button;
class Library;
class SignalBus;

/// The menu for leaving or restarting a level (Blueprints/Match/Exit).
class PairtileExitView : public Component {
public:
    PairtileExitView();

    /// Without `withClose` there is no way back to the board.
    Async<> Open(bool withClose);
    Async<> Close();
    void SetRestartButtonActive(bool active);

private:
    void OnCreated() override;

    Inject<SignalBus> _signalBus;
    Inject<Library> _data;
    Child<Button> _closeBtn{"Resume"};
    Child<Button> _closeBg{"ResumeArea"};
    Child<Button> _restart{"Restart"};
    Child<Button> _home{"Leave"};
    Child<Button> _settings{"Settings"};
    Child<SceneObject> _limitedLivesVisuals{"LimitedLives"};
    Child<SceneObject> _unlimitedLivesVisuals{"UnlimitedLives"};
};
