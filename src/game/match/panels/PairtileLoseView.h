#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Child.h"

class Button;
class ButtonDelegate;
class CanvasGroup;
class Label;
class SignalBus;

struct PairtileLoseViewData {
    /// The super undos that cost nothing.
    int Powerups = 0;
    int Cost = 0;
};

/// Offers a super undo when the hand is full (Blueprints/Match/Lose).
class PairtileLoseView : public Component {
public:
    using ViewData = PairtileLoseViewData;

    PairtileLoseView();

    void SetData(const ViewData& viewData);

    /// The player has pressed "Give up".
    Event<> GaveUp;

private:
    void OnCreated() override;
    void OnEnable() override;

    Inject<SignalBus> _signalBus;
    Child<CanvasGroup> _canvasGroup;
    Child<ButtonDelegate> _holdToView{"HoldToView"};
    Child<Button> _giveUp{"GiveUp"};
    Child<Button> _continue{"PlayOn"};
    Child<SceneObject> _havePowerup{"Owned"};
    Child<SceneObject> _dontHavePowerup{"ForSale"};
    Child<Label> _powerUpCount{"Owned/Count"};
    Child<Label> _cost{"Cost"};
};
