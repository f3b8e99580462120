/*
 * Defines the footer's whole visible state and the window that shows it. The controller holds one
 * FooterWindowViewData and its rules fill in the parts; the window's SetState then hands each part
 * to the matching child view. A new badge therefore needs a field in the state, a child in the
 * window and a line in SetState.
 */
#pragma once

#include "shell/footer/FooterViews.h"
#include "ui/views/SharedViewData.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/InfoBubbles.h"
#include "ui/windows/WiredWindow.h"

#include <array>

// Declared only, because the controller's header includes this one for the view data.
class FooterController;

struct FooterWindowViewData {
    using Badge = SharedViewData<BubbleNotificationViewData>;

    SharedViewData<FooterButtonViewData> FooterButtonData;
    SharedViewData<FooterBackgroundViewData> BackgroundData;
    SharedViewData<FooterAdditionalButtonViewData> AdditionalButtonData;
    SharedViewData<ObjectUiTextViewData> SpinAmountNotifData;
    SharedViewData<ObjectUiTextViewData> RollAmountNotifData;
    SharedViewData<TempInfoBubbleViewData> GoToSpinData;
    // Badges with a fixed "!" only signal that something waits; those that start with an empty
    // text get theirs later.
    Badge SpinNotificationData{"!", true};
    /// The tasks.
    Badge NotificationData{"!", true};
    /// Chat, direct messages and team tokens.
    std::array<Badge, 3> TeamsData{Badge("", true), Badge("", true), Badge("", true)};
    SharedViewData<TeamTokenNotificationAnimationViewData> TeamTokenAnimData;
    Badge TradeShopRestockNotifData{"!", true};
    Badge MenuNotificationData{"", true};
    Badge BingoNotificationData{"!", true};
    SharedViewData<ObjectViewData> TeamlessData{true};
    SharedViewData<PlayroomFooterNotificationViewData> PlayroomNotificationDatas;
    SharedViewData<FooterHighlightViewData> FooterHighlight;
};

class FooterWindow final : public WiredWindow<FooterController, FooterWindowViewData> {
public:
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

private:
    using BadgeView = Child<BubbleNotificationView>;

    void SetState(const ViewData& state) override;

    // The children without a name are each the only one of their type in this window. The badges
    // share a type, so a name tells them apart.
    Child<FooterButtonView> _footerButtonView;
    Child<FooterBackgroundView> _backgroundView;
    Child<FooterAdditionalButtonView> _additionalButtonView;
    Child<TempInfoBubble> _goToSpinBubble;
    Child<ObjectUiText> _spinAmountNotificationView{"LivesCount"};
    Child<ObjectUiText> _rollAmountNotificationView{"RollsCount"};
    BadgeView _spinNotification{"SpinBadge"};
    BadgeView _notificationView{"TaskBadge"};
    // Same order as TeamsData, since SetState pairs the two by index: chat, direct messages,
    // tokens.
    BadgeView _teamsNotificationViews[3]{BadgeView("ChatBadge"), BadgeView("MessageBadge"), BadgeView("TokenBadge")};
    BadgeView _tradeShopRestockNotif{"RestockBadge"};
    BadgeView _menuNotificationView{"MenuBadge"};
    BadgeView _bingoNotificationView{"BingoBadge"};
    Child<EmptyObjectView> _teamlessNotificationView{"TeamlessBadge"};
    Child<TeamTokenNotificationAnimation> _teamTokenAnimation{"TeamTokenAnimation"};
    Child<PlayroomFooterNotification> _playroomNotification;
    Child<FooterHighlight> _footerHighlight;
};
