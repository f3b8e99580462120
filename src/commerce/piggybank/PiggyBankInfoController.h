/*
 * Declares the info window in three layers: the view data, the window that holds the view, and the
 * controller that fills both. State runs one way, from the controller's _state through the window
 * to the view, while the close event comes back to the controller as GoBack.
 */
#pragma once

#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"

class Label;
class PiggyBankService;
class UiOrchestrator;

struct PiggyBankInfoViewData {
    std::string Title;
    std::string Subtitle;
    // A value of 1 means no multiplication. The tag and the title's prefix appear from 2 upwards.
    int Multiplier = 1;

    bool operator==(const PiggyBankInfoViewData&) const = default;
};

/// The rules of the bank, with a tag when what fills it is multiplied.
class PiggyBankInfoView final : public UIView<PiggyBankInfoViewData> {
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _subTitle{"Subtitle"};
    Child<Label> _multiplierTagText{"MultiplierText"};
    Child<SceneObject> _multiplierTagObject{"MultiplierTag"};
};

struct PiggyBankInfoWindowViewData {
    PiggyBankInfoViewData EventInfoData;
};

// Has no logic of its own: it hands the nested EventInfoData to its one child view.
class PiggyBankInfoWindow final : public WiredWindow<class PiggyBankInfoController, PiggyBankInfoWindowViewData> {
    void SetState(const ViewData& state) override { _eventInfoView->SetState(state.EventInfoData); }

    Child<PiggyBankInfoView> _eventInfoView{"Info"};
};

/// Goes back to the bank window as it closes.
class PiggyBankInfoController final : public WiredController<PiggyBankInfoWindowViewData> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PiggyBankInfo; }
    void OnWindowBound() override {
        AutomateThroughWindow();
        On("CLOSE", &PiggyBankInfoController::GoBack);
    }
    void OnOpen() override;
    void GoBack();

    Inject<PiggyBankService> _piggyBankService;
    Inject<UiOrchestrator> _orchestrator;
    // Rebuilt by OnOpen before it is passed to SetState.
    PiggyBankInfoWindowViewData _state;
};
