#pragma once

#include "ui/dialogs/SimpleConfirmDialogWindow.h"
#include "ui/windows/WiredController.h"

/// Asks a question. Closing it without an answer calls neither callback.
class SimpleConfirmDialogController final : public WiredController<SimpleConfirmDialogViewData> {
public:
    /// What it is opened with. The texts are finished ones, not keys.
    struct PackedParams {
        std::string Text;
        std::function<void()> CallbackYes;
        std::function<void()> CallbackNo;
        /// Empty for "Yes" and "No".
        std::string TextYes;
        std::string TextNo;
        bool DisabledYes = false;
        bool DisabledNo = false;
    };

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::SimpleConfirmDialog; }
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override;
    void Answer(const std::function<void()>& callback);

    std::function<void()> _callbackYes;
    std::function<void()> _callbackNo;
};
