/*
 * Joins a rename window to its controller through one view data struct. The controller fills the
 * struct and hands it over whole, and the window's widgets answer with the events named in it.
 */
#pragma once

#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"

class ConnectionService;
class Library;

struct RenameDialogWindowViewData {
    // This name and the button's must equal the ones that OnWindowBound subscribes to, or the
    // edits and presses reach no handler.
    SimpleUiInputViewData InputFieldData{.EventName = "EVENT_RENAME_INPUT_CHANGED"};
    SimpleUiButtonViewData ButtonConfirmData{"EVENT_CONFIRM_RESSED"};
    bool ConfirmBackgroundYes = false;
    bool ConfirmBackgroundNo = true;
    std::string Placeholder;

    bool operator==(const RenameDialogWindowViewData&) const = default;
};

class RenameDialogWindow final : public WiredWindow<class RenameDialogController, RenameDialogWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiInput> _input{"NameInput"};
    Child<SimpleUiButton> _confirm{"Confirm"};
    Child<SceneObject> _yes{"ConfirmYes"};
    Child<SceneObject> _no{"ConfirmNo"};
    Child<Label> _placeholder{"Placeholder"};
};

/// Asks for a new name, from the settings. The realtime hub is connected again, so that teams and chat hear of it.
class RenameDialogController final : public WiredController<RenameDialogWindowViewData> {
public:
    // InputChanged enforces the upper limit and Confirm the lower one, both counted in UTF-8
    // characters.
    static constexpr size_t _min = 1;
    static constexpr size_t _max = 10;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::RenameDialog; }
    /// A text is the name proposed.
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void InputChanged(const std::string& text);
    void Confirm();
    void Refresh();

    Inject<Library> _library;
    Inject<ConnectionService> _connection;
    // The name that Confirm applies. The field may still show outer spaces that were trimmed here.
    std::string _name;
    RenameDialogWindowViewData _state;
};
