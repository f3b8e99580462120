/*
 * Declares a booster button and the data it draws. The data is shared, not copied, between the
 * window's state, the button and whoever handles the press, so a change to it is seen by all of
 * them.
 */
#pragma once

#include "engine/base/Enum.h"
#include "ui/views/ObjectUIView.h"

class Button;
class Image;
class Label;

// None hides the available part, Gray shows the lock, and a press on the last two swaps them.
NAMED_ENUM(BoosterButtonState, None = 0, Gray, NotSelected, Selected);

struct BoosterButtonViewData : ObjectViewData {
    explicit BoosterButtonViewData(std::string eventPress) : EventPress(std::move(eventPress)) {}

    // Names the event to send on a press. If it is empty, a press does nothing.
    std::string EventPress;
    BoosterButtonState ButtonState = BoosterButtonState::None;
    int Count = 0;
};

/// A booster to take into a level. Its event carries its data.
class BoosterButtonView : public ObjectUIView<BoosterButtonViewData> {
    void OnCreated() override;
    void Render() override;

    Child<Button> _button;
    Child<Image> _icon{"Picture"};
    Child<SceneObject> _amountHolder{"Owned"};
    Child<Label> _count{"Count"};
    Child<SceneObject> _activeObject{"Available"};
    Child<SceneObject> _grayObject{"Gray"};
    Child<SceneObject> _notSelectedObject{"NotSelected"};
    Child<SceneObject> _selectedObject{"Selected"};
    Child<SceneObject> _lockedPanel{"Lock"};
};
