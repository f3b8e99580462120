#pragma once

#include "engine/scene/Child.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "ui/views/UIGroupView.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

class MenuController;

struct MenuItemViewData {
    std::string EventId;
    /// Empty for no badge.
    std::string NotificationText;

    bool operator==(const MenuItemViewData&) const = default;
};

/// An entry's label and icon are the template's.
class MenuItemView final : public UIView<MenuItemViewData> {
    void OnCreated() override;
    void Render() override;

    Child<Button> _button;
    Child<SceneObject> _bubble{"Bubble"};
    Child<Label> _bubbleText{"Bubble/Count"};
};

struct MenuItemRow : UIGroupView<MenuItemViewData> {};

/// A button that sends "MENU" to whichever window holds it.
class MenuViewToggle final : public EmptyView {
    void OnCreated() override;

    Child<Button> _menuButton;
};

struct MenuViewData {
    std::vector<MenuItemViewData> MenuStates;
};

class MenuWindow final : public WiredWindow<MenuController, MenuViewData> {
    void SetState(const ViewData& state) override { _menuItemRow->SetState(state.MenuStates); }

    Child<MenuItemRow> _menuItemRow;
};
