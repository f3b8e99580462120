#pragma once

#include "engine/ui/Label.h"
#include "shell/alerts/ShowAlertSignal.h"
#include "ui/views/UIView.h"

#include <deque>

class PopupOrchestrator;
class UiOrchestrator;

/// One toast. Its animator fades it out, and in the state "Gone" it makes room for the others.
class AlertEntry final : public Component {
public:
    void SetMessage(std::string_view text) { _messageTextField->SetText(text); }
    void SetMessageType(AlertType type);
    /// Whether it shows this very alert, and has not begun to go.
    bool Shows(std::string_view text, AlertType type) const;
    /// Starts its time on show again, without popping in again.
    void Hold();

private:
    void Configure(const Markup& markup) override;
    void OnCreated() override;

    Child<Label> _messageTextField;
    Color _normalColor;
    Color _warningColor;
    Color _errorColor;
    AlertType _type = AlertType::None;
};

/// It has no `operator==`, so that the same alert can be shown twice.
struct AlertViewData {
    std::string Title;
    AlertType Type = AlertType::None;
};

/// Makes a toast of each state. Of several in one frame, only the last is shown; one that is on show already is held
/// longer instead of shown twice. The stack keeps clear of the title
/// of the popup in front: above it while there is room, else below it. In a level it keeps clear of the board.
class AlertView final : public UIView<AlertViewData> {
public:
    void ClearMessages() { KeepNewest(0); }

private:
    void OnCreated() override;
    void Render() override;
    void LateUpdate() override;
    void KeepNewest(size_t count);
    bool AnyShown() const;
    /// The distance of the stack's top from the top of the screen.
    float ClearTop() const;
    const SceneObject* FrontTitle() const;
    bool InLevel() const;

    Child<SceneObject> _model{"Toast"};
    std::deque<Ref<AlertEntry>> _alerts;
    float _restingTop = 0;
    // Optional, so that the window can be previewed without the game.
    InjectOptional<PopupOrchestrator> _popups;
    InjectOptional<UiOrchestrator> _windows;
};
