/*
 * Describes a name field as plain data and draws it with a view that reports back through named
 * events. The data says whether the name is valid; the view just shows it.
 */
#pragma once

#include "engine/scene/Child.h"
#include "ui/views/ObjectUIView.h"
#include "ui/widgets/DisplayViews.h"

/// The name field of the own profile, with its confirm and cancel buttons.
struct NameChangeViewData : ObjectViewData {
    SimpleUiInputViewData InputFieldData{.EventName = "NAMECHANGE_INPUT_CHANGED"};
    bool ValidName = false;
    std::string ButtonId;

    // Starts disabled, so whoever fills this data has to enable it.
    NameChangeViewData() { Disabled = true; }
};

class NameChangeView final : public ObjectUIView<NameChangeViewData> {
public:
    static constexpr const char* EventConfirm = "CONFIRM_NAMECHANGE";
    static constexpr const char* EventCancel = "CANCER_NAMECHANGE";

private:
    void Render() override;

    Child<SimpleUiInput> _input{"NameInput"};
    OptionalChild<SceneObject> _confirmActive{"ConfirmActive"};
};
