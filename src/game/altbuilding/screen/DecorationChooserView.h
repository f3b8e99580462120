/*
 * Declares a chooser with an accept button, a cancel button and a group of selectable items,
 * together with the data that feeds them. The data is nested as the views are: the chooser's state
 * holds the state of both buttons and a list of shared item states, and the group view turns that
 * list into item views.
 */
#pragma once

#include "game/altbuilding/AltTranslators.h"
#include "ui/assetviews/UniversalViews.h"
#include "ui/views/UIGroupView.h"
#include "ui/widgets/ButtonViews.h"

class Random;

struct DecorationChooserItemViewData : ObjectViewData {
    /// Names the icon. Its option counts from 1, whichever the task's first is.
    AltDecorationAddress DecorationAddress;
    /// What the option shows, in each slot of the task.
    std::vector<DecorViewSetting> ViewSettings;
    std::string Title;
    // Drives three objects at once: "On" and "Tick" show when it is true, "Off" when it is false.
    bool Selected = false;
};

// Gets its icon through the Show and Hide overrides of UniversalBundleUser, apart from Render, so
// the picture can change without a new state.
class DecorationChooserItemView final : public ObjectUIView<DecorationChooserItemViewData>, public UniversalBundleUser {
public:
    static constexpr const char* EventButtonPressed = "DECORATION SELECTED";

    DecorationChooserItemView();

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;
    void Show(const AssetBundleStringHash& bundle) override;
    void Hide() override;

    Child<ButtonDelegate> _button;
    Child<Label> _title;
    Child<Image> _image;
    Child<SceneObject> _activeBackground{"On"};
    Child<SceneObject> _inactiveBackground{"Off"};
    Child<SceneObject> _label{"Tick"};
    // Active while the icon's bundle has no sprite to show.
    Child<SceneObject> _spinner{"Spinner"};
};

class DecorationChooserItemGroupView final : public UIGroupView<std::shared_ptr<DecorationChooserItemViewData>> {};

struct DecorationChooserViewData : ObjectViewData {
    SimpleUiButtonViewData AcceptButtonData;
    SimpleUiButtonViewData CancelButtonData;
    // Shared pointers, the type that the group view takes for its elements.
    std::vector<std::shared_ptr<DecorationChooserItemViewData>> DecorationItems;
};

class DecorationChooserView final : public RefreshUIView<DecorationChooserViewData> {
public:
    /// What the bot presses: accept, or else some option.
    SceneObject& NextControl(Random& random) const;

private:
    void Render() override;

    Child<SimpleUiButton> _accept{"Accept"};
    Child<SimpleUiButton> _cancel{"Cancel"};
    Child<DecorationChooserItemGroupView> _items;
};
