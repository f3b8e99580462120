#pragma once

#include "ui/widgets/ButtonViews.h"

struct PairtileButtonViewData : ObjectViewData {
    SimpleUiButtonViewData ButtonData;
    int Powerups = 0;
    int Cost = 0;
};

/// A booster's button. It shows how many the player owns, or else the price of one.
class PairtileButtonView : public ObjectUIView<PairtileButtonViewData> {
public:
    PairtileButtonView();

    void SetState(const std::shared_ptr<ViewData>& state) override;

private:
    void Render() override;

    Child<SimpleUiButton> _button{"Button"};
    Child<SceneObject> _havePowerup{"Owned"};
    Child<SceneObject> _dontHavePowerup{"ForSale"};
    Child<Label> _powerUpCount{"Count"};
    Child<Label> _cost{"Cost"};
};
