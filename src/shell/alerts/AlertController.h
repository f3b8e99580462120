#pragma once

#include "shell/alerts/AlertView.h"
#include "ui/windows/WiredController.h"

/// Shows short messages over everything else. `AlertService` has those that several features share.
class AlertController final : public WiredController<AlertViewData>, public IInitializable {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Alerts; }
    void Initialize() override;
    /// `title` is the finished text, not a key.
    void ShowAlert(std::string title, AlertType type);

private:
    void OnOpen() override { SetState(_state); }

    AlertViewData _state;
};

class AlertWindow final : public WiredWindow<AlertController, AlertViewData> {
    void SetState(const ViewData& state) override { _alertView->SetState(state); }

    Child<AlertView> _alertView;
};
