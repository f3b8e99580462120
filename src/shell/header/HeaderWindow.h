/*
 * Describes what the header window shows and which views show it. HeaderController owns a
 * HeaderViewData and changes its parts, and the window gives each part to the matching view. What
 * layouts have in common sits in a base struct and a group of views, so that HeaderUserInfo can
 * use both again.
 */
#pragma once

#include "shell/header/CoinEffectViews.h"
#include "shell/header/CounterViews.h"
#include "shell/history/PopupHistroyInfoBubbleView.h"
#include "shell/players/UserView.h"
#include "ui/views/SharedViewData.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/NotificationViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

// Only declared, because HeaderController.h includes this file for HeaderViewData and the two
// would otherwise include each other.
class HeaderController;

/// What every layout of the header shows.
struct HeaderCommonViewData {
    SharedViewData<CoinsViewData> CoinsData;
    SharedViewData<UserViewData> UserData;
    SharedViewData<HighlightedCountViewData> TicketsData;
    SharedViewData<CoinAnimViewData> CoinAnimationData;
    // The text is the event that HeaderController binds to OnPictureClicked, so both places have
    // to change together.
    SimpleUiButtonViewData NameChangeButtonData{"OPEN USER INFO"};
    SharedViewData<ObjectViewData> ProfileNotificationData;
    SharedViewData<PopupHistroyInfoBubbleViewData> TrophyNotificationData;
    SharedViewData<CoinsVisualAnimationViewData> CoinsVisualAnim;
    SharedViewData<CanvasViewData> CanvasView;
};

/// The views of that, as a field of the component above them.
class HeaderCommonViews {
public:
    void SetState(const HeaderCommonViewData& state) const;

private:
    Child<CoinsView> _coins;
    Child<UserView> _user;
    Child<TicketsView> _tickets{"Tickets"};
    Child<CoinAnimView> _coinAnimationView;
    Child<SimpleUiButton> _nameChangeView{"Picture"};
    Child<EmptyObjectView> _profileNotificationNew{"ProfileDot"};
    Child<PopupHistroyInfoBubbleView> _trophyNotification;
    Child<CoinsVisualAnimationView> _coinsVisualAnimationView;
    Child<CanvasView> _canvasView;
};

struct HeaderViewData : HeaderCommonViewData {
    SharedViewData<EnergyHeaderViewData> EnergyData;
    SharedViewData<HighlightedCountViewData> BuildTokenData;
    SharedViewData<BubbleNotificationViewData> MenuNotification{"", true};
    // HeaderController binds this event to OpenMenu.
    SimpleUiButtonViewData MenuButton{"MENU"};
    SharedViewData<ObjectViewData> EmptyMenuButton;
};

// Takes HeaderViewData as its state and passes the whole of it to the common views, which see only
// the base part.
class HeaderWindow final : public WiredWindow<HeaderController, HeaderViewData> {
    void SetState(const ViewData& state) override;

    HeaderCommonViews _common;
    Child<EnergyHeaderView> _energyHeaderView;
    Child<BuildTokenHeaderView> _buidtTokenHeaderView;
    Child<ObjectNotificationView> _menuNotif{"MenuBadge"};
    Child<SimpleUiButton> _menuButton{"Menu"};
    Child<EmptyObjectView> _emptyMenuButton{"MenuArea"};
};
