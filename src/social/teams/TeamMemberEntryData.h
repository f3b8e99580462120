#pragma once

#include "engine/system/DateTime.h"
#include "net/hub/HubEnums.h"

#include <memory>

class UserData;
struct UserFrameViewData;

/// One member's row in every list of a team's members.
struct TeamMemberEntryViewData {
    std::shared_ptr<UserData> User;
    std::shared_ptr<UserFrameViewData> UserFrameData;
    int PlayerLevel = 0;
    int TicketCount = 0;
    int HelpCount = 0;
    /// The player's own row.
    bool Me = false;
    TeamMemberRole Role = TeamMemberRole::None;
    bool Online = false;
    DateTime LastSeen;
    /// The team bingo runs, and its points show.
    bool CallsEnabled = false;
    int CallsCount = 0;
    /// The player may remove this member.
    bool KickButton = false;
    /// From 1, in the sorted list.
    int Position = 0;
    bool NoPosition = false;
    bool Disabled = false;
};
