#pragma once

#include "engine/base/Enum.h"
#include "ui/views/UIView.h"
#include "ui/widgets/InfoBubbles.h"
#include "ui/widgets/NotificationViews.h"

class ButtonDelegate;

/// The tabs of the village's list windows and of the tree of life's.
NAMED_ENUM(VillageTabType, News = 0, Friends, Revenge, GoodsExchange, GoldExchange, Neighbors, Visitors);

struct VillageTabButtonViewData {
    bool Selected = false;
    bool Locked = false;
    MenuNotificationViewData NewData;
    VillageTabType Type = VillageTabType::News;
    SimpleInfoBubbleViewData InfoBubbleData;
    bool Disabled = false;

    bool operator==(const VillageTabButtonViewData&) const = default;
};

/// Its part "On" is the face of a tab that can be chosen, so it shows while the tab is not selected. The lock, the
/// bubble and the badge are optional parts.
class VillageTabButton final : public UIView<VillageTabButtonViewData> {
public:
    using TabType = VillageTabType;
    static constexpr const char* EventButtonPressed = "SWITCH TAB";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<ButtonDelegate> _button;
    Child<SceneObject> _onButton{"On"};
    Child<SceneObject> _offButton{"Off"};
    OptionalChild<SceneObject> _lock{"Lock"};
    OptionalChild<SimpleInfoBubble> _infoBubble{"Info"};
    OptionalChild<MenuNotificationView> _notification{"Badge"};
};
