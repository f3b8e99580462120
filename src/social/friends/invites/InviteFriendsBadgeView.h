/*
 * Declares the badge's state and view: an amount to show and a button whose data carries the event
 * to send.
 */
#pragma once

#include "engine/scene/Child.h"
#include "ui/views/UIView.h"
#include "ui/widgets/ButtonViews.h"

class ButtonDelegate;
class Label;

/// The side panel's badge that opens the invite windows.
struct InviteFriendsBadgeViewData {
    bool Disabled = false;
    int SpinAmount = 0;
    // The click handler looks at this button's own Disabled flag, not at the badge's Disabled
    // above.
    SimpleUiButtonViewData ButtonData;

    bool operator==(const InviteFriendsBadgeViewData&) const = default;
};

class InviteFriendsBadgeView final : public UIView<InviteFriendsBadgeViewData> {
    void OnCreated() override;
    void Render() override;

    Child<Label> _amount{"Amount"};
    Child<ButtonDelegate> _button;
};
