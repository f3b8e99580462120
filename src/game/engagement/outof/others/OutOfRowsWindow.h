/*
 * Declares the windows of the row popups, each of which hands its offers to a group of item views.
 */
#pragma once

#include "game/engagement/outof/OutOfItemView.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredWindow.h"

class OutOfGoldenPiecesController;
class OutOfShieldsController;
class OutOfWantedTokensController;

struct OutOfRowsWindowViewData {
    // The shared controller template fills this member by name, so a state type used with it needs
    // an Offers of this type.
    std::vector<OutOfItemViewData> Offers;
};

struct OutOfWantedTokensWindowViewData {
    /// Hidden: nothing multiplies wanted tokens.
    SimpleUiTextViewData MultiplierData{.Disabled = true};
    std::vector<OutOfItemViewData> Offers;
};

class OutOfShieldsWindow final : public WiredWindow<OutOfShieldsController, OutOfRowsWindowViewData> {
    void SetState(const ViewData& state) override { _regularViews->SetState(state.Offers); }

    Child<OutOfItemViewGroup> _regularViews;
};

class OutOfGoldenPiecesWindow final : public WiredWindow<OutOfGoldenPiecesController, OutOfRowsWindowViewData> {
    void SetState(const ViewData& state) override { _regularViews->SetState(state.Offers); }

    Child<OutOfItemViewGroup> _regularViews;
};

class OutOfWantedTokensWindow final : public WiredWindow<OutOfWantedTokensController, OutOfWantedTokensWindowViewData> {
    // The multiplier gets its state here as well, since that is how its Disabled flag reaches the
    // view.
    void SetState(const ViewData& state) override {
        _offerGroup->SetState(state.Offers);
        _multiplier->SetState(state.MultiplierData);
    }

    Child<OutOfItemViewGroup> _offerGroup;
    Child<SimpleUiText> _multiplier{"Multiplier"};
};
