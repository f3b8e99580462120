#pragma once

#include "engine/widgets/Toggle.h"
#include "ui/views/RefreshUIView.h"
#include "ui/views/UIView.h"

#include <any>
#include <functional>

class ButtonDelegate;
class Label;

/// The data of a page that a `TabGroup` shows or hides.
struct ITabState : ObjectViewData {
    std::string Tab;
};

struct TabGroup {
    std::vector<std::shared_ptr<ITabState>> States;
    std::string Current;

    /// Shows the pages of one tab and hides the others. False if it has none.
    bool SwitchTab(const std::string& tab);
};

struct TabButtonViewData {
    std::string Type;
    bool Selected = false;
    bool Disabled = false;

    bool operator==(const TabButtonViewData&) const = default;
};

/// Its part "On" is the look of a tab that can be switched on, so it shows while the tab is not selected.
class TabButtonView : public UIView<TabButtonViewData> {
public:
    static constexpr const char* EventButtonPressed = "TAB SWITCH";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<ButtonDelegate> _button;
    Child<SceneObject> _onButton{"On"};
    Child<SceneObject> _offButton{"Off"};
};

/// Sends `event` with the record that `record` gives when the button is pressed.
void SubscribeTabRecord(ButtonDelegate* button, const char* event, std::function<std::any()> record);
/// Shows the face "On" of a tab that can be chosen, or "Off" of the selected one.
void ShowTabFaces(SceneObject& on, SceneObject& off, bool selected);

/// A tab whose event carries its record, which says whether it is `Selected`. Its part "On" is the face of a tab
/// that can be chosen, so it shows while the tab is not selected.
template <class Data>
class RecordTabButton : public UIView<Data> {
protected:
    explicit RecordTabButton(const char* event) : _event(event) {}

private:
    void DoSetUp(IUIWindow&) override {
        SubscribeTabRecord(_button.Get(), _event, [this] { return std::any(this->State); });
    }
    void Render() override { ShowTabFaces(*_onButton, *_offButton, this->State.Selected); }

    const char* _event;
    Child<ButtonDelegate> _button;
    Child<SceneObject> _onButton{"On"};
    Child<SceneObject> _offButton{"Off"};
};

struct TabSelectionButtonViewData : ObjectViewData {
    std::string Tab;
    std::string TabText;
    bool IsActive = false;
};

/// Sends "TAB_CHANGE". For the kit's `<Tab type="ButtonDelegate">`.
class TabSelectionButton : public RefreshUIView<TabSelectionButtonViewData> {
    void Awake() override;
    void Render() override;

    Child<ButtonDelegate> _buttonDelegate;
    Child<Label> _buttonText;
    Child<SceneObject> _on{"On"};
    OptionalChild<SceneObject> _off{"Off"};
};

struct NewInfoPanelElementViewData {
    std::string LabelText;
    /// The subtype of its event.
    std::string ElementType;
    bool IsActive = false;
    std::any Target;
};

class NewInfoPanelElementView : public UIView<NewInfoPanelElementViewData> {
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<ButtonDelegate> _button;
    Child<SceneObject> _activeBg{"On"};
    OptionalChild<SceneObject> _inactiveBg{"Off"};
};

/// A toggle that tells one listener its index when it is turned on.
class IndexedToggle : public Toggle {
public:
    void SetLabel(std::string_view text);
    int GetIndex() const { return _index; }
    void AddListener(std::function<void(int)> listener, int index);
    void RemoveListener() { ValueChanged.Remove(this); }

private:
    OptionalChild<Label> _label;
    int _index = 0;
};
