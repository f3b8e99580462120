#pragma once

#include "ui/windows/UiBlueprintType.h"

/// The friends' gifts, as the menu and the footer count them. The gifts window answers it.
class IGiftInbox {
public:
    virtual ~IGiftInbox() = default;
    /// The gifts that wait to be claimed, of every kind.
    virtual int GiftCount() = 0;
};

/// The menu's entry that invites friends. The invites answer it.
class IFriendInvites {
public:
    virtual ~IFriendInvites() = default;
    /// Opens the invite window that fits, in place of `opener`.
    virtual void OpenAndCloseController(UiBlueprintType opener) = 0;
};
