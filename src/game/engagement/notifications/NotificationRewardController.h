#pragma once

#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

class Library;
class PopupOrchestrator;
class SignalBus;
class UiOrchestrator;

struct NotificationRewardWindowViewData {
    SimpleUiButtonViewData ButtonData;
};

/// Offers coins for allowing notifications. Once closed, it is not offered again.
class NotificationRewardController final : public WiredController<NotificationRewardWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::NotificationReward; }

    /// Opens it when it is to be offered. True when it opened.
    bool ShowNotificationReward();

    /// It is to be offered.
    bool ShowMe = false;

private:
    void OnWindowBound() override;
    void UnbindWindow() override;
    void OnOpen() override;
    void TryClosingPopup();
    void OnSettingsClick();
    void Check();

    Inject<Library> _library;
    Inject<PopupOrchestrator> _popups;
    Inject<SignalBus> _signal;
    Inject<UiOrchestrator> _ui;
    NotificationRewardWindowViewData _state{.ButtonData{"SETTINGS_CLICK", false}};
};

class NotificationRewardWindow final
    : public WiredWindow<NotificationRewardController, NotificationRewardWindowViewData> {
    void SetState(const ViewData& state) override { _button->SetState(state.ButtonData); }

    Child<SimpleUiButton> _button{"Settings"};
};
