#pragma once

#include "tools/support/SupportService.h"
#include "tools/support/SupportWindow.h"
#include "ui/windows/WiredController.h"

class AlertController;
class UiOrchestrator;

/// The form for a message to the support team.
class SupportController final : public WiredController<SupportWindowViewData> {
public:
    static constexpr const char* EventSend = "SEND";
    static constexpr const char* EventMessageFullChange = "MESSAGE_FULL_CHANGE";
    static constexpr const char* EventMessagePartialChange = "MESSAGE_PARTIAL_CHANGE";
    static constexpr const char* EventEmailChange = "EMAIL_CHANGE";

    /// Takes a `SupportType`, or the `std::shared_ptr<UserData>` of a player to report.
    void Open(const std::any& parameters) override;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Support; }
    void OnWindowBound() override;
    void OnOpen() override { SetState(_state); }

    /// Keeps what is typed into a field in `value` too.
    void Follow(SimpleUiInputViewData& field, std::string& value);
    void Send();
    void OnAnswer(bool accepted, SupportType type);
    void Clear();

    Inject<UiOrchestrator> _ui;
    Inject<SupportService> _support;
    Inject<AlertController> _alerts;
    SupportData _supportData;
    SupportWindowViewData _state{.EmailData{EventEmailChange},
                                 .MessageFullData{EventMessageFullChange},
                                 .MessagePartial2Data{EventMessagePartialChange},
                                 .SendButton{EventSend}};
    bool _sending = false;
};

/// Says thank you.
class SupportSentController final : public WiredController<> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::SupportSent; }
    void OnWindowBound() override { On("CLOSE", &SupportSentController::Dismiss); }
};
