#pragma once

#include "engine/scene/Child.h"
#include "ui/views/UIView.h"

class Image;
class Label;

/// The invite button of every invite window and of the friends list: it logs in to Facebook or shares through the
/// messenger.
struct InviteFriendsButtonViewData {
    InviteFriendsButtonViewData() = default;
    InviteFriendsButtonViewData(bool disabled, bool messengerActive)
        : Disabled(disabled), MessengerActive(messengerActive), IsSet(true) {}

    bool Disabled = false;
    bool MessengerActive = false;
    bool IsSet = false;

    bool operator==(const InviteFriendsButtonViewData&) const = default;
};

class InviteFriendsButtonView final : public UIView<InviteFriendsButtonViewData> {
public:
    static constexpr const char* EventInvite = "FRIEND_INVITE";

private:
    void Render() override;

    OptionalChild<Image> _facebook{"Facebook"};
    OptionalChild<Image> _messenger{"Messenger"};
    OptionalChild<Label> _logInText{"LogInText"};
};
